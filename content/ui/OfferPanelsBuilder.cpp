/*
 * Builds the offers a player can take or decline: two power-up cards and a skin card on the screen
 * canvas, and a small power-up panel standing in the world. The screen panels are made inactive
 * and stored in UIManager, while the world panel is only returned to the caller. ShowPreviewIn
 * finds the cards through the UIManager fields, so AddPowerUpOfferPanels has to run before it.
 */
#include "content/ui/OfferPanelsBuilder.h"

#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "content/ui/BuildingPanelBuilder.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"
#include "game/ui/widgets/RewardedButton.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderImage.h"
#include "platform/ui/Text.h"

namespace {

// T needs the panelType and isAlwaysPopup fields of a panel. The object is switched off before T
// is added, so the panel is still inactive while the caller fills in its fields.
template <class T>
T& AddPanel(GameObject& canvas, const char* name, Panel::Type type, bool popup) {
    GameObject& object = GameObject::Create(name, canvas.transform());
    object.SetActive(false);  // shown by the panel manager
    object.AddComponent<RectTransform>().Stretch();
    T& panel = object.AddComponent<T>();
    panel.panelType = type;
    panel.isAlwaysPopup = popup;
    return panel;
}

// The pop-out under a card's buttons when no advertisement can be shown.
WarningText& AddWarning(GameObject& card, Vector2 position) {
    GameObject& object = GameObject::Create("WarningText", card.transform());
    UiLook::Place(object, Vector2(0.5f), Vector2(0.5f), position, Vector2(820.0f, 90.0f));
    WarningText& warning = object.AddComponent<WarningText>();
    Text& text = UiLook::Label(object, "WarningLabel", "", UiLook::bodyFontSize, Vector2(0.0f), Vector2(820.0f, 90.0f),
                               Palette::warningText);
    warning.warningText = text;
    // Set after the Text is linked; the words are the same for each offer, so the panels need not
    // supply them.
    warning.SetWarningText("TRY AGAIN LATER!");
    return warning;
}

constexpr float descriptionFontSize = 36.0f;  // a power-up's line fits the small card

// A power-up offer: the name, the offered power-up's preview, what it does, the take and the decline.
PowerUpOfferPanel& BuildPowerUpOffer(GameObject& canvas, const char* name, Panel::Type type, Vector2 cardSize) {
    auto& offer = AddPanel<PowerUpOfferPanel>(canvas, name, type, false);
    GameObject& card = UiLook::Card(offer.gameObject(), cardSize);
    const float top = cardSize.y * 0.5f;
    offer.powerUpNameText = UiLook::Label(card, "PowerUpName", "", UiLook::titleFontSize,
                                          Vector2(0.0f, top - 80.0f), Vector2(cardSize.x - 80.0f, 100.0f));
    // The preview gets the height the other parts leave, so cardSize.y must be above 700. The 1300
    // card has a square of 600, the 1100 card one of 400.
    const float previewSide = cardSize.y - 700.0f;
    GameObject& preview = GameObject::Create("PowerUpPreview", card.transform());
    UiLook::Place(preview, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f, top - 150.0f - previewSide * 0.5f),
                  Vector2(previewSide, previewSide));
    preview.AddComponent<RenderImage>().raycastTarget = false;

