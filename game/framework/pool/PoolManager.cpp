/*
 * Runs each pool as a first-in, first-out queue of inactive instances beside a table of the
 * instances it made or adopted. Awake fills the pools, Spawn takes the front of a queue, places
 * the instance and activates it, and Despawn finds the right pool and puts the instance at the
 * back. Objects can be destroyed behind the manager's back, so entries are checked for life when
 * they are used and not removed when an object dies.
 */
#include "game/framework/pool/PoolManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"

Ref<PoolManager> PoolManager::Instance;

namespace {

// A Ref can still resolve to an object already marked for destruction, so a live pointer alone is
// not enough.
bool IsUsable(const Ref<GameObject>& object) {
    const GameObject* live = object.Get();
    return live != nullptr && !live->isMarkedForDestruction();
}

}  // namespace

// [SECTION] ObjectPool

void PoolManager::ObjectPool::Initialize() {
    members.clear();
    passiveObjects.clear();
    GameObject& holder = GameObject::Create("[" + Pools::GetTypeStr(poolType) + "]");
    DontDestroyOnLoad(holder);
    pool = holder;
    // With maximumInstances 3, three instances are queued here; with 0 none are, and the first
    // Spawn makes one.
    for (int i = 0; i < maximumInstances; ++i) MakeInstance();
}

GameObject& PoolManager::ObjectPool::MakeInstance() {
    GameObject& instance = Instantiate(objectTemplate, pool->transform());
    instance.SetActive(false);
    // Overwrites the entry a dead object may have left under the same address.
    members[&instance] = Member{Ref<GameObject>(instance), true};
    passiveObjects.emplace_back(instance);
    return instance;
}

GameObject& PoolManager::ObjectPool::GetNextObject() {
    // Passive instances can only be lost by someone destroying them under the holder; skip those.
    while (!passiveObjects.empty() && !IsUsable(passiveObjects.front())) passiveObjects.pop_front();
    if (passiveObjects.empty()) {
        Log::Info("PoolManager: " + Pools::GetTypeStr(poolType) +
                  " - passiveObjectsDictionary is empty. Instantiating new one.");
        if (!pool) {
            // The holder was destroyed by hand; a new one keeps the pool working.
            GameObject& holder = GameObject::Create("[" + Pools::GetTypeStr(poolType) + "]");
            DontDestroyOnLoad(holder);
            pool = holder;
        }
        MakeInstance();
    }
    // The front is usable here: either the loop above stopped at it, or MakeInstance just queued
    // it into an empty deque.
    GameObject& next = *passiveObjects.front().Get();
    passiveObjects.pop_front();
    members[&next].passive = false;
    tempObject = next;
    return next;
}

// The instance must already have an entry in members, since the lookup would otherwise create one
// with an empty Ref. Despawn checks Owns first, and Adopt writes the entry itself.
void PoolManager::ObjectPool::TakeBack(GameObject& instance) {
    if (pool) instance.transform().SetParent(pool->transform(), true);
    Member& member = members[&instance];
    // A second Despawn of the same instance must not queue it again, or two later Spawns would
    // hand out one object.
    if (!member.passive) {
        member.passive = true;
        passiveObjects.emplace_back(instance);
    }
    instance.SetActive(false);
}

bool PoolManager::ObjectPool::Adopt(GameObject& instance) {
    if (instance.name != objectTemplate.name) return false;
    // Entered as in use so that TakeBack queues it; entered as passive, it would never be handed
    // out.
    members[&instance] = Member{Ref<GameObject>(instance), false};
    TakeBack(instance);
    return true;
}

// Dead instances stay queued until GetNextObject reaches them, so the deque's size can be too
// high: ten queued with two destroyed counts as 8.
int PoolManager::ObjectPool::PassiveCount() const {
    return static_cast<int>(std::count_if(passiveObjects.begin(), passiveObjects.end(), IsUsable));
}

