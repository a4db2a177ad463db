#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/data/GameData.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/data/TuningDataError.h"
#include "game/framework/upgrades/Upgrade.h"

// The game's authored tuning as read from its JSON files, whole or not at all: the records of
// GameDataManager, the two upgrade lists, the power-up descriptions and the item materials. Member names
// in the files are the records' own field names, enums are written by member name, vectors and colours
// as lists of numbers. A field with a built-in value may be left out; any other missing field, an
// unknown field or a value of the wrong kind is refused.
struct TuningData {
    static constexpr const char* gameDataFile = "GameData.json";    // a GameData object
    static constexpr const char* upgradesFile = "Upgrades.json";    // allUpgrades, allUpgradesB, percentage
    static constexpr const char* powerUpsFile = "PowerUps.json";    // powerUpIDInfoEntries
    static constexpr const char* materialsFile = "Materials.json";  // materialIDMaterialEntries

    GameData gameData;
    std::vector<Upgrade> allUpgrades;   // list A
    std::vector<Upgrade> allUpgradesB;  // list B
    float rewardedActivationPercentage = 30.0f;
    std::vector<PowerUpIDPowerUpDataEntry> powerUpIDInfoEntries;
    std::vector<MaterialIDMaterialEntry> materialIDMaterialEntries;

    // Reads the four files of directory. Throws TuningDataError naming the file (its path) and the field
    // of the first mistake; nothing is returned then.
    static TuningData Load(const std::filesystem::path& directory);

    // One file's text; fileName is what an error names. Each throws TuningDataError.
    static GameData ParseGameData(std::string_view text, const std::string& fileName);
    static void ParseUpgrades(std::string_view text, const std::string& fileName, TuningData& into);
    static std::vector<PowerUpIDPowerUpDataEntry> ParsePowerUps(std::string_view text,
                                                                const std::string& fileName);
    static std::vector<MaterialIDMaterialEntry> ParseMaterials(std::string_view text,
                                                               const std::string& fileName);
};
