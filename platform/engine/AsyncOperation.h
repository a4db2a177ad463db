#pragma once

// A scene load in progress, returned by SceneManager::LoadSceneAsync and held by the caller.
class AsyncOperation {
public:
    // Cleared before the load reaches 0.9 to hold the activation until it is set again.
    bool allowSceneActivation = true;

    float progress() const { return currentProgress; }  // 0 .. 0.9 while loading, 1 once active
    bool isDone() const { return done; }                // the new scene is active

private:
    friend class World;
    float currentProgress = 0.0f;
    bool done = false;
};
