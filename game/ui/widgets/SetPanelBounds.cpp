/*
 * Turns the safe area in pixels into anchors for its own rectangle.
 */
#include "game/ui/widgets/SetPanelBounds.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

Rect SetPanelBounds::GetSafeArea() const {
    return Screen::safeArea();
}

void SetPanelBounds::Start() {
    panel = GetComponent<RectTransform>();
    ApplySafeArea(GetSafeArea());
}

void SetPanelBounds::ApplySafeArea(Rect area) {
    RectTransform* rect = panel.Get();
    // Covers calls made before Start has stored the rectangle.
    if (!rect) rect = GetComponent<RectTransform>();
    if (!rect) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    rect->anchorMin = {area.x / width, area.y / height};
    rect->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}
