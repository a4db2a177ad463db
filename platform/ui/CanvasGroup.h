#pragma once
#include "platform/engine/Behaviour.h"

class GameObject;

// Fades and gates a whole subtree. Groups multiply down the hierarchy until one that ignores the groups
// above it. A disabled group counts as absent.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;    // false: buttons below cannot be clicked
    bool blocksRaycasts = true;  // false: the subtree is passed through by hit tests
    bool ignoreParentGroups = false;

    // What the groups on object and its ancestors add up to.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};
