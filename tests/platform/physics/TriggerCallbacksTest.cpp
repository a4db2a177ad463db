/*
 * Checks which enter, stay and exit callbacks are raised when colliders meet, part, are switched
 * off or are destroyed. Recorder components turn the callbacks into text lines, and the tests move
 * objects, step the engine and then count or compare those lines. The TriggerScene fixture
 * supplies a zone and a ball that start apart; the plain tests build their own scenes for child
 * colliders, solid contacts and creation order. Callbacks come from fixed steps, so enough frames
 * must run between a change and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestEngine.h"

namespace {

// Lets the fixture see whether a frame ran a fixed step, which the frame itself does not tell.
class FixedStepCounter : public Behaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// A static box trigger of 2 x 2 x 2 at the origin, and a kinematic ball body that the tests move.
class TriggerScene : public ::testing::Test {
public:
    // The zone spans -1 to 1 on each axis and the ball starts at x = -3 with radius 0.25, so they
    // do not touch and both logs begin without lines. The zone is created before the ball.
    TriggerScene() {
        GameObject& zone = GameObject::Create("Zone");
        zoneCollider = &zone.AddComponent<BoxCollider>();
        zoneCollider->SetSize(Vector3(2.0f));
        zoneCollider->SetIsTrigger(true);
        zoneLog = &zone.AddComponent<ContactRecorder>();

        GameObject& ball = GameObject::Create("Ball");
        ball.transform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
        ballCollider = &ball.AddComponent<SphereCollider>();
        ballCollider->SetRadius(0.25f);
        ballBody = &ball.AddComponent<Rigidbody>();
        ballBody->SetIsKinematic(true);
        ballLog = &ball.AddComponent<ContactRecorder>();
    }

    // A frame holds one fixed step or none: step frames until one has run.
    void FixedStep() {
        // Stops right after the frame that raised the count, so exactly one fixed step's callbacks
        // are in the logs, provided a frame holds at most one.
        const int before = counter->steps;
        while (counter->steps == before) engine.Step();
    }

    TestEngine engine;
    BoxCollider* zoneCollider = nullptr;
    ContactRecorder* zoneLog = nullptr;
    SphereCollider* ballCollider = nullptr;
    Rigidbody* ballBody = nullptr;
    ContactRecorder* ballLog = nullptr;
    // The initializer uses the engine, so the engine has to stay declared above this member. It
    // runs before the constructor body, hence before the zone and the ball exist.
    FixedStepCounter* counter = &engine.Spawn<FixedStepCounter>("Counter");
};

// Drives a kinematic body with MovePosition every fixed step, like the player's movement.
class Mover : public Behaviour {
public:
    Vector3 stepPerFixedUpdate{0.0f};
    Vector3 lastVelocity{0.0f};

protected:
    void FixedUpdate() override {
        // The velocity is read before the new target is set, so lastVelocity holds what the
        // preceding physics step left, not the effect of this move.
        Rigidbody* body = GetComponent<Rigidbody>();
        lastVelocity = body->velocity();
        body->MovePosition(body->position() + stepPerFixedUpdate);
    }
};

}  // namespace

TEST_F(TriggerScene, KinematicBodyMovedByMovePositionEntersAndLeavesReportingItsSpeed) {
    Mover& mover = ballBody->gameObject().AddComponent<Mover>();
    mover.stepPerFixedUpdate = Vector3(0.1f, 0.0f, 0.0f);  // 5 units a second at 50 steps a second
    engine.StepSeconds(2.0);                               // from x = -3 through the zone to x = +7

    EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 1);
    // The ball overlaps the zone from about x = -1.25 to 1.25, which is roughly 25 steps of 0.1.
    // The low bound keeps the check independent of the exact edge steps.
    EXPECT_GT(zoneLog->Count("TriggerStay Ball"), 5);
    EXPECT_EQ(ballLog->Count("TriggerEnter Zone"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit Zone"), 1);
    // With one enter at the front and one exit at the back, every stay line has to lie between
    // them.
    EXPECT_EQ(zoneLog->lines.front(), "TriggerEnter Ball");
    EXPECT_EQ(zoneLog->lines.back(), "TriggerExit Ball");
    EXPECT_NEAR(mover.lastVelocity.x, 5.0f, 1e-3f);
    EXPECT_NEAR(ballBody->velocity().x, 5.0f, 1e-3f);
    EXPECT_GT(ballBody->position().x, 4.0f);
}

TEST_F(TriggerScene, EnterComesInTheStepTheMoveReachesTheZone) {
    ballBody->MovePosition(Vector3(0.0f));
    // MovePosition sets a target for the next step, so nothing is reported yet.
    EXPECT_EQ(zoneLog->lines.size(), 0u);
    FixedStep();
    // Comparing the whole log also shows that the entering step adds no stay line. A second fixed
    // step could add one, which is why FixedStep() is used here.
    EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Ball"});
    EXPECT_EQ(ballBody->position(), Vector3(0.0f));
}

TEST_F(TriggerScene, TurningAColliderOffInsideRaisesNoExitAndOnAgainRaisesEnter) {
    struct Case {
        const char* name;
        // Plain function pointers accept only lambdas without captures, so the fixture is passed
        // in as an argument.
        void (*off)(TriggerScene&);
        void (*on)(TriggerScene&);
    };
    const Case cases[] = {
        {"disable the ball's collider", [](TriggerScene& s) { s.ballCollider->SetEnabled(false); },
         [](TriggerScene& s) { s.ballCollider->SetEnabled(true); }},
        {"deactivate the ball", [](TriggerScene& s) { s.ballBody->gameObject().SetActive(false); },
         [](TriggerScene& s) { s.ballBody->gameObject().SetActive(true); }},
        {"disable the zone's collider", [](TriggerScene& s) { s.zoneCollider->SetEnabled(false); },
         [](TriggerScene& s) { s.zoneCollider->SetEnabled(true); }},
        {"switch the zone to solid and back", [](TriggerScene& s) { s.zoneCollider->SetIsTrigger(false); },
         [](TriggerScene& s) { s.zoneCollider->SetIsTrigger(true); }},
    };
    // The cases share one scene. Each ends with the ball outside and both logs cleared, so the
    // counts 1, 0 and 2 start from zero again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ballBody->SetPosition(Vector3(0.0f));
        engine.Step(3);
        // Stops here if the ball was not reported inside, since a missing exit would then prove
        // nothing.
        ASSERT_EQ(zoneLog->Count("TriggerEnter Ball"), 1);
        c.off(*this);
        engine.Step(3);
        EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 0);
        EXPECT_EQ(ballLog->Count("TriggerExit Zone"), 0);
        c.on(*this);
        engine.Step(3);
        // The count covers the whole case: one enter from the teleport and one from switching on
        // again. The interruption counts as a fresh overlap although the ball has not moved.
        EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), 2);
        EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 0);

        // Leave for the next case.
        ballBody->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
        engine.Step(3);
        // A real departure still raises its exit, so the off and on switch has not lost track of
        // the pair.
        EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 1);
        zoneLog->lines.clear();
        ballLog->lines.clear();
    }
}

TEST_F(TriggerScene, ObjectsWithoutBodiesMovedByTheirTransformReport) {
    // Destroys the body component alone; the ball object, its collider and its recorder stay in
    // use below.
    Destroy(ballBody);  // the ball becomes a plain collider moved by its transform
    engine.Step(3);
    // The pointer is cleared once the component has gone, so nothing can reach the destroyed body
    // through the fixture.
    ballBody = nullptr;
    ballCollider->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    engine.Step(3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), 1);
    ballCollider->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    engine.Step(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 1);
}

TEST_F(TriggerScene, DestroyedObjectGetsNoFurtherCallbacksAndNoExit) {
    ballBody->SetPosition(Vector3(0.0f));
    engine.Step(3);
    // This takes the ball's own recorder with it, so from here on just the zone's log may be read.
    Destroy(ballBody->gameObject());
    engine.Step(3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit Ball"), 0);
}

TEST(TriggerCallbacks, ChildCollidersReportToTheirObjectAndToTheBodyHolderEachPairOnItsOwn) {
    TestEngine engine;
    GameObject& zone = GameObject::Create("Zone");
    auto& zoneBox = zone.AddComponent<BoxCollider>();
    zoneBox.SetSize(Vector3(4.0f));
    zoneBox.SetIsTrigger(true);

    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    auto& body = holder.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    auto& holderLog = holder.AddComponent<ContactRecorder>();
    GameObject& left = GameObject::Create("Left", holder.transform());
    left.transform().SetLocalPosition(Vector3(-1.0f, 0.0f, 0.0f));
    left.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& leftLog = left.AddComponent<ContactRecorder>();
    GameObject& right = GameObject::Create("Right", holder.transform());
    right.transform().SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
    right.AddComponent<SphereCollider>().SetRadius(0.3f);

    // The body was added before its children existed, so the collider must find it on the parent
    // when it is added.
    EXPECT_EQ(left.GetComponent<SphereCollider>()->attachedRigidbody(), &body);
    // At the origin the spheres sit at x = -1 and 1 with radius 0.3, both inside the zone's -2 to
    // 2.
    body.MovePosition(Vector3(0.0f));
    engine.Step(3);
    EXPECT_EQ(leftLog.lines.front(), "TriggerEnter Zone");
    EXPECT_EQ(leftLog.Count("TriggerEnter Zone"), 1);
    // Right has no recorder of its own, so its callback shows up just here. Left hears its own
    // pair alone, which gives it a count of 1.
    EXPECT_EQ(holderLog.Count("TriggerEnter Zone"), 2);  // once for each of its colliders
}

TEST(CollisionCallbacks, FallingBoxEntersTheGroundWithAnUpwardNormalAndLeavesWhenLifted) {
    TestEngine engine;
    PhysicsScene::SpawnGround(10, 10.0f);
    Rigidbody& box = PhysicsScene::SpawnBox(Vector3(0.0f, 1.0f, 0.0f), 0.5f);
    auto& log = box.gameObject().AddComponent<ContactRecorder>();
    engine.StepSeconds(1.0);

    // The box's lower face starts at 0.75 and lands after about 0.4 s. A count of one also rules
    // out a bounce that breaks contact and enters again.
    EXPECT_EQ(log.Count("CollisionEnter Ground"), 1);
    EXPECT_NEAR(log.lastNormal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_EQ(log.CountStarting("Trigger"), 0);
    box.SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    engine.Step(2);
    EXPECT_EQ(log.Count("CollisionExit Ground"), 1);
}

namespace {

// Every receiver writes into one log, so the order across objects shows.
class SharedLogRecorder : public Behaviour {
public:
    // Stays null until a test sets it, and callbacks that arrive before then are dropped.
    std::vector<std::string>* log = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override { Write("enters", other); }
    void OnTriggerExit(Collider& other) override { Write("leaves", other); }

private:
    void Write(const char* what, Collider& other) {
        // The receiver comes first and the other collider second, as in "ZoneA hears Ball enters".
        if (log) log->push_back(gameObject().name + " hears " + other.name() + " " + what);
    }
};

}  // namespace

TEST(TriggerCallbacks, PairsReportInCreationOrderTheOlderCollidersSideFirst) {
    TestEngine engine;
    std::vector<std::string> log;
    const auto zone = [&](const char* name, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(Vector3(2.0f));
        box.SetIsTrigger(true);
        object.AddComponent<SharedLogRecorder>().log = &log;
    };
    // This zone spans x = -0.5 to 1.5 and ZoneB -1.5 to 0.5, so a ball of radius 0.25 at the
    // origin lies inside both.
    zone("ZoneA", Vector3(0.5f, 0.0f, 0.0f));
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);
    ball.AddComponent<SharedLogRecorder>().log = &log;
    zone("ZoneB", Vector3(-0.5f, 0.0f, 0.0f));  // younger than the ball
    engine.Step(3);
    ASSERT_TRUE(log.empty());

    ball.transform().SetPosition(Vector3(0.0f));  // inside both at once
    // Several fixed steps pass while the ball is inside, but the recorder does not override the
    // stay callback, so they add no lines.
    engine.StepSeconds(0.1);
    ball.transform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));  // out of both at once
    engine.StepSeconds(0.1);
    // Creation order is ZoneA, Ball, ZoneB. ZoneA is older than the ball and hears first in its
    // pair, while the ball is older than ZoneB and hears first in that one. Leaving follows the
    // same order as entering.
    const std::vector<std::string> expected = {
        "ZoneA hears Ball enters", "Ball hears ZoneA enters", "Ball hears ZoneB enters",
        "ZoneB hears Ball enters", "ZoneA hears Ball leaves", "Ball hears ZoneA leaves",
        "Ball hears ZoneB leaves", "ZoneB hears Ball leaves",
    };
    EXPECT_EQ(log, expected);
}
