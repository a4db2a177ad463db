#include "platform/physics/PhysicsWorld.h"

// Index:
// [SECTION] Records
// [SECTION] Bullet glue
// [SECTION] Life of the world
// [SECTION] Settings
// [SECTION] Colliders
// [SECTION] Bodies
// [SECTION] Mesh shapes
// [SECTION] Synchronisation
// [SECTION] Step and contacts
// [SECTION] Queries

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactEvents.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsGeometry.h"

// [SECTION] Records

namespace {

constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
constexpr float kContactOffset = 0.01f;  // solid shapes this close count as touching
constexpr float kFriction = 0.6f;
// Sleep: a body that stays this close to where it came to rest for kSleepSeconds, never moving faster
// meanwhile, sleeps. Measured on where the body is rather than on its speed in one step: a box resting on
// the ground's triangles rocks at up to about 0.7 rad/s for single steps without going anywhere, which
// kept a speed test (and with it every item touching it) awake for good.
constexpr float kSleepDrift = 0.02f;     // metres from the resting pose
constexpr float kSleepTurn = 0.07f;      // radians (4 degrees) from the resting pose
constexpr float kSleepSpeed = 0.5f;      // metres per second in any one step
constexpr float kSleepSpin = 2.0f;       // radians per second in any one step
constexpr float kSleepSeconds = 1.0f;    // time at rest before it sleeps
constexpr float kNoSpeedTest = 1.0e6f;   // Bullet's own per-step speed test, switched off
constexpr int kMaxContactsPerPair = 16;
constexpr float kWakeMargin = 0.05f;

btVector3 ToBt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) {
    return Math::Normalize(Quaternion(q.w(), q.x(), q.y(), q.z()));
}
btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// The turn from one rotation to another as an angular velocity over seconds (shortest way).
Vector3 AngularVelocityBetween(Quaternion from, Quaternion to, float seconds) {
    Quaternion delta = Math::Normalize(to * Math::Inverse(from));
    if (delta.w < 0.0f) delta = -delta;
    const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    if (sinHalf < 1e-7f || seconds <= 0.0f) return Vector3(0.0f);
    const float angle = 2.0f * std::atan2(sinHalf, delta.w);
    return Vector3(delta.x, delta.y, delta.z) / sinHalf * (angle / seconds);
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

struct BodyProxy;

// The BVH of a mesh collider over its own copy of the mesh's vertices, so the mesh may change freely
// between steps and the collider refits the part that moved. Colliders of one unchanged mesh share one
// (a level's grounds built from the same mesh); the first change gives a collider a copy of its own.
struct MeshShape {
    std::shared_ptr<Mesh> mesh;
    std::uint64_t revision = 0;
    std::uint64_t topology = 0;
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray array;
    std::unique_ptr<btOptimizedBvh> copiedTree;  // a copy's tree; a built shape owns its own
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
    btVector3 quantizeMin, quantizeMax;  // vertices must stay inside for a refit in place
    // Nodes above Bullet's subtrees, children after parents. A partial refit updates only the subtrees,
    // so these are merged again from their children afterwards, or walks from the root would miss.
    std::vector<int> topNodes;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;           // registration number: a collider turned off and on gets a new one
    btCollisionShape* shape = nullptr;  // what Bullet uses: scale applied
    std::unique_ptr<btCollisionShape> ownedShape;  // a primitive, a scaled mesh wrapper, or empty
    std::shared_ptr<MeshShape> mesh;
    std::unique_ptr<btCollisionObject> object;  // its own object: without a body, or as a trigger
    BodyProxy* body = nullptr;
    Vector3 builtScale{1.0f};
    btTransform pose = btTransform::getIdentity();    // own object: world pose last pushed
    btTransform inBody = btTransform::getIdentity();  // solid part of a body: pose in the body object's frame
    bool moved = false;    // a body-less collider moved by its transform: kept awake from then on
    bool stepped = false;  // went through a step: later moves count as moves, not placement
    bool dirty = false;    // shape must be rebuilt
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderProxy*> solids;    // parts, in creation order; compound child i is solids[i]
    std::vector<ColliderProxy*> triggers;  // its triggers keep their own objects and follow it
    btTransform offset = btTransform::getIdentity();  // Bullet body frame in the object's frame
    Vector3 position{0.0f};                           // object pose last pushed or pulled
    Quaternion rotation = Math::identity;
    Vector3 moveVelocity{0.0f};  // kinematic: velocity of the last step's move
    Vector3 moveAngularVelocity{0.0f};
    btTransform stepPose = btTransform::getIdentity();  // kinematic: the object's pose this step moves to
    bool moved = false;  // a move was applied in this step; its pose is written after it
    bool inWorld = false;
    bool dirty = true;  // shape or kinematic flag changed: rebuilt before Bullet is used
    bool kinematicInBullet = false;
    float dampingStep = -1.0f;  // the fixed step the damping was worked out for
    btTransform restPose = btTransform::getIdentity();  // where its present rest began
    float restSeconds = 0.0f;                           // how long it stayed there
    float sleepClock = 0.0f;                            // the deactivation time last handed to Bullet
};

// A contact point of a collider pair, on its way from Bullet's manifolds into ContactPairs.
// A contact point of a collider pair, on its way from Bullet's manifolds into ContactPairs.
struct TouchPoint {
    std::uint64_t keyA = 0, keyB = 0;
    ColliderProxy* a = nullptr;
    ColliderProxy* b = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // from b towards a
    float separation = 0.0f;
    float impulse = 0.0f;
    bool trigger = false;
    bool awake = false;
};

// [SECTION] Bullet glue

namespace {

// Pairs of two resting shapes without bodies never need a test; everything else goes to the near phase.
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return !(a->isStaticObject() && b->isStaticObject());
    }
};

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    OverlapFilter filter;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<ColliderProxy*> meshColliders;
    // Built trees by the mesh they were built from, shared while that mesh stays as it was.
    std::unordered_map<const Mesh*, std::weak_ptr<MeshShape>> sharedTrees;
    std::vector<ColliderProxy*> dirtyColliders;
    std::vector<BodyProxy*> dirtyBodies;

    ContactEvents contacts;
    std::vector<TouchPoint> touchPoints;  // this step's, sorted by pair
    std::vector<ContactPair> pairs;
    std::vector<ContactPoint> pairPoints;

    std::uint32_t ignore[32] = {};  // bit j of ignore[i]: layers i and j pass through each other
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    Engine::HookHandle hook = 0;
    std::uint64_t lastSerial = 0;
    std::uint64_t meshBuilds = 0;
    std::uint64_t seenTransformChanges = ~0ull;  // Transform::changeCount() at the last push
    bool locked = false;

    Impl();
    ~Impl();

    static Impl& Of(btCollisionDispatcher& dispatcher);
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    bool LayersMeet(const btCollisionObject& a, const btCollisionObject& b) const;
    std::uint32_t LayerBits(const btCollisionObject& object) const;
    bool LayersMeet(int layerA, int layerB) const { return !(ignore[layerA] & (1u << layerB)); }

    // Colliders
    ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) const;
    void BuildShape(ColliderProxy& proxy);
    void MakeOwnObject(ColliderProxy& proxy);
    void SetOwnObjectFlags(ColliderProxy& proxy);
    void DropOwnObject(ColliderProxy& proxy);
    void Attach(ColliderProxy& proxy, BodyProxy* body);
    void Detach(ColliderProxy& proxy);
    BodyProxy* FindBodyFor(const Collider& collider) const;
    void MarkDirty(ColliderProxy& proxy);
    void MarkDirty(BodyProxy& body);
    void WakeAround(const btVector3& min, const btVector3& max, const btCollisionObject* changed);
    void WakeAround(const btCollisionObject& object);

    // Bodies
    void RebuildBody(BodyProxy& body);
    void ApplySettings(BodyProxy& body);
    void TakeOutOfWorld(BodyProxy& body);
    void Flush();
    void UpdateSleep(float deltaTime);

    // Meshes
    void BuildMesh(ColliderProxy& proxy);
    std::shared_ptr<MeshShape> SharedTree(const Mesh& source);
    static std::shared_ptr<MeshShape> CopyOnto(const MeshShape& built, const std::shared_ptr<Mesh>& source);
    static void RefitTree(MeshShape& shape, Vector3 low, Vector3 high);
    void RefitMeshes();
    void Refit(ColliderProxy& proxy);

    // Synchronisation
    void PushPoses(bool forStep, float deltaTime);
    void PullPoses();

    // Contacts
    void GatherTouches();
};

