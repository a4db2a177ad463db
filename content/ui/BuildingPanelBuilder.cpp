/*
 * Assembles building panels in code: it creates the objects, places them through UiLook and stores
 * them in the fields of the game components that use them. Build gets the card and the warning
 * line from BuildCard, then puts a row container on the card and hands it the row template, so it
 * makes no rows itself. BuildRow and AddBuyTrio both take their buttons from AddPriceButton and
 * AddRewardedButton and leave them hidden, for the component holding them to show.
 */
#include "content/ui/BuildingPanelBuilder.h"

#include <utility>

#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "game/ui/panels/BuildingPanel.h"
#include "game/ui/panels/IndependentBuyButtonsHolder.h"
#include "game/ui/panels/UpgradeHolder.h"
#include "game/ui/panels/UpgradeHoldersContainer.h"
#include "game/ui/panels/UpgradeTutorialHolder.h"
#include "game/ui/widgets/ButtonWithText.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Canvas units. A 940 row on the 1000 card leaves 30 at each side, and a pitch of 215 leaves 15
// between rows 200 high. The positions in BuildRow and BuildBubble are worked out for this row
// size and must change with it.
constexpr float cardWidth = 1000.0f;
constexpr float rowWidth = 940.0f;
constexpr float rowHeight = 200.0f;
constexpr float rowPitch = 215.0f;
const Vector2 rowButtonSize(280.0f, 110.0f);
constexpr Color rowColour{0.20f, 0.25f, 0.37f, 1.0f};
constexpr Color greyedColour{0.45f, 0.47f, 0.52f, 1.0f};
constexpr Color watchColour{0.95f, 0.62f, 0.16f, 1.0f};
constexpr Color descriptionColour{0.80f, 0.84f, 0.92f, 1.0f};
constexpr Color levelColour{1.00f, 0.86f, 0.30f, 1.0f};
constexpr Color bubbleColour{0.98f, 0.94f, 0.80f, 1.0f};
constexpr Color bubbleText{0.15f, 0.15f, 0.20f, 1.0f};

// Starts empty; BuildRow stores each returned Text in a holder field, so the words can be set
// later.
Text& LeftLabel(GameObject& parent, const char* name, float fontSize, Vector2 position, Vector2 size,
                Color colour) {
    return UiLook::Label(parent, name, "", fontSize, position, size, colour);
}

// Positions count from the row's centre, so x runs from -470 to 470: the icon takes -455 to -325,
// the labels -320 to 80 and the buttons 160 to 440.
void BuildRow(GameObject& root) {
    UiLook::Place(root, Vector2(0.5f, 0.5f), Vector2(0.5f), Vector2(0.0f), Vector2(rowWidth, rowHeight));
    Image& background = root.AddComponent<Image>();
    background.sprite = "Row";
    background.color = rowColour;
    UpgradeHolder& holder = root.AddComponent<UpgradeHolder>();

    GameObject& icon = GameObject::Create("Icon", root.transform());
    UiLook::Place(icon, Vector2(0.5f), Vector2(0.5f), Vector2(-390.0f, 0.0f), Vector2(130.0f, 130.0f));
    Image& iconImage = icon.AddComponent<Image>();
    iconImage.sprite = "UpgradeIcon";
    iconImage.color = Palette::upgradeBuilding;
    iconImage.raycastTarget = false;
    holder.upgradeIconImage = iconImage;

    // The three labels stack without touching: the name covers y 27 to 83, the description -22 to
    // 22, the level -79 to -31.
    holder.upgradeNameText =
        LeftLabel(root, "Name", 40.0f, Vector2(-120.0f, 55.0f), Vector2(400.0f, 56.0f), Palette::panelText);
    holder.upgradeDescriptionText = LeftLabel(root, "Description", 28.0f, Vector2(-120.0f, 0.0f),
                                              Vector2(400.0f, 44.0f), descriptionColour);
    holder.upgradeCurrentLevelText =
        LeftLabel(root, "Level", 34.0f, Vector2(-120.0f, -55.0f), Vector2(400.0f, 48.0f), levelColour);

    // Pay and greyed share the upper place, the watch button the lower one.
    holder.buttonWithTextNormal = BuildingPanelBuilder::AddPriceButton(
        root, "PayButton", "0", Vector2(300.0f, 40.0f), rowButtonSize, false);
    holder.buttonWithTextGrayedOut = BuildingPanelBuilder::AddPriceButton(
        root, "GrayedOutButton", "0", Vector2(300.0f, 40.0f), rowButtonSize, true);
    // The two places meet exactly: the pay button (centre 40, height 110) ends at -15, where the
    // watch button (centre -55, height 80) begins. Making either taller makes them overlap.
    holder.buttonWithTextRewarded = BuildingPanelBuilder::AddRewardedButton(
        root, "WatchButton", Vector2(300.0f, -55.0f), Vector2(280.0f, 80.0f));
    // Centred on the row's height, so it reaches into both button places and is for a row that
    // shows no button.
    Text& max = UiLook::Label(root, "MaxLevel", "MAX", UiLook::buttonFontSize, Vector2(300.0f, 0.0f),
                              Vector2(280.0f, 110.0f), levelColour);
    holder.maxLevelIndicator = max.gameObject();
    // Comes last because it reaches the buttons through the holder fields set above. A part
    // missing from this list would be visible from the start, before the row's state is known.
    for (GameObject* part :
         {&holder.buttonWithTextNormal->gameObject(), &holder.buttonWithTextGrayedOut->gameObject(),
          &holder.buttonWithTextRewarded->gameObject(), &max.gameObject()})
        part->SetActive(false);
}

