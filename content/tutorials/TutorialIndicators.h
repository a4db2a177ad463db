#pragma once
#include "platform/engine/Template.h"

// What the tutorials point with: an arrow hanging over its point, tip down, that bobs; a smaller one
// over dirt left lying. Each copy shares one mesh.
class TutorialIndicators {
public:
    TutorialIndicators() = delete;

    static constexpr float arrowLength = 1.4f;  // metres, from the tip up
    static constexpr float bobHeight = 0.35f;   // metres the arrow rises and falls
    static constexpr float bobSeconds = 0.6f;   // one way

    // The steps' and the buildings' tutorial indicator: its tip at the template's origin.
    static Template Arrow();
    // The marker over a dirt item.
    static Template DirtMarker();
};
