/*
 * Checks that the shipped tuning files load whole and reach the managers, and that a mistake in
 * any of the four is reported by file and field. The error tests copy the shipped files into a
 * temporary folder, spoil one of them and load that folder. TuningData::Load throws a
 * TuningDataError, while GameTuning::Load turns the error into a log line and a false result and
 * keeps the tuning it had before. The last tests parse text directly, to show that a failed parse
 * fills nothing and that some fields may be left out.
 */
#include "game/framework/data/TuningData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/data/GameTuning.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/MaterialsDataManager.h"
#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/upgrades/GameUpgradesManager.h"
#include "support/TestEngine.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Parses the file anew on each call, so a test can change the result without affecting the next
// case. Missing or malformed text makes the parse throw.
nlohmann::json Shipped(const char* file) {
    return nlohmann::json::parse(ReadText(GameTuning::DefaultDirectory() / file));
}

// A copy of the shipped files in a folder of its own, removed again at the end.
struct TuningFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("digsite-tuning-" + std::to_string(::getpid()));
    TuningFolder() {
        // Clears what a process with the same id may have left after ending early.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        for (const char* file : {TuningData::gameDataFile, TuningData::upgradesFile, TuningData::powerUpsFile,
                                 TuningData::materialsFile})
            std::filesystem::copy_file(GameTuning::DefaultDirectory() / file, path / file);
    }
    ~TuningFolder() { std::filesystem::remove_all(path); }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before a following Load reads it.
    void Write(const char* file, const std::string& text) const {
        std::ofstream(path / file, std::ios::binary) << text;
    }
};

// Collects the values of an enum's name table; N is deduced from the array. As a set it compares
// with what a file holds regardless of row order.
template <class E, std::size_t N>
std::set<E> AllMembers(const EnumName<E> (&members)[N]) {
    std::set<E> all;
    for (const auto& member : members) all.insert(member.value);
    return all;
}

TEST(ShippedTuning, LoadsWholeWithAnUpgradeForEveryTypeInBothLists) {
    const TuningData tuning = TuningData::Load(GameTuning::DefaultDirectory());

    for (const auto* list : {&tuning.allUpgrades, &tuning.allUpgradesB}) {
        // Starts empty for each list, so a type missing from list B cannot be covered by list A.
        std::set<UpgradeType> types;
        for (const Upgrade& upgrade : *list) {
            types.insert(upgrade.upgradeType);
            // Every reachable level has a price of its own, and the linear form has two levels to spread
            // over.
            EXPECT_GE(upgrade.maxLevel, 2) << ToString(upgrade.upgradeType);
            // The size must exceed maxLevel, not just equal it: a maxLevel of 10 needs at least 11
            // costs, so that maxLevel itself is a valid index.
            EXPECT_GT(static_cast<int>(upgrade.upgradeCosts.size()), upgrade.maxLevel)
                << ToString(upgrade.upgradeType);
        }
        EXPECT_EQ(types, AllMembers(EnumNames<UpgradeType>::members));
    }

    // Comparing whole sets means that a new enum member without a row fails the test. Repeated ids
    // would not show, since a set merges them.
    std::set<PowerUpID> powerUps;
    for (const auto& entry : tuning.powerUpIDInfoEntries) powerUps.insert(entry.powerUpID);
    EXPECT_EQ(powerUps, AllMembers(EnumNames<PowerUpID>::members));

    std::set<MaterialID> materials;
    for (const auto& entry : tuning.materialIDMaterialEntries) materials.insert(entry.materialID);
    std::set<MaterialID> expected = AllMembers(EnumNames<MaterialID>::members);
    expected.erase(MaterialID::Default);  // keeps the template's own material
    EXPECT_EQ(materials, expected);

    const GameData& data = tuning.gameData;
    // Equal neighbours pass; only an amount smaller than the one before it fails.
    EXPECT_TRUE(std::is_sorted(data.moneyAmountsInGame.begin(), data.moneyAmountsInGame.end()));
    EXPECT_FALSE(data.moneyPileAmountsByLevel.empty());
    EXPECT_FALSE(data.skinShopItemLibrary.ItemCategoryItemsList.empty());
}

