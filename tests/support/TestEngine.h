#pragma once
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

#if __has_include("platform/storage/KeyValueStore.h")
#include "platform/storage/KeyValueStore.h"
#define DIGSITE_TEST_ENGINE_HAS_STORE 1
#endif

// A headless engine for tests: fixed 1/60 s frames, a captured log and (once storage exists) an
// in-memory key-value store set as the current one. One per test; its destructor tears everything down.
class TestEngine {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    TestEngine() {
#ifdef DIGSITE_TEST_ENGINE_HAS_STORE
        memoryStore = KeyValueStore::InMemory();
        KeyValueStore::SetCurrent(memoryStore.get());
#endif
    }
    ~TestEngine() {
        host.reset();  // objects go first: their OnDestroy may still use the store
#ifdef DIGSITE_TEST_ENGINE_HAS_STORE
        if (KeyValueStore::Current() == memoryStore.get()) KeyValueStore::SetCurrent(nullptr);
#endif
    }
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    // Runs frames of frameSeconds each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step(frameSeconds);
    }
    // Runs as many whole frames as it takes for at least seconds to pass.
    void StepSeconds(double seconds) {
        Step(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9)));
    }

    // A new active root object named name holding a new T (its Awake and OnEnable have run).
    template <class T>
    T& Spawn(std::string name = "Spawned") {
        return GameObject::Create(std::move(name)).AddComponent<T>();
    }

    Engine& engine() {
        return *host;
    }
    LogCapture& log() {
        return capture;
    }
#ifdef DIGSITE_TEST_ENGINE_HAS_STORE
    KeyValueStore& store() {
        return *memoryStore;
    }
#endif

private:
    LogCapture capture;  // made first, gone last: it sees the teardown's lines too
#ifdef DIGSITE_TEST_ENGINE_HAS_STORE
    std::unique_ptr<KeyValueStore> memoryStore;
#endif
    std::unique_ptr<Engine> host = std::make_unique<Engine>();
};
