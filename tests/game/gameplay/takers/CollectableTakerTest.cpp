#include <gtest/gtest.h>

#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/collectables/CollectableItem.h"
#include "game/gameplay/collectables/CollectableItemsCreator.h"
#include "game/gameplay/player/PlayerStackController.h"
#include "game/gameplay/stack/CollectableStack.h"
#include "game/gameplay/takers/CollectableItemTaker.h"
#include "game/gameplay/takers/MoneyCollectableTaker.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "platform/physics/BoxCollider.h"
#include "support/PlayerScene.h"
#include "support/TestEngine.h"

namespace {

// The player on a floor, a trigger area beside him and a taker of kind T on it. Not yet started: the
// caller sets the taker up first.
template <class T>
struct TakerScene {
    TakerScene() {
        ItemTemplates::RegisterMaterials();
        GameObject::Create("PoolManager").AddComponent<PoolManager>(ItemTemplates::Pools());
        save = &engine.Spawn<SaveManager>("SaveManager");
        PlayerScene::SpawnTuning();
        PlayerScene::SpawnFloor(Vector3(0.0f), Vector3(40.0f, 1.0f, 40.0f));
        player = &PlayerScene::SpawnPlayer(Vector3(0.0f, 0.0f, -8.0f));

        GameObject& areaObject = GameObject::Create("Area");
        areaObject.transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
        BoxCollider& box = areaObject.AddComponent<BoxCollider>();
        box.SetSize(Vector3(2.0f, 2.0f, 2.0f));
        box.SetCenter(Vector3(0.0f, 1.0f, 0.0f));
        box.SetIsTrigger(true);
        area = &areaObject.AddComponent<PlayerInteractionArea>();

        GameObject& takerObject = GameObject::Create("Taker");
        takerObject.SetActive(false);
        taker = &takerObject.AddComponent<T>();
        taker->playerInteractionArea = area;
        taker->takePoint = GameObject::Create("TakePoint").transform();
        taker->takeFrequency = 0.11f;  // seven frames a take
        taker->canTake = true;
        taker->Take = [this](int units, int) { takes.push_back(units); };
        taker->TakeCompleted = [this](int remaining) { completions.push_back(remaining); };
    }

    void Start(int need) {
        taker->InitializeCollectableTake(0, need);
        taker->gameObject().SetActive(true);
        engine.Step();
    }
    void Enter() { Teleport(area->transform().position()); }
    void Leave() { Teleport(Vector3(0.0f, 0.0f, -8.0f)); }
    void Teleport(Vector3 position) {
        player->transform().SetPosition(position);
        PlayerScene::Probe(*player).CheckGround();
    }

    TestEngine engine;
    SaveManager* save = nullptr;
    GameObject* player = nullptr;
    PlayerInteractionArea* area = nullptr;
    T* taker = nullptr;
    std::vector<int> takes;
    std::vector<int> completions;
};

}  // namespace

// A time-based money taker takes 1 a period in the first half second held, 2 up to a second, then 3;
// the money follows at once. The take that completes the need sends 3 units, and each of them reports
// the completion as it lands.
TEST(CollectableTaker, MoneyIsTakenFasterTheLongerThePlayerStaysAndCompletesAsTheLastUnitsLand) {
    TakerScene<MoneyCollectableTaker> scene;
    scene.save->IncreaseCurrentCurrencyAmount(100);
    scene.Start(18);  // 4 x 1, 4 x 2, then two takes of 3
    scene.Enter();
    scene.engine.StepSeconds(1.3);
    EXPECT_EQ(scene.takes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 100 - 18);
    EXPECT_EQ(scene.taker->CurrentTakeAmount(), 18);
    EXPECT_FALSE(scene.taker->canTake);
    EXPECT_TRUE(scene.completions.empty()) << "the last units are still flying";
    scene.engine.StepSeconds(1.1);
    EXPECT_EQ(scene.completions, (std::vector<int>{0, 0, 0}));
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.takes.size(), 10u) << "nothing more once complete";
}

// With 2 money left and a take of 3 due, the take is 2 and the money 0; then the taker waits, its hold
// time starting over when the player has money again.
TEST(CollectableTaker, AMoneyTakeIsLoweredToWhatThePlayerHolds) {
    TakerScene<MoneyCollectableTaker> scene;
    scene.save->IncreaseCurrentCurrencyAmount(14);  // 4 x 1 + 4 x 2, then 2 of a take of 3
    scene.Start(100);
    scene.Enter();
    scene.engine.StepSeconds(1.5);
    EXPECT_EQ(scene.takes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 0);
    scene.save->IncreaseCurrentCurrencyAmount(5);
    scene.engine.StepSeconds(0.3);
    EXPECT_EQ(std::vector<int>(scene.takes.begin() + 9, scene.takes.end()), (std::vector<int>{1, 1}));
}

// A take started with nothing left completes at once and takes nothing.
TEST(CollectableTaker, ATakeWithNothingLeftCompletesAtOnce) {
    TakerScene<MoneyCollectableTaker> scene;
    scene.save->IncreaseCurrentCurrencyAmount(50);
    scene.taker->InitializeCollectableTake(30, 30);
    EXPECT_EQ(scene.completions, (std::vector<int>{0}));
    scene.Start(30);
    scene.taker->InitializeCollectableTake(30, 30);
    scene.Enter();
    scene.engine.StepSeconds(0.5);
    EXPECT_TRUE(scene.takes.empty());
    EXPECT_EQ(scene.save->GetCurrentCurrencyAmount(), 50);
}

// An item taker takes the items of its type listed as the player came in: one that left the stack since
// is passed over, and items stacked while he stays wait for his next visit.
TEST(CollectableTaker, AnItemTakerTakesWhatWasListedAndStillStacked) {
    TakerScene<CollectableItemTaker> scene;
    scene.taker->requiredItemType = CollectableItemType::Dirt;
    scene.taker->constantTakeAmount = 1;
    scene.Start(10);
    CollectableStack& stack = *scene.player->GetComponent<PlayerStackController>()->CollectableStack();
    stack.SetStackCapacity(10);
    CollectableItemData dirt;
    dirt.itemType = CollectableItemType::Dirt;
    dirt.poolType = Pools::Types::Dirt;
    const auto give = [&](int count) {
        CollectableItemsCreator().CreateItems(
            std::vector<CollectableItemData>(static_cast<std::size_t>(count), dirt), stack);
    };
    give(3);
    scene.engine.Step();
    ASSERT_EQ(stack.ItemCount(), 3);
    scene.Enter();
    scene.engine.Step(2);
    stack.RemoveItem(stack.GetItemByIndex(0));  // sold, say, before the taker came to it
    give(2);
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.takes.size(), 2u);
    EXPECT_EQ(stack.ItemCount(), 2) << "the two stacked while there stay";
    scene.Leave();
    scene.engine.Step(2);
    scene.Enter();
    scene.engine.StepSeconds(1.0);
    EXPECT_EQ(scene.takes.size(), 4u);
    EXPECT_EQ(stack.ItemCount(), 0);
    EXPECT_EQ(scene.taker->CurrentTakeAmount(), 4);
}
