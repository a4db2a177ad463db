/*
 * Steps simulated play time past the skin offer controller's interval and checks when the offer
 * panel appears, which skin it holds and what is counted. The tests build an OfferScene, which
 * fills the save and the game data before the controller is spawned, then step the engine. Results
 * are read from the top panel, the controller's timer and the shown amount in the save. The save
 * state stays open to the tests, and several change it mid-run to stop the timer or to alter what
 * is left to offer.
 */
#include "game/services/ads/PlayerSkinOfferController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/Tutorial.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/Random.h"
#include "support/TestEngine.h"

namespace {

// The id doubles as the name, and fields not set here keep their defaults.
ShopItem Skin(const char* id, ShopItemPriceType price) {
    ShopItem item;
    item.ItemID = id;
    item.ItemName = id;
    item.PriceType = price;
    return item;
}

// The default level 3 equals the first level of offers set in the constructor, so a default scene
// counts from the start.
struct OfferScene {
    struct Settings {
        int levelCounter = 3;
        int shown = 0;
        float frequency = 60.0f;
        float increase = 120.0f;
        int max = 5;
    };

    // save and tutorials are spawned by their member initialisers, so both exist before this body
    // writes to the save.
    explicit OfferScene(Settings settings) {
        save.state.levelCounter = settings.levelCounter;
        save.state.skinSpecialOfferShownAmount = settings.shown;
        save.state.unlockedShopItemIds = std::vector<std::string>{"DiggerMan"};
        GameData data;
        data.useRemoteConfigs = false;
        data.showSkinSpecialOffersAfterLevel = 3;
        data.skinSpecialOfferShowFrequency = settings.frequency;
        data.skinSpecialOfferShownFrequencyIncreaseRate = settings.increase;
        data.maxSkinOfferShowAmount = settings.max;
        ItemCategoryItemsEntry basic;
        basic.ShopItemCategory = ShopItemCategory::SkinBasic;
        // One skin already unlocked, two locked Rewarded ones and one locked Normal one: a wrong
        // pick is possible, so the tests can tell it from a right one.
        basic.Items = {
            Skin("DiggerMan", ShopItemPriceType::None), Skin("ChefMan", ShopItemPriceType::Rewarded),
            Skin("CowboyMan", ShopItemPriceType::Normal), Skin("ThorMan", ShopItemPriceType::Rewarded)};
        data.skinShopItemLibrary.ItemCategoryItemsList = {basic};
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);

        GameObject& uiHolder = GameObject::Create("UIManager");
        // The holder stays inactive until its three panel pointers are filled, so the manager does
        // not become active with null panels.
        uiHolder.SetActive(false);
        ui = &uiHolder.AddComponent<UIManager>();
        ui->gamePanel = &MakePanel<GamePanel>(Panel::Type::Game);
        ui->skinOfferPanel = &MakePanel<SkinOfferPanel>(Panel::Type::SkinOfferPanel);
        ui->emptyPanel = &MakePanel<Panel>(Panel::Type::Empty);
        uiHolder.SetActive(true);
        // The timer counts only with the game panel on top, so it has to be there before any test
        // steps time.
        ui->ShowPanel(Panel::Type::Game);
        // Spawned last, once the save, the game data and the panels it works with are all in
        // place.
        offers = &engine.Spawn<PlayerSkinOfferController>("PlayerSkinOfferController");
        engine.Step();
    }

    // The object is left inactive on return, with its type already set.
    template <class T>
    T& MakePanel(Panel::Type type) {
        GameObject& object = GameObject::Create(ToString(type));
        object.SetActive(false);
        T& panel = object.AddComponent<T>();
        panel.panelType = type;
        return panel;
    }

    // Looks only at the top of the stack: an offer covered by another panel would read as not
    // shown.
    bool OfferShown() const { return ui->GetTopPanelOrPopupType() == Panel::Type::SkinOfferPanel; }
    void Decline() { ui->ReturnToPreviousPanel(); }

    // Members are initialised in declaration order, so the engine must stay above the two managers
    // spawned from it.
    TestEngine engine;
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    TutorialManager& tutorials = engine.Spawn<TutorialManager>("TutorialManager");
    UIManager* ui = nullptr;
    PlayerSkinOfferController* offers = nullptr;
};

}  // namespace

// The interval is the frequency plus the increase for each offer already shown: 60 + 0 * 120 = 60,
// 60 + 1 * 120 = 180, 60 + 2 * 120 = 300.
TEST(SkinOffer, TheIntervalGrowsWithEveryOfferShown) {
    for (const auto& [shown, interval] :
         std::vector<std::pair<int, float>>{{0, 60.0f}, {1, 180.0f}, {2, 300.0f}}) {
        OfferScene scene({.shown = shown});
        EXPECT_FLOAT_EQ(scene.offers->CurrentInterval(), interval) << shown << " shown";
    }
}

// The first offer of a save always comes, with a locked skin the panel can unlock, and is counted.
TEST(SkinOffer, TheFirstOfferComesAfterOneIntervalOfPlayWithALockedRewardedSkin) {
    // Several seeds, so that the result does not rest on one lucky draw.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Random::InitState(seed);
        OfferScene scene({});
        scene.engine.StepSeconds(59.9);
        EXPECT_FALSE(scene.OfferShown());
        // 59.9 + 0.2 = 60.1 seconds, just past the 60 second interval.
        scene.engine.StepSeconds(0.2);
        ASSERT_TRUE(scene.OfferShown()) << "seed " << seed;
        const ShopItem& offered = scene.ui->skinOfferPanel->CurrentOfferedItem();
        EXPECT_EQ(offered.PriceType, ShopItemPriceType::Rewarded) << offered.ItemID;
        EXPECT_NE(offered.ItemID, "DiggerMan");
        EXPECT_EQ(scene.save.state.skinSpecialOfferShownAmount, 1);
        EXPECT_FLOAT_EQ(scene.offers->CurrentInterval(), 180.0f);
        EXPECT_FALSE(scene.offers->CanCountTowardsOffer()) << "the offer panel is on top";
    }
}