// As large as a row. The hint's box runs from x -450 to 190 and the OK button from 220 to 440,
// which leaves 30 between them.
void BuildBubble(GameObject& root) {
    UiLook::Place(root, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f), Vector2(rowWidth, rowHeight));
    Image& image = root.AddComponent<Image>();
    image.sprite = "Bubble";
    image.color = bubbleColour;
    UpgradeTutorialHolder& bubble = root.AddComponent<UpgradeTutorialHolder>();
    // The panel's items go inert while the bubble waits; its own OK must not.
    root.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    UiLook::Label(root, "Hint", "Buy your first upgrade here!", UiLook::bodyFontSize, Vector2(-130.0f, 0.0f),
                  Vector2(640.0f, 90.0f), bubbleText);
    bubble.okButton = UiLook::AddButton(root, "OkButton", "OK", Palette::button, Vector2(330.0f, 0.0f),
                                        Vector2(220.0f, 110.0f));
}

}  // namespace

// The bubble goes into the registry under a name, whereas Build hands the row template straight to
// its container.
void BuildingPanelBuilder::RegisterTemplates() {
    TemplateRegistry::Register(Template(tutorialBubbleTemplate, BuildBubble));
}

Template BuildingPanelBuilder::UpgradeHolderTemplate() {
    return Template("UpgradeHolder", BuildRow);
}

// greyed changes the colour and nothing else, so a pay and a greyed button of one size can stand
// on the same spot and be swapped by showing one and hiding the other.
ButtonWithText& BuildingPanelBuilder::AddPriceButton(GameObject& parent, const char* name, const char* label,
                                                     Vector2 position, Vector2 size, bool greyed) {
    Button& button =
        UiLook::AddButton(parent, name, label, greyed ? greyedColour : Palette::button, position, size);
    ButtonWithText& withText = button.gameObject().AddComponent<ButtonWithText>();
    withText.button = button;
    // Kept so that the holder can rewrite the label without searching for it again.
    withText.buttonText = button.gameObject().GetComponentInChildren<Text>(true);
    return withText;
}

// Links RewardedButton to its background, its own label, the ad icon, the loading icon and the
// FREE label. The sizes of the last three follow from the button's size.
RewardedButton& BuildingPanelBuilder::AddRewardedButton(GameObject& parent, const char* name,
                                                        Vector2 position, Vector2 size) {
    Button& button = UiLook::AddButton(parent, name, "", watchColour, position, size);
    GameObject& object = button.gameObject();
    RewardedButton& watch = object.AddComponent<RewardedButton>();
    watch.button = button;
    watch.background = object.GetComponent<Image>();
    // Searched before the FREE label is added further down, so that label can't be picked up by
    // mistake.
    watch.buttonText = object.GetComponentInChildren<Text>(true);
    // The icon is six tenths of the button's height and stands 16 in from the left edge. On a 280
    // by 80 button it is 48 wide and centred at -140 + 24 + 16 = -100.
    const float iconSize = size.y * 0.6f;
    const Vector2 iconAt(-size.x * 0.5f + iconSize * 0.5f + 16.0f, 0.0f);
    GameObject& adIcon = GameObject::Create("AdIcon", object.transform());
    UiLook::Place(adIcon, Vector2(0.5f), Vector2(0.5f), iconAt, Vector2(iconSize));
    Image& adImage = adIcon.AddComponent<Image>();
    adImage.sprite = "AdIcon";
    adImage.color = Color::White();
    adImage.raycastTarget = false;
    watch.adIconActive = adIcon;
    GameObject& loadingIcon = GameObject::Create("AdIconLoading", object.transform());
    UiLook::Place(loadingIcon, Vector2(0.5f), Vector2(0.5f), iconAt, Vector2(iconSize));
    Image& loadingImage = loadingIcon.AddComponent<Image>();
    loadingImage.sprite = "Loading";
    loadingImage.color = greyedColour;
    loadingImage.raycastTarget = false;
    // Both fields refer to the same object, so hiding it through one hides it for the other too.
    watch.adIconLoading = loadingIcon;
    watch.loadingImage = loadingIcon;
    // Moved right by half an icon and narrower by a whole one, which keeps its right edge on the
    // button's: at 280 by 80 the centre is 24 and the width 232, ending at 140.
    Text& free = UiLook::Label(object, "FreeText", "FREE", size.y * 0.45f, Vector2(iconSize * 0.5f, 0.0f),
                               Vector2(size.x - iconSize, size.y), Palette::buttonText);
    watch.freeText = free.gameObject();
    // The two icons share one spot, so this one has to start hidden.
    loadingIcon.SetActive(false);
    return watch;
}

