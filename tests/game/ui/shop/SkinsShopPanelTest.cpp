/*
 * Runs the skins shop from opening through dragging, selecting, unlocking and changing tabs to
 * closing, against a scripted advertisement. ShopScene prepares the save and a library of two
 * categories, then puts the shop behind a UIManager with the game panel underneath. Entries are
 * placed by content position: centring entry i moves the content to -i times the entry width, and
 * the centred entry is the current one. ShopEvents writes the shop's events down as text lines, so
 * a test can check what was announced and in which order. Create it after ShopScene, and after
 * Open as well if the opening itself should not be recorded.
 */
#include "game/ui/shop/SkinsShopPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/ui/SkinShopBuilder.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/shop/ScrollRectController.h"
#include "game/ui/shop/ShopItemButton.h"
#include "game/ui/shop/ShopItemCategorySelectionButton.h"
#include "game/ui/shop/ShopItemsContainer.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The unit for content positions in these tests. The drag test equates 240 px with 0.6 of it,
// which makes one entry 400 px wide.
constexpr float w = SkinShopBuilder::entryWidth;

// The skins shop with the advertisement's answer scripted: true shows it, false does not.
class ScriptedSkinsShop final : public SkinsShopPanel {
public:
    bool advertisementShows = true;
    // Counts requests whatever their outcome, so a test can also show that none was made.
    int advertisementRequests = 0;

protected:
    // Calls exactly one of the two callbacks before returning, so the outcome of a click can be
    // checked on the next line without stepping the engine.
    void TryToShowRewardedAdvertisement(std::function<void()> onSuccess,
                                        std::function<void()> onFailed) override {
        ++advertisementRequests;
        (advertisementShows ? onSuccess : onFailed)();
    }
};

// Uses the id for the name and the icon as well. Item("ChefMan", ...) gets the icons
// "skin_ChefMan" and "skin_ChefMan_locked", so the sprite on an entry tells whether it is drawn as
// locked.
ShopItem Item(const char* id, ShopItemPriceType price) {
    ShopItem item;
    item.ItemID = id;
    item.ItemName = id;
    item.ItemIcon = std::string("skin_") + id;
    item.ItemIconLocked = item.ItemIcon + "_locked";
    item.PriceType = price;
    return item;
}

// The connections hold this object's address, so it must stay where it was created. They are
// declared after the lines and so are released first, which means no handler can write into a
// destroyed list.
struct ShopEvents {
    std::vector<std::string> lines;
    std::vector<ScopedConnection> connections;
    ShopEvents() {
        connections.push_back(EventManager::Get<ShopOpen>().Connect(this, &ShopEvents::OnOpen));
        connections.push_back(EventManager::Get<ShopClose>().Connect(this, &ShopEvents::OnClose));
        connections.push_back(EventManager::Get<ShopItemChanged>().Connect(this, &ShopEvents::OnChanged));
        connections.push_back(EventManager::Get<ItemSelected>().Connect(this, &ShopEvents::OnSelected));
        connections.push_back(EventManager::Get<ItemUnlocked>().Connect(this, &ShopEvents::OnUnlocked));
        connections.push_back(
            EventManager::Get<ShopCategoryChanged>().Connect(this, &ShopEvents::OnCategory));
    }
    void OnOpen(ShopPanelType) { lines.push_back("open"); }
    void OnClose(ShopPanelType) { lines.push_back("close"); }
    void OnChanged(const std::string& id, ShopItemCategory, ShopPanelType) {
        lines.push_back("changed " + id);
    }
    void OnSelected(const std::string& id, ShopItemCategory, ShopPanelType) {
        lines.push_back("selected " + id);
    }
    void OnUnlocked(const std::string& id, ShopItemCategory, ShopPanelType) {
        lines.push_back("unlocked " + id);
    }
    void OnCategory(ShopItemCategory category, ShopPanelType) {
        lines.push_back("category " + ToString(category));
    }
};

