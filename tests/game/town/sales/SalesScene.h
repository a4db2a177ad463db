#pragma once
// A town with the content's sales building on a small engine over a store that outlives it, with the
// save, tuning, upgrade and item managers the building reads, and a player that walks by teleport.
#include <memory>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/town/SalesBuildingBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/collectables/TweenDirectMovement.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sales/SalesTruckMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace SalesScene {

inline Upgrade MakeUpgrade(UpgradeType type, int maxLevel) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    upgrade.maxLevel = maxLevel;
    upgrade.upgradeCosts = {0, 0, 100};
    return upgrade;
}

// A kinematic character with a marker and a stack of its own, parked away from every area.
template <class Marker>
GameObject& MakeCharacter(const char* name, Vector3 position) {
    GameObject& root = GameObject::Create(name);
    root.transform().SetPosition(position);
    root.AddComponent<Rigidbody>().SetIsKinematic(true);
    root.AddComponent<BoxCollider>().SetSize(Vector3(0.5f, 1.8f, 0.5f));
    root.AddComponent<Marker>();
    CollectableStack& stack = GameObject::Create("Stack", root.transform()).AddComponent<CollectableStack>();
    stack.dimensions = {{VelkStack::StackDimension::Height, 0}};
    stack.SetStackCapacity(200);
    return root;
}

// Money that flies to its collector before it pays, as a collected note does on screen.
inline std::vector<PoolManager::ObjectPool> PoolsWithFlyingMoney() {
    std::vector<PoolManager::ObjectPool> pools = ItemTemplates::Pools();
    for (PoolManager::ObjectPool& pool : pools) {
        if (pool.poolType != Pools::Types::Money) continue;
        const Template base = pool.objectTemplate;
        pool.objectTemplate = Template(base.name, [base](GameObject& root) {
            base.builder(root);
            CollectableItem* item = root.GetComponent<CollectableItem>();
            if (item && !item->moveToCollectorBehaviour) {
                TweenDirectMovement& flight = root.AddComponent<TweenDirectMovement>();
                flight.duration = ItemTemplates::flightSeconds;
                item->moveToCollectorBehaviour = flight;
            }
        });
    }
    return pools;
}

inline const Vector3 parkingPlace(-30.0f, 0.0f, -30.0f);

// One run of the game: the managers, the town with its sales building and the player.
struct SalesRun {
    explicit SalesRun(KeyValueStore& store, int sellCapacityLevel = 1, int exchangeSpeedLevel = 1)
        : storeInUse((KeyValueStore::SetCurrent(&store), true)) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;  // only the cycles the test and the building ask for
        GameData data;
        data.useRemoteConfigs = false;
        data.moneyAmountsInGame = {1, 5, 10, 50, 100};
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        std::vector<Upgrade> upgrades{MakeUpgrade(UpgradeType::SalesBuildingSellCapacity, 10),
                                      MakeUpgrade(UpgradeType::SalesBuildingExchangeSpeed, 5)};
        GameObject::Create("GameUpgradesManager").AddComponent<GameUpgradesManager>(upgrades, upgrades);
        ItemTemplates::RegisterMaterials();
        GameObject::Create("Materials")
            .AddComponent<MaterialsDataManager>(std::vector<MaterialIDMaterialEntry>{});
        pools = &GameObject::Create("PoolManager").AddComponent<PoolManager>(PoolsWithFlyingMoney());

        // Levels are saved by target id, so they can be set before the building exists.
        UpgradeTarget& target = engine.Spawn<UpgradeTarget>("LevelSetter");
        target.InitializeUpgradeTarget("SalesBuilding", true);
        SetLevel(UpgradeType::SalesBuildingSellCapacity, sellCapacityLevel, target);
        SetLevel(UpgradeType::SalesBuildingExchangeSpeed, exchangeSpeedLevel, target);

        town = &Instantiate(Template("Town", [](GameObject& root) {
            root.AddComponent<SaveStateController>().objectSpawnInfos = ItemTemplates::SpawnInfos();
            root.AddComponent<TownSaveController>();
            root.AddComponent<TownController>().initialBuildings = {BuildingID::Sale};
            BuildSalesBuilding(root);
        }));
        sales = town->GetComponentInChildren<SalesBuilding>();
        player = &MakeCharacter<PlayerCharacter>("Player", parkingPlace);
        playerStack = player->GetComponentInChildren<CollectableStack>();
    }

    void SetLevel(UpgradeType type, int level, UpgradeTarget& target) {
        const int now = save->GetUpgradeLevelByUpgradeType(type, target);
        if (level > now) save->IncreaseUpgradeLevelByUpgradeType(type, level - now, target);
    }

    // Steps until the building has restored itself (the town's load pass and its three frames).
    void WaitForSetUp() {
        for (int i = 0; i < 30 && !sales->IsSetUp(); ++i) engine.Step();
    }

    void GiveIngots(int count, int value = 1) {
        std::vector<CollectableItemData> records(static_cast<std::size_t>(count));
        for (CollectableItemData& record : records) {
            record.itemType = CollectableItemType::Ingot;
            record.poolType = Pools::Types::Ingot;
            record.value = value;
        }
        CollectableItemsCreator().CreateItems(records, *playerStack);
    }

    Vector3 SaleArea() const { return sales->PlayerInteractionAreaForSale()->transform().position(); }
    void WalkTo(Vector3 position) {
        player->transform().SetPosition(position + Vector3(0.0f, 0.1f, 0.0f));
        engine.Step(2);
    }
    SalesTruckMovementController& Truck() const { return *sales->SalesTruckMovementController(); }
    std::string State() const { return sales->GetCurrentStateID().value_or("none"); }

    // Steps until the condition holds, at most seconds; false when it never did.
    template <class F>
    bool StepUntil(F condition, double seconds) {
        const int frames = static_cast<int>(seconds / TestEngine::frameSeconds);
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }

    TestEngine engine;
    bool storeInUse;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    PoolManager* pools = nullptr;
    GameObject* town = nullptr;
    SalesBuilding* sales = nullptr;
    GameObject* player = nullptr;
    CollectableStack* playerStack = nullptr;
};

}  // namespace SalesScene