namespace {

// Carries the world to the near callback, which Bullet calls as a plain function.
struct Dispatcher : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* configuration, void* owner)
        : btCollisionDispatcher(configuration), owner(owner) {}
    void* owner;
};

}  // namespace

PhysicsWorld::Impl& PhysicsWorld::Impl::Of(btCollisionDispatcher& dispatcher) {
    return *static_cast<Impl*>(static_cast<Dispatcher&>(dispatcher).owner);
}

// The collision matrix is read here, every step, so layer changes of objects take effect at once.
void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!Of(dispatcher).LayersMeet(*a, *b)) {
        // A pair that stopped meeting must not keep pushing with old contact points.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

std::uint32_t PhysicsWorld::Impl::LayerBits(const btCollisionObject& object) const {
    if (object.getUserIndex() == kColliderTag) {
        const auto* proxy = static_cast<const ColliderProxy*>(object.getUserPointer());
        return 1u << proxy->collider->gameObject().layer();
    }
    const auto* body = static_cast<const BodyProxy*>(object.getUserPointer());
    std::uint32_t bits = 0;
    for (const ColliderProxy* part : body->solids) bits |= 1u << part->collider->gameObject().layer();
    return bits;
}

bool PhysicsWorld::Impl::LayersMeet(const btCollisionObject& a, const btCollisionObject& b) const {
    const std::uint32_t bitsA = LayerBits(a), bitsB = LayerBits(b);
    for (int layer = 0; layer < 32; ++layer) {
        if ((bitsA & (1u << layer)) && (~ignore[layer] & bitsB)) return true;
    }
    return false;
}

ColliderProxy* PhysicsWorld::Impl::Resolve(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderTag) return static_cast<ColliderProxy*>(object->getUserPointer());
    const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
    if (body->solids.empty()) return nullptr;
    if (!body->compound) return body->solids.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(body->solids.size())) return nullptr;
    return body->solids[static_cast<std::size_t>(childIndex)];
}

// [SECTION] Life of the world

PhysicsWorld::Impl::Impl() {
    dispatcher = std::make_unique<Dispatcher>(&configuration, this);
    dispatcher->setNearCallback(&Impl::NearCallback);
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), &broadphase, &solver, &configuration);
    world->setGravity(ToBt(gravity));
    world->getPairCache()->setOverlapFilterCallback(&filter);
    // Boxes of resting shapes are refreshed by hand when they move, not every step.
    world->setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // Components normally took their parts out already; whatever is left goes before the world.
    for (auto& body : bodies) {
        if (body->inWorld) world->removeRigidBody(body->body.get());
        if (body->rigidbody) body->rigidbody->proxy = nullptr;
    }
    for (auto& proxy : colliders) {
        if (proxy->object && proxy->object->getBroadphaseHandle())
            world->removeCollisionObject(proxy->object.get());
        if (proxy->collider) proxy->collider->proxy = nullptr;
    }
    world.reset();
}

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    impl->hook = Engine::Current().AddHook(FrameHook::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine::Exists()) Engine::Current().RemoveHook(impl->hook);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().Service<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindService<PhysicsWorld>() : nullptr;
}

bool PhysicsWorld::AcceptsChange(const char* operation, const std::string& objectName) const {
    if (!impl->locked) return true;
    Log::Error(std::string("Physics: ") + operation + " on " + Quoted(objectName) +
               " refused while the physics step runs; do it from FixedUpdate or a contact callback");
    return false;
}

bool PhysicsWorld::stepping() const {
    return impl->locked;
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl->colliders.size();
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl->bodies.size();
}

std::uint64_t PhysicsWorld::fullMeshBuilds() const {
    return impl->meshBuilds;
}

// [SECTION] Settings

Vector3 PhysicsWorld::gravity() const {
    return impl->gravity;
}

void PhysicsWorld::SetGravity(Vector3 value) {
    if (!AcceptsChange("SetGravity", "the world")) return;
    impl->gravity = value;
    impl->world->setGravity(ToBt(value));
    for (auto& body : impl->bodies) {
        if (body->rigidbody->useGravity()) body->body->setGravity(ToBt(value));
        body->body->activate();
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics::IgnoreLayerCollision(" + std::to_string(layer1) + ", " + std::to_string(layer2) +
                   ") ignored: layers are 0 to 31");
        return;
    }
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        impl->ignore[layer1] |= bit2;
        impl->ignore[layer2] |= bit1;
    } else {
        impl->ignore[layer1] &= ~bit2;
        impl->ignore[layer2] &= ~bit1;
    }
    // Sleeping pairs are not tested; wake everything so the new rule applies to resting bodies too.
    for (auto& body : impl->bodies) body->body->activate();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !impl->LayersMeet(layer1, layer2);
}

// [SECTION] Colliders