// Basic: DiggerMan (free), ChefMan and ThorMan (Rewarded), CowboyMan (Normal); Vip: SuperGirl (Rewarded).
struct ShopScene {
    // Save state and library are filled before the shop is built, because the strip and its
    // buttons depend on both. DiggerMan begins both unlocked and selected, so the shop has a valid
    // choice to open at.
    ShopScene() {
        save.state.unlockedShopItemIds = std::vector<std::string>{"DiggerMan"};
        save.state.lastSelectedItems =
            std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, "DiggerMan"}};
        GameData data;
        // Keeps the library assembled here in force, which the tests rely on for item order and
        // price types.
        data.useRemoteConfigs = false;
        ShopItemLibrary& library = data.skinShopItemLibrary;
        library.AllowOnlyOneSelection = true;
        ItemCategoryItemsEntry basic;
        basic.ShopItemCategory = ShopItemCategory::SkinBasic;
        basic.CategoryHeaderText = "SKINS";
        basic.Items = {
            Item("DiggerMan", ShopItemPriceType::None), Item("ChefMan", ShopItemPriceType::Rewarded),
            Item("CowboyMan", ShopItemPriceType::Normal), Item("ThorMan", ShopItemPriceType::Rewarded)};
        ItemCategoryItemsEntry vip;
        vip.ShopItemCategory = ShopItemCategory::SkinVip;
        vip.CategoryHeaderText = "VIP";
        vip.Items = {Item("SuperGirl", ShopItemPriceType::Rewarded)};
        // The order here is the order of the tabs, so index 1 among the category buttons is the
        // Vip tab.
        library.ItemCategoryItemsList = {basic, vip};
        GameObject::Create("GameDataManager").AddComponent<GameDataManager>(data);

        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& uiHolder = GameObject::Create("UIManager");
        // The manager becomes active only after its panel fields are assigned, further down.
        uiHolder.SetActive(false);
        ui = &uiHolder.AddComponent<UIManager>();
        GameObject& gameObject = GameObject::Create("GamePanel", canvas.transform());
        gameObject.SetActive(false);
        ui->gamePanel = &gameObject.AddComponent<GamePanel>();
        ui->gamePanel->panelType = Panel::Type::Game;
        GameObject& shopObject = GameObject::Create("SkinsShopPanel", canvas.transform());
        shopObject.SetActive(false);
        shop = &shopObject.AddComponent<ScriptedSkinsShop>();
        shop->panelType = Panel::Type::SkinShop;
        // Builds the shop's parts while its object is still inactive, so they are in place when
        // the manager first shows it.
        SkinShopBuilder::Build(*shop);
        ui->skinShopPanel = shop;
        uiHolder.SetActive(true);
        // Puts the game panel on top first, so that closing the shop has a panel to return to.
        ui->ShowPanel(Panel::Type::Game);
        engine.Step();
    }

    // Lets one frame pass after showing, so positions and buttons are read from a shop that has
    // run.
    void Open() {
        ui->ShowPanel(Panel::Type::SkinShop);
        engine.Step();
    }
    ShopItemsContainer& Strip() { return *shop->shopItemsContainer; }
    ShopItemButton& Entry(int index) { return *Strip().GetShopItemButtonByIndex(index); }
    // Zero with the first entry centred and falling by one entry width for each further entry.
    float ContentX() { return shop->shopScroller->ContentPosition().x; }
    ScrollRect& View() { return *shop->shopScroller->View(); }
    std::optional<std::string> LastSelected() {
        return save.GetLastSelectedItemID(ShopItemCategory::SkinBasic);
    }

    TestEngine engine;
    // A reference bound while the members are initialised, so the engine has to stay declared
    // above it.
    SaveManager& save = engine.Spawn<SaveManager>("SaveManager");
    UIManager* ui = nullptr;
    ScriptedSkinsShop* shop = nullptr;
};

// Which button an entry shows: "select", "watch", "equipped" or "none".
std::string Shows(ShopItemButton& entry) {
    const bool select = entry.selectButton->gameObject().activeSelf();
    const bool watch = entry.rewardedPurchaseButton->gameObject().activeSelf();
    const bool equipped = entry.equippedIndicator->activeSelf();
    // At most one of the three may be active. The check runs on each call, so it also catches two
    // buttons shown together, which the returned text alone would hide.
    EXPECT_LE(int(select) + int(watch) + int(equipped), 1);
    return select ? "select" : watch ? "watch" : equipped ? "equipped" : "none";
}

}  // namespace

TEST(SkinsShop, TheStripSnapsPastSixTenthsOfAnEntryAndNeverCentresThePlaceholder) {
    ShopScene scene;
    scene.Open();
    ASSERT_FLOAT_EQ(scene.shop->ShopItemButtonWidth(), w);
    ASSERT_EQ(scene.Strip().HoldedItemsCount(), 5);  // four skins and the placeholder
    const std::vector<std::pair<float, int>> cases = {{50.0f, 0},      {0.0f, 0},      {-0.6f * w, 0},
                                                      {-0.61f * w, 1}, {-2.5f * w, 2}, {-2.625f * w, 3},
                                                      {-3.7f * w, 4},  {-4.0f * w, 3}, {-9.0f * w, 3}};
    for (const auto& [x, index] : cases)
        EXPECT_EQ(scene.shop->GetShopItemButtonIndexByXPosition(x), index) << x;

    scene.shop->ChangeShopItemByPosition(-3.7f * w);
    EXPECT_EQ(scene.shop->CurrentShopItemButton(), &scene.Entry(3))
        << "the last real item, not the placeholder";
}

