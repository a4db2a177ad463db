#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

class Object;
class TweenCore;

// The engine service that runs every tween and delayed call: made on the first tween of an Engine,
// it advances them in the frame's FrameHook::Tweens point (after routines, before LateUpdate), each on
// Time's scaled or unscaled delta. Tweens made earlier in a frame advance in that frame; tweens made
// while the tweens advance (in their callbacks) wait for the next one. Gone with its Engine: running
// tweens are dropped then without callbacks. Game code uses Tweens, not this.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current Engine's manager, made on first use. Needs a live Engine.
    static TweenManager& Current();

    void Add(std::shared_ptr<TweenCore> tween);
    // Ends every running tween tied to target, sequences holding one included; the number ended.
    int KillAll(const Object& target, bool complete);
    // Tweens, sequences and delayed calls running on their own (members of sequences not counted).
    std::size_t activeCount() const;

private:
    void Update();

    std::vector<std::shared_ptr<TweenCore>> tweens;
    Engine::HookHandle hook = 0;
};
