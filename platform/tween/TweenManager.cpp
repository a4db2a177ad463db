/*
 * Holds the running tweens in one list and advances them each frame from an Engine hook. Entries
 * are skipped by their ended and parent flags and erased only at the end of Update, so the loops
 * can index the list while callbacks add or kill tweens. A tween taken into a sequence drops out
 * the same way and is then driven by that sequence.
 */
#include "platform/tween/TweenManager.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/detail/TweenCore.h"

TweenManager::TweenManager() {
    hook = Engine::Current().AddHook(FrameHook::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // The hook's lambda captures this, so it must not outlive the manager.
    if (Engine::Exists()) Engine::Current().RemoveHook(hook);
}

TweenManager& TweenManager::Current() {
    return Engine::Current().Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens.push_back(std::move(tween));
}

int TweenManager::KillAll(const Object& target, bool complete) {
    int ended = 0;
    const std::size_t count = tweens.size();  // tweens made by the callbacks below are left alone
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the tween alive and the pointer valid when a callback grows the vector.
        const std::shared_ptr<TweenCore> tween = tweens[i];
        if (tween->ended || tween->parent || !tween->IsTiedTo(target)) continue;
        if (complete)
            tween->Complete();
        else
            tween->Kill(false);
        ++ended;
    }
    return ended;
}

std::size_t TweenManager::activeCount() const {
    std::size_t count = 0;
    for (const auto& tween : tweens) {
        if (!tween->ended && !tween->parent) ++count;
    }
    return count;
}

void TweenManager::Update() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens[i];  // a callback may add tweens and move the list
        if (tween->ended || tween->parent) continue;
        try {
            tween->Advance(tween->ignoreTimeScale ? unscaled : scaled);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween ended by an exception: ") + e.what());
            // TweenCore::Invoke catches what callbacks throw; an exception from a getter or setter
            // arrives here and ends just the tween being advanced, without on-kill.
            tween->Kill(true);
        } catch (...) {
            Log::Error("Tween ended by an exception: unknown exception");
            tween->Kill(true);
        }
    }
    std::erase_if(tweens,
                  [](const std::shared_ptr<TweenCore>& tween) { return tween->ended || tween->parent; });
}
