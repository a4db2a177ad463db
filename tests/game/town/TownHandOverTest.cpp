// Nothing is lost across the town's hand-overs: a run that saves on every frame and is restarted from
// that save at every frame keeps the same total of money, pile, stacks and loose items throughout.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "content/town/SalesBuildingBuilder.h"
#include "content/town/SiftingBuildingBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SavableObject.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "game/framework/save/SaveStateController.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/town/TownController.h"
#include "game/town/TownSaveController.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/town/sales/SalesBuilding.h"
#include "game/town/sifting/SiftingBuilding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace {

// The eight ingots at 5 each make 8 * 5 = 40, the total every check below compares against.
constexpr int ingots = 8;      // on the sifting output at the start; also the truck's load
constexpr int ingotValue = 5;  // a payout of 40 single notes on a pile that holds 5
constexpr int pileCapacity = 5;
// The player waits here whenever NextPlace finds nothing for it to fetch, sell or collect.
const Vector3 parking(-30.0f, 0.0f, -30.0f);

Upgrade MakeUpgrade(UpgradeType type, int maxLevel) {
    Upgrade upgrade;
    upgrade.upgradeType = type;
    upgrade.maxLevel = maxLevel;
    upgrade.upgradeCosts = {0, 0, 100};
    return upgrade;
}

// An empty list gives 0, so an empty stack adds nothing to Total.
int ValueOf(const std::vector<CollectableItemData>& items) {
    int sum = 0;
    for (const CollectableItemData& item : items) sum += item.value;
    return sum;
}

