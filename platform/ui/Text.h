#pragma once
#include <string>

#include "platform/ui/Graphic.h"

// A line of text on a canvas.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;  // pixels
    std::string fontMaterial;  // the name of the font's material (its weight and outline), empty for none
};
