#pragma once
#include "platform/math/Math.h"

class Image;

// Screen-point placement for the images of the input managers (joystick, debug indicators).
namespace InputImage {

// Moves the image so that its pivot lies on the screen point (pixels, z ignored), whatever its anchors
// and its parents' layout.
void PlaceAt(Image& image, Vector3 screenPoint);

}  // namespace InputImage
