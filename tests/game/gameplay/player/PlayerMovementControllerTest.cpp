#include "game/gameplay/player/PlayerMovementController.h"

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/camera/CameraController.h"
#include "game/ui/tutorials/Tutorial.h"
#include "platform/input/ScriptedInput.h"
#include "support/PlayerScene.h"

using namespace PlayerScene;

namespace {

// 100 px right of the joystick's centre, whose rim is 100 px at 1080 px of height (177.8 px on the
// 1920-high test screen).
constexpr float dragLength = 100.0f / (100.0f * 1920.0f / 1080.0f);

struct WalkScene {
    TestEngine engine;
    GameDataManager& tuning = SpawnTuning();
    TownController& town = SpawnTown(Vector3(0.0f));
    GameObject& floor = SpawnFloor(Vector3(0.0f), Vector3(40.0f, 1.0f, 40.0f));
    GameObject& player = SpawnPlayer();
    Rigidbody& body = *player.GetComponent<Rigidbody>();

    WalkScene() { engine.StepSeconds(0.2); }  // the start of play has placed the player
};

// Moves the finger 100 px right of where it went down; it stays down until a Release.
void HoldRight(ScriptedInput& input, int frames) {
    input.Press({540, 900}).MoveTo({640, 900}, 5).Wait(frames);
}

}  // namespace

