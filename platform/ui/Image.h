#pragma once
#include <string>

#include "platform/ui/Graphic.h"

// A sprite on a canvas. Headless nothing is drawn; the values are kept for the game and the window host.
class Image final : public Graphic {
public:
    std::string sprite;       // sprite name; empty draws a plain rectangle of the colour
    float fillAmount = 1.0f;  // share of a filled image shown, 0..1; the host clamps what it draws
};
