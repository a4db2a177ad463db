/*
 * Keeps the animators in a list of Refs and walks it from a frame hook that lives as long as the
 * service. Remove only blanks an entry, and Update erases the blanks after its walk, so indexes
 * hold while an animator's events add or remove others.
 */
#include "platform/animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"

AnimatorSystem::AnimatorSystem() {
    // Tweens run first in the shared hook point whichever service an Engine happened to make first.
    TweenManager::Current();
    hook = Engine::Current().AddHook(FrameHook::Tweens, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
    // The Engine may already be gone, and its hooks with it.
    if (Engine::Exists()) Engine::Current().RemoveHook(hook);
}

AnimatorSystem& AnimatorSystem::Current() {
    return Engine::Current().Service<AnimatorSystem>();
}

void AnimatorSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimatorSystem::Remove(const Animator& animator) {
    for (Ref<Animator>& entry : animators) {
        if (entry.Get() == &animator) {
            entry.Reset();
            removed = true;
        }
    }
}

void AnimatorSystem::Update() {
    const float delta = Time::deltaTime();
    const std::size_t count = animators.size();  // animators woken by an event wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, since Advance can lead to an Add that moves the vector's storage.
        Animator* animator = animators[i].Get();
        if (!animator) {
            // Catches Refs that went null without a Remove.
            removed = true;
            continue;
        }
        if (animator->isActiveAndEnabled()) animator->Advance(delta);
    }
    if (removed) {
        std::erase_if(animators, [](const Ref<Animator>& entry) { return !entry; });
        removed = false;
    }
}
