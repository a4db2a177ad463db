#pragma once
// The whole game on a stepped engine for the tests of town and level content: a PlaySession over a data
// folder of the test's own (so a second session is a restart), with helpers to move the player, to run
// until something happens and to find the scene's objects.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/PlaySession.h"
#include "content/autoplay/PlayStatistics.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/tutorials/TutorialID.h"
#include "game/gameplay/player/GroundCheckController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace GameSession {

// A data folder of its own per test and process, removed afterwards.
struct TempDataDir {
    std::filesystem::path path;
    explicit TempDataDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("digsite-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

inline PlaySessionSettings Settings(const TempDataDir& data, bool autoplay = false) {
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    settings.autoplay = autoplay;
    return settings;
}

inline void RunFor(PlaySession& session, double seconds) {
    const long long frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames; ++i) session.Step();
}

// Steps until condition holds (tested before every frame); whether it did within seconds.
inline bool RunUntil(PlaySession& session, const std::function<bool()>& condition, double seconds) {
    const long long frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames; ++i) {
        if (condition()) return true;
        session.Step();
    }
    return condition();
}

// A first run, played until its first level stands, that changes the save before it is written: the
// next session starts from it.
inline void Seed(const TempDataDir& data, const std::function<void(SaveManager&)>& change) {
    PlaySession session(Settings(data));
    if (!session.Start()) return;
    RunFor(session, 3.0);
    change(*SaveManager::Instance);
    SaveManager::Instance->Save();
}

// A save past every tutorial step but those kept: the completed steps remove themselves when the game
// starts, so only a test's own steps run.
inline void CompleteTutorialsBut(SaveManager& save, const std::vector<TutorialID>& kept) {
    for (const auto& member : EnumNames<TutorialID>::members)
        if (std::find(kept.begin(), kept.end(), member.value) == kept.end()) save.CompleteTutorial(member.value);
}

// Every T in the active scene, inactive ones included.
template <class T>
std::vector<T*> All() {
    std::vector<T*> found;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

template <class T>
T* First() {
    const std::vector<T*> found = All<T>();
    return found.empty() ? nullptr : found.front();
}

inline GameObject& Player() {
    return *PlayStatistics::FindPlayer();
}

// The probe is refreshed at once, or the standing player's next step would put him back.
inline void Teleport(Vector3 position) {
    GameObject& player = Player();
    player.transform().SetPosition(position);
    player.GetComponent<GroundCheckController>()->CheckGround();
}

// Clear of every area, in the town's middle.
inline void Park() {
    Teleport(Vector3(0.0f, 0.0f, 3.0f));
}

}  // namespace GameSession
