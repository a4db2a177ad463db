#pragma once
#include "platform/engine/Behaviour.h"

// Keeps a treasure's panel readable over it: every frame it faces the main camera and floats
// heightAboveParent above its parent's position (world up), however the treasure lies or rolls.
class TreasureCanvas final : public Behaviour {
public:
    static constexpr float heightAboveParent = 2.0f;

protected:
    void LateUpdate() override;
};