TEST(ShippedTuning, ReachesTheManagersThatTheGameSceneMakes) {
    // The tuning has to be read before CreateManagers, and the engine has to exist by then to hold
    // the objects. Each step is asserted because the next depends on it.
    ASSERT_TRUE(GameTuning::Load());
    TestEngine engine;
    ASSERT_TRUE(GameTuning::CreateManagers());
    const TuningData& tuning = *GameTuning::Current();
    // The checks below go through these instances, so a missing one must end the test here.
    ASSERT_TRUE(GameDataManager::Instance && GameUpgradesManager::Instance &&
                MaterialsDataManager::Instance && PowerUpsDataManager::Instance);
    EXPECT_EQ(GameDataManager::Instance->PlayerData().maxDigPower, tuning.gameData.playerData.maxDigPower);
    EXPECT_EQ(GameDataManager::Instance->MoneyAmountsInGame(), tuning.gameData.moneyAmountsInGame);
    EXPECT_EQ(GameUpgradesManager::Instance->allUpgradesB.size(), tuning.allUpgradesB.size());
    EXPECT_NE(MaterialsDataManager::Instance->GetMaterialByMaterialID(MaterialID::GoldIngot), nullptr);
    EXPECT_NE(PowerUpsDataManager::Instance->GetPowerUpDataByPowerUpID(PowerUpID::DigPower), nullptr);
}

// One mistake and the report expected for it. The change edits the parsed content of the file,
// field is the full path with dots and list indexes, and problem is a part of the message, not the
// whole of it.
struct FieldCase {
    const char* name;
    const char* file;
    std::function<void(nlohmann::json&)> change;
    const char* field;
    const char* problem;
};

