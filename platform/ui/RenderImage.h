#pragma once
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"

// What a camera sees, shown in this graphic's rect on a screen-space canvas: a panel's view of a small
// stage of its own (a preview). Headless nothing is drawn; a window draws the camera's view of the solids
// within its far plane over its background colour, on top of the interface, while the camera is active
// and enabled (otherwise the rect shows nothing).
class RenderImage final : public Graphic {
public:
    Ref<Camera> sourceCamera;
};