BodyProxy* PhysicsWorld::Impl::FindBodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        for (std::size_t i = 0, count = object.componentCount(); i < count; ++i) {
            if (const auto* body = dynamic_cast<const Rigidbody*>(&object.GetComponentAt(i))) {
                if (body->proxy) return body->proxy;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::BuildShape(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Vector3 scale = collider.transform().lossyScale();
    proxy.builtScale = scale;
    std::unique_ptr<btCollisionShape> shape;
    switch (collider.type()) {
        case ColliderType::Box: {
            const Vector3 half = glm::max(PhysicsGeometry::BoxHalfExtents(collider, scale), Vector3(1e-4f));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps its margin inside the box; small boxes need a smaller one to keep their size.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            shape = std::move(box);
            break;
        }
        case ColliderType::Sphere:
            shape = std::make_unique<btSphereShape>(
                std::max(1e-4f, PhysicsGeometry::SphereRadius(collider, scale)));
            break;
        case ColliderType::Capsule: {
            float radius = 0.0f, halfSegment = 0.0f;
            PhysicsGeometry::CapsuleSize(collider, scale, radius, halfSegment);
            radius = std::max(radius, 1e-4f);
            switch (static_cast<const CapsuleCollider&>(collider).direction()) {
                case 0:
                    shape = std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfSegment);
                    break;
                case 2:
                    shape = std::make_unique<btCapsuleShapeZ>(radius, 2.0f * halfSegment);
                    break;
                default:
                    shape = std::make_unique<btCapsuleShape>(radius, 2.0f * halfSegment);
                    break;
            }
            break;
        }
        case ColliderType::Mesh: {
            BuildMesh(proxy);
            if (proxy.mesh && proxy.mesh->bvh) {
                const Vector3 magnitude = glm::abs(scale);
                if (magnitude != Vector3(1.0f)) {
                    shape = std::make_unique<btScaledBvhTriangleMeshShape>(proxy.mesh->bvh.get(),
                                                                           ToBt(magnitude));
                }
            } else {
                shape = std::make_unique<btEmptyShape>();
            }
            break;
        }
    }
    proxy.ownedShape = std::move(shape);
    proxy.shape = proxy.ownedShape ? proxy.ownedShape.get() : proxy.mesh->bvh.get();
    proxy.shape->setUserPointer(&proxy);
    proxy.dirty = false;
}

void PhysicsWorld::Impl::SetOwnObjectFlags(ColliderProxy& proxy) {
    btCollisionObject& object = *proxy.object;
    int flags = object.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (proxy.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (proxy.body || proxy.moved) {
        object.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object.forceActivationState(ISLAND_SLEEPING);
    }
}

void PhysicsWorld::Impl::MakeOwnObject(ColliderProxy& proxy) {
    proxy.object = std::make_unique<btCollisionObject>();
    proxy.object->setUserPointer(&proxy);
    proxy.object->setUserIndex(kColliderTag);
    proxy.object->setFriction(kFriction);
    const ShapePose pose = PhysicsGeometry::PoseOf(*proxy.collider);
    proxy.pose = Pose(pose.position, pose.rotation);
    proxy.object->setCollisionShape(proxy.shape);
    proxy.object->setWorldTransform(proxy.pose);
    proxy.object->setInterpolationWorldTransform(proxy.pose);
    SetOwnObjectFlags(proxy);
    world->addCollisionObject(proxy.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Impl::DropOwnObject(ColliderProxy& proxy) {
    if (!proxy.object) return;
    if (proxy.object->getBroadphaseHandle()) world->removeCollisionObject(proxy.object.get());
    proxy.object.reset();
}

void PhysicsWorld::Impl::MarkDirty(ColliderProxy& proxy) {
    if (proxy.dirty) return;
    proxy.dirty = true;
    dirtyColliders.push_back(&proxy);
}

void PhysicsWorld::Impl::MarkDirty(BodyProxy& body) {
    if (body.dirty) return;
    body.dirty = true;
    dirtyBodies.push_back(&body);
}

// Joins a body (solid parts into its shape, triggers following it) or, without one, stands alone.
void PhysicsWorld::Impl::Attach(ColliderProxy& proxy, BodyProxy* body) {
    proxy.body = body;
    if (body && !proxy.collider->isTrigger()) {
        DropOwnObject(proxy);
        auto& list = body->solids;
        list.insert(std::upper_bound(list.begin(), list.end(), &proxy,
                                     [](const ColliderProxy* a, const ColliderProxy* b) {
                                         return a->collider->creationOrder() < b->collider->creationOrder();
                                     }),
                    &proxy);
        MarkDirty(*body);
        return;
    }
    if (body) body->triggers.push_back(&proxy);
    DropOwnObject(proxy);
    MakeOwnObject(proxy);
}

void PhysicsWorld::Impl::Detach(ColliderProxy& proxy) {
    if (BodyProxy* body = proxy.body) {
        if (std::erase(body->solids, &proxy) > 0) {
            // Its shape is about to go: the body leaves Bullet until it is rebuilt without it.
            TakeOutOfWorld(*body);
            MarkDirty(*body);
        }
        std::erase(body->triggers, &proxy);
        proxy.body = nullptr;
    }
    DropOwnObject(proxy);
}

void PhysicsWorld::Impl::WakeAround(const btVector3& min, const btVector3& max,
                                    const btCollisionObject* changed) {
    struct Waker : btBroadphaseAabbCallback {
        std::vector<btCollisionObject*> found;
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } waker;
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    broadphase.aabbTest(min - margin, max + margin, waker);
    for (btCollisionObject* object : waker.found) {
        if (object->getUserIndex() != kBodyTag || object == changed) continue;
        if (object->isStaticOrKinematicObject()) continue;
        object->activate(true);
        if (!changed) continue;
        // Contact points remembered on the old surface would hold the body up: let it find new ones.
        for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
            if ((manifold->getBody0() == object && manifold->getBody1() == changed) ||
                (manifold->getBody1() == object && manifold->getBody0() == changed)) {
                manifold->clearManifold();
            }
        }
    }
}

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    WakeAround(min, max, nullptr);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.proxy || !AcceptsChange("enabling a collider", collider.name())) return;
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy& proxy = *owned;
    proxy.collider = &collider;
    proxy.serial = ++impl->lastSerial;
    collider.proxy = &proxy;
    collider.registration = proxy.serial;
    impl->colliders.push_back(std::move(owned));
    impl->BuildShape(proxy);
    if (collider.type() == ColliderType::Mesh) impl->meshColliders.push_back(&proxy);
    impl->Attach(proxy, impl->FindBodyFor(collider));
    if (proxy.object && !collider.isTrigger()) impl->WakeAround(*proxy.object);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy) return;
    impl->contacts.Forget(collider);
    if (proxy->object && proxy->object->getBroadphaseHandle() && !collider.isTrigger()) {
        impl->WakeAround(*proxy->object);  // what rested on it falls
    }
    impl->Detach(*proxy);
    std::erase(impl->meshColliders, proxy);
    std::erase(impl->dirtyColliders, proxy);
    collider.proxy = nullptr;
    collider.registration = 0;
    std::erase_if(impl->colliders, [&](const auto& owned) { return owned.get() == proxy; });
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider.proxy || !AcceptsChange("changing a collider", collider.name())) return;
    impl->MarkDirty(*collider.proxy);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& collider) const {
    return collider.proxy && collider.proxy->body ? collider.proxy->body->rigidbody : nullptr;
}

// [SECTION] Bodies