    // Everything under the preview is placed from this line, which comes out 530 above the card's
    // lower edge at any height: 650 - 170 - 600 = -120 on the 1300 card (edge at -650), and 550 -
    // 170 - 400 = -20 on the 1100 card (edge at -550). The buttons so keep their distance from the
    // bottom, and only the preview changes size.
    const float below = top - 170.0f - previewSide;
    offer.powerUpDescriptionText = UiLook::Label(card, "PowerUpDescription", "", descriptionFontSize,
                                                 Vector2(0.0f, below - 50.0f), Vector2(cardSize.x - 60.0f, 90.0f));
    // The watch and the free button share this place and their size, so only one of them should
    // show at a time.
    const Vector2 takeAt(0.0f, below - 190.0f);
    offer.rewardedButton = BuildingPanelBuilder::AddRewardedButton(card, "WatchButton", takeAt, Vector2(520.0f, 130.0f));
    offer.rewardedButton->SetText("WATCH");
    offer.getFreeButton =
        UiLook::AddButton(card, "GetFreeButton", "GET FREE", Palette::button, takeAt, Vector2(520.0f, 130.0f));
    offer.noThanksButton = UiLook::AddButton(card, "NoThanksButton", "NO THANKS", Palette::buttonDecline,
                                             Vector2(0.0f, below - 340.0f), Vector2(400.0f, 110.0f));
    // Centred 80 above the take button, so the message lies across the gap between the description
    // and that button.
    offer.warningText = AddWarning(card, Vector2(0.0f, below - 110.0f));
    return offer;
}

}  // namespace

// Both come from the same builder; only the name, the panel type and the card's size differ.
void OfferPanelsBuilder::AddPowerUpOfferPanels(GameObject& canvas, UIManager& ui) {
    ui.powerUpOfferPanel =
        &BuildPowerUpOffer(canvas, "PowerUpOfferPanel", Panel::Type::PowerUpOfferPanel, Vector2(940.0f, 1300.0f));
    ui.smallPowerUpOfferPanel = &BuildPowerUpOffer(canvas, "SmallPowerUpOfferPanel",
                                                   Panel::Type::SmallPowerUpOfferPanel, Vector2(860.0f, 1100.0f));
}

void OfferPanelsBuilder::ShowPreviewIn(UIManager& ui, Camera& camera) {
    // A panel that isn't there yet is skipped silently, so calling this too early leaves its
    // preview without the camera. Both cards show the same camera's picture.
    for (PowerUpOfferPanel* offer : {ui.powerUpOfferPanel.Get(), ui.smallPowerUpOfferPanel.Get()}) {
        if (!offer) continue;
        for (RenderImage* image : offer->gameObject().GetComponentsInChildren<RenderImage>(true))
            image->sourceCamera = camera;
    }
}

WorldSpacePowerUpOfferPanel& OfferPanelsBuilder::WorldSpacePowerUpOffer(GameObject& parent, Vector3 localPosition) {
    GameObject& canvas = GameObject::Create("WorldSpacePowerUpOfferPanel", parent.transform());
    canvas.transform().SetLocalPosition(localPosition);
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    // The canvas stands in the world, so this size and the positions and font sizes below are in
    // world units, far smaller than the numbers on the screen cards.
    canvas.AddComponent<RectTransform>().sizeDelta = Vector2(2.6f, 1.8f);
    WorldSpacePowerUpOfferPanel& offer = canvas.AddComponent<WorldSpacePowerUpOfferPanel>();
    Image& back = canvas.AddComponent<Image>();
    back.color = Palette::panel;
    back.raycastTarget = false;

    // The written return type matters: without it the lambda would return a GameObject by value
    // instead of a reference to the one just created. The same holds for the Text that label
    // returns.
    auto place = [&canvas](const char* name, Vector2 at, Vector2 size) -> GameObject& {
        GameObject& object = GameObject::Create(name, canvas.transform());
        UiLook::Place(object, Vector2(0.5f), Vector2(0.5f), at, size);
        return object;
    };
    auto label = [](GameObject& object, float fontSize) -> Text& {
        Text& text = object.AddComponent<Text>();
        text.fontSize = fontSize;
        text.color = Palette::panelText;
        text.raycastTarget = false;
        return text;
    };
    // From the canvas's centre, the name covers y 0.4 to 0.8, the description -0.05 to 0.35 and
    // the buttons -0.75 to -0.25, all inside its half height of 0.9.
    offer.powerUpNameText = label(place("PowerUpName", Vector2(0.0f, 0.6f), Vector2(2.4f, 0.4f)), 0.3f);
    offer.powerUpDescriptionText = label(place("PowerUpDescription", Vector2(0.0f, 0.15f), Vector2(2.4f, 0.4f)), 0.16f);

    GameObject& free = place("GetFreeButton", Vector2(0.0f, -0.5f), Vector2(1.6f, 0.5f));
    free.AddComponent<Image>().color = Palette::button;
    offer.getFreeButton = free.AddComponent<Button>();
    GameObject& freeLabel = GameObject::Create("GetFreeLabel", free.transform());
    freeLabel.AddComponent<RectTransform>().Stretch();
    label(freeLabel, 0.22f).text = "GET FREE";

    // On the free button's spot, so again only one should show. RewardedButton gets its button,
    // background and label here, but not the icons or the FREE label that
    // BuildingPanelBuilder::AddRewardedButton adds.
    GameObject& watch = place("WatchButton", Vector2(0.0f, -0.5f), Vector2(1.6f, 0.5f));
    Image& watchImage = watch.AddComponent<Image>();
    watchImage.color = Palette::buttonWatch;
    RewardedButton& rewarded = watch.AddComponent<RewardedButton>();
    rewarded.button = watch.AddComponent<Button>();
    rewarded.background = watchImage;
    GameObject& watchLabel = GameObject::Create("WatchLabel", watch.transform());
    watchLabel.AddComponent<RectTransform>().Stretch();
    rewarded.buttonText = label(watchLabel, 0.22f);
    rewarded.buttonText->text = "WATCH";
    offer.rewardedButton = rewarded;

    canvas.SetActive(false);  // shown by its pad
    return offer;
}

