#pragma once

inline constexpr int loadingSceneBuildIndex = 1;

// Registers the loading scene: its progress bar, the two remote-configuration fetchers and the
// controller that loads the game scene once they and the bar are done.
void RegisterLoadingScene();
