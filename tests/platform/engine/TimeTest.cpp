#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace {

class Clock : public Behaviour {
public:
    int fixedSteps = 0;
    float fixedDelta = 0.0f;
    float lastDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::deltaTime();
    }
    void Update() override { lastDelta = Time::deltaTime(); }
};

Routine Flag(WaitForSeconds wait, bool* done) {
    co_await wait;
    *done = true;
}

Routine FlagRealtime(WaitForSecondsRealtime wait, bool* done) {
    co_await wait;
    *done = true;
}

}  // namespace

TEST(Time, StartsAtZeroAndAdvancesWithEachFrame) {
    TestEngine engine;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    engine.Step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST(Time, FixedStepsFollowScaledTimeWithoutDrift) {
    TestEngine engine;
    Clock& clock = engine.Spawn<Clock>();
    engine.Step();  // Start
    clock.fixedSteps = 0;
    engine.Step(600);  // 10 s of 1/60 frames
    EXPECT_EQ(clock.fixedSteps, 500);
    EXPECT_FLOAT_EQ(clock.fixedDelta, 0.02f);

    Time::SetTimeScale(2.0f);
    clock.fixedSteps = 0;
    engine.Step(60);
    EXPECT_EQ(clock.fixedSteps, 100);
    EXPECT_NEAR(clock.lastDelta, 2.0f / 60.0f, 1e-6f);
}

TEST(Time, OneLongFrameSimulatesAtMostAThirdOfASecond) {
    TestEngine engine;
    Clock& clock = engine.Spawn<Clock>();
    engine.engine().Step(0.02);  // one whole fixed step: nothing left over
    clock.fixedSteps = 0;
    const float before = Time::time();
    engine.engine().Step(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
    EXPECT_NEAR(Time::time() - before, 0.333f, 1e-5f);
    EXPECT_EQ(clock.fixedSteps, 16);  // 0.333 s of 0.02 s steps

    // The cap is on scaled time: a fast time scale cannot get past it either.
    Time::SetTimeScale(10.0f);
    engine.engine().Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
}

TEST(Time, ZeroTimeScaleStopsFixedStepsAndScaledWaitsButNotRealtimeWaits) {
    TestEngine engine;
    Clock& clock = engine.Spawn<Clock>();
    engine.Step();
    Time::SetTimeScale(0.0f);
    bool scaledDone = false, realtimeDone = false;
    clock.StartRoutine(Flag(WaitForSeconds(0.5f), &scaledDone));
    clock.StartRoutine(FlagRealtime(WaitForSecondsRealtime(0.5f), &realtimeDone));
    clock.fixedSteps = 0;
    const float frozen = Time::time();

    engine.StepSeconds(2.0);
    EXPECT_EQ(clock.fixedSteps, 0);
    EXPECT_EQ(Time::time(), frozen);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realtimeDone);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f + 1.0f / 60.0f, 1e-4f);

    Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.5);
    EXPECT_TRUE(scaledDone);
    EXPECT_GT(clock.fixedSteps, 0);
}

TEST(Time, BadSettingsAreLoggedAndSafe) {
    TestEngine engine;
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Error), 2);
    engine.engine().Step(-1.0);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f);
}

TEST(Time, TimeSinceLevelLoadRestartsWithEachScene) {
    TestEngine engine;
    SceneManager::RegisterScene(0, "First", [] {});
    engine.Step(30);
    SceneManager::LoadScene(0);
    engine.Step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
    engine.Step(60);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::time(), 91.0f / 60.0f, 1e-5f);
}

TEST(Time, ANewEngineStartsTheClockAgain) {
    {
        TestEngine first;
        Time::SetTimeScale(0.5f);
        first.Step(10);
    }
    TestEngine second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