// Each obstacle is removed before the next is tried, so each is tested alone. The 100 second waits
// are longer than the 30 seconds left, so a timer that kept running would have brought the offer.
TEST(SkinOffer, TheTimerHoldsWhileAnythingElseIsOnTopOrATutorialRunsOrTheLevelIsTooLow) {
    OfferScene scene({});
    scene.engine.StepSeconds(30.0);
    const float before = scene.offers->Timer();

    scene.ui->ShowPanel(Panel::Type::Empty);
    scene.engine.StepSeconds(100.0);
    EXPECT_FLOAT_EQ(scene.offers->Timer(), before) << "another panel on top";
    scene.ui->ReturnToPreviousPanel();

    Tutorial& step = scene.engine.Spawn<Tutorial>("Step");
    EventManager::Get<TutorialStarted>().Execute(&step);
    scene.engine.StepSeconds(100.0);
    EXPECT_FLOAT_EQ(scene.offers->Timer(), before) << "a tutorial runs";
    EventManager::Get<TutorialEnded>().Execute(&step);

    scene.save.state.levelCounter = 2;
    scene.engine.StepSeconds(100.0);
    EXPECT_FLOAT_EQ(scene.offers->Timer(), before) << "below the first level of offers";
    scene.save.state.levelCounter = 3;

    // 30 + 29.9 stays just under 60, and the next 0.2 crosses it.
    scene.engine.StepSeconds(29.9);
    EXPECT_FALSE(scene.OfferShown());
    scene.engine.StepSeconds(0.2);
    EXPECT_TRUE(scene.OfferShown()) << "resumed where it stopped";
}

TEST(SkinOffer, OffersStopOnceMoreThanTheMaximumWereShown) {
    {
        // The maximum itself still counts: 5 shown with a maximum of 5 lets one more through, 6
        // does not.
        OfferScene atMax({.shown = 5, .frequency = 10.0f, .increase = 0.0f});
        EXPECT_TRUE(atMax.offers->CanCountTowardsOffer()) << "a sixth offer still comes";
    }
    OfferScene past({.shown = 6, .frequency = 10.0f, .increase = 0.0f});
    EXPECT_FALSE(past.offers->CanCountTowardsOffer());
    // With no increase the interval stays at 10 seconds, so this wait covers three of them.
    past.engine.StepSeconds(30.0);
    EXPECT_FLOAT_EQ(past.offers->Timer(), 0.0f);
}

// After the first offer an attempt shows something one time in two; one that shows nothing changes nothing
// but the timer, which starts the same interval again.
TEST(SkinOffer, ALaterAttemptThatDrawsNothingLeavesCountAndInterval) {
    Random::InitState(7u);
    // Starts at one shown because the first offer is not left to chance. 24 attempts can bring the
    // count to 25 at most, so the maximum of 100 never ends the run.
    OfferScene scene({.shown = 1, .max = 100});
    int shownOffers = 0, empty = 0;
    for (int attempt = 0; attempt < 24; ++attempt) {
        const int before = scene.save.state.skinSpecialOfferShownAmount;
        const float interval = scene.offers->CurrentInterval();
        // Steps the rest of the current interval plus half a second, since the interval grows with
        // each offer shown and the timer may already hold some time.
        scene.engine.StepSeconds(interval - scene.offers->Timer() + 0.5);
        if (scene.OfferShown()) {
            ++shownOffers;
            EXPECT_EQ(scene.save.state.skinSpecialOfferShownAmount, before + 1);
            scene.save.state.unlockedShopItemIds->clear();  // keep something to offer
            scene.Decline();
        } else {
            ++empty;
            EXPECT_EQ(scene.save.state.skinSpecialOfferShownAmount, before);
            EXPECT_FLOAT_EQ(scene.offers->CurrentInterval(), interval);
            EXPECT_LT(scene.offers->Timer(), 10.0f) << "started again";
        }
    }
    // An even draw gives about 12 of each in 24 attempts, so these bounds leave wide room.
    EXPECT_GT(shownOffers, 3);
    EXPECT_GT(empty, 3);
}

// The Normal-priced skin stays locked, but the offer panel could not unlock it: with no Rewarded skin left
// the controller falls silent for the run.
TEST(SkinOffer, WithNoLockedRewardedSkinLeftTheControllerStaysSilent) {
    OfferScene scene({});
    scene.save.state.unlockedShopItemIds = std::vector<std::string>{"DiggerMan", "ChefMan", "ThorMan"};
    scene.engine.StepSeconds(60.1);
    EXPECT_FALSE(scene.OfferShown());
    EXPECT_TRUE(scene.offers->IsAllRewardedSkinsAreUnlocked());
    EXPECT_EQ(scene.save.state.skinSpecialOfferShownAmount, 0);
    // ChefMan and ThorMan are locked again, yet more than three intervals bring nothing: the
    // controller does not look at the save again once it has found no skin.
    scene.save.state.unlockedShopItemIds = std::vector<std::string>{"DiggerMan"};
    scene.engine.StepSeconds(200.0);
    EXPECT_FALSE(scene.OfferShown());
    EXPECT_FALSE(scene.offers->CanCountTowardsOffer());
}