// One start of the game over the store: the managers, a town with the sifting and the sales building,
// and a player whose stack is saved, standing where the test puts it.
struct TownRun {
    // The comma expression makes the store current and yields true for storeInUse. Members are
    // built in declaration order, so this happens after the engine exists and before the body
    // spawns the SaveManager.
    explicit TownRun(KeyValueStore& store) : storeInUse((KeyValueStore::SetCurrent(&store), true)) {
        save = &engine.Spawn<SaveManager>("SaveManager");
        saves = &engine.Spawn<SaveController>("SaveController");
        saves->saveFrequency = 0.0f;  // only the cycles the test and the buildings ask for
        GameData data;
        data.useRemoteConfigs = false;
        data.moneyAmountsInGame = {1, 5, 10, 50, 100};
        // Base and maximum are equal for every value here, so no range is left between them. The
        // player's 20 places take all 8 ingots in one trip, and those 8 fill the truck exactly.
        data.playerData.baseStackCapacity = data.playerData.maxStackCapacity = 20;
        data.salesBuildingData.baseSaleStackCapacity = data.salesBuildingData.maxSaleStackCapacity = ingots;
        data.salesBuildingData.baseTruckSpeed = data.salesBuildingData.maxTruckSpeed = 40.0f;
        data.salesBuildingData.baseWaitingTimeForExchange = data.salesBuildingData.minWaitingTimeForExchange =
            0.5f;
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);
        const std::vector<Upgrade> upgrades{MakeUpgrade(UpgradeType::SalesBuildingSellCapacity, 10),
                                            MakeUpgrade(UpgradeType::SalesBuildingExchangeSpeed, 5),
                                            MakeUpgrade(UpgradeType::SiftingBuildingProcessSpeed, 10),
                                            MakeUpgrade(UpgradeType::SiftingBuildingCapacity, 10),
                                            MakeUpgrade(UpgradeType::SiftingBuildingProcessQuality, 5),
                                            MakeUpgrade(UpgradeType::PlayerStackCapacity, 10)};
        GameObject::Create("GameUpgradesManager").AddComponent<GameUpgradesManager>(upgrades, upgrades);
        ItemTemplates::RegisterMaterials();
        GameObject::Create("Materials")
            .AddComponent<MaterialsDataManager>(std::vector<MaterialIDMaterialEntry>{});
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
        GameObject::Create("PowerUps").AddComponent<PowerUpsController>();
        GameObject& floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0. It reaches 100
        // units each way, which leaves the parking place at -30 well inside.
        floor.transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(200.0f, 1.0f, 200.0f));

        town = &Instantiate(Template("Town", [](GameObject& root) {
            root.AddComponent<SaveStateController>().objectSpawnInfos = ItemTemplates::SpawnInfos();
            root.AddComponent<TownSaveController>();
            // This run sets no reveal rows, so a kind left out of this list would be hidden
            // shortly after the start, as TownTest shows with its Upgrade building.
            root.AddComponent<TownController>().initialBuildings = {BuildingID::Sale, BuildingID::Sifting};
            BuildSalesBuilding(root);
            BuildSiftingBuilding(root);
        }));
        sales = town->GetComponentInChildren<SalesBuilding>();
        sifting = town->GetComponentInChildren<SiftingBuilding>();
        scope = town->GetComponent<SaveStateController>();

        player = &GameObject::Create("Player");
        // The player is put together while inactive and switched on only after its components,
        // upgrade target ID and stack dimensions are all set, so nothing wakes up on a half-built
        // object.
        player->SetActive(false);
        player->transform().SetPosition(parking);
        // The test moves the player by writing its position each frame; a kinematic body is not
        // pulled away by gravity or pushed by contacts in between.
        player->AddComponent<Rigidbody>().SetIsKinematic(true);
        BoxCollider& box = player->AddComponent<BoxCollider>();
        box.SetSize(Vector3(0.5f, 1.8f, 0.5f));
        // With a height of 1.8 and the centre at 0.9 the box spans 0 to 1.8 above the player's
        // position, so that position is at its feet.
        box.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
        player->AddComponent<PlayerCharacter>();
        player->AddComponent<UpgradeTarget>().upgradeTargetID = "Player";
        // As a child of the player, the stack follows it to each place without being moved itself.
        GameObject& stackObject = GameObject::Create("Stack", player->transform());
        stackObject.transform().SetLocalPosition(Vector3(0.0f, 1.0f, -0.4f));
        stack = &stackObject.AddComponent<CollectableStack>();
        stack->dimensions = {{VelkStack::StackDimension::Height, 0}};
        player->AddComponent<PlayerStackController>();
        player->SetActive(true);

        // Steps until both buildings report that they are set up, for 30 frames at most. Reaching
        // the limit is not reported here; the test asserts IsSetUp on its first run.
        for (int i = 0; i < 30 && !(sales->IsSetUp() && sifting->IsSetUp()); ++i) engine.Step();
        // The limit is set on the live pile, so every new TownRun has to set it again. MoneyStack
        // can be null, hence the check.
        if (CollectableStack* pile = sales->MoneyStack()) pile->SetStackCapacity(pileCapacity);
    }
    // A destructor's body runs before the members are destroyed, so the store is no longer current
    // by the time the engine is torn down.
    ~TownRun() { KeyValueStore::SetCurrent(nullptr); }

    // Money, the player's stack, both buildings' saved items (flying ones included) and the loose items
    // of the town.
    int Total() const {
        int total = save->GetCurrentCurrencyAmount() + ValueOf(stack->GetCollectableItemData()) +
                    ValueOf(sifting->GetCurrentCollectableStackItemDatas());
        // The sales building returns an optional, and one without a value means it holds nothing
        // to count. Done relies on the same reading.
        if (auto items = sales->GetCurrentCollectableStackItemDatas()) total += ValueOf(*items);
        // References that have become empty are skipped, and so are saved objects that are not
        // collectable items, since those have no value to add.
        for (const Ref<SavableObject>& loose : scope->CurrentSavableObjects())
            if (loose)
                if (const CollectableItem* item = loose->GetComponent<CollectableItem>())
                    total += item->CollectableItemData().value;
        return total;
    }

    // A building without a state reads as "none", which matches none of the names compared below
    // and can still be printed in a failure message.
    std::string State() const { return sales->GetCurrentStateID().value_or("none"); }
    int Load() const { return sales->SalesStack()->ItemCount(); }

    // Where the player goes now, read from the game alone, so a restart picks the script up again.
    Vector3 NextPlace() const {
        // The sifting output comes first: as long as any item is left there the player stays, even
        // when the sales building is already waiting. Only with the output empty does it carry its
        // stack to the sale.
        if (!sifting->GetCurrentCollectableStackItemDatas().empty())
            return sifting->playerInteractionArea->transform().position();
        if (State() == "WaitingForSale" && stack->ItemCount() > 0)
            return sales->PlayerInteractionAreaForSale()->transform().position();
        // Money is picked up in the same area where the ingots are sold. In the states between the
        // two the player falls through to the parking place.
        if (State() == "WaitingForMoneyCollection")
            return sales->PlayerInteractionAreaForSale()->transform().position();
        return parking;
    }
    bool Done() const {
        // The state alone does not mark the end, because the building can also wait for a sale
        // while ingots are still on the output or the player. All the places that hold items must
        // be empty as well.
        return State() == "WaitingForSale" && stack->ItemCount() == 0 && Load() == 0 &&
               sifting->GetCurrentCollectableStackItemDatas().empty() &&
               !sales->GetCurrentCollectableStackItemDatas();
    }

    // The engine is declared first so that it is built before and destroyed after everything else
    // here. The raw pointers below refer to objects in its scene and own nothing.
    TestEngine engine;
    bool storeInUse;
    SaveManager* save = nullptr;
    SaveController* saves = nullptr;
    GameObject* town = nullptr;
    SalesBuilding* sales = nullptr;
    SiftingBuilding* sifting = nullptr;
    SaveStateController* scope = nullptr;
    GameObject* player = nullptr;
    CollectableStack* stack = nullptr;
};

}  // namespace

