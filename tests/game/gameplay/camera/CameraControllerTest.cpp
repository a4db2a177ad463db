/*
 * Drives a CameraController through its two modes: following a target at an offset, and flying to
 * a point where it then stays parked. The fixture builds one rig, a player and a marker, and each
 * test steps the engine and compares the rig's position and rotation with the values it works out.
 * MoveToPoint leaves follow mode and SetCanFollow brings it back, at once or after a delay, ending
 * a flight that is under way. The last tests cover the single shared Instance and what happens
 * when a rig is destroyed or added twice.
 */
#include "game/gameplay/camera/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/TestEngine.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negation turn the same way, so the sign of the dot product is dropped.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::abs(Math::Dot(actual, expected)), 1.0f, 1e-4f);
}

// Two separate counts let a test tell which of two flights called back.
struct CallbackCounter {
    int first = 0;
    int second = 0;
};

// A rig resting at 30 degrees down, following a player at (10, 0, 0) from (0, 5, -5) behind and above,
// with a marker to show at (0, 20, 40).
class CameraRig : public ::testing::Test {
protected:
    CameraRig() {
        player = &GameObject::Create("Player");
        player->transform().SetPosition({10.0f, 0.0f, 0.0f});
        marker = &GameObject::Create("Marker");
        marker->transform().SetPosition({0.0f, 20.0f, 40.0f});
        // Turned away from the resting rotation, so that a flight has to turn the rig as well as
        // move it.
        marker->transform().SetRotation(Math::Euler(45.0f, 90.0f, 0.0f));

        GameObject& object = GameObject::Create("CameraRig");
        object.SetActive(false);  // fields first, as the scene sets them
        object.transform().SetRotation(resting);
        // The camera is a child of the rig and is in place before the controller wakes, so that
        // MainCamera() can find it.
        GameObject::Create("Main Camera", object.transform()).AddComponent<Camera>();
        rig = &object.AddComponent<CameraController>();
        rig->followTarget = player->transform();
        rig->followSpeed = 5.0f;  // a tenth of the way per 0.02 s step
        rig->offset = {0.0f, 5.0f, -5.0f};
        object.SetActive(true);
    }

    // Reads the player's position at the time of the call, so it stays right after a test moves
    // the player. At the start it is (10, 5, -5).
    Vector3 FollowPoint() const { return player->transform().position() + rig->offset; }
    Transform& rigTransform() { return rig->transform(); }

    TestEngine engine;
    const Quaternion resting = Math::Euler(30.0f, 0.0f, 0.0f);
    GameObject* player = nullptr;
    GameObject* marker = nullptr;
    CameraController* rig = nullptr;
    CallbackCounter calls;
};

TEST_F(CameraRig, GlidesToTheTargetAtItsOffsetAndBackToItsRestingRotation) {
    EXPECT_EQ(CameraController::Instance, rig);
    ASSERT_NE(rig->MainCamera(), nullptr);
    EXPECT_EQ(rig->MainCamera()->gameObject().name, "Main Camera");

    // Turned aside so that the way back to the resting rotation is tested along with the position.
    rigTransform().SetRotation(Math::Euler(0.0f, 60.0f, 0.0f));
    engine.Step(60);  // 50 physics steps, each closing a tenth of the gap
    // What remains of the gap after 50 steps is 0.9 to the power of 50, about 0.005. The rig
    // starts at the origin, so it should stand at roughly 99.5 % of the follow point, near (9.95,
    // 4.97, -4.97).
    const float left = std::pow(0.9f, 50.0f);
    ExpectNear(rigTransform().position(), FollowPoint() * (1.0f - left));
    engine.StepSeconds(3.0);
    ExpectNear(rigTransform().position(), FollowPoint());
    ExpectSameRotation(rigTransform().rotation(), resting);
}