TEST(TuningErrors, NameTheFileAndTheField) {
    using nlohmann::json;
    // Each row breaks one field of an otherwise valid file, so the reported field can only be the
    // one changed. The cases cover wrong types, missing and unknown fields, unknown enum names and
    // lists of the wrong length, at several depths. Conversion is strict: 2.5 is not cut to 2, and
    // 1 does not pass for true.
    const FieldCase cases[] = {
        {"fraction for a whole number", TuningData::gameDataFile,
         [](json& j) { j["playerData"]["maxDigPower"] = 2.5; }, "playerData.maxDigPower",
         "expected a whole number"},
        {"too large for an int", TuningData::gameDataFile, [](json& j) { j["rateUsLevel"] = 3000000000LL; },
         "rateUsLevel", "does not fit a 32-bit integer"},
        {"text for a number", TuningData::gameDataFile,
         [](json& j) { j["workerData"]["maxMovementSpeed"] = "fast"; }, "workerData.maxMovementSpeed",
         "expected a number"},
        {"number for a flag", TuningData::gameDataFile, [](json& j) { j["workerActive"] = 1; },
         "workerActive", "expected true or false"},
        {"missing record", TuningData::gameDataFile, [](json& j) { j.erase("workerData"); }, "workerData",
         "is missing"},
        {"missing field of a record", TuningData::gameDataFile,
         [](json& j) { j["playerData"].erase("maxJunkCapacity"); }, "playerData.maxJunkCapacity",
         "is missing"},
        {"misspelt field", TuningData::gameDataFile, [](json& j) { j["gateUnlockedWithKeys"] = true; },
         "gateUnlockedWithKeys", "is not a known field"},
        {"unknown enum member", TuningData::gameDataFile,
         [](json& j) { j["buildingIDLevelToRevealEntries"][1]["buildingID"] = "Bank"; },
         "buildingIDLevelToRevealEntries[1].buildingID", "\"Bank\" is not a member of BuildingID"},
        {"short vector", TuningData::gameDataFile,
         [](json& j) {
             // The JSON library turns a braced list of numbers into an array, here one of two
             // items where three are needed.
             j["siftingBuildingData"]["tankMaxSize"] = {1, 2};
         },
         "siftingBuildingData.tankMaxSize", "expected a list of 3 numbers"},
        {"deep in the skin library", TuningData::gameDataFile,
         [](json& j) {
             j["skinShopItemLibrary"]["ItemCategoryItemsList"][0]["Items"][2]["PriceType"] = "Free";
         },
         "skinShopItemLibrary.ItemCategoryItemsList[0].Items[2].PriceType",
         "is not a member of ShopItemPriceType"},
        {"colour without alpha", TuningData::gameDataFile,
         [](json& j) {
             j["skinShopItemLibrary"]["ItemCategoryItemsList"][0]["CategoryColor"] = {1, 0.5, 0};
         },
         "skinShopItemLibrary.ItemCategoryItemsList[0].CategoryColor", "expected a list of 4 numbers"},
        {"object for a list", TuningData::gameDataFile,
         [](json& j) { j["moneyAmountsInGame"] = json::object(); }, "moneyAmountsInGame", "expected a list"},
        {"upgrade without costs", TuningData::upgradesFile,
         [](json& j) { j["allUpgradesB"][3]["upgradeCosts"] = json::array(); },
         "allUpgradesB[3].upgradeCosts", "needs at least one cost"},
        {"missing list B", TuningData::upgradesFile, [](json& j) { j.erase("allUpgradesB"); }, "allUpgradesB",
         "is missing"},
        {"unknown upgrade type", TuningData::upgradesFile,
         [](json& j) { j["allUpgrades"][0]["upgradeType"] = "PlayerJumpHeight"; },
         "allUpgrades[0].upgradeType", "is not a member of UpgradeType"},
        {"power-up without a template", TuningData::powerUpsFile,
         [](json& j) { j["powerUpIDInfoEntries"][0]["powerUpData"].erase("powerUpTemplate"); },
         "powerUpIDInfoEntries[0].powerUpData.powerUpTemplate", "is missing"},
        {"material row of the wrong kind", TuningData::materialsFile,
         [](json& j) { j["materialIDMaterialEntries"][2] = "Red"; }, "materialIDMaterialEntries[2]",
         "expected an object"},
    };
    for (const FieldCase& c : cases) {
        // A new folder for each case brings the shipped files back, so mistakes do not add up.
        TuningFolder folder;
        json changed = Shipped(c.file);
        c.change(changed);
        folder.Write(c.file, changed.dump(2));
        try {
            TuningData::Load(folder.path);
            // Reached only if the load did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const TuningDataError& error) {
            // The error carries the full path of the file, while the message is searched below
            // only for the file name.
            EXPECT_EQ(error.file(), (folder.path / c.file).string()) << c.name;
            EXPECT_EQ(error.field(), c.field) << c.name;
            const std::string what = error.what();
            EXPECT_NE(what.find(c.file), std::string::npos) << c.name << ": " << what;
            // The quotes are part of the search so that the whole path has to match: without them,
            // "workerData" would also be found in "workerData.maxMovementSpeed".
            EXPECT_NE(what.find(std::string("field '") + c.field + "'"), std::string::npos)
                << c.name << ": " << what;
            EXPECT_NE(what.find(c.problem), std::string::npos) << c.name << ": " << what;
        }
    }
}

