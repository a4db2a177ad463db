/*
 * Builds the player's animation state graph on first use and hands the same read-only graph to
 * every caller. The named parameters choose the state and scale the speeds of Walk and Dig.
 */
#include "content/player/PlayerAnimatorControllers.h"

#include "platform/animation/AnimatorController.h"

namespace {

std::shared_ptr<const AnimatorController> BuildPlayer() {
    using Mode = AnimatorConditionMode;
    auto graph = std::make_shared<AnimatorController>("Player");
    graph->AddBool("move").AddFloat("movementSpeed", 1.0f).AddBool("dig").AddFloat("digSpeed", 1.0f);
    graph->AddTrigger("fall").AddTrigger("land");

    graph->AddState("Idle", AnimationClip("Idle", 2.0f, true));
    graph->AddState("Walk", AnimationClip("Walk", 0.8f, true)).speedParameter = "movementSpeed";
    // The event time is a fraction of the clip, so at digSpeed 2 a strike takes 0.5 s and its
    // event comes 0.25 s in.
    graph
        ->AddState("Dig", AnimationClip("Dig", PlayerAnimatorControllers::digClipSeconds, true,
                                        {{"Dig", PlayerAnimatorControllers::digEventTime}}))
        .speedParameter = "digSpeed";
    graph->AddState("Fall", AnimationClip("Fall", 1.0f, true));
    graph->AddState("Land", AnimationClip("Land", 0.3f, false));
    graph->defaultState = "Idle";

    graph->AddAnyStateTransition("Fall").When(Mode::If, "fall");
    graph->AddTransition("Fall", "Land").When(Mode::If, "land");
    // No condition here: exit time 1 lets the 0.3 s clip play to its end before Idle.
    graph->AddTransition("Land", "Idle").ExitTime(1.0f);
    graph->AddTransition("Idle", "Walk").When(Mode::If, "move");
    graph->AddTransition("Idle", "Dig").When(Mode::If, "dig");
    // Walk has no direct way to Dig: clearing "move" leads to Idle, and digging starts from there.
    // Dig gives way to Walk on "move" even while "dig" is still set.
    graph->AddTransition("Walk", "Idle").When(Mode::IfNot, "move");
    graph->AddTransition("Dig", "Walk").When(Mode::If, "move");
    graph->AddTransition("Dig", "Idle").When(Mode::IfNot, "dig");
    return graph;
}

}  // namespace

std::shared_ptr<const AnimatorController> PlayerAnimatorControllers::Player() {
    static const std::shared_ptr<const AnimatorController> player = BuildPlayer();
    return player;
}
