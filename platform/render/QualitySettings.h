#pragma once
#include <string>

// The rendering pipeline's quality settings: build content, one object per tier.
struct RenderPipelineSettings {
    std::string name = "Default";
    float renderScale = 1.0f;      // share of the screen's resolution rendered
    int msaaSampleCount = 1;       // 1, 2, 4 or 8
    float shadowDistance = 50.0f;  // metres; 0 turns shadows off
};

// Which quality settings the renderer uses. Headless keeps them for whoever reads them.
class QualitySettings {
public:
    QualitySettings() = delete;

    static const RenderPipelineSettings& renderPipeline() { return current; }
    static void SetRenderPipeline(const RenderPipelineSettings& settings) { current = settings; }

private:
    static inline RenderPipelineSettings current;
};
