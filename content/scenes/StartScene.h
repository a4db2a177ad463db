#pragma once

inline constexpr int startSceneBuildIndex = 0;

// Registers the start-up scene and adds the SDK's build resources (SdkResources): the scene makes the
// vendor stand-ins current, starts the legacy SDK (its facade, base singleton and start-up object) and
// loads the loading scene at once.
void RegisterStartScene();
