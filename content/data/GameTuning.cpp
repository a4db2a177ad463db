/*
 * Holds one set of tuning data for the program and hands it to the managers that serve it to the
 * game. Load has to succeed before CreateManagers, which otherwise logs an error and creates
 * nothing. Current gives read access to the same data, or null before the first successful load.
 */
#include "content/data/GameTuning.h"

#include <optional>

#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace {
std::optional<TuningData> current;
}

std::filesystem::path GameTuning::DefaultDirectory() {
    // The build passes absolute source paths, so this file's own folder is the authored data folder.
    return std::filesystem::path(__FILE__).parent_path();
}

bool GameTuning::Load(const std::filesystem::path& directory) {
    try {
        // If loading throws, the assignment does not happen, so tuning from an earlier load stays
        // in use although this call returns false. Exceptions of other types pass on to the
        // caller.
        current = TuningData::Load(directory);
        return true;
    } catch (const TuningDataError& error) {
        Log::Error(std::string("Tuning data cannot be used: ") + error.what());
        return false;
    }
}

const TuningData* GameTuning::Current() {
    // Points into the held data, so a later successful Load changes what the caller sees through
    // it.
    return current ? &*current : nullptr;
}

bool GameTuning::CreateManagers() {
    if (!current) {
        Log::Error(
            "GameTuning::CreateManagers: no tuning is loaded; call GameTuning::Load before the game scene");
        return false;
    }
    GameObject::Create("GameDataManager").AddComponent<GameDataManager>(current->gameData);
    GameObject::Create("GameUpgradesManager")
        .AddComponent<GameUpgradesManager>(current->allUpgrades, current->allUpgradesB,
                                           current->rewardedActivationPercentage);
    GameObject::Create("MaterialsDataManager")
        .AddComponent<MaterialsDataManager>(current->materialIDMaterialEntries);
    GameObject::Create("PowerUpsDataManager")
        .AddComponent<PowerUpsDataManager>(current->powerUpIDInfoEntries);
    return true;
}
