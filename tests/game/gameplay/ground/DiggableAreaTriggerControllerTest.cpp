/*
 * Moves a plain walker and then a player through a trigger zone, and checks the enter and exit
 * events, the inside flag and the border's fade. Only the walker with a PlayerCharacter may cause
 * them. The walkers are placed directly, so the engine must step after each move before anything
 * is checked.
 */
#include "game/gameplay/ground/DiggableAreaTriggerController.h"

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/ground/DiggableGroundSeparator.h"
#include "game/gameplay/player/PlayerCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

namespace {

// The connections hold this object's address, so it must stay where it was built. The counters are
// declared first and are therefore set before a handler can run.
struct AreaEvents {
    int entered = 0;
    int exited = 0;
    ScopedConnection enter =
        EventManager::Get<PlayerEnteredDiggableGround>().Connect(this, &AreaEvents::OnEnter);
    ScopedConnection exit =
        EventManager::Get<PlayerExitedDiggableGround>().Connect(this, &AreaEvents::OnExit);
    void OnEnter() { ++entered; }
    void OnExit() { ++exited; }
};

GameObject& SpawnWalker(const char* name, bool isPlayer) {
    GameObject& walker = GameObject::Create(name);
    // Starts at x = 20, far outside the zone, whose edge is at x = 2.
    walker.transform().SetPosition(Vector3(20.0f, 0.5f, 0.0f));
    walker.AddComponent<BoxCollider>().SetSize(Vector3(0.5f));
    walker.AddComponent<Rigidbody>().SetIsKinematic(true);
    if (isPlayer) walker.AddComponent<PlayerCharacter>();
    return walker;
}

}  // namespace

TEST(DiggableAreaTriggerController, PlayerOnAndOffFadesTheBorder) {
    TestEngine engine;
    AreaEvents events;
    GameObject& area = GameObject::Create("Dig Area Trigger");
    BoxCollider& zone = area.AddComponent<BoxCollider>();
    zone.SetSize(Vector3(4.0f, 2.0f, 4.0f));
    zone.SetIsTrigger(true);
    DiggableAreaTriggerController& trigger = area.AddComponent<DiggableAreaTriggerController>();
    // The border's look is a child's material: the fade must reach it.
    GameObject& borderObject = GameObject::Create("Border");
    MeshRenderer& frame = GameObject::Create("Frame", borderObject.transform())
                              .AddComponent<MeshRenderer>(Material{"MatBorder"});
    DiggableGroundSeparator& border = borderObject.AddComponent<DiggableGroundSeparator>();
    // Shorter than the 0.3 s stepped after each move, so the fade has ended when alpha is read.
    border.visibilityChangeDuration = 0.2f;
    trigger.diggableGroundSeparator = border;

    GameObject& stranger = SpawnWalker("Worker", false);
    // Placed inside the zone and left there, so the later exit must count although another body
    // remains inside.
    stranger.transform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    engine.Step(5);
    EXPECT_EQ(events.entered, 0);
    EXPECT_FALSE(trigger.IsPlayerInsideDiggableArea());

    GameObject& player = SpawnWalker("Player", true);
    // Lets the player exist outside first, so the move below is a real entry.
    engine.Step(2);
    player.transform().SetPosition(Vector3(0.5f, 0.5f, 0.0f));
    engine.StepSeconds(0.3);
    EXPECT_EQ(events.entered, 1);
    EXPECT_TRUE(trigger.IsPlayerInsideDiggableArea());
    EXPECT_FLOAT_EQ(frame.material().alpha(), DiggableGroundSeparator::hiddenAlpha);

    player.transform().SetPosition(Vector3(20.0f, 0.5f, 0.0f));
    engine.StepSeconds(0.3);
    EXPECT_EQ(events.exited, 1);
    EXPECT_FALSE(trigger.IsPlayerInsideDiggableArea());
    EXPECT_FLOAT_EQ(frame.material().alpha(), DiggableGroundSeparator::visibleAlpha);
}
