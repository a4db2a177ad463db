/*
 * Puts the choices of LevelOrderChooser to work on a scene object. Awake gathers the levels and
 * fills the order text, so it has to run before the other operations find anything to switch or
 * filter. A choice leaves its result in currentLevelID, which OpenCurrentLevel then reads to
 * switch the gathered levels and, with scenes, to load one. The order text is a copy of its own:
 * editing it changes levelOrder only through UpdateLevelOrderFromLevelOrderText.
 */
#include "game/flow/LevelManagerBase.h"

#include <fstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"

void LevelManagerBase::Awake() {
    if (!levelsContainer) levelsContainer = &transform();
    levels.clear();
    for (Level* level : levelsContainer->gameObject().GetComponentsInChildren<Level>(true))
        levels.emplace_back(level);
    levelOrderText = CreateLevelOrderText();
    if (useWithScenes) DontDestroyOnLoad(gameObject());
}

void LevelManagerBase::CheckLevelChangesAndChangeLevel(bool openLevelImmediately) {
    // The callback runs inside the chooser, after currentLevelID is set; an empty one makes the
    // choice without opening anything.
    LevelOrderChooser::CheckLevelChangesAndChangeLevel(
        LevelOrderStore(), openLevelImmediately ? OpenLevel([this] { OpenCurrentLevel(); }) : OpenLevel());
}

void LevelManagerBase::ChangeToNextLevel(bool changeLevelImmediately) {
    LevelOrderChooser::ChangeToNextLevel(
        LevelOrderStore(), changeLevelImmediately ? OpenLevel([this] { OpenCurrentLevel(); }) : OpenLevel());
}

void LevelManagerBase::OpenCurrentLevel() {
    if (!levels.empty()) {
        Level* current = nullptr;
        for (const Ref<Level>& level : levels) {
            Level* alive = level.Get();
            // A level destroyed since it was gathered is skipped. When two levels share the
            // current id, the first one gathered is activated and the other stays off.
            if (!alive) continue;
            alive->gameObject().SetActive(false);
            if (!current && alive->LevelID() == currentLevelID) current = alive;
        }
        if (current)
            current->gameObject().SetActive(true);
        else
            Log::Warning("LevelManager on '" + name() + "': no gathered level has the current LevelID " +
                         std::to_string(currentLevelID));
    }
    if (useWithScenes) OpenCurrentLevelScene();
}

void LevelManagerBase::OpenCurrentLevelScene() {
    if (currentLevelID < SceneManager::sceneCountInBuildSettings())
        SceneManager::LoadScene(currentLevelID);
    else
        Log::Warning("Current Level Is Not In The Build Settings! LevelID => " +
                     std::to_string(currentLevelID));
}

std::string LevelManagerBase::CreateLevelOrderText() {
    return ToLevelOrderText(levelOrder);
}

void LevelManagerBase::UpdateLevelOrderFromLevelOrderText() {
    if (levelOrderText.empty()) return;
    std::vector<LevelOrderIndex> parsed = ParseLevelOrderText(levelOrderText);
    if (!levels.empty()) {
        // Only levels still alive count here: with levels 10 and 20 gathered, the text "10,30,20"
        // becomes the order 10, 20.
        std::erase_if(parsed, [&](const LevelOrderIndex& entry) {
            for (const Ref<Level>& level : levels)
                if (level && level->LevelID() == entry.LevelID) return false;
            return true;
        });
    }
    if (parsed.empty()) {
        Log::Error("LevelManager on '" + name() + "': the level order text \"" + levelOrderText +
                   "\" names no usable level; the order is kept");
        return;
    }
    levelOrder = std::move(parsed);
}

std::filesystem::path LevelManagerBase::ExportLevelOrderAsTextFile() {
    if (levelOrder.empty()) {
        Log::Error("LevelManager on '" + name() + "': there is no level order to export");
        return {};
    }
    const std::filesystem::path folder = Application::persistentDataPath();
    std::error_code error;
    int existing = 0;
    // The error_code overloads report a failure without throwing. A failed step also ends the
    // loop, so the error is checked once behind it, before the count is used.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string file = it->path().filename().string();
        if (file.starts_with("LevelOrderText") && file.ends_with(".txt")) ++existing;
    }
    if (error) {
        Log::Error("LevelManager: cannot read the folder " + folder.string() + ": " + error.message());
        return {};
    }
    const std::filesystem::path path = folder / ("LevelOrderText" + std::to_string(existing + 1) + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToLevelOrderText(levelOrder);
    out.close();
    // Checked after close, because buffered text may reach the disk only then and a full disk
    // would otherwise go unnoticed.
    if (!out) {
        Log::Error("LevelManager: cannot write " + path.string());
        return {};
    }
    return path;
}
