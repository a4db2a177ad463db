#include "content/ui/OfferPanelsBuilder.h"

#include "content/shapes/Palette.h"
#include "content/shapes/UiLook.h"
#include "game/ui/offers/SkinOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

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
    warning.SetWarningText("TRY AGAIN LATER!");
    return warning;
}

}  // namespace

void OfferPanelsBuilder::AddSkinOfferPanel(GameObject& canvas, UIManager& ui) {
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
    offer.purchaseButtonRewarded = UiLook::AddButton(card, "UnlockButton", "WATCH TO UNLOCK", Palette::buttonWatch,
                                                     Vector2(0.0f, -260.0f), Vector2(560.0f, 130.0f));
    offer.noThanksButton = UiLook::AddButton(card, "NoThanksButton", "NO THANKS", Palette::buttonDecline,
                                             Vector2(0.0f, -410.0f), Vector2(400.0f, 110.0f));
    offer.warningText = AddWarning(card, Vector2(0.0f, 30.0f));
    ui.skinOfferPanel = &offer;
}
