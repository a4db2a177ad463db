#pragma once

// Build index of the game scene; indices 0 and 1 (start-up and loading) come with the game's start.
inline constexpr int gameSceneBuildIndex = 2;

// Registers the game scene's builder with the running Engine.
void RegisterGameScene();
