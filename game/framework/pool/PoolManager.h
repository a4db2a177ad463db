#pragma once
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/framework/pool/PoolTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/math/Math.h"

class GameObject;
class Transform;

// Keeps, per pool type, inactive instances made in advance from one template, hands one out on Spawn
// and takes it back on Despawn, so that digging and selling create no objects while playing. A pool that
// runs dry grows by one instance per request (logged). Pools only grow; the manager never destroys an
// instance. Main thread only.
//
// An instance is either passive (inactive, under its pool's holder "[TypeName]", waiting to be handed
// out) or in use (active, anywhere). In-use instances that are destroyed with their parent (a level that
// is unloaded) are simply forgotten.
class PoolManager final : public Behaviour {
public:
    // One authored pool. Instances are made when the manager wakes.
    class ObjectPool {
    public:
        ObjectPool() = default;
        ObjectPool(Template objectTemplate, int maximumInstances, Pools::Types poolType)
            : objectTemplate(std::move(objectTemplate)),
              maximumInstances(maximumInstances),
              poolType(poolType) {}

        Template objectTemplate;   // what an instance is made from
        int maximumInstances = 0;  // instances made in advance
        Pools::Types poolType = Pools::Types::Dirt;

        int MaximumInstances() const { return maximumInstances; }
        Pools::Types PoolType() const { return poolType; }
        void SetPoolType(Pools::Types type) { poolType = type; }

        int PassiveCount() const;   // instances waiting to be handed out
        int InstanceCount() const;  // live instances this pool made, passive or in use
        Transform* Holder() const;  // null before the manager woke
        bool IsPassive(const GameObject& instance) const;
        bool Owns(const GameObject& instance) const;                 // made by this pool and still alive
        GameObject* TempObject() const { return tempObject.Get(); }  // the instance last handed out

        // The next passive instance (made when there is none), out of the passive table; not yet active.
        GameObject& GetNextObject();

    private:
        friend class PoolManager;

        void Initialize();
        GameObject& MakeInstance();
        void TakeBack(GameObject& instance);
        bool Adopt(GameObject& instance);  // false unless the instance was made from objectTemplate

        struct Member {
            Ref<GameObject> instance;
            bool passive = false;
        };

        // Every instance this pool made, by object address; a dead Ref marks an entry whose object is gone
        // (its address may since belong to another object).
        std::unordered_map<const GameObject*, Member> members;
        std::deque<Ref<GameObject>> passiveObjects;  // the passive table, first handed out first
        Ref<GameObject> pool;                        // the holder object
        Ref<GameObject> tempObject;
    };

    // The live manager; set in Awake. A second manager destroys its whole object.
    static Ref<PoolManager> Instance;

    PoolManager() = default;
    // Content and tests hand in the pools here: they are prepared in Awake, which runs inside AddComponent.
    explicit PoolManager(std::vector<ObjectPool> pools) : pools(std::move(pools)) {}

    std::vector<ObjectPool> pools;  // authored

    // An instance of the type's pool, activated, under parent when one is given (world pose kept), then
    // placed at position and rotation when they are given. Null when no pool has that type. The pointer is
    // valid for this call; keep a Ref.
    GameObject* Spawn(Pools::Types type, Transform* parent);
    GameObject* Spawn(Pools::Types type, std::optional<Vector3> position = std::nullopt,
                      std::optional<Quaternion> rotation = std::nullopt, Transform* parent = nullptr);
    // A root instance at a position drawn uniformly, per axis, between the two corners (inclusive).
    GameObject* Spawn(Pools::Types type, Vector3 minVector, Vector3 maxVector, Quaternion rotation);

    // Puts an instance back: under its pool's holder (world pose kept), into the passive table (once) and
    // deactivated. The caller resets the instance's own state first. An object the type's pool did not
    // make joins it only when it was made from the pool's own template (content places pooled kinds by
    // hand: a level's buried money), so a pool never hands out something of another kind: an instance of
    // another pool goes back to that pool, anything else is deactivated and destroyed; both are logged.
    void Despawn(Pools::Types type, GameObject& instance);
    void Despawn(Pools::Types type, GameObject* instance);

    // The first pool of that type; null when there is none.
    ObjectPool* GetObjectPool(Pools::Types type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ObjectPool* FindOwner(const GameObject& instance);
};
