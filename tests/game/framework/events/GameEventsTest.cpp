/*
 * Checks the game's concrete events: EventManager keeps one object per event class, that object
 * and its listeners survive a scene load, and payloads arrive in the form the handlers declare. A
 * list of event types is expanded into one lookup per class. The payload test subscribes one
 * object to several events, raises each with known values and compares what the object stored.
 * Events are shared by the whole run, so listeners on a test's stack are removed before it ends.
 */
#include "game/framework/events/GameEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "game/framework/events/EventManager.h"
#include "game/framework/upgrades/Upgrade.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/gameplay/player/DigSettings.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEngine.h"

namespace {

using AllGameEvents = std::tuple<
    Dig, UpgradeApplied, TreasureSentToMuseum, TreasureDisplaySequenceCompleted, LevelTransitionStarted,
    LevelTransitionCompleted, PlayerEnteredUpgradeBuildingArea, PlayerEnteredShopBuildingArea,
    PlayerEnteredDiggableGround, PlayerExitedDiggableGround, DirtSpawned, PlayerStackCapacityReached,
    PlayerEnteredSaleArea, SalesTruckReturns, SalesTruckMoneyCollected, SalesTruckStartToMove,
    BuildingRevealed, MuseumCashDeskQueueCapacityReached, GrayedOutUpgradeButtonClicked,
    RewardedUpgradeButtonClicked, FingerDown, UpgradeTutorialStarted, UpgradeTutorialEnded, SaveDataWrite,
    Save, PopUpPanelShown, PopUpPanelClosed, DigStarted, RefreshNavmeshSurface, PowerUpCollected,
    PowerUpActivated, PowerUpExpired, PowerUpOfferPanelOpened, PowerUpOfferPanelClosed, EnoughGroundDigged,
    JunkCollected, JunkRemoved, MaxJunkCapacityReached, GateUnlocked, PlayerSkinChanged, GateKeyCollected,
    DigSettingsChanged, ItemSelected, ItemUnlocked, ShopOpen, ShopClose, ShopCategoryChanged,
    ShopGetButtonClicked, ShopItemChanged, TutorialStarted, TutorialEnded>;

// The pointer only lets the compiler deduce the event types. It is null and never followed, so no
// tuple is built.
template <class... E>
std::set<const IEvent*> ObjectsOf(std::tuple<E...>*) {
    // The set merges equal addresses, so two classes sharing an object, or a class listed twice,
    // would make it smaller than the list.
    return {&EventManager::Get<E>()...};
}

TEST(GameEvents, EveryEventClassHasOneObjectForTheWholeRun) {
    AllGameEvents* list = nullptr;
    const std::set<const IEvent*> first = ObjectsOf(list);
    // The number of types in AllGameEvents. A new event is not found by itself: it goes into the
    // list and this number rises with it.
    EXPECT_EQ(first.size(), 51u);
    EXPECT_EQ(ObjectsOf(list), first);
}

TEST(EventManager, ASceneLoadKeepsTheEventAndItsListeners) {
    TestEngine engine;
    SceneManager::RegisterScene(0, "First", [] { GameObject::Create("a"); });
    SceneManager::RegisterScene(1, "Second", [] { GameObject::Create("b"); });
    SceneManager::LoadScene(0);
    engine.Step();

    struct Counter {
        int calls = 0;
        void OnLevelTransitionCompleted() { ++calls; }
    } counter;
    LevelTransitionCompleted* before = &EventManager::Get<LevelTransitionCompleted>();
    before->AddListener(&counter, &Counter::OnLevelTransitionCompleted);

    SceneManager::LoadScene(1);
    engine.Step();
    // Without a real scene change the checks below would prove nothing, so the test goes no
    // further.
    ASSERT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);

    EXPECT_EQ(&EventManager::Get<LevelTransitionCompleted>(), before);
    EventManager::Get<LevelTransitionCompleted>().Execute();
    EXPECT_EQ(counter.calls, 1);
    // The counter is a local and the event lives on, so the pair must not stay behind.
    EventManager::Get<LevelTransitionCompleted>().RemoveListener(&counter,
                                                                 &Counter::OnLevelTransitionCompleted);
}

// Handlers written the way the game's components write them.
struct Listener {
    // Holds the address and not a copy, so the test can tell whether the very object it passed has
    // arrived.
    const Upgrade* upgrade = nullptr;
    TreasureID treasure = TreasureID::None;
    bool firstTreasure = false;
    std::string unlockedByValue, unlockedByRef;
    ShopItemCategory category = ShopItemCategory::None;
    DiggableGround* ground = nullptr;
    float digPower = 0.0f;
    GameObject* dirt = nullptr;
    float digRadius = 0.0f;
    bool tapToDig = false;
    Panel::Type closedPanel = Panel::Type::None;
    Ref<Tutorial> tutorial;

    void OnUpgradeApplied(const Upgrade& applied) { upgrade = &applied; }
    void OnTreasureSent(TreasureID id, bool isPlayerSentFirstTreasure) {
        treasure = id;
        firstTreasure = isPlayerSentFirstTreasure;
    }
    // Moves from its own parameter on purpose: if the handlers shared one string, the next one
    // would find it emptied.
    void OnItemUnlockedByValue(std::string itemID, ShopItemCategory itemCategory, ShopPanelType) {
        unlockedByValue = std::move(itemID);
        category = itemCategory;
    }
    void OnItemUnlockedByRef(const std::string& itemID, ShopItemCategory, ShopPanelType) {
        unlockedByRef = itemID;
    }
    void OnDigStarted(DiggableGround& diggableGround, float power) {
        ground = &diggableGround;
        digPower = power;
    }
    void OnDirtSpawned(GameObject& item) { dirt = &item; }
    // Copies the values out, since the test passes a temporary and a stored address would dangle
    // after Execute.
    void OnDigSettingsChanged(const DigSettings& settings) {
        digRadius = settings.MaxDigRadius;
        tapToDig = settings.TapToDig;
    }
    void OnPopUpPanelClosed(Panel::Type type) { closedPanel = type; }
    void OnTutorialStarted(Tutorial* step) { tutorial = step; }
};

