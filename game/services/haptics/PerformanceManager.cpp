/*
 * Reads the device facts once in Start and derives the frame rate and render pipeline from the
 * memory size. CheckProcessorType later works from the same recorded facts, so it is of use only
 * after Start.
 */
#include "game/services/haptics/PerformanceManager.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

Ref<PerformanceManager> PerformanceManager::Instance;

void PerformanceManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void PerformanceManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void PerformanceManager::Start() {
    facts = DeviceInfo::Current();
    Application::SetVSyncCount(0);
    Application::SetTargetFrameRate(60);

    const RenderPipelineSettings* chosen = &androidHighSettings;
    // Tested from the smallest tier up: 3072 gets low and 30 fps, 4096 gets medium, 6000 keeps
    // high. Medium and high stay at the 60 set above.
    if (facts.systemMemorySize <= lowTierMaxMemory) {
        Application::SetTargetFrameRate(30);
        chosen = &androidLowSettings;
    } else if (facts.systemMemorySize <= mediumTierMaxMemory) {
        chosen = &androidMediumSettings;
    }
    QualitySettings::SetRenderPipeline(*chosen);
    std::ostringstream line;
    line << QualitySettings::renderPipeline().renderScale;
    Log::Info(line.str());
}

void PerformanceManager::CheckProcessorType() const {
    std::string upper = facts.processorType;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.find("ARM") == std::string::npos) return;
    // Pointer size tells the width of the running process, so a 32-bit build on a 64-bit ARM chip
    // logs ARM32.
    Log::Info(sizeof(void*) == 8 ? "ARM64" : "ARM32");
}
