#include "game/ui/widgets/UiPlacement.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

Vector2 UiPlacement::ScreenPosition(const RectTransform& rect) {
    const Rect onScreen = rect.screenRect();
    return onScreen.min() + rect.pivot * onScreen.size();
}

// The parent's scale is read off the layout itself: a one-unit step of anchoredPosition, measured on the
// screen. That holds for any anchors and any scale above the element.
Vector2 UiPlacement::AnchoredPositionAt(RectTransform& rect, Vector2 screenPoint) {
    const Vector2 anchored = rect.anchoredPosition;
    const Vector2 here = ScreenPosition(rect);
    rect.anchoredPosition = anchored + Vector2(1.0f, 1.0f);
    const Vector2 step = ScreenPosition(rect) - here;
    rect.anchoredPosition = anchored;
    const Vector2 offset = screenPoint - here;
    return {std::abs(step.x) > 1e-6f ? anchored.x + offset.x / step.x : anchored.x,
            std::abs(step.y) > 1e-6f ? anchored.y + offset.y / step.y : anchored.y};
}

void UiPlacement::PlaceAt(RectTransform& rect, Vector2 screenPoint) {
    rect.anchoredPosition = AnchoredPositionAt(rect, screenPoint);
}

void UiPlacement::SetParentKeepingScreenPosition(RectTransform& rect, Transform& parent) {
    const Vector2 here = ScreenPosition(rect);
    rect.transform().SetParent(parent, false);
    PlaceAt(rect, here);
}