// Selects the fourth skin before opening, so a shop that simply started at the first entry would
// fail. The events are connected before Open, and the single line "open" shows that centring the
// saved skin is not announced as a change.
TEST(SkinsShop, OpeningBuildsTabsAndStripAndCentresTheSelectedSkin) {
    ShopScene scene;
    scene.save.UnlockShopItem("ThorMan");
    scene.save.SetLastSelectedItemID("ThorMan", ShopItemCategory::SkinBasic);
    ShopEvents events;
    scene.Open();
    EXPECT_EQ(events.lines, std::vector<std::string>{"open"});
    ASSERT_EQ(scene.shop->CategoryButtons().size(), 2u);
    EXPECT_EQ(scene.shop->CurrentCategoryButton()->Category(), ShopItemCategory::SkinBasic);
    EXPECT_TRUE(scene.shop->CurrentCategoryButton()->IsSelected());

    // One entry for each case: DiggerMan is unlocked but not chosen, ChefMan is locked and costs
    // an advertisement, CowboyMan is locked with a Normal price and has no button, ThorMan is the
    // saved choice.
    const std::vector<std::string> shows = {"select", "watch", "none", "equipped"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shows(scene.Entry(i)), shows[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(scene.Entry(1).shopItemIconImage->sprite, "skin_ChefMan_locked");
    EXPECT_EQ(scene.Entry(3).shopItemIconImage->sprite, "skin_ThorMan");
    EXPECT_FLOAT_EQ(scene.ContentX(), -3.0f * w);
    EXPECT_EQ(scene.shop->CurrentShopItemButton(), &scene.Entry(3));
    // The centred entry grows over time, so the scale is read after a short wait.
    scene.engine.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(scene.Entry(3).transform().localScale().x, 1.1f);
    // Entries off the centre do not react, which is why other tests centre an entry before
    // clicking its button.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(scene.Entry(i).IsInteractable()) << i;
}

// Checks that the preview follows the finger and that the release does not announce the same item
// again. The scene is opened before the events are connected, so the list starts empty.
TEST(SkinsShop, DraggingPreviewsTheCentredItemAndTheReleaseSnapsToIt) {
    ShopScene scene;
    scene.Open();
    ShopEvents events;
    const Vector2 start(540.0f, 900.0f);
    scene.View().BeginDrag(start);
    // Slow steps of 6 px per frame (360 px/s): each step may move the centred item.
    Vector2 at = start;
    // The engine steps before each move, so every 6 px belongs to a frame of its own. Forty moves
    // bring the content to exactly -240, the last position that still counts as the first entry.
    for (int frame = 0; frame < 40; ++frame) {
        scene.engine.Step();
        at.x -= 6.0f;
        scene.View().Drag(at);
    }
    EXPECT_FLOAT_EQ(scene.ContentX(), -240.0f);  // 0.6 w: still the first
    EXPECT_TRUE(events.lines.empty());
    // The first of these moves reaches -246, about 0.615 of a width, and makes ChefMan current.
    // The remaining ones go on to -360 within the same entry, so a single line is expected.
    for (int frame = 0; frame < 20; ++frame) {
        scene.engine.Step();
        at.x -= 6.0f;
        scene.View().Drag(at);
    }
    EXPECT_EQ(events.lines, std::vector<std::string>{"changed ChefMan"});

    scene.engine.Step();
    // At the frame rate implied above, 100 px in one frame would be 6000 px/s. The controller cuts
    // the speed to its maximum while the content still follows the finger.
    at.x -= 100.0f;  // a flick: capped
    scene.View().Drag(at);
    EXPECT_FLOAT_EQ(glm::length(scene.View().velocity()), ScrollRectController::maxScrollSpeed);
    EXPECT_EQ(events.lines.size(), 1u);

    // 460 px is 1.15 widths, which is 0.15 past entry 1 and so snaps back to it. The velocity has
    // to drop to zero at once, or leftover scrolling would work against the snap.
    scene.View().EndDrag(at);  // content at -460: index 1
    EXPECT_FLOAT_EQ(glm::length(scene.View().velocity()), 0.0f);
    scene.engine.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(scene.ContentX(), -w);
    EXPECT_EQ(scene.shop->CurrentShopItemButton(), &scene.Entry(1));
    // ChefMan was already current during the drag, so reaching him by the snap adds no second
    // line.
    EXPECT_EQ(events.lines.size(), 1u);
}

// Switches the choice to ThorMan and back, which makes both entries change their button after they
// were built. The second click works only if an entry reacts to the button it shows at that
// moment, not to the one it had when the strip was created.
TEST(SkinsShop, SelectingSavesAtOnceAndEveryEntryAnswersTheButtonItShowsNow) {
    ShopScene scene;
    scene.save.UnlockShopItem("ThorMan");
    scene.Open();
    ShopEvents events;
    // Taken before the click, so the later comparison shows that selecting reached the store
    // itself and not just the state in memory.
    const int writes = scene.engine.store().writes();
    // Despite the method's name, the argument may be any entry index. It centres that entry, which
    // makes it clickable and accounts for the "changed" lines among the events below.
    scene.shop->MoveScrollBarToLastSelectedItem(3);
    ASSERT_TRUE(scene.Entry(3).selectButton->Click());
    EXPECT_EQ(scene.LastSelected(), "ThorMan");
    EXPECT_GT(scene.engine.store().writes(), writes);
    EXPECT_EQ(Shows(scene.Entry(3)), "equipped");
    EXPECT_EQ(Shows(scene.Entry(0)), "select") << "the old choice gained its select button";

    scene.shop->MoveScrollBarToLastSelectedItem(0);
    ASSERT_TRUE(scene.Entry(0).selectButton->Click());
    EXPECT_EQ(scene.LastSelected(), "DiggerMan");
    EXPECT_EQ(events.lines, (std::vector<std::string>{"changed ThorMan", "selected ThorMan",
                                                      "changed DiggerMan", "selected DiggerMan"}));
}

// Clicks the same entry twice, first with no advertisement available and then with one. The
// failure must leave no trace apart from the warning: no event, the watch button still there and
// the close button usable.
TEST(SkinsShop, AWatchedAdvertisementUnlocksBeforeItSelectsAndNoneShownSaysTryAgainLater) {
    ShopScene scene;
    scene.Open();
    ShopEvents events;
    scene.shop->MoveScrollBarToLastSelectedItem(1);
    // Drops the "changed ChefMan" line caused by centring, so that what follows belongs to the
    // clicks alone.
    events.lines.clear();

    scene.shop->advertisementShows = false;
    ASSERT_TRUE(scene.Entry(1).rewardedPurchaseButton->Click());
    EXPECT_TRUE(scene.shop->warningText->isActive());
    EXPECT_EQ(scene.shop->warningText->warningText->text, "TRY AGAIN LATER!");
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(Shows(scene.Entry(1)), "watch");
    EXPECT_TRUE(scene.shop->closeButton->interactable) << "usable again";

    scene.shop->advertisementShows = true;
    ASSERT_TRUE(scene.Entry(1).rewardedPurchaseButton->Click());
    // The order matters to listeners: the item is already announced as unlocked when its selection
    // arrives.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"unlocked ChefMan", "selected ChefMan"}));
    EXPECT_EQ(scene.LastSelected(), "ChefMan");
    const auto& unlocked = *scene.save.state.unlockedShopItemIds;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "ChefMan"), unlocked.end());
    EXPECT_EQ(Shows(scene.Entry(1)), "equipped");
    EXPECT_EQ(scene.Entry(1).shopItemIconImage->sprite, "skin_ChefMan");

    // A Normal-priced item shows no button and asks for nothing.
    scene.shop->MoveScrollBarToLastSelectedItem(2);
    EXPECT_EQ(Shows(scene.Entry(2)), "none");
    // One failed and one successful request make two; centring the Normal-priced item added none.
    EXPECT_EQ(scene.shop->advertisementRequests, 2);
}

