#pragma once

inline constexpr int startSceneBuildIndex = 0;

// Registers the start-up scene: it makes the vendor stand-ins current and builds the SDK hub, whose
// start-up pipeline loads the loading scene when it has ended.
void RegisterStartScene();
