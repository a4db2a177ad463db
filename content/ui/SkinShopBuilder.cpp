/*
 * Fills a shop panel in code. Build hangs the fixed parts below the panel's own object and stores
 * the ones the panel works with in its fields. The repeated parts are handed over as three
 * templates, whose functions BuildEntry, BuildComingSoon and BuildTab each dress a root object
 * they are given. Both kinds of entry start from BuildEntryFrame, so they share one size and one
 * card. Positions are offsets from the parent's centre with y growing upwards, which is why the
 * negative values put the shop in the lower half.
 */
#include "content/ui/SkinShopBuilder.h"

#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "game/ui/shop/ComingSoonShopItemButton.h"
#include "game/ui/shop/ScrollRectController.h"
#include "game/ui/shop/ShopItemButton.h"
#include "game/ui/shop/ShopItemCategorySelectionButton.h"
#include "game/ui/shop/ShopItemsContainer.h"
#include "game/ui/shop/SkinsShopPanel.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// The card is 400 - 40 = 360 wide and centred in its root, which leaves 20 units on each side and
// so a gap of 40 between the cards of neighbouring entries.
constexpr Vector2 entrySize{SkinShopBuilder::entryWidth - 40.0f, 500.0f};
constexpr Color entryCard{0.22f, 0.27f, 0.40f, 1.0f};
constexpr Color iconColour{0.95f, 0.90f, 0.80f, 1.0f};
constexpr Color equippedColour{1.00f, 0.86f, 0.30f, 1.0f};
constexpr Color tabColour{0.30f, 0.36f, 0.52f, 1.0f};

// With both points at the centre, position runs from the middle of the parent to the middle of the
// object: y 100 with height 240 covers -20 to 220.
RectTransform& Centred(GameObject& object, Vector2 position, Vector2 size) {
    return UiLook::Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The entry's root is as wide as a strip step, so the step is the template's width.
void BuildEntryFrame(GameObject& root) {
    Centred(root, Vector2(0.0f), Vector2(SkinShopBuilder::entryWidth, entrySize.y));
    // BuildEntry and BuildComingSoon fetch the card as child 0 of the root, so it has to stay the
    // first child made here.
    GameObject& card = GameObject::Create("Card", root.transform());
    Centred(card, Vector2(0.0f), entrySize);
    card.AddComponent<Image>().color = entryCard;
}

void BuildEntry(GameObject& root) {
    BuildEntryFrame(root);
    GameObject& card = root.transform().GetChild(0).gameObject();
    GameObject& icon = GameObject::Create("Icon", card.transform());
    Centred(icon, Vector2(0.0f, 100.0f), Vector2(240.0f, 240.0f));
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.color = iconColour;
    // The icon is no target for touches, so a press or drag that begins on it goes to what lies
    // beneath.
    iconImage.raycastTarget = false;
    Text& name =
        UiLook::Label(card, "Name", "", UiLook::bodyFontSize, Vector2(0.0f, -50.0f), Vector2(340.0f, 70.0f));
    // SELECT, WATCH AD and EQUIPPED take the same 300 by 110 place, since an entry shows one of
    // them at a time. None is hidden here; the choice is left to the code that uses the entry's
    // fields.
    Button& select = UiLook::AddButton(card, "SelectButton", "SELECT", Palette::button,
                                       Vector2(0.0f, -170.0f), Vector2(300.0f, 110.0f));
    Button& watch = UiLook::AddButton(card, "WatchButton", "WATCH AD", Palette::button,
                                      Vector2(0.0f, -170.0f), Vector2(300.0f, 110.0f));
    GameObject& equipped = GameObject::Create("Equipped", card.transform());
    Centred(equipped, Vector2(0.0f, -170.0f), Vector2(300.0f, 110.0f));
    UiLook::Label(equipped, "EquippedText", "EQUIPPED", UiLook::buttonFontSize, Vector2(0.0f),
                  Vector2(300.0f, 110.0f), equippedColour);

    ShopItemButton& entry = root.AddComponent<ShopItemButton>();
    entry.shopItemIconImage = iconImage;
    entry.shopItemNameText = name;
    entry.selectButton = select;
    entry.rewardedPurchaseButton = watch;
    entry.equippedIndicator = equipped;
}

// Uses the frame of a real entry, so the placeholder fills one full 400-unit step of the strip.
void BuildComingSoon(GameObject& root) {
    BuildEntryFrame(root);
    GameObject& card = root.transform().GetChild(0).gameObject();
    UiLook::Label(card, "ComingSoon", "COMING SOON", UiLook::bodyFontSize, Vector2(0.0f),
                  Vector2(340.0f, 120.0f));
    root.AddComponent<ComingSoonShopItemButton>();
}

void BuildTab(GameObject& root) {
    Centred(root, Vector2(0.0f), Vector2(260.0f, 80.0f));
    root.AddComponent<Image>().color = tabColour;
    root.AddComponent<Button>();
    Text& label =
        UiLook::Label(root, "Label", "", UiLook::bodyFontSize, Vector2(0.0f), Vector2(300.0f, 100.0f));
    auto& tab = root.AddComponent<ShopItemCategorySelectionButton>();
    tab.buttonText = label;
    // The two looks are given by name, not as image objects, so renaming a picture means changing
    // it here too.
    tab.selectedImage = "tab_selected";
    tab.nonSelectedImage = "tab";
}

}  // namespace

