/*
 * Turns the four tuning files into one TuningData, ending the whole load at the first mistake.
 * Load reads a file into a string, and the matching Parse function turns it into a JSON document
 * and walks it with a TuningObject. Records nest through ReadValue, which opens an object, hands
 * it to the ReadFields overload for that type, and then rejects members that were not asked for. A
 * ReadFields function is therefore both the reader and the list of allowed names. Errors travel as
 * TuningDataError with file and field path, and results stay in locals until reading has
 * succeeded.
 */
#include "game/framework/data/TuningData.h"

#include <fstream>
#include <sstream>

#include "game/framework/data/TuningReader.h"

// [SECTION] Records: the fields each file may hold, in the records' own order. Found by ReadValue
// through argument-dependent look-up, so they stay in the global namespace (static, not unnamed).

static void ReadFields(TuningObject& object, PlayerData& data) {
    // Above(0) refuses 0 itself, while AtLeast(1) accepts 1: a speed of 0 stops the load, a
    // capacity of 1 does not. Each range looks at one number alone, so base and max are not
    // compared here.
    object.Required("baseMovementSpeed", data.baseMovementSpeed, TuningRange::Above(0));
    object.Required("maxMovementSpeed", data.maxMovementSpeed, TuningRange::Above(0));
    object.Required("baseStackCapacity", data.baseStackCapacity, TuningRange::AtLeast(1));
    object.Required("maxStackCapacity", data.maxStackCapacity, TuningRange::AtLeast(1));
    object.Required("baseDigSpeed", data.baseDigSpeed, TuningRange::Above(0));
    object.Required("maxDigSpeed", data.maxDigSpeed, TuningRange::Above(0));
    object.Required("baseDigPower", data.baseDigPower, TuningRange::AtLeast(0));
    object.Required("maxDigPower", data.maxDigPower, TuningRange::AtLeast(0));
    object.Required("maxJunkCapacity", data.maxJunkCapacity, TuningRange::AtLeast(1));
}

static void ReadFields(TuningObject& object, WorkerData& data) {
    object.Required("baseMovementSpeed", data.baseMovementSpeed, TuningRange::Above(0));
    object.Required("maxMovementSpeed", data.maxMovementSpeed, TuningRange::Above(0));
    object.Required("baseStackCapacity", data.baseStackCapacity, TuningRange::AtLeast(1));
    object.Required("maxStackCapacity", data.maxStackCapacity, TuningRange::AtLeast(1));
}

static void ReadFields(TuningObject& object, SalesBuildingData& data) {
    // Every field of this record is optional. An absent one keeps the value SalesBuildingData was
    // built with, and that built-in value is not range-checked; one that is present must pass.
    object.Optional("baseWaitingTimeForExchange", data.baseWaitingTimeForExchange, TuningRange::Above(0));
    object.Optional("minWaitingTimeForExchange", data.minWaitingTimeForExchange, TuningRange::Above(0));
    object.Optional("baseTruckSpeed", data.baseTruckSpeed, TuningRange::Above(0));
    object.Optional("maxTruckSpeed", data.maxTruckSpeed, TuningRange::Above(0));
    object.Optional("baseSaleStackCapacity", data.baseSaleStackCapacity, TuningRange::AtLeast(1));
    object.Optional("maxSaleStackCapacity", data.maxSaleStackCapacity, TuningRange::AtLeast(1));
}

