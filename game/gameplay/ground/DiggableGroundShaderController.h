#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class MeshRenderer;

// Picks the ground's wireframe overlay by screen height: a small screen would turn the lines into a
// grey wash, so below the threshold the overlay (the renderer's second material, when it has one) is
// switched off. Decided once, when the component wakes.
class DiggableGroundShaderController final : public Behaviour {
public:
    static constexpr const char* wireframePowerProperty = "_WireframePower";
    static constexpr float wireframeOffPower = 0.0f;
    static constexpr float wireframeOnPower = 21.0f;

    float screenHeightThreshold = 1792.0f;  // pixels

protected:
    void Awake() override;

private:
    Ref<MeshRenderer> _groundRenderer;
};
