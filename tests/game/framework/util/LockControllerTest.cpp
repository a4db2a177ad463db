#include "game/framework/util/LockController.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/widgets/TweenController.h"
#include "support/TestEngine.h"

namespace {

class RecordingTweenController : public TweenController {
public:
    // Keeps the reset flag of each call, so the list shows both how often the animation was
    // stopped and how.
    void StopTween(bool reset) override { stops.push_back(reset); }
    std::vector<bool> stops;
};

class Padlock : public ::testing::Test {
protected:
    Padlock() {
        GameObject& padlock = GameObject::Create("Padlock");
        // The object stays inactive until lockBar is set, so the controller does not become active
        // without its shackle.
        padlock.SetActive(false);
        GameObject& bar = GameObject::Create("Shackle", padlock.transform());
        bar.transform().SetLocalPosition({0.1f, 0.2f, 0.3f});
        idle = &padlock.AddComponent<RecordingTweenController>();
        lock = &padlock.AddComponent<LockController>();
        lock->lockBar = &bar.transform();
        padlock.SetActive(true);
    }

    Transform& Shackle() { return *lock->lockBar; }

    TestEngine engine;
    RecordingTweenController* idle = nullptr;
    LockController* lock = nullptr;
};

TEST_F(Padlock, OpensTheShackleThenShrinksAway) {
    int completed = 0;
    lock->OpenLock([&] { ++completed; });
    EXPECT_EQ(idle->stops, std::vector<bool>{true});  // the idle animation stopped and reset first

    engine.StepSeconds(1.5);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(lock->transform().localScale().x, 0.0f);
    // Together 2.1 s have passed: the opening is still running at 1.5 s and has to be finished by
    // now.
    engine.StepSeconds(0.6);
    EXPECT_EQ(completed, 1);
    const Vector3 position = Shackle().localPosition();
    // The shackle started at a height of 0.2.
    EXPECT_NEAR(position.y, 0.6f, 1e-4f);
    EXPECT_NEAR(position.x, 0.1f, 1e-4f);  // only the height moves
    const Vector3 angles = Shackle().localEulerAngles();
    EXPECT_NEAR(angles.y, 60.0f, 1e-2f);
    EXPECT_NEAR(lock->transform().localScale().x, 0.0f, 1e-5f);
}

TEST_F(Padlock, OpeningAgainReplacesTheRunningOpening) {
    int first = 0, second = 0;
    lock->OpenLock([&] { ++first; });
    engine.StepSeconds(0.5);
    lock->OpenLock([&] { ++second; });
    // This brings the total to 3.0 s, long enough for the first opening to have finished as well.
    // Its callback must still not run, because the second call replaced it.
    engine.StepSeconds(2.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(idle->stops.size(), 2u);
}

}  // namespace
