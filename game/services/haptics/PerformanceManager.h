#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/QualitySettings.h"
#include "platform/vendors/device/DeviceInfo.h"

// Picks the frame rate and the rendering quality tier from the device's memory when the game scene
// starts, and records the device facts it saw.
class PerformanceManager final : public Behaviour {
public:
    // Set in Awake; a second manager destroys its own object. Not kept across scene loads.
    static Ref<PerformanceManager> Instance;

    static constexpr int lowTierMaxMemory = 3072;     // MB; at or below: 30 fps and the low settings
    static constexpr int mediumTierMaxMemory = 4096;  // MB; at or below: the medium settings

    RenderPipelineSettings androidLowSettings{"Low", 0.7f, 1, 0.0f};
    RenderPipelineSettings androidMediumSettings{"Medium", 0.85f, 2, 30.0f};
    RenderPipelineSettings androidHighSettings{"High", 1.0f, 4, 50.0f};

    // The device facts as they were when the manager started.
    const DeviceFacts& RecordedFacts() const { return facts; }
    // Logs "ARM64" or "ARM32" when the processor type names ARM (any case).
    void CheckProcessorType() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    DeviceFacts facts;
};