TEST_F(CameraRig, SnapsOntoTheTargetWhenTheRateCoversAWholeStep) {
    rig->followSpeed = 50.0f;  // 50 per second × 0.02 s: the whole gap in one step
    const Vector3 targets[] = {{10.0f, 0.0f, 0.0f}, {-4.0f, 1.0f, 7.0f}, {0.5f, -2.0f, 30.0f}};
    for (const Vector3& target : targets) {
        player->transform().SetPosition(target);
        // A frame is 1/60 s, shorter than the 0.02 s physics step, so a single frame might contain
        // no step at all.
        engine.Step(2);  // at least one physics step
        ExpectNear(rigTransform().position(), target + rig->offset, 1e-5f);
    }
}

TEST_F(CameraRig, FollowsAFallingTargetBody) {
    rig->followSpeed = 50.0f;
    Rigidbody& body = player->AddComponent<Rigidbody>();
    engine.StepSeconds(0.5);
    // The fall must be well under way, or the lag check at the end would pass with a target that
    // hardly moved.
    ASSERT_LT(body.position().y, -1.0f);
    // Following runs before each physics step, so the rig trails the body by that one step's fall.
    const Vector3 rigAt = rigTransform().position() - rig->offset;
    EXPECT_NEAR(rigAt.x, body.position().x, 1e-4f);
    EXPECT_NEAR(rigAt.z, body.position().z, 1e-4f);
    // Allows one physics step of lag: at a fall speed of 5 the rig may be 5 * 0.02 = 0.1 off, plus
    // rounding.
    EXPECT_NEAR(rigAt.y, body.position().y, std::abs(body.velocity().y) * 0.02f + 1e-3f);
}

TEST_F(CameraRig, WithoutATargetStaysWhereItIs) {
    rig->followTarget = nullptr;
    rigTransform().SetPosition({1.0f, 2.0f, 3.0f});
    engine.Step(30);
    // The offset must not be applied either, so the rig has to stay exactly where it was put.
    ExpectNear(rigTransform().position(), {1.0f, 2.0f, 3.0f});
}

TEST_F(CameraRig, FliesToAPointOfInterestEasingInAndOutThenStaysParked) {
    // The flight must begin from rest, because the halfway check needs a known start.
    engine.StepSeconds(3.0);  // resting on the player
    const Vector3 start = rigTransform().position();
    rig->MoveToPoint(marker->transform(), 1.0f, [this] { ++calls.first; });
    EXPECT_FALSE(rig->CanFollow());
    EXPECT_TRUE(rig->IsMovingToPoint());

    engine.Step(30);  // half the time is half the way with an in-out ease
    // From (10, 5, -5) to (0, 20, 40) the middle is (5, 12.5, 17.5). The ease is symmetric, so
    // half the time gives exactly this point.
    ExpectNear(rigTransform().position(), (start + marker->transform().position()) * 0.5f);
    EXPECT_EQ(calls.first, 0);

    engine.Step(30);
    // The flight ends on the marker itself. The offset belongs to following only.
    ExpectNear(rigTransform().position(), marker->transform().position());
    ExpectSameRotation(rigTransform().rotation(), marker->transform().rotation());
    EXPECT_EQ(calls.first, 1);
    EXPECT_FALSE(rig->IsMovingToPoint());

    // Parked: nothing pulls it back until following is switched on again.
    player->transform().SetPosition({-10.0f, 0.0f, 0.0f});
    engine.StepSeconds(1.0);
    ExpectNear(rigTransform().position(), marker->transform().position());
    EXPECT_EQ(calls.first, 1);

    rig->SetCanFollow(true, 0.0f);
    EXPECT_TRUE(rig->CanFollow());
    engine.StepSeconds(4.0);
    ExpectNear(rigTransform().position(), FollowPoint());
    // The parked rig had taken over the marker's rotation, so following has to turn it back as
    // well.
    ExpectSameRotation(rigTransform().rotation(), resting);
}

