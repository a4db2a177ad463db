#pragma once
// Items on a small engine: the item pools of content/items with a few instances each, the item materials
// and their table, and test behaviours for the flight and the arrival.
#include <functional>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectionBehaviour.h"
#include "game/gameplay/collectables/ObjectMovementBehaviour.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

namespace ItemScene {

// Remembers every arrival, in order, across items.
inline std::vector<const GameObject*>& Arrivals() {
    static std::vector<const GameObject*> arrivals;
    return arrivals;
}

class RecordingCollection final : public CollectionBehaviour {
public:
    int executed = 0;
    void Execute(GameObject& collector) override {
        ++executed;
        Arrivals().push_back(&collector);
    }
};

// A flight that lasts until the test lands it.
class ManualFlight final : public ObjectMovementBehaviour {
public:
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    std::function<void()> callback;
    void MoveToPosition(Vector3 to, Vector3 euler, std::function<void()> done) override {
        position = to;
        rotation = euler;
        callback = std::move(done);
    }
    void Land() {
        auto done = std::move(callback);
        callback = nullptr;
        if (done) done();
    }
};

class Fixture {
public:
    Fixture() {
        Arrivals().clear();
        ItemTemplates::RegisterMaterials();
        GameObject::Create("Materials")
            .AddComponent<MaterialsDataManager>(std::vector<MaterialIDMaterialEntry>{
                {MaterialID::Red, "MatRed"}, {MaterialID::GoldIngot, "MatGoldIngot"}});
        pools = &GameObject::Create("PoolManager")
                     .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
                         {ItemTemplates::Dirt(), 2, Pools::Types::Dirt},
                         {ItemTemplates::Ingot(), 2, Pools::Types::Ingot},
                         {ItemTemplates::Money(), 2, Pools::Types::Money},
                         {ItemTemplates::Junk(), 1, Pools::Types::Junk},
                         {ItemTemplates::GateKey(), 1, Pools::Types::GateKey},
                     });
    }

    CollectableItem& SpawnItem(Pools::Types type, Vector3 position = Vector3(0.0f)) {
        GameObject* object = pools->Spawn(type, position);
        return *object->GetComponent<CollectableItem>();
    }

    // A loose item of an item template with a recording arrival and, when asked, a manual flight.
    CollectableItem& MakeItem(const Template& base, bool withFlight) {
        Template extended(base.name, [base, withFlight](GameObject& root) {
            base.builder(root);
            root.AddComponent<RecordingCollection>();
            if (withFlight)
                root.GetComponent<CollectableItem>()->moveToCollectorBehaviour =
                    &root.AddComponent<ManualFlight>();
        });
        return *Instantiate(extended).GetComponent<CollectableItem>();
    }

    TestEngine engine;
    PoolManager* pools = nullptr;
};

}  // namespace ItemScene