void OfferPanelsBuilder::AddSkinOfferPanel(GameObject& canvas, UIManager& ui) {
    // Marked as always a popup, unlike the power-up offers. Its positions are fixed numbers for a
    // 900 by 1000 card, so another card size means setting them anew.
    auto& offer = AddPanel<SkinOfferPanel>(canvas, "SkinOfferPanel", Panel::Type::SkinOfferPanel, true);
    GameObject& card = UiLook::Card(offer.gameObject(), Vector2(900.0f, 1000.0f));
    offer.panelCanvasGroup = card.AddComponent<CanvasGroup>();
    UiLook::Label(card, "Title", "NEW SKIN!", UiLook::titleFontSize, Vector2(0.0f, 400.0f), Vector2(820.0f, 100.0f));

    GameObject& icon = GameObject::Create("OfferItemImage", card.transform());
    UiLook::Place(icon, Vector2(0.5f), Vector2(0.5f), Vector2(0.0f, 120.0f), Vector2(380.0f, 380.0f));
    Image& image = icon.AddComponent<Image>();
    image.color = Palette::playerShirt;
    image.raycastTarget = false;
    offer.offerItemImage = image;
    offer.itemDescriptionText = UiLook::Label(card, "ItemDescription", "", UiLook::bodyFontSize,
                                              Vector2(0.0f, -130.0f), Vector2(820.0f, 80.0f));
    // A plain Button with fixed words, not a RewardedButton, so it has no loading icon or FREE
    // label to switch.
    offer.purchaseButtonRewarded = UiLook::AddButton(card, "UnlockButton", "WATCH TO UNLOCK", Palette::buttonWatch,
                                                     Vector2(0.0f, -260.0f), Vector2(560.0f, 130.0f));
    offer.noThanksButton = UiLook::AddButton(card, "NoThanksButton", "NO THANKS", Palette::buttonDecline,
                                             Vector2(0.0f, -410.0f), Vector2(400.0f, 110.0f));
    // Covers y -15 to 75, over the lower part of the item's image, which reaches from -70 to 310;
    // the room below is taken by the description and the buttons.
    offer.warningText = AddWarning(card, Vector2(0.0f, 30.0f));
    ui.skinOfferPanel = &offer;
}