static void ReadFields(TuningObject& object, SiftingBuildingData& data) {
    object.Optional("baseSiftingFrequency", data.baseSiftingFrequency, TuningRange::Above(0));
    object.Optional("minSiftingFrequency", data.minSiftingFrequency, TuningRange::Above(0));
    object.Optional("baseSiftingQuality", data.baseSiftingQuality, TuningRange::AtLeast(1));
    object.Optional("maxSiftingQuality", data.maxSiftingQuality, TuningRange::AtLeast(1));
    object.Optional("baseIngotStackCapacity", data.baseIngotStackCapacity, TuningRange::AtLeast(1));
    object.Optional("maxIngotStackCapacity", data.maxIngotStackCapacity, TuningRange::AtLeast(1));
    object.Optional("tankMaxSize", data.tankMaxSize, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, MuseumBuildingData& data) {
    object.Optional("baseCustomerViewDuration", data.baseCustomerViewDuration, TuningRange::Above(0));
    object.Optional("minCustomerViewDuration", data.minCustomerViewDuration, TuningRange::Above(0));
    object.Optional("baseEntranceQueueCapacity", data.baseEntranceQueueCapacity, TuningRange::AtLeast(1));
    object.Optional("maxEntranceQueueCapacity", data.maxEntranceQueueCapacity, TuningRange::AtLeast(1));
    object.Optional("baseExitQueueCapacity", data.baseExitQueueCapacity, TuningRange::AtLeast(1));
    object.Optional("maxExitQueueCapacity", data.maxExitQueueCapacity, TuningRange::AtLeast(1));
    object.Optional("baseTicketPrice", data.baseTicketPrice, TuningRange::AtLeast(0));
    object.Optional("maxTicketPrice", data.maxTicketPrice, TuningRange::AtLeast(0));
    object.Optional("baseCustomerMoveSpeed", data.baseCustomerMoveSpeed, TuningRange::Above(0));
    object.Optional("maxCustomerMoveSpeed", data.maxCustomerMoveSpeed, TuningRange::Above(0));
    object.Optional("cashierPrice", data.cashierPrice, TuningRange::AtLeast(0));
    object.Optional("ticketPriceThresholdForMoneyCalculator", data.ticketPriceThresholdForMoneyCalculator,
                    TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, WorkerBuildingData& data) {
    object.Optional("workerPrices", data.workerPrices, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, ShredderBuildingData& data) {
    object.Optional("baseShreddingFrequency", data.baseShreddingFrequency, TuningRange::Above(0));
    object.Optional("minShreddingFrequency", data.minShreddingFrequency, TuningRange::Above(0));
    object.Optional("minJunkValue", data.minJunkValue, TuningRange::AtLeast(0));
    object.Optional("maxJunkValue", data.maxJunkValue, TuningRange::AtLeast(0));
    object.Optional("maxMoneyAmount", data.maxMoneyAmount, TuningRange::AtLeast(1));
    object.Optional("tankMaxSize", data.tankMaxSize, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, BuildingUnlockControllerIDUnlockPriceEntry& entry) {
    // No range is given, so ReadValue's own checks are all that apply. Entries are read one at a
    // time, so two with the same id are not noticed here.
    object.Required("id", entry.id);
    object.Required("price", entry.price, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, BuildingIDLevelToRevealEntry& entry) {
    object.Required("buildingID", entry.buildingID);
    object.Required("level", entry.level, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, ShopItem& item) {
    object.Required("ItemID", item.ItemID);
    object.Required("ItemName", item.ItemName);
    object.Optional("ItemIcon", item.ItemIcon);
    object.Optional("ItemIconLocked", item.ItemIconLocked);
    object.Required("PriceType", item.PriceType);
    object.Required("UnlockLevel", item.UnlockLevel, TuningRange::AtLeast(0));
}

static void ReadFields(TuningObject& object, ItemCategoryItemsEntry& entry) {
    object.Required("ShopItemCategory", entry.ShopItemCategory);
    object.Required("CategoryHeaderText", entry.CategoryHeaderText);
    object.Optional("CategoryIcon", entry.CategoryIcon);
    // Colour parts are written from 0 to 1, so 0.5 passes and 255 is refused with the part's index
    // in the path, as in CategoryColor[0].
    object.Optional("CategoryColor", entry.CategoryColor, TuningRange::Between(0, 1));
    object.Optional("CategoryTextColor", entry.CategoryTextColor, TuningRange::Between(0, 1));
    object.Required("Items", entry.Items);
}

static void ReadFields(TuningObject& object, ShopItemLibrary& library) {
    object.Optional("ItemLibraryIcon", library.ItemLibraryIcon);
    object.Required("ItemLibraryName", library.ItemLibraryName);
    object.Required("AllowOnlyOneSelection", library.AllowOnlyOneSelection);
    object.Required("ItemCategoryItemsList", library.ItemCategoryItemsList);
}

static void ReadFields(TuningObject& object, GameData& data) {
    object.Optional("useRemoteConfigs", data.useRemoteConfigs);
    // A nested record gets its own TuningObject and its own check for unknown members. Its errors
    // carry the whole path, so a dig power of -1 is reported at playerData.baseDigPower.
    object.Required("playerData", data.playerData);
    object.Required("workerData", data.workerData);
    // Leaving a building's object out and writing it as {} give the same result, because both keep
    // the built-in values. The player and worker records have required fields, so neither works
    // for them.
    object.Optional("salesBuildingData", data.salesBuildingData);
    object.Optional("siftingBuildingData", data.siftingBuildingData);
    object.Optional("museumBuildingData", data.museumBuildingData);
    object.Optional("workerBuildingData", data.workerBuildingData);
    object.Optional("shredderBuildingData", data.shredderBuildingData);
    object.Optional("buildingUnlockControllerIDUnlockPriceEntries",
                    data.buildingUnlockControllerIDUnlockPriceEntries);
    object.Required("buildingIDLevelToRevealEntries", data.buildingIDLevelToRevealEntries);
    object.Optional("moneyPileAmountsByLevel", data.moneyPileAmountsByLevel, TuningRange::AtLeast(0));
    object.Optional("moneyAmountsInGame", data.moneyAmountsInGame, TuningRange::AtLeast(1));
    object.Required("rateUsLevel", data.rateUsLevel, TuningRange::AtLeast(0));
    object.Required("skinShopItemLibrary", data.skinShopItemLibrary);
    object.Required("showSkinSpecialOffersAfterLevel", data.showSkinSpecialOffersAfterLevel,
                    TuningRange::AtLeast(0));
    object.Required("skinSpecialOfferShowFrequency", data.skinSpecialOfferShowFrequency,
                    TuningRange::Above(0));
    object.Optional("maxSkinOfferShowAmount", data.maxSkinOfferShowAmount, TuningRange::AtLeast(0));
    object.Optional("skinSpecialOfferShownFrequencyIncreaseRate",
                    data.skinSpecialOfferShownFrequencyIncreaseRate, TuningRange::AtLeast(0));
    object.Required("upgradeGroup", data.upgradeGroup);
    object.Required("workerActive", data.workerActive);
    object.Required("showLevelChangeApprovalPanel", data.showLevelChangeApprovalPanel);
    object.Required("gateUnlockedWithKey", data.gateUnlockedWithKey);
}

static void ReadFields(TuningObject& object, Upgrade& upgrade) {
    object.Required("upgradeType", upgrade.upgradeType);
    object.Required("upgradeName", upgrade.upgradeName);
    object.Required("upgradeDescription", upgrade.upgradeDescription);
    object.Optional("upgradeIcon", upgrade.upgradeIcon);
    object.Required("maxLevel", upgrade.maxLevel, TuningRange::AtLeast(0));
    // The multiplier may be negative, unlike the other numbers of this record, but must stay
    // within 2147483647 either way.
    object.Required("valueChangeMultiplierEachUpgrade", upgrade.valueChangeMultiplierEachUpgrade,
                    TuningRange::Between(-TuningRange::int32Max, TuningRange::int32Max));
    object.Optional("calculatorValue", upgrade.calculatorValue, TuningRange::AtLeast(0));
    // The range is applied to each cost, so an empty list has nothing to fail on and gets through
    // here; CheckCosts refuses it once the lists are read.
    object.Required("upgradeCosts", upgrade.upgradeCosts, TuningRange::AtLeast(0));
    // WholeAmount runs from 0 to 2147483647, so -1 and 3000000000 are both refused.
    object.Required("upgradeValues", upgrade.upgradeValues, TuningRange::WholeAmount());
    object.Optional("nonRewardedLevels", upgrade.nonRewardedLevels, TuningRange::AtLeast(1));
    object.Optional("onlyRewardedLevels", upgrade.onlyRewardedLevels, TuningRange::AtLeast(1));
    // Percent takes 0 to 100 with both ends included, so half is written 50. This is the upgrade's
    // own percentage; ParseUpgrades reads another one for the whole file.
    object.Optional("rewardedActivationPercentage", upgrade.rewardedActivationPercentage,
                    TuningRange::Percent());
    object.Optional("upgradeTutorialHolder", upgrade.upgradeTutorialHolder);
    object.Optional("tutorialID", upgrade.tutorialID);
}

static void ReadFields(TuningObject& object, PowerUpData& data) {
    object.Required("name", data.name);
    object.Required("description", data.description);
    object.Optional("icon", data.icon);
    // 0 is allowed and makes GetDescription return the text with any placeholder left in it.
    object.Required("duration", data.duration, TuningRange::AtLeast(0));
    object.Required("isFreeForFirstUsage", data.isFreeForFirstUsage);
    object.Required("powerUpTemplate", data.powerUpTemplate);
}

static void ReadFields(TuningObject& object, PowerUpIDPowerUpDataEntry& entry) {
    // Two rows with the same id both load; GetPowerUpDataByPowerUpID would return the first.
    object.Required("powerUpID", entry.powerUpID);
    object.Required("powerUpData", entry.powerUpData);
}

static void ReadFields(TuningObject& object, MaterialIDMaterialEntry& entry) {
    // Repeated ids are let through here as well, but MaterialsDataManager keeps the last row.
    object.Required("materialID", entry.materialID);
    object.Required("material", entry.material);
}

// [SECTION] Files

namespace {

// Turns the JSON library's parse_error into a TuningDataError, so bad syntax reaches the caller in
// the same form as a bad field. The field stays empty because the mistake concerns the whole file,
// and the message then has no field part.
nlohmann::json ParseJson(std::string_view text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw TuningDataError(fileName, "", std::string("not valid JSON: ") + error.what());
    }
}

// An upgrade without costs would sell its every level for nothing.
void CheckCosts(const TuningNode& list, const std::vector<Upgrade>& upgrades) {
    // Index i matches the JSON list because the list reader keeps size and order: the third
    // upgrade, if it has no costs, is reported at allUpgrades[2].upgradeCosts. Member may be used
    // because upgradeCosts was Required and so exists.
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        if (upgrades[i].upgradeCosts.empty())
            list.Element(i).Member("upgradeCosts").Fail("needs at least one cost");
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TuningDataError(path.string(), "", "cannot be opened (missing or unreadable)");
    std::ostringstream text;
    // An empty file inserts nothing and yields an empty string, which ParseJson then refuses as
    // invalid JSON.
    text << file.rdbuf();
    if (file.bad()) throw TuningDataError(path.string(), "", "cannot be read");
    return text.str();
}

}  // namespace

GameData TuningData::ParseGameData(std::string_view text, const std::string& fileName) {
    // root must outlive the nodes, which hold references to it and to fileName. Values are copied
    // out, so the result does not depend on the document.
    const nlohmann::json root = ParseJson(text, fileName);
    GameData data;
    ReadValue(TuningNode(root, fileName, ""), data);
    return data;
}

void TuningData::ParseUpgrades(std::string_view text, const std::string& fileName, TuningData& into) {
    const nlohmann::json root = ParseJson(text, fileName);
    const TuningNode node(root, fileName, "");
    // Both lists and the percentage are read into locals and stored only after the last check, so
    // a file with a mistake leaves into as it was.
    std::vector<Upgrade> listA;
    std::vector<Upgrade> listB;
    // Used when the file gives no percentage; into is then set to 30, whatever it held before.
    float percentage = 30.0f;
    TuningObject object(node);
    object.Required("allUpgrades", listA);
    object.Required("allUpgradesB", listB);
    object.Optional("rewardedActivationPercentage", percentage, TuningRange::Percent());
    // This outer object has no record type of its own, so End has to be called by hand. Without it
    // a misspelt optional percentage would be ignored and 30 used.
    object.End();
    // Comes after both Required calls, since Member may only be asked for a member that exists.
    CheckCosts(node.Member("allUpgrades"), listA);
    CheckCosts(node.Member("allUpgradesB"), listB);
    into.allUpgrades = std::move(listA);
    into.allUpgradesB = std::move(listB);
    into.rewardedActivationPercentage = percentage;
}

std::vector<PowerUpIDPowerUpDataEntry> TuningData::ParsePowerUps(std::string_view text,
                                                                 const std::string& fileName) {
    const nlohmann::json root = ParseJson(text, fileName);
    std::vector<PowerUpIDPowerUpDataEntry> entries;
    TuningObject object(TuningNode(root, fileName, ""));
    object.Required("powerUpIDInfoEntries", entries);
    object.End();
    return entries;
}

std::vector<MaterialIDMaterialEntry> TuningData::ParseMaterials(std::string_view text,
                                                                const std::string& fileName) {
    const nlohmann::json root = ParseJson(text, fileName);
    std::vector<MaterialIDMaterialEntry> entries;
    TuningObject object(TuningNode(root, fileName, ""));
    object.Required("materialIDMaterialEntries", entries);
    // Rejects extra members beside the list, which Required alone would let pass.
    object.End();
    return entries;
}

TuningData TuningData::Load(const std::filesystem::path& directory) {
    const auto path = [&](const char* file) { return directory / file; };
    TuningData data;
    // The files are read in turn and the first bad one ends the load, so a mistake in
    // Upgrades.json stays unseen until GameData.json is right. The temporary strings live until
    // the whole statement ends, which keeps the text view and the file name valid during parsing.
    data.gameData = ParseGameData(ReadFile(path(gameDataFile)), path(gameDataFile).string());
    ParseUpgrades(ReadFile(path(upgradesFile)), path(upgradesFile).string(), data);
    data.powerUpIDInfoEntries = ParsePowerUps(ReadFile(path(powerUpsFile)), path(powerUpsFile).string());
    data.materialIDMaterialEntries =
        ParseMaterials(ReadFile(path(materialsFile)), path(materialsFile).string());
    return data;
}
