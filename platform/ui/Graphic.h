#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

// Something drawn on a canvas. A graphic that is active, enabled and a raycast target takes part in the
// event system's hit test with its RectTransform's rect.
class Graphic : public Behaviour {
public:
    Color color;                // default opaque white
    bool raycastTarget = true;  // false: pointers pass through it
};
