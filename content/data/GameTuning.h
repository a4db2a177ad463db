#pragma once
#include <filesystem>

#include "game/framework/data/TuningData.h"

// The tuning the game runs with: read once, before the first scene, from the JSON files of
// content/data, and handed to the tuning managers when the game scene is built.
class GameTuning {
public:
    GameTuning() = delete;

    // content/data of the source tree this was built from, where the files are authored.
    static std::filesystem::path DefaultDirectory();

    // Reads every tuning file of directory, whole or not at all. On a mistake logs an error naming the
    // file and the field and returns false; the start must stop then. The tuning of an earlier
    // successful call stays current.
    static bool Load(const std::filesystem::path& directory = DefaultDirectory());
    static const TuningData* Current();  // nullptr until a Load succeeded

    // For a scene builder: the objects of GameDataManager and GameUpgradesManager (both survive scene
    // loads) and of MaterialsDataManager and PowerUpsDataManager, filled from Current(). Without loaded
    // tuning nothing is made and an error is logged.
    static bool CreateManagers();
};