TEST(PlayerMovement, ADragWalksOnTheGroundAndReleasingStandsStill) {
    WalkScene scene;
    PlayerMovementController& movement = Movement(scene.player);
    EXPECT_FLOAT_EQ(movement.moveSpeed, 3.0f);  // the tuning's base, no upgrade list
    EXPECT_TRUE(HasConstraint(scene.body.constraints(), RigidbodyConstraints::FreezeRotationX));
    EXPECT_FALSE(HasConstraint(scene.body.constraints(), RigidbodyConstraints::FreezeRotationY));

    ScriptedInput input;
    HoldRight(input, 1);
    scene.engine.Step(60);
    const Vector3 walked = scene.player.transform().position();
    EXPECT_GT(walked.x, 1.0f);
    EXPECT_NEAR(walked.z, 0.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 1e-3f);  // the placement rays keep the feet on the floor
    EXPECT_NEAR(glm::length(scene.body.velocity()), dragLength * 3.0f, 0.05f);
    EXPECT_TRUE(movement.IsPlayerMoving());
    EXPECT_GT(scene.player.transform().forward().x, 0.99f);  // turned toward the step
    Animator& animator = SkinAnimator(scene.player);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_NEAR(animator.GetFloat("movementSpeed"), dragLength, 1e-3f);

    input.Release();
    scene.engine.Step(3);
    const Vector3 stood = scene.player.transform().position();
    scene.engine.Step(30);
    EXPECT_FALSE(movement.IsPlayerMoving());
    EXPECT_FALSE(animator.GetBool("move"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_NEAR(glm::length(scene.player.transform().position() - stood), 0.0f, 1e-4f);
}

TEST(PlayerMovement, InputIsReadInTheCameraRigsFrameAndABarrierPushesBack) {
    WalkScene scene;
    GameObject& rig = GameObject::Create("CameraRig");
    rig.transform().SetRotation(Math::Euler(Vector3(0.0f, 90.0f, 0.0f)));
    rig.AddComponent<CameraController>();
    ScriptedInput input;
    HoldRight(input, 1);
    scene.engine.Step(40);
    // The screen's right is the rig's right: world -z.
    EXPECT_LT(scene.player.transform().position().z, -0.5f);
    EXPECT_NEAR(scene.player.transform().position().x, 0.0f, 1e-3f);

    // A wall of the non-walkable layer ahead: the character never gets into it.
    SpawnFloor(Vector3(0.0f, 0.0f, -3.0f), Vector3(4.0f, 1.0f, 1.0f), 1.0f, PlayerLayers::nonWalkable,
               "Wall");
    scene.engine.Step(150);
    EXPECT_GT(scene.player.transform().position().z, -2.5f + 0.25f - 0.05f);
    EXPECT_LT(glm::length(scene.body.velocity()), 0.5f + 1e-3f);
}

TEST(PlayerMovement, GameEventsSwitchTheInputOffAndOn) {
    WalkScene scene;
    AInputManager& manager = InputManager(scene.player);
    ScriptedInput input;
    HoldRight(input, 1);
    scene.engine.Step(10);
    ASSERT_TRUE(Movement(scene.player).IsPlayerMoving());

    auto standsStill = [&](int frames) {
        const Vector3 before = scene.player.transform().position();
        scene.engine.Step(frames);
        return glm::length(scene.player.transform().position() - before) < 1e-4f;
    };

    // A brief tutorial step freezes for 2 s, then the character walks although the step still runs.
    Tutorial& collectSoil = GameObject::Create("CollectSoil").AddComponent<Tutorial>();
    collectSoil.tutorialID = TutorialID::CollectSoil;
    EventManager::Get<TutorialStarted>().Execute(&collectSoil);
    EXPECT_FALSE(manager.CanGetInput());
    EXPECT_TRUE(standsStill(60));
    scene.engine.StepSeconds(1.0);
    EXPECT_TRUE(manager.CanGetInput());

    // The reset dropped the finger's direction; a new press walks again.
    input.Release().Wait(2);
    HoldRight(input, 1);
    scene.engine.Step(10);
    EXPECT_FALSE(standsStill(10));

    // Release-to-dig holds until its end; input off stops the walk although the manager holds a direction.
    Tutorial& releaseToDig = GameObject::Create("ReleaseToDig").AddComponent<Tutorial>();
    releaseToDig.tutorialID = TutorialID::ReleaseToDig;
    EventManager::Get<TutorialStarted>().Execute(&releaseToDig);
    EXPECT_GT(glm::length(manager.InputDirection()), 0.1f);
    EXPECT_TRUE(standsStill(180));
    EventManager::Get<TutorialEnded>().Execute(&releaseToDig);
    EXPECT_FALSE(standsStill(10));

    // Revealing the sifting building leaves the input alone; the museum freezes it with a log line.
    EventManager::Get<BuildingRevealed>().Execute(BuildingID::Sifting);
    EXPECT_TRUE(manager.CanGetInput());
    EventManager::Get<BuildingRevealed>().Execute(BuildingID::Museum);
    EXPECT_FALSE(manager.CanGetInput());
    EXPECT_EQ(manager.InputDirection(), Math::zero);
    EXPECT_TRUE(scene.engine.log().Contains("Building Revealed"));
    EXPECT_TRUE(standsStill(60));
    EventManager::Get<PopUpPanelClosed>().Execute(Panel::Type::None);
    EXPECT_TRUE(manager.CanGetInput());

    // The power-up offer opens the gate again 0.1 s later on its own.
    EventManager::Get<PowerUpOfferPanelOpened>().Execute(PowerUpID::DigPower);
    EXPECT_FALSE(manager.CanGetInput());
    scene.engine.StepSeconds(0.15);
    EXPECT_TRUE(manager.CanGetInput());

    EventManager::Get<TreasureSentToMuseum>().Execute(TreasureID{}, true);
    EXPECT_FALSE(manager.CanGetInput());
    EventManager::Get<TreasureDisplaySequenceCompleted>().Execute();
    EXPECT_TRUE(manager.CanGetInput());

    // A disabled controller hears nothing.
    Movement(scene.player).SetEnabled(false);
    EventManager::Get<PopUpPanelShown>().Execute(Panel::Type::None);
    EXPECT_TRUE(manager.CanGetInput());
}

TEST(PlayerMovement, LevelTransitionsAndFallingOutSendThePlayerToTheTown) {
    WalkScene scene;
    scene.town.PlayerStartingPoint()->SetPosition(Vector3(3.0f, 0.0f, 2.0f));
    scene.town.PlayerStartingPoint()->SetRotation(Math::Euler(Vector3(0.0f, 180.0f, 0.0f)));

    EventManager::Get<LevelTransitionStarted>().Execute();
    EXPECT_NEAR(glm::length(scene.player.transform().position() - Vector3(3.0f, 0.0f, 2.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(scene.player.transform().forward().z, -1.0f, 1e-4f);
    scene.engine.Step(2);  // standing still, the next physics steps keep it there
    EXPECT_NEAR(glm::length(scene.player.transform().position() - Vector3(3.0f, 0.0f, 2.0f)), 0.0f, 1e-4f);

    scene.body.SetPosition(Vector3(0.0f, -10.0f, 0.0f));
    scene.engine.Step(2);  // one physics step at least
    EXPECT_NEAR(glm::length(scene.player.transform().position() - Vector3(3.0f, 0.0f, 2.0f)), 0.0f, 1e-4f);

    Movement(scene.player).SetCanMove(false);
    EventManager::Get<LevelTransitionCompleted>().Execute();
    EXPECT_TRUE(InputManager(scene.player).CanGetInput());
}
