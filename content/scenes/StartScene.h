#pragma once

inline constexpr int startSceneBuildIndex = 0;

// Registers the start-up scene and adds the SDK's build resources (SdkResources): the scene makes the
// vendor stand-ins current, builds the SDK hub (its initializer and providers) and starts the legacy
// SDK (its facade, base singleton and start-up object); the hub's start-up pipeline loads the loading
// scene when it has ended.
void RegisterStartScene();