// Looks at the Vip tab without selecting anything there, so the saved choice remains DiggerMan in
// the basic category.
TEST(SkinsShop, ATabRebuildsTheStripAndClosingGoesBack) {
    ShopScene scene;
    scene.Open();
    ShopEvents events;
    ShopItemCategorySelectionButton& vip = *scene.shop->CategoryButtons()[1];
    ASSERT_TRUE(vip.ClickButton()->Click());
    scene.engine.Step();
    EXPECT_EQ(scene.shop->CurrentCategoryButton(), &vip);
    EXPECT_EQ(scene.Strip().HoldedItemsCategory(), ShopItemCategory::SkinVip);
    // SuperGirl and the placeholder, which takes up an entry in this category as well.
    EXPECT_EQ(scene.Strip().HoldedItemsCount(), 2);
    EXPECT_EQ(scene.Entry(0).HoldedShopItem().ItemID, "SuperGirl");
    // The new strip starts at its first entry instead of keeping the old scroll position.
    EXPECT_FLOAT_EQ(scene.ContentX(), 0.0f);
    EXPECT_EQ(events.lines.front(), "category SkinVip");

    ASSERT_TRUE(scene.shop->closeButton->Click());
    EXPECT_EQ(scene.ui->GetTopPanelOrPopupType(), Panel::Type::Game);
    EXPECT_EQ(events.lines.back(), "close");
    // The shop opens at the category of the saved skin and not at the tab that was open when it
    // closed.
    scene.Open();
    EXPECT_EQ(scene.Strip().HoldedItemsCategory(), ShopItemCategory::SkinBasic)
        << "back at the selected skin";
}
