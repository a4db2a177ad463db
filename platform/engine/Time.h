#pragma once
#include <cstdint>

// Frame time, advanced by the engine at the start of each frame. Game code reads time only from here.
// All values restart at zero with each new Engine.
class Time {
public:
    Time() = delete;

    static constexpr float maximumDeltaTime = 0.333f;  // most scaled time one frame may simulate

    // Scaled seconds of this frame (capped at maximumDeltaTime); inside FixedUpdate, fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return fixedStep; }
    static void SetFixedDeltaTime(float seconds);  // must be positive; anything else is logged and ignored
    static float timeScale() { return scale; }
    // 0 stops scaled time, fixed steps and scaled waits; negative values are logged and taken as 0.
    static void SetTimeScale(float scale);

    static float time();                  // scaled seconds since the engine started, at this frame's start
    static float unscaledTime();          // unscaled seconds since the engine started, at this frame's start
    static float realtimeSinceStartup();  // the host's clock: the sum of the steps it gave (headless)
    static float timeSinceLevelLoad();    // scaled seconds since the last scene activation
    static int frameCount() { return frames; }  // frames begun; 0 before the first Step

private:
    friend class World;
    static void Reset();

    static inline float fixedStep = 0.02f;
    static inline float scale = 1.0f;
    static inline int frames = 0;
    static inline double frameDelta = 0.0;
    static inline double unscaledFrameDelta = 0.0;
    static inline double scaledTime = 0.0;
    static inline double unscaledTotal = 0.0;
    static inline double levelLoadTime = 0.0;
    static inline bool inFixedStep = false;
};
