#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"

// The root of a piece of interface. A screen-space canvas lays its RectTransform tree out in screen pixels
// (its own rect is the whole screen, whatever its anchors say); a world-space canvas lays it out in its
// own plane (its Transform's position, its rotation's x and y) from its RectTransform's size, and the
// event system hits it through the main camera. A canvas inside another is part of the outer one's tree;
// disabling it hides its subtree.
class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;  // among root canvases, higher lies on top; equal ones: the later enabled on top

    // No canvas on an ancestor.
    bool isRootCanvas() const;

    // The active, enabled root canvases, bottom first.
    static std::vector<Canvas*> ActiveRootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