// One full run is played and its stored entry collected frame by frame; then a new town is started
// from each entry. The first part finds a loss while playing, the second a loss or a double that
// shows only after loading.
TEST(TownHandOver, SavedOnEveryFrameAndRestartedFromEachSaveNothingIsEverLostOrMadeTwice) {
    auto store = KeyValueStore::InMemory();
    int expected = 0;
    std::vector<std::string> saves;  // the stored entry after every frame, and the exchange's own save
    int exchangeSave = -1;
    {
        // The inner block ends this run, with its engine and current store, before any restart
        // creates its own.
        TownRun run(*store);
        ASSERT_TRUE(run.sales->IsSetUp() && run.sifting->IsSetUp());
        std::vector<CollectableItemData> output(static_cast<std::size_t>(ingots));
        for (CollectableItemData& ingot : output) {
            ingot.itemType = CollectableItemType::Ingot;
            ingot.poolType = Pools::Types::Ingot;
            ingot.value = ingotValue;
        }
        // CreateItems returns how many items it placed, so a short count stops the test before a
        // wrong total is taken as the expected one.
        ASSERT_EQ(CollectableItemsCreator().CreateItems(output, *run.sifting->CollectableStack()), ingots);
        expected = run.Total();
        ASSERT_EQ(expected, ingots * ingotValue);

        // A constant total would also hold if nothing moved. These flags prove that the run passed
        // through the hand-overs it is meant to check.
        bool sawIngotsOnThePlayer = false, sawTheTruckLeave = false, sawAPileOverflow = false;
        // The limit is 3600 frames. A run that gets stuck leaves the loop there and fails on the
        // Done check after it.
        for (int frame = 0; frame < 60 * 60 && !run.Done(); ++frame) {
            run.player->transform().SetPosition(run.NextPlace() + Vector3(0.0f, 0.1f, 0.0f));
            // Taken before the step, because the exchange is recognised by the load falling from
            // above 0 to 0 within a single frame.
            const int loadBefore = run.Load();
            run.engine.Step();
            ASSERT_EQ(run.Total(), expected) << "frame " << frame << " in " << run.State();
            sawIngotsOnThePlayer = sawIngotsOnThePlayer || run.stack->ItemCount() > 0;
            sawTheTruckLeave = sawTheTruckLeave || run.State() == "WaitingForTruckToReturn";
            if (CollectableStack* pile = run.sales->MoneyStack())
                sawAPileOverflow = sawAPileOverflow || pile->ItemCount() > pileCapacity;
            // The exchange saves by itself in its frame; that save is kept as it was written.
            if (loadBefore > 0 && run.Load() == 0 && run.State() != "WaitingForSale") {
                // The index is read before the push, so it names the entry added next. Both lines
                // must come before the test's own save, which writes the same key again; an
                // exchange frame therefore adds two entries.
                exchangeSave = static_cast<int>(saves.size());
                saves.push_back(store->GetString(SaveManager::saveKey));
            }
            run.saves->Save();
            saves.push_back(store->GetString(SaveManager::saveKey));
        }
        ASSERT_TRUE(run.Done()) << run.State();
        // At the end the whole 40 is currency: every ingot was sold and every note collected.
        EXPECT_EQ(run.save->GetCurrentCurrencyAmount(), expected);
        EXPECT_TRUE(sawIngotsOnThePlayer);
        EXPECT_TRUE(sawTheTruckLeave);
        EXPECT_TRUE(sawAPileOverflow) << "the payout is larger than the pile";
    }
    ASSERT_GE(exchangeSave, 0) << "the truck never exchanged";

    // Every one of those saves, started again: the same total, and a few frames on still the same.
    for (std::size_t i = 0; i < saves.size(); ++i) {
        // Each restart gets a store of its own holding just this one entry, so whatever it saves
        // cannot reach the later restarts.
        auto restarted = KeyValueStore::InMemory();
        restarted->SetString(SaveManager::saveKey, saves[i]);
        TownRun run(*restarted);
        // The constructor has already stepped the town through its set-up, so this total covers
        // what was loaded from the entry.
        ASSERT_EQ(run.Total(), expected)
            << "restarted from save " << i << (static_cast<int>(i) == exchangeSave ? " (the exchange's)" : "")
            << " in " << run.State();
        // The player goes on by the same rules as in the first run, so a hand-over cut in half by
        // the save gets the chance to finish, and to go wrong.
        for (int frame = 0; frame < 10; ++frame) {
            run.player->transform().SetPosition(run.NextPlace() + Vector3(0.0f, 0.1f, 0.0f));
            run.engine.Step();
        }
        ASSERT_EQ(run.Total(), expected) << "going on from save " << i << " in " << run.State();
    }
}