int PoolManager::ObjectPool::InstanceCount() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(),
                                          [](const auto& entry) { return IsUsable(entry.second.instance); }));
}

Transform* PoolManager::ObjectPool::Holder() const {
    return pool ? &pool->transform() : nullptr;
}

bool PoolManager::ObjectPool::Owns(const GameObject& instance) const {
    const auto found = members.find(&instance);
    // Finding the address is not enough: a new object may sit where a dead one was, and then the
    // stored Ref no longer yields it.
    return found != members.end() && found->second.instance.Get() == &instance;
}

bool PoolManager::ObjectPool::IsPassive(const GameObject& instance) const {
    return Owns(instance) && members.at(&instance).passive;
}

// [SECTION] PoolManager

void PoolManager::Awake() {
    // A duplicate returns before its pools are initialized, so it creates no holders or instances.
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
    for (ObjectPool& objectPool : pools) objectPool.Initialize();
}

void PoolManager::OnDestroy() {
    // A duplicate being destroyed must leave the live manager's Instance alone.
    if (Instance.Get() == this) Instance.Reset();
}

PoolManager::ObjectPool* PoolManager::GetObjectPool(Pools::Types type) {
    for (ObjectPool& objectPool : pools)
        if (objectPool.poolType == type) return &objectPool;
    return nullptr;
}

GameObject* PoolManager::Spawn(Pools::Types type, Transform* parent) {
    return Spawn(type, std::nullopt, std::nullopt, parent);
}

GameObject* PoolManager::Spawn(Pools::Types type, std::optional<Vector3> position,
                               std::optional<Quaternion> rotation, Transform* parent) {
    ObjectPool* objectPool = GetObjectPool(type);
    if (!objectPool) return nullptr;
    GameObject& instance = objectPool->GetNextObject();
    if (parent) instance.transform().SetParent(parent, true);
    if (position) instance.transform().SetPosition(*position);
    if (rotation) instance.transform().SetRotation(*rotation);
    // Activation comes last, so the instance is already parented and placed when it becomes
    // active.
    instance.SetActive(true);
    return &instance;
}

GameObject* PoolManager::Spawn(Pools::Types type, Vector3 minVector, Vector3 maxVector, Quaternion rotation) {
    const Vector3 position{Random::Range(minVector.x, maxVector.x), Random::Range(minVector.y, maxVector.y),
                           Random::Range(minVector.z, maxVector.z)};
    return Spawn(type, position, rotation, nullptr);
}

PoolManager::ObjectPool* PoolManager::FindOwner(const GameObject& instance) {
    for (ObjectPool& objectPool : pools)
        if (objectPool.Owns(instance)) return &objectPool;
    return nullptr;
}

void PoolManager::Despawn(Pools::Types type, GameObject* instance) {
    if (instance) Despawn(type, *instance);
}

void PoolManager::Despawn(Pools::Types type, GameObject& instance) {
    // An object about to be destroyed must not enter a queue.
    if (instance.isMarkedForDestruction()) return;
    ObjectPool* objectPool = GetObjectPool(type);
    if (objectPool && objectPool->Owns(instance)) {
        objectPool->TakeBack(instance);
        return;
    }
    const std::string typeName = Pools::GetTypeStr(type);
    // Checked before Adopt, which compares only names: an instance of another pool with the same
    // name would otherwise be listed in two pools.
    if (ObjectPool* owner = FindOwner(instance)) {
        Log::Warning("PoolManager: '" + instance.name + "' was despawned as " + typeName +
                     " but comes from the " + Pools::GetTypeStr(owner->poolType) +
                     " pool; it goes back there");
        owner->TakeBack(instance);
        return;
    }
    if (objectPool && objectPool->Adopt(instance)) return;
    Log::Warning("PoolManager: '" + instance.name + "' was despawned as " + typeName +
                 " but no pool made it; it is destroyed instead of pooled");
    instance.SetActive(false);
    Destroy(instance);
}