TEST(GameEvents, PayloadsReachHandlersAsDeclared) {
    TestEngine engine;
    Listener l;
    EventManager::Get<UpgradeApplied>().AddListener(&l, &Listener::OnUpgradeApplied);
    EventManager::Get<TreasureSentToMuseum>().AddListener(&l, &Listener::OnTreasureSent);
    // The order of these two matters: handlers run in subscription order, so the one that moves
    // its string goes first.
    EventManager::Get<ItemUnlocked>().AddListener(&l, &Listener::OnItemUnlockedByValue);
    EventManager::Get<ItemUnlocked>().AddListener(&l, &Listener::OnItemUnlockedByRef);
    EventManager::Get<DigStarted>().AddListener(&l, &Listener::OnDigStarted);
    EventManager::Get<DirtSpawned>().AddListener(&l, &Listener::OnDirtSpawned);
    EventManager::Get<DigSettingsChanged>().AddListener(&l, &Listener::OnDigSettingsChanged);
    EventManager::Get<PopUpPanelClosed>().AddListener(&l, &Listener::OnPopUpPanelClosed);
    EventManager::Get<TutorialStarted>().AddListener(&l, &Listener::OnTutorialStarted);

    Upgrade upgrade;
    upgrade.upgradeType = UpgradeType::PlayerDigPower;
    EventManager::Get<UpgradeApplied>().Execute(upgrade);
    EXPECT_EQ(l.upgrade, &upgrade);  // the asset itself, not a copy

    // Both values differ from the listener's defaults, None and false, so a lost payload cannot
    // pass.
    EventManager::Get<TreasureSentToMuseum>().Execute(TreasureID::Crown, true);
    EXPECT_EQ(l.treasure, TreasureID::Crown);
    EXPECT_TRUE(l.firstTreasure);

    // The by-value handler comes first and must not take the text away from the next one.
    EventManager::Get<ItemUnlocked>().Execute("skin_07", ShopItemCategory::SkinVip, ShopPanelType::Skins);
    EXPECT_EQ(l.unlockedByValue, "skin_07");
    EXPECT_EQ(l.unlockedByRef, "skin_07");
    EXPECT_EQ(l.category, ShopItemCategory::SkinVip);

    DiggableGround& ground = engine.Spawn<DiggableGround>("ground");
    EventManager::Get<DigStarted>().Execute(ground, 2.5f);
    EXPECT_EQ(l.ground, &ground);
    EXPECT_EQ(l.digPower, 2.5f);

    GameObject& dirt = GameObject::Create("dirt");
    EventManager::Get<DirtSpawned>().Execute(dirt);
    EXPECT_EQ(l.dirt, &dirt);

    // The second argument, 20, is the one expected in MaxDigRadius. The two flags at the end
    // differ, so a mix-up would turn tapToDig false.
    EventManager::Get<DigSettingsChanged>().Execute(
        DigSettings(1.5f, 20.0f, 0.01f, 0.5f, 0.1f, 0.11f, true, false));
    EXPECT_EQ(l.digRadius, 20.0f);
    EXPECT_TRUE(l.tapToDig);

    EventManager::Get<PopUpPanelClosed>().Execute(Panel::Type::SkinOfferPanel);
    EXPECT_EQ(l.closedPanel, Panel::Type::SkinOfferPanel);

    Tutorial& step = engine.Spawn<Tutorial>("step");
    // The step travels as a pointer, while ground and dirt above are passed as references.
    EventManager::Get<TutorialStarted>().Execute(&step);
    EXPECT_EQ(l.tutorial.Get(), &step);

    // Each line mirrors a subscription above. A pair left here would point at a dead listener the
    // next time its event is raised.
    EventManager::Get<UpgradeApplied>().RemoveListener(&l, &Listener::OnUpgradeApplied);
    EventManager::Get<TreasureSentToMuseum>().RemoveListener(&l, &Listener::OnTreasureSent);
    EventManager::Get<ItemUnlocked>().RemoveListener(&l, &Listener::OnItemUnlockedByValue);
    EventManager::Get<ItemUnlocked>().RemoveListener(&l, &Listener::OnItemUnlockedByRef);
    EventManager::Get<DigStarted>().RemoveListener(&l, &Listener::OnDigStarted);
    EventManager::Get<DirtSpawned>().RemoveListener(&l, &Listener::OnDirtSpawned);
    EventManager::Get<DigSettingsChanged>().RemoveListener(&l, &Listener::OnDigSettingsChanged);
    EventManager::Get<PopUpPanelClosed>().RemoveListener(&l, &Listener::OnPopUpPanelClosed);
    EventManager::Get<TutorialStarted>().RemoveListener(&l, &Listener::OnTutorialStarted);
    // This event had two handlers on one instance, so zero shows that each remove found its own
    // function.
    EXPECT_EQ(EventManager::Get<ItemUnlocked>().ListenerCount(), 0);
    EXPECT_EQ(EventManager::Get<TutorialStarted>().ListenerCount(), 0);
}

}  // namespace