void PhysicsWorld::Impl::TakeOutOfWorld(BodyProxy& body) {
    if (!body.inWorld) return;
    world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld::Impl::ApplySettings(BodyProxy& proxy) {
    const Rigidbody& rigidbody = *proxy.rigidbody;
    btRigidBody& body = *proxy.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rigidbody.isKinematic()) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        const float mass = rigidbody.mass();
        if (proxy.solids.empty()) {
            inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a solid ball of half a metre
        } else {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    proxy.kinematicInBullet = rigidbody.isKinematic();

    if (rigidbody.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }

    // Bullet damps by (1 - d)^dt per step; the drag here removes 1 / (1 + drag * dt) of a step's speed.
    const float step = Time::fixedDeltaTime();
    auto damping = [step](float drag) {
        if (drag <= 0.0f || step <= 0.0f) return 0.0f;
        return Math::Clamp01(1.0f - std::pow(1.0f / (1.0f + drag * step), 1.0f / step));
    };
    body.setDamping(damping(rigidbody.drag()), damping(rigidbody.angularDrag()));
    proxy.dampingStep = step;

    const RigidbodyConstraints constraints = rigidbody.constraints();
    body.setAngularFactor(
        btVector3(HasConstraint(constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                  HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                  HasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    body.setSleepingThresholds(kNoSpeedTest, kNoSpeedTest);
    body.setFriction(kFriction);
}

// Gathers the body's solid parts into one Bullet shape around its centre of mass and puts it back in.
void PhysicsWorld::Impl::RebuildBody(BodyProxy& proxy) {
    TakeOutOfWorld(proxy);
    Transform& transform = proxy.rigidbody->transform();
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const btTransform objectPose = Pose(position, rotation);
    const btTransform toObject = objectPose.inverse();

    for (ColliderProxy* part : proxy.solids) {
        if (part->dirty) BuildShape(*part);
        const ShapePose pose = PhysicsGeometry::PoseOf(*part->collider);
        part->inBody = toObject * Pose(pose.position, pose.rotation);
    }
    proxy.compound.reset();
    btCollisionShape* shape = &proxy.empty;
    proxy.offset = btTransform::getIdentity();
    if (proxy.solids.size() == 1) {
        proxy.offset = proxy.solids.front()->inBody;
        shape = proxy.solids.front()->shape;
    } else if (proxy.solids.size() > 1) {
        // The centre of mass: the parts' centres weighted by their volumes.
        btVector3 sum(0.0f, 0.0f, 0.0f);
        float total = 0.0f;
        for (ColliderProxy* part : proxy.solids) {
            btVector3 min, max;
            part->shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            const float volume =
                part->collider->type() == ColliderType::Mesh ? 0.0f : size.x() * size.y() * size.z();
            sum += part->inBody.getOrigin() * volume;
            total += volume;
        }
        btVector3 center(0.0f, 0.0f, 0.0f);
        if (total > 0.0f) {
            center = sum / total;
        } else {
            for (ColliderProxy* part : proxy.solids) center += part->inBody.getOrigin();
            center /= static_cast<float>(proxy.solids.size());
        }
        proxy.offset.setOrigin(center);
        proxy.compound = std::make_unique<btCompoundShape>(proxy.solids.size() > 8);
        const btTransform fromCenter = proxy.offset.inverse();
        for (ColliderProxy* part : proxy.solids)
            proxy.compound->addChildShape(fromCenter * part->inBody, part->shape);
        shape = proxy.compound.get();
    }
    btRigidBody& body = *proxy.body;
    body.setCollisionShape(shape);
    ApplySettings(proxy);
    const btTransform bodyPose = objectPose * proxy.offset;
    body.setWorldTransform(bodyPose);
    body.setInterpolationWorldTransform(bodyPose);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());
    world->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (!proxy.rigidbody->useGravity()) body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    proxy.inWorld = true;
    proxy.position = position;
    proxy.rotation = rotation;
    proxy.dirty = false;
}

void PhysicsWorld::Impl::Flush() {
    if (!dirtyColliders.empty()) {
        std::vector<ColliderProxy*> list = std::move(dirtyColliders);
        dirtyColliders.clear();
        for (ColliderProxy* proxy : list) {
            if (!proxy->dirty) continue;
            if (proxy->body && !proxy->collider->isTrigger()) {
                TakeOutOfWorld(*proxy->body);  // before its old shape goes
                BuildShape(*proxy);
                MarkDirty(*proxy->body);
            } else {
                DropOwnObject(*proxy);
                BuildShape(*proxy);
                MakeOwnObject(*proxy);
                if (!proxy->collider->isTrigger()) WakeAround(*proxy->object);
            }
        }
    }
    if (!dirtyBodies.empty()) {
        std::vector<BodyProxy*> list = std::move(dirtyBodies);
        dirtyBodies.clear();
        for (BodyProxy* body : list) {
            if (body->dirty) RebuildBody(*body);
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.proxy || !AcceptsChange("enabling a Rigidbody", rigidbody.name())) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& proxy = *owned;
    proxy.rigidbody = &rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, &proxy.empty);
    proxy.body = std::make_unique<btRigidBody>(info);
    proxy.body->setUserPointer(&proxy);
    proxy.body->setUserIndex(kBodyTag);
    proxy.body->setLinearVelocity(ToBt(rigidbody.storedVelocity));
    proxy.body->setAngularVelocity(ToBt(rigidbody.storedAngularVelocity));
    rigidbody.proxy = &proxy;
    rigidbody.movePending = rigidbody.rotatePending = false;
    impl->bodies.push_back(std::move(owned));
    impl->dirtyBodies.push_back(&proxy);

    // Colliders already registered below it whose nearest body is now this one move over.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        ColliderProxy* part = collider->proxy;
        if (!part || part->body == &proxy || impl->FindBodyFor(*collider) != &proxy) continue;
        impl->Detach(*part);
        impl->Attach(*part, &proxy);
    }
    impl->Flush();
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody.proxy;
    if (!proxy) return;
    if (!rigidbody.isKinematic()) {
        rigidbody.storedVelocity = FromBt(proxy->body->getLinearVelocity());
        rigidbody.storedAngularVelocity = FromBt(proxy->body->getAngularVelocity());
    }
    impl->TakeOutOfWorld(*proxy);
    rigidbody.proxy = nullptr;
    std::erase(impl->dirtyBodies, proxy);
    // Its colliders fall back to the next body up, or stand alone.
    std::vector<ColliderProxy*> parts = proxy->solids;
    parts.insert(parts.end(), proxy->triggers.begin(), proxy->triggers.end());
    proxy->solids.clear();
    proxy->triggers.clear();
    for (ColliderProxy* part : parts) {
        part->body = nullptr;
        impl->Attach(*part, impl->FindBodyFor(*part->collider));
    }
    std::erase_if(impl->bodies, [&](const auto& owned) { return owned.get() == proxy; });
    impl->Flush();
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody.proxy;
    if (!proxy || !AcceptsChange("changing a Rigidbody", rigidbody.name())) return;
    if (proxy->kinematicInBullet != rigidbody.isKinematic()) {
        // Bullet sorts bodies by kind when they enter; switching kind means leaving and entering again.
        if (rigidbody.isKinematic()) {
            proxy->moveVelocity = Vector3(0.0f);
            proxy->moveAngularVelocity = Vector3(0.0f);
        } else {
            proxy->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            proxy->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        }
        impl->MarkDirty(*proxy);
        impl->Flush();
        return;
    }
    if (proxy->dirty) {
        impl->Flush();
        return;
    }
    impl->ApplySettings(*proxy);
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) const {
    const BodyProxy& proxy = *rigidbody.proxy;
    return rigidbody.isKinematic() ? proxy.moveVelocity : FromBt(proxy.body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 value) {
    BodyProxy& proxy = *rigidbody.proxy;
    if (rigidbody.isKinematic()) {
        proxy.moveVelocity = value;  // reported until the next step; a kinematic body moves by MovePosition
        return;
    }
    proxy.body->setLinearVelocity(ToBt(value));
    if (value != Vector3(0.0f)) proxy.body->activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& rigidbody) const {
    const BodyProxy& proxy = *rigidbody.proxy;
    return rigidbody.isKinematic() ? proxy.moveAngularVelocity : FromBt(proxy.body->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rigidbody, Vector3 value) {
    BodyProxy& proxy = *rigidbody.proxy;
    if (rigidbody.isKinematic()) {
        proxy.moveAngularVelocity = value;
        return;
    }
    proxy.body->setAngularVelocity(ToBt(value) * proxy.body->getAngularFactor());
    if (value != Vector3(0.0f)) proxy.body->activate(true);
}

void PhysicsWorld::AddForce(Rigidbody& rigidbody, Vector3 force, ForceMode mode) {
    BodyProxy& proxy = *rigidbody.proxy;
    if (!AcceptsChange("AddForce", rigidbody.name())) return;
    if (proxy.dirty) impl->Flush();
    btRigidBody& body = *proxy.body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(f * rigidbody.mass());
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + f);
            break;
    }
    body.activate(true);
}

void PhysicsWorld::AddTorque(Rigidbody& rigidbody, Vector3 torque, ForceMode mode) {
    BodyProxy& proxy = *rigidbody.proxy;
    if (!AcceptsChange("AddTorque", rigidbody.name())) return;
    if (proxy.dirty) impl->Flush();
    btRigidBody& body = *proxy.body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: the world inertia tensor times it.
            const btMatrix3x3 inverse = body.getInvInertiaTensorWorld();
            if (inverse.determinant() != 0.0f) body.applyTorque(inverse.inverse() * t);
            break;
        }
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) const {
    const BodyProxy& proxy = *rigidbody.proxy;
    return !rigidbody.isKinematic() && proxy.body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::Sleep(Rigidbody& rigidbody) {
    BodyProxy& proxy = *rigidbody.proxy;
    if (rigidbody.isKinematic()) return;
    proxy.body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    proxy.body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    proxy.body->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(Rigidbody& rigidbody) {
    if (!rigidbody.isKinematic()) rigidbody.proxy->body->activate(true);
}

// [SECTION] Mesh shapes

namespace {

// Points Bullet's mesh interface at the shape's own vertex and index copies.
void AddIndexedMesh(MeshShape& shape) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(shape.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(shape.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(shape.vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    shape.array.addIndexedMesh(part, PHY_INTEGER);
}

}  // namespace

// The live tree built from this mesh as it stands now, or null.
std::shared_ptr<MeshShape> PhysicsWorld::Impl::SharedTree(const Mesh& source) {
    const auto it = sharedTrees.find(&source);
    if (it == sharedTrees.end()) return nullptr;
    std::shared_ptr<MeshShape> shape = it->second.lock();
    if (!shape || shape->mesh.get() != &source) {
        sharedTrees.erase(it);
        return nullptr;
    }
    if (shape->revision != source.revision() || shape->topology != source.topologyRevision()) return nullptr;
    return shape;
}

// A shape of its own for source, whose triangles are built's: built's tree copied, then refitted over
// the vertices source moved. Null when a vertex left the room the tree was built with.
std::shared_ptr<MeshShape> PhysicsWorld::Impl::CopyOnto(const MeshShape& built,
                                                        const std::shared_ptr<Mesh>& source) {
    const std::vector<Vector3>& now = source->vertices();
    const Vector3 roomMin = FromBt(built.quantizeMin), roomMax = FromBt(built.quantizeMax);
    Vector3 low(Math::Infinity), high(-Math::Infinity);
    for (std::size_t i = 0, count = now.size(); i < count; ++i) {
        if (now[i] == built.vertices[i]) continue;
        if (glm::any(glm::lessThan(now[i], roomMin)) || glm::any(glm::greaterThan(now[i], roomMax)))
            return nullptr;
        low = glm::min(low, glm::min(now[i], built.vertices[i]));
        high = glm::max(high, glm::max(now[i], built.vertices[i]));
    }
    auto shape = std::make_shared<MeshShape>();
    shape->mesh = source;
    shape->revision = source->revision();
    shape->topology = source->topologyRevision();
    shape->vertices = now;
    shape->indices = built.indices;
    AddIndexedMesh(*shape);
    shape->quantizeMin = built.quantizeMin;
    shape->quantizeMax = built.quantizeMax;
    shape->copiedTree = std::make_unique<btOptimizedBvh>(*built.bvh->getOptimizedBvh());
    shape->bvh = std::make_unique<btBvhTriangleMeshShape>(&shape->array, true, shape->quantizeMin,
                                                          shape->quantizeMax, false);
    shape->bvh->setOptimizedBvh(shape->copiedTree.get());
    shape->topNodes = built.topNodes;
    if (low.x <= high.x) RefitTree(*shape, low, high);
    return shape;
}

// Builds the BVH from scratch. A mesh marked dynamic gets room around it to deform within and still
// be refitted in place. A tree already built from the same mesh as it stands is shared instead, and a
// new mesh with the triangles of the collider's last one starts from a copy of that tree.
void PhysicsWorld::Impl::BuildMesh(ColliderProxy& proxy) {
    const auto& source = static_cast<const MeshCollider&>(*proxy.collider).sharedMesh();
    const std::shared_ptr<MeshShape> previous = std::move(proxy.mesh);
    proxy.mesh.reset();
    if (!source || source->triangleCount() == 0) return;
    if (std::shared_ptr<MeshShape> shared = SharedTree(*source)) {
        proxy.mesh = std::move(shared);
        return;
    }
    if (previous && previous->bvh && previous->vertices.size() == source->vertexCount() &&
        previous->indices == source->triangles()) {
        if (std::shared_ptr<MeshShape> copy = CopyOnto(*previous, source)) {
            proxy.mesh = std::move(copy);
            sharedTrees[source.get()] = proxy.mesh;
            return;
        }
    }
    auto shape = std::make_shared<MeshShape>();
    shape->mesh = source;
    shape->revision = source->revision();
    shape->topology = source->topologyRevision();
    shape->vertices = source->vertices();
    shape->indices = source->triangles();
    AddIndexedMesh(*shape);
    const int triangleCount = static_cast<int>(shape->indices.size() / 3);

    const Bounds bounds = source->bounds();
    const Vector3 room =
        source->isDynamic() ? bounds.size() * 0.5f + Vector3(1.0f) : bounds.size() * 0.05f + Vector3(0.01f);
    shape->quantizeMin = ToBt(bounds.min() - room);
    shape->quantizeMax = ToBt(bounds.max() + room);
    shape->bvh = std::make_unique<btBvhTriangleMeshShape>(&shape->array, true, shape->quantizeMin,
                                                          shape->quantizeMax, true);

    btOptimizedBvh& tree = *shape->bvh->getOptimizedBvh();
    const int usedNodes = 2 * triangleCount - 1;
    std::vector<char> inSubtree(static_cast<std::size_t>(usedNodes), 0);
    const auto& subtrees = tree.getSubtreeInfoArray();
    for (int i = 0; i < subtrees.size(); ++i) {
        const int end = std::min(usedNodes, subtrees[i].m_rootNodeIndex + subtrees[i].m_subtreeSize);
        for (int node = subtrees[i].m_rootNodeIndex; node < end; ++node)
            inSubtree[static_cast<std::size_t>(node)] = 1;
    }
    const auto& nodes = tree.getQuantizedNodeArray();
    for (int node = usedNodes - 1; node >= 0; --node) {
        if (!inSubtree[static_cast<std::size_t>(node)] && !nodes[node].isLeafNode())
            shape->topNodes.push_back(node);
    }
    proxy.mesh = std::move(shape);
    sharedTrees[source.get()] = proxy.mesh;
    ++meshBuilds;
}

// Refits the tree over a region of moved vertices (in the mesh's space), then the nodes above Bullet's
// subtrees, which its partial refit leaves alone.
void PhysicsWorld::Impl::RefitTree(MeshShape& shape, Vector3 low, Vector3 high) {
    const btVector3 margin(1e-4f, 1e-4f, 1e-4f);
    shape.bvh->partialRefitTree(ToBt(low) - margin, ToBt(high) + margin);
    auto& nodes = shape.bvh->getOptimizedBvh()->getQuantizedNodeArray();
    for (int index : shape.topNodes) {
        btQuantizedBvhNode& node = nodes[index];
        const btQuantizedBvhNode& left = nodes[index + 1];
        const btQuantizedBvhNode& right =
            left.isLeafNode() ? nodes[index + 2] : nodes[index + 1 + left.getEscapeIndex()];
        for (int axis = 0; axis < 3; ++axis) {
            node.m_quantizedAabbMin[axis] =
                std::min(left.m_quantizedAabbMin[axis], right.m_quantizedAabbMin[axis]);
            node.m_quantizedAabbMax[axis] =
                std::max(left.m_quantizedAabbMax[axis], right.m_quantizedAabbMax[axis]);
        }
    }
}

void PhysicsWorld::Impl::RefitMeshes() {
    for (ColliderProxy* proxy : meshColliders) {
        if (proxy->dirty) continue;  // rebuilt from scratch by Flush anyway
        const auto& source = static_cast<const MeshCollider&>(*proxy->collider).sharedMesh();
        MeshShape* shape = proxy->mesh.get();
        if (!shape) {
            if (source && source->triangleCount() > 0) MarkDirty(*proxy);
            continue;
        }
        if (source != shape->mesh || source->topologyRevision() != shape->topology) {
            MarkDirty(*proxy);
            continue;
        }
        if (source->revision() == shape->revision) continue;
        if (proxy->mesh.use_count() > 1) {
            MarkDirty(*proxy);  // shared: the collider takes a refitted copy of its own
            continue;
        }
        Refit(*proxy);
    }
    Flush();
}

// Copies the moved vertices, refits the BVH over the region they span (before and after the move), and
// wakes what rests there. Moves outside the room the BVH was built with need a full build.
void PhysicsWorld::Impl::Refit(ColliderProxy& proxy) {
    MeshShape& shape = *proxy.mesh;
    const std::vector<Vector3>& source = shape.mesh->vertices();
    shape.revision = shape.mesh->revision();
    const Vector3 roomMin = FromBt(shape.quantizeMin), roomMax = FromBt(shape.quantizeMax);
    Vector3 low(Math::Infinity), high(-Math::Infinity);
    bool changed = false;
    for (std::size_t i = 0, count = source.size(); i < count; ++i) {
        const Vector3 now = source[i];
        Vector3& kept = shape.vertices[i];
        if (now == kept) continue;
        if (glm::any(glm::lessThan(now, roomMin)) || glm::any(glm::greaterThan(now, roomMax))) {
            sharedTrees.erase(shape.mesh.get());  // half copied: nobody may take this tree as current
            MarkDirty(proxy);
            return;
        }
        low = glm::min(low, glm::min(now, kept));
        high = glm::max(high, glm::max(now, kept));
        kept = now;
        changed = true;
    }
    if (!changed) return;
    RefitTree(shape, low, high);

    if (proxy.body) {
        MarkDirty(*proxy.body);  // the compound keeps its children's boxes: rebuild it
        return;
    }
    if (!proxy.object) return;
    world->updateSingleAabb(proxy.object.get());
    // The changed region in world space, to wake the bodies resting on it.
    const glm::mat4 toWorld = proxy.collider->transform().localToWorldMatrix();
    Vector3 worldLow(Math::Infinity), worldHigh(-Math::Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                        (corner & 4) ? high.z : low.z);
        const Vector3 w(toWorld * glm::vec4(p, 1.0f));
        worldLow = glm::min(worldLow, w);
        worldHigh = glm::max(worldHigh, w);
    }
    WakeAround(ToBt(worldLow), ToBt(worldHigh), proxy.object.get());
}

// [SECTION] Synchronisation

// Game code moves transforms; Bullet learns of it here. Before a step, kinematic bodies also take their
// MovePosition/MoveRotation targets with the velocity of the move; between steps (queries) moves wait.
void PhysicsWorld::Impl::PushPoses(bool forStep, float deltaTime) {
    seenTransformChanges = Transform::changeCount();
    for (auto& owned : bodies) {
        BodyProxy& proxy = *owned;
        if (!proxy.inWorld) continue;
        Rigidbody& rigidbody = *proxy.rigidbody;
        Transform& transform = rigidbody.transform();
        Vector3 position = transform.position();
        Quaternion rotation = transform.rotation();
        bool teleported = position != proxy.position || rotation != proxy.rotation;
        btRigidBody& body = *proxy.body;
        proxy.moved = false;

        if (rigidbody.isKinematic()) {
            if (!forStep) {
                if (teleported) {
                    body.setWorldTransform(Pose(position, rotation) * proxy.offset);
                    world->updateSingleAabb(&body);
                }
                proxy.position = position;
                proxy.rotation = rotation;
                proxy.stepPose = Pose(position, rotation);
                continue;
            }
            const Vector3 toPosition = rigidbody.movePending ? rigidbody.moveTarget : position;
            const Quaternion toRotation = rigidbody.rotatePending ? rigidbody.rotateTarget : rotation;
            proxy.moved = rigidbody.movePending || rigidbody.rotatePending;
            rigidbody.movePending = rigidbody.rotatePending = false;
            proxy.moveVelocity = deltaTime > 0.0f ? (toPosition - position) / deltaTime : Vector3(0.0f);
            proxy.moveAngularVelocity = AngularVelocityBetween(rotation, toRotation, deltaTime);
            proxy.stepPose = Pose(toPosition, toRotation);
            const btTransform bodyPose = proxy.stepPose * proxy.offset;
            body.setWorldTransform(bodyPose);
            body.setInterpolationWorldTransform(bodyPose);
            body.setLinearVelocity(ToBt(proxy.moveVelocity));
            body.setAngularVelocity(ToBt(proxy.moveAngularVelocity));
            proxy.position = position;
            proxy.rotation = rotation;
            continue;
        }

        if (forStep && (rigidbody.movePending || rigidbody.rotatePending)) {
            // A dynamic body is placed, not moved: the transform goes there now, so its triggers follow.
            if (rigidbody.movePending) position = rigidbody.moveTarget;
            if (rigidbody.rotatePending) rotation = rigidbody.rotateTarget;
            rigidbody.movePending = rigidbody.rotatePending = false;
            transform.SetPositionAndRotation(position, rotation);
            position = transform.position();
            rotation = transform.rotation();
            teleported = true;
        }
        if (proxy.dampingStep != Time::fixedDeltaTime()) ApplySettings(proxy);
        proxy.stepPose = Pose(position, rotation);
        if (!teleported) continue;
        const btTransform bodyPose = proxy.stepPose * proxy.offset;
        body.setWorldTransform(bodyPose);
        body.setInterpolationWorldTransform(bodyPose);
        body.activate(true);
        world->updateSingleAabb(&body);
        proxy.position = position;
        proxy.rotation = rotation;
    }

    for (auto& owned : bodies) {
        // Parts on child objects that game code moved relative to the body: rebuild its shape.
        BodyProxy& proxy = *owned;
        if (!proxy.inWorld || proxy.solids.size() < 2) {
            if (proxy.inWorld && proxy.solids.size() == 1 &&
                &proxy.solids.front()->collider->gameObject() != &proxy.rigidbody->gameObject()) {
                const ShapePose pose = PhysicsGeometry::PoseOf(*proxy.solids.front()->collider);
                const btTransform inBody =
                    Pose(proxy.position, proxy.rotation).inverse() * Pose(pose.position, pose.rotation);
                if (!SamePose(inBody, proxy.solids.front()->inBody)) MarkDirty(proxy);
            }
            continue;
        }
        const btTransform toObject = Pose(proxy.position, proxy.rotation).inverse();
        for (ColliderProxy* part : proxy.solids) {
            if (&part->collider->gameObject() == &proxy.rigidbody->gameObject()) continue;
            const ShapePose pose = PhysicsGeometry::PoseOf(*part->collider);
            if (!SamePose(toObject * Pose(pose.position, pose.rotation), part->inBody)) {
                MarkDirty(proxy);
                break;
            }
        }
    }

    for (auto& owned : colliders) {
        ColliderProxy& proxy = *owned;
        if (proxy.collider->transform().lossyScale() != proxy.builtScale) {
            MarkDirty(proxy);
            continue;
        }
        if (!proxy.object) continue;
        const ShapePose shapePose = PhysicsGeometry::PoseOf(*proxy.collider);
        btTransform pose = Pose(shapePose.position, shapePose.rotation);
        if (proxy.body && proxy.body->moved) {
            // A trigger on a kinematic body goes where the body goes this step.
            const BodyProxy& body = *proxy.body;
            pose = body.stepPose * Pose(body.position, body.rotation).inverse() * pose;
        }
        if (SamePose(pose, proxy.pose)) continue;
        proxy.pose = pose;
        proxy.object->setWorldTransform(pose);
        proxy.object->setInterpolationWorldTransform(pose);
        if (!proxy.body && !proxy.moved && proxy.stepped) {
            // Moved after it took part in a step: from now on it is a moving collider, kept awake, so its
            // contacts with resting shapes are found.
            proxy.moved = true;
            SetOwnObjectFlags(proxy);
        }
        world->updateSingleAabb(proxy.object.get());
    }
    Flush();
}

// Bullet puts an island of touching bodies to sleep once each of them has wanted to for its deactivation
// time; that time is ours: the seconds a body stayed at rest, or past Bullet's limit once it rested long
// enough. Anything that woke a body (a force, a teleport, WakeUp, a touch) set Bullet's time back, and its
// rest starts again.
void PhysicsWorld::Impl::UpdateSleep(float deltaTime) {
    for (auto& owned : bodies) {
        BodyProxy& proxy = *owned;
        if (!proxy.inWorld || proxy.kinematicInBullet) continue;
        btRigidBody& body = *proxy.body;
        const btTransform& pose = body.getWorldTransform();
        const int state = body.getActivationState();
        if (state == ISLAND_SLEEPING || state == DISABLE_DEACTIVATION) {
            proxy.restPose = pose;
            proxy.restSeconds = proxy.sleepClock = 0.0f;
            continue;
        }
        const bool woken = body.getDeactivationTime() < proxy.sleepClock;
        const bool still =
            !woken && body.getLinearVelocity().length2() < kSleepSpeed * kSleepSpeed &&
            body.getAngularVelocity().length2() < kSleepSpin * kSleepSpin &&
            (pose.getOrigin() - proxy.restPose.getOrigin()).length2() < kSleepDrift * kSleepDrift &&
            pose.getRotation().angleShortestPath(proxy.restPose.getRotation()) < kSleepTurn;
        if (still) {
            proxy.restSeconds += deltaTime;
        } else {
            proxy.restPose = pose;
            proxy.restSeconds = 0.0f;
        }
        const bool rested = proxy.restSeconds >= kSleepSeconds;
        proxy.sleepClock = rested ? gDeactivationTime + deltaTime : proxy.restSeconds;
        body.setDeactivationTime(proxy.sleepClock);
        if (!rested && state == WANTS_DEACTIVATION) body.setActivationState(ACTIVE_TAG);
    }
}

// The step's results go to the transforms; what they read back is remembered, so rounding in the
// hierarchy is not mistaken for a move by game code at the next push.
void PhysicsWorld::Impl::PullPoses() {
    for (auto& owned : bodies) {
        BodyProxy& proxy = *owned;
        if (!proxy.inWorld) continue;
        Transform& transform = proxy.rigidbody->transform();
        btRigidBody& body = *proxy.body;
        btTransform objectPose;
        if (proxy.rigidbody->isKinematic()) {
            if (!proxy.moved) continue;
            objectPose = proxy.stepPose;
        } else {
            if (!body.isActive()) continue;
            objectPose = body.getWorldTransform() * proxy.offset.inverse();
            world->updateSingleAabb(&body);
        }
        transform.SetPositionAndRotation(FromBt(objectPose.getOrigin()), FromBt(objectPose.getRotation()));
        proxy.position = transform.position();
        proxy.rotation = transform.rotation();
    }
}

// [SECTION] Step and contacts

void PhysicsWorld::Step(float deltaTime) {
    if (deltaTime <= 0.0f || impl->locked) return;
    impl->Flush();
    impl->PushPoses(true, deltaTime);
    impl->RefitMeshes();
    impl->locked = true;
    impl->world->stepSimulation(deltaTime, 0, deltaTime);
    impl->locked = false;
    impl->UpdateSleep(deltaTime);
    impl->PullPoses();
    for (auto& proxy : impl->colliders) proxy->stepped = true;
    impl->GatherTouches();
    impl->contacts.Update(impl->pairs, impl->pairPoints);
    impl->contacts.Deliver();
}

namespace {

bool Awake(const ColliderProxy& proxy) {
    if (proxy.object) return proxy.object->isActive();
    return proxy.body && proxy.body->body->isActive();
}

}  // namespace

// Reads Bullet's contact manifolds into the pairs of colliders that touch, sorted, with their points.
void PhysicsWorld::Impl::GatherTouches() {
    touchPoints.clear();
    for (int i = 0, count = dispatcher->getNumManifolds(); i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        const int contactCount = manifold->getNumContacts();
        if (contactCount == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        // Bullet leaves a manifold's last points in place when a pair stops being processed (a body
        // teleported away from a shape that never moves): objects whose bounds no longer meet do not touch.
        const btBroadphaseProxy* bounds0 = object0->getBroadphaseHandle();
        const btBroadphaseProxy* bounds1 = object1->getBroadphaseHandle();
        if (bounds0 && bounds1 &&
            !TestAabbAgainstAabb2(bounds0->m_aabbMin, bounds0->m_aabbMax, bounds1->m_aabbMin,
                                  bounds1->m_aabbMax))
            continue;
        for (int c = 0; c < contactCount; ++c) {
            const btManifoldPoint& point = manifold->getContactPoint(c);
            ColliderProxy* p0 = Resolve(object0, point.m_index0);
            ColliderProxy* p1 = Resolve(object1, point.m_index1);
            if (!p0 || !p1 || p0 == p1) continue;
            const bool trigger = p0->collider->isTrigger() || p1->collider->isTrigger();
            const float distance = point.getDistance();
            if (trigger ? distance > 0.0f : distance > kContactOffset) continue;
            if (!LayersMeet(p0->collider->gameObject().layer(), p1->collider->gameObject().layer())) continue;
            TouchPoint touch;
            const bool swap = p1->collider->creationOrder() < p0->collider->creationOrder();
            touch.a = swap ? p1 : p0;
            touch.b = swap ? p0 : p1;
            touch.keyA = touch.a->collider->creationOrder();
            touch.keyB = touch.b->collider->creationOrder();
            touch.trigger = trigger;
            touch.awake = Awake(*p0) || Awake(*p1);
            // Bullet's normal points from body1 towards body0.
            const Vector3 normal = FromBt(point.m_normalWorldOnB);
            touch.normal = swap ? -normal : normal;
            touch.point = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            touch.separation = distance;
            touch.impulse = point.getAppliedImpulse();
            touchPoints.push_back(touch);
        }
    }
    std::stable_sort(touchPoints.begin(), touchPoints.end(), [](const TouchPoint& x, const TouchPoint& y) {
        return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
    });
    pairs.clear();
    pairPoints.clear();
    for (const TouchPoint& point : touchPoints) {
        if (pairs.empty() || pairs.back().a != point.a->collider || pairs.back().b != point.b->collider) {
            ContactPair pair;
            pair.a = point.a->collider;
            pair.b = point.b->collider;
            pair.registrationA = point.a->serial;
            pair.registrationB = point.b->serial;
            pair.trigger = point.trigger;
            pair.firstPoint = pairPoints.size();
            pairs.push_back(pair);
        }
        ContactPair& pair = pairs.back();
        pair.awake = pair.awake || point.awake;
        pair.impulseOnA += point.normal * point.impulse;
        if (pair.pointCount < kMaxContactsPerPair) {
            ContactPoint contact;
            contact.point = point.point;
            contact.normal = point.normal;
            contact.separation = point.separation;
            pairPoints.push_back(contact);
            ++pair.pointCount;
        }
    }
}

// [SECTION] Queries

void PhysicsWorld::PrepareQueries() {
    if (impl->locked) return;
    impl->Flush();
    impl->RefitMeshes();
    // Reading every collider's pose costs; skip it while no transform anywhere has changed.
    if (Transform::changeCount() != impl->seenTransformChanges) impl->PushPoses(false, 0.0f);
}

namespace {

void AddColliders(const btCollisionObject* object, std::vector<Collider*>& found) {
    if (object->getUserIndex() == kColliderTag) {
        found.push_back(static_cast<const ColliderProxy*>(object->getUserPointer())->collider);
        return;
    }
    for (const ColliderProxy* part : static_cast<const BodyProxy*>(object->getUserPointer())->solids) {
        found.push_back(part->collider);
    }
}

void SortByCreation(std::vector<Collider*>& found) {
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace

void PhysicsWorld::CollectAlongRay(Vector3 from, Vector3 to, std::vector<Collider*>& found) {
    found.clear();
    const btVector3 start = ToBt(from), end = ToBt(to);
    btVector3 direction = end - start;
    if (direction.length2() <= 0.0f) return;
    struct Collector : btBroadphaseRayCallback {
        std::vector<Collider*>* found = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            AddColliders(static_cast<const btCollisionObject*>(proxy->m_clientObject), *found);
            return true;
        }
    } collector;
    collector.found = &found;
    const btVector3 unit = direction.normalized();
    for (int axis = 0; axis < 3; ++axis) {
        collector.m_rayDirectionInverse[axis] = unit[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / unit[axis];
        collector.m_signs[axis] = collector.m_rayDirectionInverse[axis] < 0.0f;
    }
    collector.m_lambda_max = unit.dot(direction);
    impl->broadphase.rayTest(start, end, collector);
    SortByCreation(found);
}

void PhysicsWorld::CollectInBox(const Bounds& box, std::vector<Collider*>& found) {
    found.clear();
    struct Collector : btBroadphaseAabbCallback {
        std::vector<Collider*>* found = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            AddColliders(static_cast<const btCollisionObject*>(proxy->m_clientObject), *found);
            return true;
        }
    } collector;
    collector.found = &found;
    impl->broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), collector);
    SortByCreation(found);
}

bool PhysicsWorld::RaycastMesh(const MeshCollider& collider, Vector3 localFrom, Vector3 localTo,
                               MeshRayHit& hit) {
    if (!collider.proxy || !collider.proxy->mesh) return false;
    struct Closest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btVector3 normal{0.0f, 0.0f, 0.0f};
        int triangle = -1;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int triangleIndex) override {
            normal = hitNormal;
            triangle = triangleIndex;
            return fraction;  // later triangles must beat it
        }
    };
    const btVector3 from = ToBt(localFrom), to = ToBt(localTo);
    Closest closest(
        from, to,
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_KeepUnflippedNormal);
    collider.proxy->mesh->bvh->performRaycast(&closest, from, to);
    if (closest.triangle < 0) return false;
    hit.fraction = closest.m_hitFraction;
    hit.normal = Math::Normalize(FromBt(closest.normal));
    hit.triangle = closest.triangle;
    return true;
}

void PhysicsWorld::ForEachTriangle(const MeshCollider& collider, const Bounds& localBox,
                                   const std::function<void(const Vector3*, int)>& visit) {
    if (!collider.proxy || !collider.proxy->mesh) return;
    struct Visitor : btTriangleCallback {
        const std::function<void(const Vector3*, int)>* visit = nullptr;
        void processTriangle(btVector3* triangle, int, int index) override {
            const Vector3 corners[3] = {FromBt(triangle[0]), FromBt(triangle[1]), FromBt(triangle[2])};
            (*visit)(corners, index);
        }
    } visitor;
    visitor.visit = &visit;
    collider.proxy->mesh->bvh->processAllTriangles(&visitor, ToBt(localBox.min()), ToBt(localBox.max()));
}

bool PhysicsWorld::ComputePenetration(const Collider& a, Vector3 positionA, Quaternion rotationA,
                                      const Collider& b, Vector3 positionB, Quaternion rotationB,
                                      Vector3& direction, float& distance) {
    direction = Vector3(0.0f);
    distance = 0.0f;
    if (!a.proxy || !b.proxy) return false;
    impl->Flush();
    auto place = [](const Collider& collider, Vector3 position, Quaternion rotation,
                    btCollisionObject& object) {
        // The shape's centre moves with the given pose as it does with the transform.
        const ShapePose now = PhysicsGeometry::PoseOf(collider);
        const Transform& transform = collider.transform();
        const Vector3 offset = Math::Inverse(transform.rotation()) * (now.position - transform.position());
        object.setCollisionShape(collider.proxy->shape);
        object.setWorldTransform(Pose(position + rotation * offset, rotation));
    };
    btCollisionObject objectA, objectB;
    place(a, positionA, Math::Normalize(rotationA), objectA);
    place(b, positionB, Math::Normalize(rotationB), objectB);
    struct Deepest : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first = nullptr;
        float depth = 0.0f;
        btVector3 normal{0.0f, 0.0f, 0.0f};
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (point.getDistance() < depth) {
                depth = point.getDistance();
                // The normal points from the second object towards the first.
                normal =
                    wrap0->getCollisionObject() == first ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            }
            return 0.0f;
        }
    } deepest;
    deepest.first = &objectA;
    impl->world->contactPairTest(&objectA, &objectB, deepest);
    if (deepest.depth >= 0.0f) return false;
    direction = Math::Normalize(FromBt(deepest.normal));
    distance = -deepest.depth;
    return true;
}

Bounds PhysicsWorld::sceneBounds() {
    if (impl->colliders.empty()) return Bounds();
    btVector3 min, max;
    impl->broadphase.getBroadphaseAabb(min, max);
    return Bounds::FromMinMax(FromBt(min), FromBt(max));
}
