#pragma once
#include <memory>

class AnimatorController;

// The player skin model's animation graph: Idle, Walk ("move", speed "movementSpeed"), a looping Dig
// (while "dig", speed "digSpeed", its "Dig" event at the shovel's hit), Fall and Land (triggers "fall",
// "land"). The Dig clip lasts one second, so "digSpeed" is strikes per second.
class PlayerAnimatorControllers {
public:
    PlayerAnimatorControllers() = delete;

    static constexpr float digClipSeconds = 1.0f;
    static constexpr float digEventTime = 0.5f;  // normalized time of the shovel's hit

    // One shared graph for every skin model.
    static std::shared_ptr<const AnimatorController> Player();
};
