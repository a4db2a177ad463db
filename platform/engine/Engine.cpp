/*
 * Ties the lifetime of one World and the services to the engine, and forwards frames and hooks to
 * that world.
 */
#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

Engine::Engine() {
    assert(current == nullptr && "only one Engine may exist at a time");
    if (current)
        Log::Error("A second Engine was created while one exists; the first one is no longer current");
    current = this;
    world = std::make_unique<World>();
}

Engine::~Engine() {
    // Objects go first, while services still exist for their OnDisable and OnDestroy.
    world->Teardown();
    // Services go after every object, newest first: an older service may be used by a newer one.
    while (!services.empty()) services.pop_back();
    world.reset();
    // If a newer engine has taken over, current is left pointing at it.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine: create one (tests: TestEngine) first");
    return *current;
}

void Engine::Step(double deltaSeconds) {
    world->Step(deltaSeconds);
}

Engine::HookHandle Engine::AddHook(FrameHook where, std::function<void()> hook) {
    return world->AddHook(where, std::move(hook));
}

void Engine::RemoveHook(HookHandle handle) {
    world->RemoveHook(handle);
}