// The pay buttons are built even when onlyRewarded is set; the flag is just passed on to the
// holder. The pay pair shares x -360 to -20 and the watch button takes 20 to 360, inside an object
// 760 wide.
IndependentBuyButtonsHolder& BuildingPanelBuilder::AddBuyTrio(GameObject& parent, const char* name,
                                                              Vector2 position, bool onlyRewarded) {
    GameObject& object = GameObject::Create(name, parent.transform());
    UiLook::Place(object, Vector2(0.5f), Vector2(0.5f), position, Vector2(760.0f, 130.0f));
    IndependentBuyButtonsHolder& trio = object.AddComponent<IndependentBuyButtonsHolder>();
    trio.onlyRewarded = onlyRewarded;
    const Vector2 size(340.0f, 120.0f);
    trio.buttonWithTextNormal = AddPriceButton(object, "PayButton", "0", Vector2(-190.0f, 0.0f), size, false);
    trio.buttonWithTextGrayedOut =
        AddPriceButton(object, "GrayedOutButton", "0", Vector2(-190.0f, 0.0f), size, true);
    trio.buttonWithTextRewarded = AddRewardedButton(object, "WatchButton", Vector2(190.0f, 0.0f), size);
    trio.buttonWithTextNormal->gameObject().SetActive(false);
    trio.buttonWithTextGrayedOut->gameObject().SetActive(false);
    trio.buttonWithTextRewarded->gameObject().SetActive(false);
    return trio;
}

// Looks only at the panel's direct children, and the first match wins. It relies on UiLook::Card
// naming its object "Card"; under another name, offers would land on the panel's object instead.
GameObject& BuildingPanelBuilder::CardOf(BuildingPanel& panel) {
    for (std::size_t i = 0; i < panel.transform().childCount(); ++i)
        if (GameObject& child = panel.transform().GetChild(i).gameObject(); child.name == "Card")
            return child;
    return panel.gameObject();
}

GameObject& BuildingPanelBuilder::BuildCard(BuildingPanel& panel, const std::string& title,
                                            float cardHeight) {
    GameObject& root = panel.gameObject();
    // A RectTransform the caller has already set up is left as it is.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>().Stretch();
    GameObject& card = UiLook::Card(root, Vector2(cardWidth, cardHeight));
    // The group sits on the card, not on the panel, so changing it doesn't touch the warning line,
    // which is a child of the root.
    panel.panelItemsContainerCanvasGroup = card.AddComponent<CanvasGroup>();
    // The card's upper edge, counted from its centre. At a height of 1300 it is 650: the title and
    // close button stand at y 570, and the warning at 740, its lower edge 35 above the card.
    const float top = cardHeight * 0.5f;
    UiLook::Label(card, "Title", title.c_str(), UiLook::titleFontSize, Vector2(0.0f, top - 80.0f),
                  Vector2(800.0f, 100.0f), Palette::panelText);
    panel.closeButton =
        UiLook::AddButton(card, "CloseButton", "X", Palette::buttonDecline,
                          Vector2(cardWidth * 0.5f - 80.0f, top - 80.0f), Vector2(110.0f, 110.0f));

    GameObject& warningObject = GameObject::Create("Warning", root.transform());
    UiLook::Place(warningObject, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f, top + 90.0f),
                  Vector2(900.0f, 110.0f));
    GameObject& warningLine = GameObject::Create("WarningText", warningObject.transform());
    warningLine.AddComponent<RectTransform>().Stretch();
    WarningText& warning = warningObject.AddComponent<WarningText>();
    Text& warningTextLine = warningLine.AddComponent<Text>();
    warningTextLine.fontSize = UiLook::bodyFontSize;
    warningTextLine.color = Palette::warningText;
    warningTextLine.raycastTarget = false;
    warning.warningText = warningTextLine;
    panel.warningText = warning;
    return card;
}

UpgradeHoldersContainer& BuildingPanelBuilder::Build(BuildingPanel& panel, const std::string& title,
                                                     std::vector<UpgradeType> types, float cardHeight,
                                                     float rowsTop) {
    GameObject& card = BuildCard(panel, title, cardHeight);
    GameObject& rows = GameObject::Create("UpgradeHolders", card.transform());
    // The object is one row in size and centred where the first row goes.
    UiLook::Place(rows, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f, rowsTop), Vector2(rowWidth, rowHeight));
    UpgradeHoldersContainer& container = rows.AddComponent<UpgradeHoldersContainer>();
    // A by-value parameter, so it can be moved on without another copy.
    container.upgradeTypes = std::move(types);
    container.upgradeHolderTemplate = UpgradeHolderTemplate();
    container.rowSpacing = rowPitch;
    return container;
}
