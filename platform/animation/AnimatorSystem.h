#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

class Animator;

// The engine service that advances every Animator once per frame, in the FrameHook::Tweens point after
// the tween manager (it makes sure that one is there first, so a tween callback that sets a parameter
// is seen the same frame). Animators advance in the order they woke; one that wakes during the pass
// waits for the next frame. Game code uses Animator, not this.
class AnimatorSystem {
public:
    AnimatorSystem();
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    static AnimatorSystem& Current();  // made on first use; needs a live Engine

    void Add(Animator& animator);
    void Remove(const Animator& animator);

private:
    void Update();

    std::vector<Ref<Animator>> animators;
    bool removed = false;  // an entry went null; compacted after the pass
    Engine::HookHandle hook = 0;
};
