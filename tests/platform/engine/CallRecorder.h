#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

// The calls the engine made, as "tag.Hook" lines, shared by every Recorder of a test.
struct CallLog {
    static std::vector<std::string>& lines() {
        static std::vector<std::string> all;
        return all;
    }
    static void Clear() { lines().clear(); }
    static void Note(std::string line) { lines().push_back(std::move(line)); }
    // Only the lines starting with prefix, in order.
    static std::vector<std::string> Starting(const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& line : lines()) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }
};

// Records each hook as "tag.Hook" and runs an optional action after recording it.
class Recorder : public Behaviour {
public:
    using Action = std::function<void(Recorder&)>;

    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}

    std::string tag;
    int value = 0;
    bool noteFixedUpdate = false;  // fixed steps come and go with the frame length; most tests leave them out
                                   // // a field a creator sets after Instantiate; Start records what it saw
    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start(" + std::to_string(value) + ")", onStart); }
    void FixedUpdate() override {
        if (noteFixedUpdate) CallLog::Note(tag + ".FixedUpdate");
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool hasFocus) override {
        CallLog::Note(tag + ".Focus(" + (hasFocus ? "1" : "0") + ")");
    }

private:
    void Run(const std::string& hook, const Action& action) {
        CallLog::Note(tag + "." + hook);
        if (action) action(*this);
    }
};

// A Recorder on a new active root object.
inline Recorder& MakeRecorder(const std::string& tag) {
    return GameObject::Create(tag).AddComponent<Recorder>(tag);
}