TEST(TuningErrors, NumbersOutsideTheirRangeStopTheStartWithTheRangeNamed) {
    using nlohmann::json;
    // These values have the right type but lie outside the limits. "Above 0" refuses 0 itself, as
    // for speeds and periods, while "at least 0" accepts it, as for costs and tank sizes. Inside a
    // list the index is named too.
    const FieldCase cases[] = {
        {"empty stack", TuningData::gameDataFile, [](json& j) { j["playerData"]["baseStackCapacity"] = 0; },
         "playerData.baseStackCapacity", "is 0, outside its range: it must be at least 1"},
        {"worker stack", TuningData::gameDataFile, [](json& j) { j["workerData"]["maxStackCapacity"] = -3; },
         "workerData.maxStackCapacity", "at least 1"},
        {"standing truck", TuningData::gameDataFile,
         [](json& j) { j["salesBuildingData"]["baseTruckSpeed"] = 0; }, "salesBuildingData.baseTruckSpeed",
         "is 0, outside its range: it must be above 0"},
        {"no wait", TuningData::gameDataFile,
         [](json& j) { j["salesBuildingData"]["minWaitingTimeForExchange"] = -1; },
         "salesBuildingData.minWaitingTimeForExchange", "above 0"},
        {"sifting period", TuningData::gameDataFile,
         [](json& j) { j["siftingBuildingData"]["minSiftingFrequency"] = 0.0; },
         "siftingBuildingData.minSiftingFrequency", "above 0"},
        {"negative tank", TuningData::gameDataFile,
         [](json& j) {
             // Only the middle number is out of range, so the report has to name index 1 and not
             // just the list.
             j["siftingBuildingData"]["tankMaxSize"] = {1, -2, 1};
         },
         "siftingBuildingData.tankMaxSize[1]", "at least 0"},
        {"money item of 0", TuningData::gameDataFile, [](json& j) { j["moneyAmountsInGame"][0] = 0; },
         "moneyAmountsInGame[0]", "at least 1"},
        {"skin offer period", TuningData::gameDataFile,
         [](json& j) { j["skinSpecialOfferShowFrequency"] = 0; }, "skinSpecialOfferShowFrequency", "above 0"},
        {"colour past 1", TuningData::gameDataFile,
         [](json& j) {
             j["skinShopItemLibrary"]["ItemCategoryItemsList"][0]["CategoryColor"] = {1, 2, 0, 1};
         },
         "skinShopItemLibrary.ItemCategoryItemsList[0].CategoryColor[1]", "from 0 to 1"},
        {"percentage", TuningData::upgradesFile, [](json& j) { j["rewardedActivationPercentage"] = 101; },
         "rewardedActivationPercentage", "from 0 to 100"},
        {"upgrade value past an int", TuningData::upgradesFile,
         [](json& j) {
             // 3e9 is a valid number but more than the 2147483647 that a 32-bit integer can hold.
             // The 0 before it is allowed, so the error is at index 1.
             j["allUpgrades"][0]["upgradeValues"] = {0, 3e9};
         },
         "allUpgrades[0].upgradeValues[1]", "from 0 to 2147483647"},
        {"negative cost", TuningData::upgradesFile,
         [](json& j) { j["allUpgradesB"][2]["upgradeCosts"][2] = -50; }, "allUpgradesB[2].upgradeCosts[2]",
         "at least 0"},
        {"negative duration", TuningData::powerUpsFile,
         [](json& j) { j["powerUpIDInfoEntries"][1]["powerUpData"]["duration"] = -1; },
         "powerUpIDInfoEntries[1].powerUpData.duration", "at least 0"},
    };
    for (const FieldCase& c : cases) {
        TuningFolder folder;
        json changed = Shipped(c.file);
        c.change(changed);
        folder.Write(c.file, changed.dump(2));
        // Must exist before the load, because the reason for the failure is only logged:
        // GameTuning::Load returns nothing but false.
        LogCapture log;
        EXPECT_FALSE(GameTuning::Load(folder.path)) << c.name;
        EXPECT_TRUE(log.Contains((folder.path / c.file).string())) << c.name;
        EXPECT_TRUE(log.Contains(std::string("field '") + c.field + "'")) << c.name;
        EXPECT_TRUE(log.Contains(c.problem))
            << c.name << ": " << (log.entries().empty() ? "" : log.entries()[0].text);
    }
    // A one-shot power-up lasts 0 seconds.
    TuningFolder folder;
    // Shows the inclusive end of the range: the table above has -1 refused for the same field, and
    // 0 must load. TuningData::Load is used here because it throws, so a failure would show its
    // reason.
    json oneShot = Shipped(TuningData::powerUpsFile);
    oneShot["powerUpIDInfoEntries"][0]["powerUpData"]["duration"] = 0;
    folder.Write(TuningData::powerUpsFile, oneShot.dump(2));
    EXPECT_NO_THROW(TuningData::Load(folder.path));
}