// Expects a panel that has not been filled yet: parts are added without looking for earlier ones,
// so a second call would add a second set.
void SkinShopBuilder::Build(ShopPanelBase& panel) {
    GameObject& root = panel.gameObject();
    // A panel that already has a RectTransform keeps its layout; only an object without one is
    // stretched.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>().Stretch();
    // Clear over the world, so the character previewing the centred skin stays in sight; it still takes
    // the touches, so browsing never walks the player.
    Image& blocker = root.AddComponent<Image>();
    blocker.color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    GameObject& card = GameObject::Create("ShopCard", root.transform());
    // Height 860 around y -530 covers -960 to -100, and the other parts are placed to fit: tabs
    // from -310 to -210, the strip from -870 to -310. They are children of the root, not of this
    // card, so moving the card means changing their offsets as well.
    Centred(card, Vector2(0.0f, -530.0f), Vector2(1080.0f, 860.0f));
    Image& background = card.AddComponent<Image>();
    background.color = Palette::panel;
    panel.shopPanelBgImage = background;
    UiLook::Label(root, "Title", "SKINS", UiLook::titleFontSize, Vector2(0.0f, -160.0f), Vector2(600.0f, 100.0f));

    GameObject& tabs = GameObject::Create("Tabs", root.transform());
    Centred(tabs, Vector2(0.0f, -260.0f), Vector2(1000.0f, 100.0f));
    panel.itemCategoryButtonsHolder = tabs.transform();

    // The strip: a transparent hit area that takes the drags, over the moving content.
    GameObject& strip = GameObject::Create("Strip", root.transform());
    Centred(strip, Vector2(0.0f, -590.0f), Vector2(1080.0f, 560.0f));
    Image& dragArea = strip.AddComponent<Image>();
    dragArea.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    GameObject& content = GameObject::Create("Content", strip.transform());
    // The content starts one entry wide. Its height of 540 leaves 10 units above and below inside
    // the 560-high strip, and 20 around the 500-high entries.
    Centred(content, Vector2(0.0f), Vector2(entryWidth, 540.0f));
    ScrollRect& view = strip.AddComponent<ScrollRect>();
    view.horizontal = true;
    view.vertical = false;
    // Centred has to run on the content first, because this looks up the RectTransform laid out
    // there.
    view.content = content.GetComponent<RectTransform>();
    panel.shopScroller = strip.AddComponent<ScrollRectController>();
    panel.shopContainerCanvasGroup = strip.AddComponent<CanvasGroup>();
    ShopItemsContainer& container = strip.AddComponent<ShopItemsContainer>();
    container.shopItemsHolder = content.transform();
    panel.shopItemsContainer = container;

    GameObject& warningObject = GameObject::Create("Warning", root.transform());
    Centred(warningObject, Vector2(0.0f, -880.0f), Vector2(800.0f, 100.0f));
    WarningText& warning = warningObject.AddComponent<WarningText>();
    warning.warningText = UiLook::Label(warningObject, "WarningText", "", UiLook::bodyFontSize, Vector2(0.0f),
                                        Vector2(800.0f, 100.0f), Palette::warningText);
    panel.warningText = warning;

    panel.closeButton = UiLook::AddButton(root, "CloseButton", "CLOSE", Palette::buttonDecline,
                                          Vector2(380.0f, -160.0f), Vector2(240.0f, 100.0f));

    // Each template couples a name with the function that builds one object, so the number of
    // entries and tabs is not fixed here.
    panel.shopItemButtonTemplate = Template("ShopItemButton", BuildEntry);
    panel.shopItemButtonComingSoonTemplate = Template("ComingSoonShopItemButton", BuildComingSoon);
    panel.shopItemCategorySelectionButtonTemplate = Template("ShopItemCategorySelectionButton", BuildTab);
    panel.shopPanelType = ShopPanelType::Skins;
}
