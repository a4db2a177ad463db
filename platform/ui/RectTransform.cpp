/*
 * Works out where an element lies by walking up its parents on each call; nothing is cached, so a
 * changed anchor, scale or screen size shows in the next call. rect() gives the unscaled size,
 * ScreenMapping() the pivot's place and total scale, and screenRect() joins the two.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Screen pixels per unit of a root screen-space canvas: its enabled scaler's factor, else 1.
float CanvasScale(const RectTransform& root) {
    const auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1.0f;
}

Vector2 LocalScale2(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    return {scale.x, scale.y};
}

}  // namespace

// Looks one object up only: a parent object without a RectTransform ends the layout there, even if
// its own parent has one.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsScreenRoot() const {
    if (parentRect()) return false;
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay;
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (IsScreenRoot()) {
        // Divided by the canvas factor that ScreenMapping() multiplies back: 1080 pixels at factor
        // 2 are 540 units.
        size = ScreenSize() / CanvasScale(*this);
    } else {
        const RectTransform* parent = parentRect();
        const Vector2 parentSize = parent ? parent->rect().size() : Vector2(0.0f);
        // A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20 give 400 * 0.5 + 20 = 220.
        size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform::Mapping RectTransform::ScreenMapping() const {
    Mapping mapping;
    const Vector2 ownScale = LocalScale2(transform());
    if (IsScreenRoot()) {
        mapping.origin = pivot * ScreenSize();
        mapping.scale = ownScale * CanvasScale(*this);
        return mapping;
    }
    const RectTransform* parent = parentRect();
    if (!parent) {
        mapping.origin = anchoredPosition;
        mapping.scale = ownScale;
        return mapping;
    }
    const Mapping above = parent->ScreenMapping();
    const Rect space = parent->rect();
    // The reference point between the anchors, chosen by the pivot, in the parent's pivot-relative space.
    const Vector2 reference = space.min() + space.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    // The element's own scale stays out of the origin, so scaling leaves the pivot in place. With
    // space.min().x -200, anchors at 0, anchoredPosition 50 and a scale of 2 above, the pivot lies
    // 300 left of the parent's.
    mapping.origin = above.origin + above.scale * (reference + anchoredPosition);
    mapping.scale = above.scale * ownScale;
    return mapping;
}

Rect RectTransform::screenRect() const {
    const Mapping mapping = ScreenMapping();
    const Rect local = rect();
    Vector2 a = mapping.origin + mapping.scale * local.min();
    Vector2 b = mapping.origin + mapping.scale * local.max();
    // A negative scale mirrors the rect; keep it well formed.
    const Vector2 low = glm::min(a, b);
    const Vector2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