TEST(TuningErrors, AMalformedOrMissingFileIsNamedAndStopsTheStart) {
    struct Case {
        const char* file;
        std::function<void(const TuningFolder&)> spoil;
        const char* problem;
    };
    // The four ways fail at different stages: a text cut off in the middle, an empty file, a file
    // that is not there, and valid JSON whose outermost value is a list where an object is needed.
    const Case cases[] = {
        {TuningData::upgradesFile,
         [](const TuningFolder& f) {
             f.Write(TuningData::upgradesFile, "{\"allUpgrades\": [ {\"upgradeType\": ");
         },
         "not valid JSON"},
        {TuningData::materialsFile, [](const TuningFolder& f) { f.Write(TuningData::materialsFile, ""); },
         "not valid JSON"},
        {TuningData::powerUpsFile,
         [](const TuningFolder& f) { std::filesystem::remove(f.path / TuningData::powerUpsFile); },
         "cannot be opened"},
        {TuningData::gameDataFile,
         [](const TuningFolder& f) { f.Write(TuningData::gameDataFile, "[1, 2, 3]"); }, "expected an object"},
    };
    // A good load comes first so that there is a tuning to keep. The pointer taken after it is
    // compared after each failed load, which shows that the old object itself stays in use.
    ASSERT_TRUE(GameTuning::Load());
    const TuningData* before = GameTuning::Current();
    for (const Case& c : cases) {
        TuningFolder folder;
        c.spoil(folder);
        LogCapture log;
        EXPECT_FALSE(GameTuning::Load(folder.path)) << c.file;
        // Exactly one error per failed load. An assertion is needed because front() below requires
        // at least one entry.
        ASSERT_EQ(log.CountLevel(LogLevel::Error), 1) << c.file;
        const std::string& line = log.entries().front().text;
        EXPECT_NE(line.find((folder.path / c.file).string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_EQ(GameTuning::Current(), before) << "the tuning read before stays";
    }
}

TEST(TuningErrors, AFileWithAMistakeFillsNothing) {
    TuningFolder folder;
    nlohmann::json upgrades = Shipped(TuningData::upgradesFile);
    // One wrong value in the first row of one list is enough to leave both lists empty.
    upgrades["allUpgrades"][0]["maxLevel"] = "ten";
    folder.Write(TuningData::upgradesFile, upgrades.dump());
    TuningData partial;
    EXPECT_THROW(
        TuningData::ParseUpgrades(ReadText(folder.path / TuningData::upgradesFile), "Upgrades.json", partial),
        TuningDataError);
    EXPECT_TRUE(partial.allUpgrades.empty());
    EXPECT_TRUE(partial.allUpgradesB.empty());
}

TEST(TuningDefaults, FieldsWithBuiltInValuesMayBeLeftOut) {
    nlohmann::json data = Shipped(TuningData::gameDataFile);
    // Erasing a key that is not there does nothing, so this list stays valid if the shipped file
    // omits one of them. Records without built-in values, such as workerData, cannot be left out;
    // the error cases above expect "is missing" for those.
    for (const char* key :
         {"useRemoteConfigs", "salesBuildingData", "siftingBuildingData", "museumBuildingData",
          "workerBuildingData", "shredderBuildingData", "buildingUnlockControllerIDUnlockPriceEntries",
          "moneyPileAmountsByLevel", "moneyAmountsInGame", "maxSkinOfferShowAmount",
          "skinSpecialOfferShownFrequencyIncreaseRate"})
        data.erase(key);
    const GameData read = TuningData::ParseGameData(data.dump(), "GameData.json");
    // A default-built GameData supplies the expected tank size at the end, so that check follows
    // the built-in value if it changes. The numbers written out above it do not.
    const GameData defaults;
    EXPECT_TRUE(read.useRemoteConfigs);
    EXPECT_EQ(read.maxSkinOfferShowAmount, 5);
    EXPECT_FLOAT_EQ(read.skinSpecialOfferShownFrequencyIncreaseRate, 120.0f);
    EXPECT_EQ(read.salesBuildingData.maxSaleStackCapacity, 150);
    EXPECT_FLOAT_EQ(read.siftingBuildingData.tankMaxSize.y, 2.2f);
    EXPECT_EQ(read.museumBuildingData.cashierPrice, 1000);
    EXPECT_TRUE(read.workerBuildingData.workerPrices.empty());
    EXPECT_TRUE(read.moneyAmountsInGame.empty());
    EXPECT_EQ(read.shredderBuildingData.tankMaxSize, defaults.shredderBuildingData.tankMaxSize);
}

}  // namespace
