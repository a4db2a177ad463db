#pragma once

inline constexpr int startSceneBuildIndex = 0;

// Registers the start-up scene: it makes the vendor stand-ins current and loads the loading scene at
// once (the SDK's own start-up will sit here).
void RegisterStartScene();
