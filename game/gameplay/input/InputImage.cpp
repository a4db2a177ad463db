/*
 * Finds where the image's pivot lies on the screen now and shifts the anchored position by the
 * remaining gap. An image without a RectTransform is left alone.
 */
#include "game/gameplay/input/InputImage.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace InputImage {

void PlaceAt(Image& image, Vector3 screenPoint) {
    RectTransform* rect = image.GetComponent<RectTransform>();
    if (!rect) return;
    const Rect onScreen = rect->screenRect();
    const Vector2 pivotOnScreen = onScreen.min() + rect->pivot * onScreen.size();
    // The anchored position is measured in the parent's units, which its own scale stretches on screen.
    Vector2 parentScale{1.0f, 1.0f};
    if (const RectTransform* parent = rect->parentRect()) {
        const Vector2 local = parent->rect().size();
        const Vector2 screen = parent->screenRect().size();
        if (local.x > 0.0f && screen.x > 0.0f) parentScale.x = screen.x / local.x;
        if (local.y > 0.0f && screen.y > 0.0f) parentScale.y = screen.y / local.y;
    }
    // If a parent 1000 units wide covers 2000 pixels, the scale is 2 and a gap of 50 pixels
    // becomes a shift of 25 units.
    rect->anchoredPosition += (Vector2(screenPoint.x, screenPoint.y) - pivotOnScreen) / parentScale;
}

}  // namespace InputImage