TEST_F(CameraRig, FollowingSwitchedOnDuringAFlyToStopsItWhereItIsWithoutTheCallback) {
    engine.StepSeconds(3.0);
    rig->MoveToPoint(marker->transform(), 1.0f, [this] { ++calls.first; });
    engine.Step(30);
    rig->SetCanFollow(true, 0.0f);
    EXPECT_FALSE(rig->IsMovingToPoint());
    const Vector3 stoppedAt = rigTransform().position();
    // Halfway between the heights 5 and 20 is about 12.5, so anything above 10 shows that the
    // flight was stopped midway and did not jump back to its start.
    EXPECT_GT(stoppedAt.y, 10.0f);  // well on its way up to the marker

    engine.StepSeconds(4.0);
    // The time that has passed would have finished the flight, so a callback that was only
    // postponed would show up here.
    EXPECT_EQ(calls.first, 0);
    ExpectNear(rigTransform().position(), FollowPoint());
    ExpectSameRotation(rigTransform().rotation(), resting);
}

TEST_F(CameraRig, ASecondFlyToReplacesTheFirstAndOnlyItsCallbackRuns) {
    GameObject& other = GameObject::Create("OtherMarker");
    other.transform().SetPosition({-30.0f, 8.0f, 0.0f});
    rig->MoveToPoint(marker->transform(), 1.0f, [this] { ++calls.first; });
    // A third of a second into the first flight, so it is replaced while moving.
    engine.Step(20);
    rig->MoveToPoint(other.transform(), 1.0f, [this] { ++calls.second; });
    // Covers the planned end of both flights, so the first callback would have run if it had
    // survived.
    engine.StepSeconds(2.0);
    EXPECT_EQ(calls.first, 0);
    EXPECT_EQ(calls.second, 1);
    ExpectNear(rigTransform().position(), other.transform().position());
    // The second marker was never turned, and none of the first marker's rotation may remain.
    ExpectSameRotation(rigTransform().rotation(), Math::identity);
}

TEST_F(CameraRig, ADelayedSwitchOnWaitsInRealTimeEvenWhenTheGameIsPaused) {
    rig->MoveToPoint(marker->transform(), 1.0f);
    engine.Step();
    rig->SetCanFollow(true, 2.0f);
    EXPECT_FALSE(rig->IsMovingToPoint());  // switching on stops the fly-to at once
    EXPECT_FALSE(rig->CanFollow());

    // Stops game time but not real time. The checks at 1.9 and 2.1 seconds lie on either side of
    // the 2 second delay.
    Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.9);
    EXPECT_FALSE(rig->CanFollow());
    engine.StepSeconds(0.2);
    EXPECT_TRUE(rig->CanFollow());
}

TEST_F(CameraRig, ADelayedSwitchOffParksTheRigLater) {
    rig->SetCanFollow(false, 0.5f);
    // Until the delay is over the old setting stays in force.
    EXPECT_TRUE(rig->CanFollow());
    engine.StepSeconds(0.6);
    EXPECT_FALSE(rig->CanFollow());
}

TEST_F(CameraRig, ADelayedSwitchOutlivingItsRigDoesNothing) {
    rig->SetCanFollow(false, 0.5f);
    // The switch is still pending when the rig goes. When its time comes it must not touch the
    // destroyed rig, and Instance must be empty.
    Destroy(rig->gameObject());
    engine.StepSeconds(0.6);
    EXPECT_EQ(CameraController::Instance, nullptr);
}

TEST_F(CameraRig, ASecondRigRemovesItself) {
    // Held through a Ref because the object disappears during the test: the Ref then tests false,
    // where a plain reference would dangle.
    const Ref<GameObject> second = GameObject::Create("SecondRig");
    second->AddComponent<CameraController>();
    // The newcomer is marked while its component is being added, but it is gone only after the
    // next step. The first rig must keep Instance throughout.
    EXPECT_TRUE(second->isMarkedForDestruction());
    engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(CameraController::Instance, rig);
}

}  // namespace
