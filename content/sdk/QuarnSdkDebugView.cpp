/*
 * Builds an overlay canvas with a column of buttons at the top left and a log text along the
 * bottom. Each button calls one debug method of the facade through a member pointer taken from a
 * table, so a new operation needs just one more entry there. The row counter runs on from the
 * table to the clear button, which therefore stays below the last operation. The finished view is
 * returned inactive.
 */
#include "content/sdk/QuarnSdkDebugView.h"

#include <string>
#include <utility>
#include <vector>

#include "game/sdk/legacy/QuarnSdk.h"
#include "game/sdk/legacy/QuarnSdkLogController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float buttonHeight = 64.0f;
constexpr float buttonGap = 8.0f;

// Both anchors share one point, so size is the real size and position is the offset of the pivot
// from that point.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Rows are counted from 0 downward from the top left corner, each 64 + 8 = 72 below the one
// before: row 0 has its top at y -16, row 3 at -16 - 216 = -232. The caller attaches the click
// listener to the returned button.
Button& AddButton(GameObject& parent, const std::string& label, int row) {
    GameObject& object = GameObject::Create(label + "Button", parent.transform());
    Place(object, {0.0f, 1.0f}, {0.0f, 1.0f},
          {16.0f, -16.0f - (buttonHeight + buttonGap) * static_cast<float>(row)}, {320.0f, buttonHeight});
    object.AddComponent<Image>().color = Color(0.25f, 0.30f, 0.40f, 1.0f);
    Button& button = object.AddComponent<Button>();
    GameObject& textObject = GameObject::Create(label + "Label", object.transform());
    textObject.AddComponent<RectTransform>().Stretch();
    Text& text = textObject.AddComponent<Text>();
    text.text = label;
    text.fontSize = 24.0f;
    // The label covers the whole button, so it must not take the clicks meant for it.
    text.raycastTarget = false;
    return button;
}

}  // namespace

GameObject& QuarnSdkDebugView::Build(QuarnSdk& facade) {
    GameObject& view = GameObject::Create("QuarnSdkDebugView");
    // A high order, so the view is drawn over canvases with a lower one.
    view.AddComponent<Canvas>().sortingOrder = 1000;
    view.AddComponent<RectTransform>();
    Image& background = view.AddComponent<Image>();
    background.color = Color(0.0f, 0.0f, 0.0f, 0.8f);

    // The listeners capture this reference instead of the facade itself, so a click after the
    // facade has been destroyed finds null and does nothing.
    const Ref<QuarnSdk> sdk(facade);
    using Operation = void (QuarnSdk::*)();
    const std::vector<std::pair<std::string, Operation>> operations = {
        {"Metadata", &QuarnSdk::DEBUG_METADATA_Log},
        {"Rate", &QuarnSdk::DEBUG_RATING_Rate},
        {"GDPR status", &QuarnSdk::DEBUG_GDPR_Status},
        {"ATT status", &QuarnSdk::DEBUG_ATT_Status},
        {"Show banner", &QuarnSdk::DEBUG_BANNER_ShowBanner},
        {"Hide banner", &QuarnSdk::DEBUG_BANNER_HideBanner},
        {"Has interstitial", &QuarnSdk::DEBUG_INTERSTITIAL_HasInterstitial},
        {"Show interstitial", &QuarnSdk::DEBUG_INTERSTITIAL_ShowInterstitial},
        {"Has rewarded", &QuarnSdk::DEBUG_REWARDED_HasRewarded},
        {"Show rewarded", &QuarnSdk::DEBUG_REWARDED_ShowRewarded},
    };
    int row = 0;
    for (const auto& [label, operation] : operations) {
        // The member pointer is copied into the listener because the table is local and gone by
        // the time a button is clicked.
        AddButton(view, label, row++).onClick.AddListener([sdk, operation = operation] {
            if (QuarnSdk* target = sdk.Get()) (target->*operation)();
        });
    }

    // Under the buttons, across the screen.
    GameObject& logObject = GameObject::Create("QuarnSdkLog", view.transform());
    // The anchors span the full width at the bottom edge, so the width of -16 means 16 less than
    // the view, 8 on each side. The height is a plain 440, starting 8 above the edge.
    RectTransform& logRect = logObject.AddComponent<RectTransform>();
    logRect.anchorMin = {0.0f, 0.0f};
    logRect.anchorMax = {1.0f, 0.0f};
    logRect.pivot = {0.5f, 0.0f};
    logRect.sizeDelta = {-16.0f, 440.0f};
    logRect.anchoredPosition = {0.0f, 8.0f};
    Text& logText = logObject.AddComponent<Text>();
    logText.fontSize = 13.0f;
    logText.raycastTarget = false;
    QuarnSdkLogController& controller = logObject.AddComponent<QuarnSdkLogController>();
    controller.text = logText;
    // After the ten operations row is 10, which puts this button's top at -16 - 720 = -736. The
    // listener holds a checked reference, as the operation buttons do.
    AddButton(view, "Clear log", row).onClick.AddListener([log = Ref<QuarnSdkLogController>(controller)] {
        if (log) log->ClearLogFromUI();
    });

    view.SetActive(false);
    return view;
}
