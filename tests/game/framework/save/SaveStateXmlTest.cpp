/*
 * Checks both directions of the save's XML form: the exact text SaveStateXml::Write produces, and
 * what SaveStateXml::Read makes of good, partial and damaged text. Round-trip tests build a state
 * in code, write it, read it back and compare, while reading tests hand Read a fragment wrapped by
 * Document, so a case spells out just the elements it is about. Three outcomes are kept apart:
 * text that is no save gives an empty optional and one error, an unreadable part costs a warning
 * and leaves a default or a dropped item, and an element the text lacks costs neither. Where
 * messages matter, a LogCapture is created ahead of the call it watches.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "game/framework/save/SaveStateXml.h"
#include "platform/log/Log.h"

namespace {

// The defaults give an item with the Default material and no junk, so a call names just what its
// case varies. A junk item has to pass MaterialID::Default and 0 by hand to reach the last
// parameter.
CollectableItemData Item(CollectableItemType type, Pools::Types pool, int value,
                         MaterialID material = MaterialID::Default, int uv = 0, JunkID junk = JunkID::None) {
    CollectableItemData item;
    item.itemType = type;
    item.poolType = pool;
    item.value = value;
    item.SetMaterialID(material, uv);
    item.junkID = junk;
    return item;
}

// Carries one generic value of each stored kind the tests use: list of vectors, list of ints,
// bool, int, string and MaterialID. FilledState puts this record both in the level's objects and
// in the town's, so the same content passes through two places in the text.
ObjectSaveData Ground() {
    ObjectSaveData ground;
    ground.guid = "0f8c2a44-1b7e-4c59-9d2f-5a6b7c8d9e01";
    ground.isPreplaced = true;
    ground.isStatic = true;
    ground.position = {12.5f, -3.25f, 0.1f};
    ground.rotation = Quaternion(0.5f, -0.5f, 0.5f, 0.5f);
    ground.numOfFramesWaitingBeforeLoad = 3;
    // Values that are hard to print: 0.1f has no exact binary form, -1e-7f is small enough to call
    // for an exponent, and 3.4e38f lies just under the largest float, about 3.4028e38. Too few
    // digits in the text would bring back a neighbouring float.
    ground.AddGenericValue("deformedvertices",
                           std::vector<Vector3>{{0.1f, 0.2f, 0.3f}, {-1e-7f, 3.4e38f, 7.0f}});
    ground.AddGenericValue("bottomreachedvertices", std::vector<int>{4, 0, -2});
    ground.AddGenericValue("isrefilled", false);
    ground.AddGenericValue("moneySpent", -40);
    // The explicit std::string matters: a bare literal would arrive as a character pointer, and
    // the type of the stored value decides which xsi:type is written, here xsd:string.
    ground.AddGenericValue("junkID", std::string("Tire"));
    ground.AddGenericValue("materialID", MaterialID::QuartzIngot);
    // With no items to tell the kind of list, the type written on the Value element is all that
    // lets this come back as a list of ints.
    ground.AddGenericValue("uvChannel", std::vector<int>{});
    return ground;
}

// Every field away from its constructed value, every list with items, every building record kind.
SaveState FilledState() {
    // Source of the field-by-field round trip and of two of the three seeds in the damage test.
    // Reading starts from a constructed record, so a new field left out here would pass even if
    // Read ignored it; set it here to a different value and compare it in ExpectSameState. The
    // round-trip test reaches into levelOrder and buildingSaveDatas by position, so append to
    // those lists rather than reorder them.
    SaveState s;
    s.isFirstPlay = true;
    s.lastLevelID = 20;
    s.previousLevelID = 19;
    s.lastRandomLevelID = -1;
    s.levelCounter = 33;
    s.newOrOrderChangedLevels = {31, 7};
    // The three states of an optional name: given, absent and present but empty. The last two must
    // not merge, which the round-trip test checks at indexes 1 and 2.
    s.levelOrder = {{1, "Beach"}, {2, std::nullopt}, {3, ""}};
    s.completedLevels = {1, 2, 3};
    s.levelOrderText = "1,2,3";
    // The largest 32-bit signed value, so a reader that overflows or narrows at the top of the
    // range shows up.
    s.currentCurrencyAmount = 2147483647;
    s.currentJunkAmount = 4;
    s.playerStackData = {
        Item(CollectableItemType::Dirt, Pools::Types::Dirt, 1, MaterialID::Brown, 2),
        Item(CollectableItemType::Ingot, Pools::Types::GoldIngot, 250, MaterialID::GoldIngot)};
    // The second worker has no items. Its entry must still come back with its id and an empty
    // list, not vanish because there was nothing to write inside it.
    s.workerIDStackDataEntries = {
        {"worker_0",
         {Item(CollectableItemType::Junk, Pools::Types::Junk, 0, MaterialID::Default, 0, JunkID::Barrel)}},
        {"worker_1", {}}};
    // CogWheel is there twice on purpose: the list keeps duplicates and order, so reading it
    // through a set would fail the comparison.
    s.playerCollectedJunkIds = {JunkID::CogWheel, JunkID::CogWheel, JunkID::Tire};
    s.currentGateKeyAmount = 2;
    s.tutorialGateKeyAmount = 1;
    LevelSaveData level;
    level.LevelSavableObjectsData = {Ground()};
    level.CollectedDirtAmountInLevel = 140;
    level.CollectedMoneyAmountInLevel = -5;
    level.IsMoneyPileCollected = true;
    level.DigPowerUpOfferedAreaIds = {2};
    level.UsedDynamiteIds = {9, 10};
    s.levelObjectsSaveData = LevelIDSaveDataEntry(20, level);
    ObjectSaveData dirt;
    dirt.objectSpawnID = "dirt";
    dirt.AddGenericValue("active", true);
    dirt.AddGenericValue("ownerDigAreaId", 3);
    s.townObjectsSaveData = {dirt, Ground()};
    // The positions matter to the round-trip test. Index 2 is the sales record with an absent
    // state id and a present but empty stack, and index 4 is the sifting record with an empty tank
    // list. The last entry is a plain BuildingSaveData, which checks that the base type survives
    // beside the derived ones.
    s.buildingSaveDatas = {
        std::make_shared<MuseumBuildingSaveData>(
            BuildingID::Museum, std::vector{Item(CollectableItemType::Money, Pools::Types::Money, 5)}, 17,
            true),
        std::make_shared<SalesBuildingSaveData>(
            BuildingID::Sale, "WaitingForTruckToReturn",
            std::vector{Item(CollectableItemType::Ingot, Pools::Types::Ingot, 30)}, false, 1.75f, 42.125f),
        std::make_shared<SalesBuildingSaveData>(BuildingID::Sale, std::nullopt,
                                                std::vector<CollectableItemData>{}, true, 0.0f, 0.0f),
        std::make_shared<ShredderBuildingSaveData>(BuildingID::Shredder, 1,
                                                   std::vector<CollectableSaveDataWithTransformInfo>{
                                                       {{1.0f, 2.0f, 3.0f},
                                                        Quaternion(0.0f, 0.0f, 1.0f, 0.0f),
                                                        Item(CollectableItemType::Junk, Pools::Types::Junk, 0,
                                                             MaterialID::Default, 0, JunkID::Bottle)}},
                                                   std::nullopt),
        std::make_shared<SiftingBuildingSaveData>(
            BuildingID::Sifting, 2, std::vector<CollectableSaveDataWithTransformInfo>{},
            std::vector{
                Item(CollectableItemType::Ingot, Pools::Types::SilverIngot, 60, MaterialID::SilverIngot)},
            0.3f),
        std::make_shared<WorkerBuildingSaveData>(BuildingID::Worker, 0, 3, true),
        std::make_shared<BuildingSaveData>(BuildingID::SkinShop, 4),
    };
    // Covers an entry with an absent name beside one named "player", and an upgrade type whose own
    // list is empty. Both the outer entry and the order of the inner ones must survive.
    s.upgradeTypeUpgradeDataEntries = {
        {UpgradeType::PlayerDigSpeed, {{std::nullopt, 3}, {"player", 5}}},
        {UpgradeType::WorkerStackCapacity, {}},
    };
    s.upgradeTypeUpgradeLevelEntries = {{UpgradeType::MuseumTicketPrice, 6}};
    s.collectedTreasures = {TreasureID::Ufo, TreasureID::HumanBust1};
    s.skippedTreasures = {TreasureID::Crown};
    s.completedTutorials = {TutorialID::CollectSoil, TutorialID::SkinShopReveal};
    s.revealedBuildings = {BuildingID::Sale, BuildingID::JunkDealer};
    s.timeSinceFirstPlay = 12345.678f;
    s.sentFirstTimeEventIDs = {FirstTimeEventID::MoneyCollectedFromSalesTruck,
                               FirstTimeEventID::GateUnlocked};
    s.isHapticOn = true;
    s.isRateUsShown = true;
    s.powerUpSaveData = {{PowerUpID::SiftingBuildingProcessingSpeed, 120.0f, 33.3f}};
    s.activatedPowerUpIds = {PowerUpID::Dynamite, PowerUpID::DigPower};
    s.unlockedShopItemIds = std::vector<std::string>{"DiggerMan", "Pirate"};
    s.lastSelectedItems = std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, "Pirate"},
                                                               {ShopItemCategory::SkinVip, "King"}};
    s.skinSpecialOfferShownAmount = 2;
    s.gateUnlockedWithKey = true;
    return s;
}

// The lists hold shared pointers, and comparing the vectors directly would compare addresses,
// which differ after any read. Each pair is compared through the pointers instead. The elements of
// the expected list must not be null, since they are dereferenced unchecked.
void ExpectSameBuildings(const std::vector<std::shared_ptr<BuildingSaveData>>& actual,
                         const std::vector<std::shared_ptr<BuildingSaveData>>& expected) {
    // Stops before the loop can index past a shorter list. A failed ASSERT leaves this helper
    // only; the test that called it goes on, so later code there can't count on the sizes
    // matching.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(actual[i], nullptr);
        // The stored type is checked by name as well, so a derived record that came back as
        // another kind is reported as such, with its index, and not just as unequal.
        EXPECT_EQ(actual[i]->TypeName(), expected[i]->TypeName()) << "building " << i;
        EXPECT_TRUE(actual[i]->Equals(*expected[i])) << "building " << i;
    }
}

// Lists the fields by hand, so a field added to SaveState goes unchecked until it gets a line
// here. Floats are compared with ==, which demands the exact value and would fail for NaN; a state
// holding NaN needs its own check, as in the float test.
void ExpectSameState(const SaveState& a, const SaveState& e) {
    EXPECT_EQ(a.isFirstPlay, e.isFirstPlay);
    EXPECT_EQ(a.lastLevelID, e.lastLevelID);
    EXPECT_EQ(a.previousLevelID, e.previousLevelID);
    EXPECT_EQ(a.lastRandomLevelID, e.lastRandomLevelID);
    EXPECT_EQ(a.levelCounter, e.levelCounter);
    EXPECT_EQ(a.newOrOrderChangedLevels, e.newOrOrderChangedLevels);
    EXPECT_EQ(a.levelOrder, e.levelOrder);
    EXPECT_EQ(a.completedLevels, e.completedLevels);
    EXPECT_EQ(a.levelOrderText, e.levelOrderText);
    EXPECT_EQ(a.currentCurrencyAmount, e.currentCurrencyAmount);
    EXPECT_EQ(a.currentJunkAmount, e.currentJunkAmount);
    EXPECT_EQ(a.playerStackData, e.playerStackData);
    EXPECT_EQ(a.workerIDStackDataEntries, e.workerIDStackDataEntries);
    EXPECT_EQ(a.playerCollectedJunkIds, e.playerCollectedJunkIds);
    EXPECT_EQ(a.currentGateKeyAmount, e.currentGateKeyAmount);
    EXPECT_EQ(a.tutorialGateKeyAmount, e.tutorialGateKeyAmount);
    // This line and the next report only that the whole record differs. To find the member,
    // compare the written texts of both states.
    EXPECT_TRUE(a.levelObjectsSaveData == e.levelObjectsSaveData);
    EXPECT_TRUE(a.townObjectsSaveData == e.townObjectsSaveData);
    ExpectSameBuildings(a.buildingSaveDatas, e.buildingSaveDatas);
    EXPECT_EQ(a.upgradeTypeUpgradeDataEntries, e.upgradeTypeUpgradeDataEntries);
    EXPECT_EQ(a.upgradeTypeUpgradeLevelEntries, e.upgradeTypeUpgradeLevelEntries);
    EXPECT_EQ(a.collectedTreasures, e.collectedTreasures);
    EXPECT_EQ(a.skippedTreasures, e.skippedTreasures);
    EXPECT_EQ(a.completedTutorials, e.completedTutorials);
    EXPECT_EQ(a.revealedBuildings, e.revealedBuildings);
    EXPECT_EQ(a.timeSinceFirstPlay, e.timeSinceFirstPlay);
    EXPECT_EQ(a.sentFirstTimeEventIDs, e.sentFirstTimeEventIDs);
    EXPECT_EQ(a.isHapticOn, e.isHapticOn);
    EXPECT_EQ(a.isRateUsShown, e.isRateUsShown);
    EXPECT_EQ(a.powerUpSaveData, e.powerUpSaveData);
    EXPECT_EQ(a.activatedPowerUpIds, e.activatedPowerUpIds);
    EXPECT_EQ(a.unlockedShopItemIds, e.unlockedShopItemIds);
    EXPECT_EQ(a.lastSelectedItems, e.lastSelectedItems);
    EXPECT_EQ(a.skinSpecialOfferShownAmount, e.skinSpecialOfferShownAmount);
    EXPECT_EQ(a.gateUnlockedWithKey, e.gateUnlockedWithKey);
}

// The text of a record whose fields are all at their constructed values except the ones given, placed
// where they belong among the root's children.
std::string Document(const std::string& children) {
    // The closing tag is appended straight after the children, so a fragment should end in a
    // newline for the result to match Write's layout. The xsi and xsd prefixes are declared here,
    // which lets fragments use xsi:type and names such as xsd:double. The header names utf-16
    // although the tests pass 8-bit text holding UTF-8 sequences, so Read can't act on the
    // declared encoding.
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
           "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
           children + "</SaveState>";
}

}  // namespace

// Pins the whole text byte for byte: element order, two-space indentation and no newline after the
// closing tag. An empty list appears as a self-closed element, while levelOrderText,
// unlockedShopItemIds and lastSelectedItems have no element at all in a constructed record.
// Renaming or reordering anything in the written form breaks this test first.
TEST(SaveStateXml, ConstructedRecordHasTheExactStoredForm) {
    const std::string expected = Document(
        "  <isFirstPlay>false</isFirstPlay>\n"
        "  <lastLevelID>0</lastLevelID>\n"
        "  <previousLevelID>0</previousLevelID>\n"
        "  <lastRandomLevelID>0</lastRandomLevelID>\n"
        "  <levelCounter>0</levelCounter>\n"
        "  <newOrOrderChangedLevels />\n"
        "  <levelOrder />\n"
        "  <completedLevels />\n"
        "  <currentCurrencyAmount>0</currentCurrencyAmount>\n"
        "  <currentJunkAmount>0</currentJunkAmount>\n"
        "  <playerStackData />\n"
        "  <workerIDStackDataEntries />\n"
        "  <playerCollectedJunkIds />\n"
        "  <currentGateKeyAmount>0</currentGateKeyAmount>\n"
        "  <tutorialGateKeyAmount>0</tutorialGateKeyAmount>\n"
        "  <levelObjectsSaveData>\n"
        "    <levelID>0</levelID>\n"
        "    <levelSavableObjects />\n"
        "    <collectedDirtAmount>0</collectedDirtAmount>\n"
        "    <collectedMoneyAmount>0</collectedMoneyAmount>\n"
        "    <isMoneyPileCollected>false</isMoneyPileCollected>\n"
        "  </levelObjectsSaveData>\n"
        "  <townObjectsSaveData />\n"
        "  <buildingSaveDatas />\n"
        "  <upgradeTypeUpgradeDataEntries />\n"
        "  <upgradeTypeUpgradeLevelEntries />\n"
        "  <collectedTreasures />\n"
        "  <skippedTreasures />\n"
        "  <completedTutorials />\n"
        "  <revealedBuildings />\n"
        "  <timeSinceFirstPlay>0</timeSinceFirstPlay>\n"
        "  <sentFirstTimeEventIDs />\n"
        "  <isHapticOn>false</isHapticOn>\n"
        "  <isRateUsShown>false</isRateUsShown>\n"
        "  <powerUpSaveData />\n"
        "  <activatedPowerUpIds />\n"
        "  <skinSpecialOfferShownAmount>0</skinSpecialOfferShownAmount>\n"
        "  <gateUnlockedWithKey>false</gateUnlockedWithKey>\n");
    EXPECT_EQ(SaveStateXml::Write(SaveState{}), expected);
}

// Looks for two long blocks inside the text instead of comparing it whole, so the rest of the
// prepared state may change without touching this test. Within a block the match is exact, which
// fixes order, nesting and indentation.
TEST(SaveStateXml, NestedRecordsDerivedBuildingsAndGenericValuesHaveTheExactStoredForm) {
    SaveState state;
    // Supplies the DiggerMan entries that the second search expects. It also has to leave the town
    // objects and buildings empty, because the first search wants each opening tag followed
    // directly by the records added below.
    state.LoadPreCreatedSaveState();
    ObjectSaveData object;
    object.guid = "g";
    object.objectSpawnID = "dirt";
    object.AddGenericValue("isrefilled", true);
    // Fixes the spelling of awkward floats: negative zero keeps its sign as "-0", and 1e-7f is
    // written "1e-07" with a two-digit exponent.
    object.AddGenericValue("deformedvertices", std::vector<Vector3>{{1.5f, -0.0f, 1e-7f}});
    object.AddGenericValue("bottomreachedvertices", std::vector<int>{});
    object.AddGenericValue("materialID", MaterialID::DarkBlue);
    object.AddGenericValue("junkID", std::string("Tire"));
    object.AddGenericValue("currentGateKeyAmount", 2);
    state.townObjectsSaveData.push_back(object);
    state.buildingSaveDatas.push_back(
        std::make_shared<WorkerBuildingSaveData>(BuildingID::Worker, 1, 2, true));
    // A plain base record. The expected text gives it no xsi:type attribute, while the derived
    // worker record above it names its type there; that attribute is what tells the reader which
    // kind to create.
    state.buildingSaveDatas.push_back(std::make_shared<BuildingSaveData>(BuildingID::Upgrade, 0));

    const std::string text = SaveStateXml::Write(state);
    // The Value elements show the naming rule for types: bool, string and int use the xsd prefix,
    // while the lists and MaterialID carry a bare name. An empty list still states its type on a
    // self-closed element. The rotation nobody set is written as 0, 0, 0, 1, so default values are
    // stored and not left out.
    EXPECT_NE(text.find("  <townObjectsSaveData>\n"
                        "    <ObjectSaveData>\n"
                        "      <guid>g</guid>\n"
                        "      <objectSpawnID>dirt</objectSpawnID>\n"
                        "      <isPreplaced>false</isPreplaced>\n"
                        "      <isStatic>false</isStatic>\n"
                        "      <position>\n"
                        "        <x>0</x>\n"
                        "        <y>0</y>\n"
                        "        <z>0</z>\n"
                        "      </position>\n"
                        "      <rotation>\n"
                        "        <x>0</x>\n"
                        "        <y>0</y>\n"
                        "        <z>0</z>\n"
                        "        <w>1</w>\n"
                        "      </rotation>\n"
                        "      <numOfFramesWaitingBeforeLoad>1</numOfFramesWaitingBeforeLoad>\n"
                        "      <genericValues>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>isrefilled</Key>\n"
                        "          <Value xsi:type=\"xsd:boolean\">true</Value>\n"
                        "        </GenericKeyValuePair>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>deformedvertices</Key>\n"
                        "          <Value xsi:type=\"ArrayOfVector3\">\n"
                        "            <Vector3>\n"
                        "              <x>1.5</x>\n"
                        "              <y>-0</y>\n"
                        "              <z>1e-07</z>\n"
                        "            </Vector3>\n"
                        "          </Value>\n"
                        "        </GenericKeyValuePair>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>bottomreachedvertices</Key>\n"
                        "          <Value xsi:type=\"ArrayOfInt\" />\n"
                        "        </GenericKeyValuePair>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>materialID</Key>\n"
                        "          <Value xsi:type=\"MaterialID\">DarkBlue</Value>\n"
                        "        </GenericKeyValuePair>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>junkID</Key>\n"
                        "          <Value xsi:type=\"xsd:string\">Tire</Value>\n"
                        "        </GenericKeyValuePair>\n"
                        "        <GenericKeyValuePair>\n"
                        "          <Key>currentGateKeyAmount</Key>\n"
                        "          <Value xsi:type=\"xsd:int\">2</Value>\n"
                        "        </GenericKeyValuePair>\n"
                        "      </genericValues>\n"
                        "    </ObjectSaveData>\n"
                        "  </townObjectsSaveData>\n"
                        "  <buildingSaveDatas>\n"
                        "    <BuildingSaveData xsi:type=\"WorkerBuildingSaveData\">\n"
                        "      <BuildingID>Worker</BuildingID>\n"
                        "      <BuildingSubID>1</BuildingSubID>\n"
                        "      <hiredWorkerCount>2</hiredWorkerCount>\n"
                        "      <workerOfferShowed>true</workerOfferShowed>\n"
                        "    </BuildingSaveData>\n"
                        "    <BuildingSaveData>\n"
                        "      <BuildingID>Upgrade</BuildingID>\n"
                        "      <BuildingSubID>0</BuildingSubID>\n"
                        "    </BuildingSaveData>\n"
                        "  </buildingSaveDatas>\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  <unlockedShopItemIds>\n"
                        "    <string>DiggerMan</string>\n"
                        "  </unlockedShopItemIds>\n"
                        "  <lastSelectedItems>\n"
                        "    <ItemCategoryItemIDEntry>\n"
                        "      <ShopItemCategory>SkinBasic</ShopItemCategory>\n"
                        "      <ShopItemID>DiggerMan</ShopItemID>\n"
                        "    </ItemCategoryItemIDEntry>\n"
                        "  </lastSelectedItems>\n"),
              std::string::npos)
        << text;
}

TEST(SaveStateXml, FilledRecordReadsBackFieldForField) {
    const SaveState original = FilledState();
    const std::string text = SaveStateXml::Write(original);
    // Created after the first Write, so it covers the read and the second Write below. Any warning
    // there would mean that the reader could not take something the writer had produced.
    LogCapture log;
    const std::optional<SaveState> read = SaveStateXml::Read(text);
    ASSERT_TRUE(read.has_value());
    ExpectSameState(*read, original);
    // Backs up the field comparison: a difference ExpectSameState has no line for still shows,
    // provided it reaches the text.
    EXPECT_EQ(SaveStateXml::Write(*read), text);
    EXPECT_TRUE(log.entries().empty());

    // Absent and empty stay apart.
    const auto& sales = dynamic_cast<const SalesBuildingSaveData&>(*read->buildingSaveDatas[2]);
    EXPECT_FALSE(sales.LastStateID.has_value());
    ASSERT_TRUE(sales.CurrentStackItems.has_value());
    EXPECT_TRUE(sales.CurrentStackItems->empty());
    const auto& sifting = dynamic_cast<const SiftingBuildingSaveData&>(*read->buildingSaveDatas[4]);
    ASSERT_TRUE(sifting.tankItems.has_value());
    EXPECT_TRUE(sifting.tankItems->empty());
    EXPECT_EQ(read->levelObjectsSaveData.workerOfferedAreas, std::vector<int>{});
    EXPECT_FALSE(read->levelOrder[1].LevelName.has_value());
    EXPECT_EQ(read->levelOrder[2].LevelName, "");
}

// Absence is not an error: the read succeeds and what is not named stays as constructed. The plain
// lists come back empty, while the two shop lists come back absent, so callers can tell "never
// stored" from "stored with nothing in it".
TEST(SaveStateXml, FieldsTheTextLacksKeepTheirConstructedValues) {
    // An older text: no upgrade lists, no treasure lists, no shop lists, no level id lists.
    const std::optional<SaveState> read =
        SaveStateXml::Read(Document("  <isFirstPlay>false</isFirstPlay>\n"
                                    "  <levelCounter>12</levelCounter>\n"
                                    "  <levelObjectsSaveData>\n"
                                    "    <levelID>12</levelID>\n"
                                    "  </levelObjectsSaveData>\n"
                                    "  <isHapticOn>true</isHapticOn>\n"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->levelCounter, 12);
    EXPECT_TRUE(read->isHapticOn);
    EXPECT_TRUE(read->upgradeTypeUpgradeDataEntries.empty());
    EXPECT_TRUE(read->upgradeTypeUpgradeLevelEntries.empty());
    EXPECT_TRUE(read->collectedTreasures.empty());
    EXPECT_TRUE(read->skippedTreasures.empty());
    EXPECT_FALSE(read->unlockedShopItemIds.has_value());
    EXPECT_FALSE(read->lastSelectedItems.has_value());
    // The same rule holds one level down: a nested record with just its levelID takes that value,
    // and its other members keep their defaults.
    EXPECT_EQ(read->levelObjectsSaveData.levelID, 12);
    EXPECT_TRUE(read->levelObjectsSaveData.levelSavableObjects.empty());
    EXPECT_FALSE(read->levelObjectsSaveData.usedDynamiteIds.has_value());
}

// Reading starts from constructed records, so a list the constructor creates comes back empty even when
// it was written absent; a list the constructor leaves absent stays absent.
TEST(SaveStateXml, AbsentListsComeBackAsTheConstructorMakesThem) {
    // Writing then reading is therefore no exact mirror for such lists. The sales stack goes in as
    // nullopt, leaves no CurrentStackItems element, and returns as an empty list, because the
    // fresh record already had one and nothing in the text replaced it.
    SaveState state;
    state.buildingSaveDatas.push_back(std::make_shared<SalesBuildingSaveData>(
        BuildingID::Sale, std::nullopt, std::nullopt, false, 0.0f, 0.0f));
    state.buildingSaveDatas.push_back(std::make_shared<ShredderBuildingSaveData>());
    const std::string text = SaveStateXml::Write(state);
    EXPECT_EQ(text.find("CurrentStackItems"), std::string::npos);
    EXPECT_EQ(text.find("tankItems"), std::string::npos);
    const auto read = SaveStateXml::Read(text);
    ASSERT_TRUE(read.has_value());
    const auto sales = std::dynamic_pointer_cast<SalesBuildingSaveData>(read->buildingSaveDatas.at(0));
    ASSERT_NE(sales, nullptr);
    // An absent optional is unequal to any vector, so this comparison demands a list that is
    // present and empty.
    EXPECT_EQ(sales->CurrentStackItems, std::vector<CollectableItemData>{});
    const auto shredder = std::dynamic_pointer_cast<ShredderBuildingSaveData>(read->buildingSaveDatas.at(1));
    ASSERT_NE(shredder, nullptr);
    EXPECT_FALSE(shredder->tankItems.has_value());
    EXPECT_FALSE(shredder->moneys.has_value());
}

// Covers both spellings of an empty element, self-closed and an open and close pair, which must
// mean the same. Either one makes the optional list present, unlike leaving the element out.
TEST(SaveStateXml, PresentEmptyListsAreReadAsEmptyNotAbsent) {
    const std::optional<SaveState> read =
        SaveStateXml::Read(Document("  <unlockedShopItemIds />\n"
                                    "  <lastSelectedItems></lastSelectedItems>\n"));
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->unlockedShopItemIds.has_value());
    EXPECT_TRUE(read->unlockedShopItemIds->empty());
    ASSERT_TRUE(read->lastSelectedItems.has_value());
    EXPECT_TRUE(read->lastSelectedItems->empty());
}

// Sends each value through a root field and through a nested power-up record, so both places must
// print and parse floats with full precision.
TEST(SaveStateXml, FloatsReadBackBitForBit) {
    // Includes values where rounding or sign is easily lost. 16777217 is 2^24 + 1, which a float
    // can't hold, so the literal is already 16777216 and that is what must return. The smallest
    // subnormal and both infinities cover the ends of the range.
    const float cases[] = {0.1f,
                           -0.0f,
                           1e-7f,
                           123456.789f,
                           16777217.0f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (float value : cases) {
        SaveState state;
        state.timeSinceFirstPlay = value;
        state.powerUpSaveData.push_back({PowerUpID::DigPower, value, value});
        const std::string text = SaveStateXml::Write(state);
        // Nothing else in this state holds a comma, so finding one means a number was printed with
        // a decimal comma or with digit grouping, and the reader refuses such a number.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const auto read = SaveStateXml::Read(text);
        ASSERT_TRUE(read.has_value());
        // Compares bit patterns because 0.0f == -0.0f is true, and a plain comparison would hide a
        // lost minus sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read->timeSinceFirstPlay), std::bit_cast<std::uint32_t>(value))
            << value;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read->powerUpSaveData.at(0).timerValue),
                  std::bit_cast<std::uint32_t>(value));
    }
    SaveState state;
    // NaN is kept out of the loop: it has many bit patterns and the text has one word for them, so
    // only being NaN is required to survive.
    state.timeSinceFirstPlay = std::numeric_limits<float>::quiet_NaN();
    const auto read = SaveStateXml::Read(SaveStateXml::Write(state));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(std::isnan(read->timeSinceFirstPlay));
}

// The cases are ones an XML reader tends to alter: surrounding or all-blank space, markup
// characters, the "]]>" sequence and line ends. XML turns a raw "\r" or "\r\n" into "\n" on
// reading, so the writer must store the carriage return as a character reference for it to come
// back.
TEST(SaveStateXml, TextsReadBackExactly) {
    const std::string cases[] = {"",
                                 " padded ",
                                 "a & b < c > d \" e ' f",
                                 "]]> <![CDATA[ x",
                                 "line\nbreak\r\nand\rreturn\ttab",
                                 "Grüße 宝物 🪙",
                                 "   "};
    for (const std::string& value : cases) {
        SaveState state;
        state.levelOrderText = value;
        // The "x" after the value shows that an empty or blank string stays an item of its own and
        // does not drop out of the list or shift its neighbour.
        state.unlockedShopItemIds = std::vector<std::string>{value, "x"};
        ObjectSaveData object;
        // Uses the text as key and as value, so both elements need the same escaping, and an empty
        // key has to survive too.
        object.AddGenericValue(value, value);
        state.townObjectsSaveData.push_back(object);
        const auto read = SaveStateXml::Read(SaveStateXml::Write(state));
        ASSERT_TRUE(read.has_value()) << value;
        EXPECT_EQ(read->levelOrderText, value);
        EXPECT_EQ(read->unlockedShopItemIds, (std::vector<std::string>{value, "x"}));
        EXPECT_EQ(read->townObjectsSaveData.at(0).genericValues.at(0),
                  GenericKeyValuePair(value, std::string(value)));
    }
}

// An enum value without a name is written as its number, and the reader accepts a number where a
// name normally stands. That keeps such values through a save, in contrast to an unknown name,
// which is skipped with a warning.
TEST(SaveStateXml, ValuesOutsideTheirEnumKeepTheirNumber) {
    SaveState state;
    state.playerStackData.push_back(CollectableItemData{});  // itemType and poolType 0: no member
    state.collectedTreasures.push_back(static_cast<TreasureID>(40));
    const std::string text = SaveStateXml::Write(state);
    EXPECT_NE(text.find("<itemType>0</itemType>"), std::string::npos);
    const auto read = SaveStateXml::Read(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->playerStackData, state.playerStackData);
    EXPECT_EQ(read->collectedTreasures, state.collectedTreasures);
}

// Each case puts one bad part between two good fields. It must cost exactly one warning, and the
// fields on both sides must still arrive, which shows that the reader carries on after the bad
// part.
TEST(SaveStateXml, UnreadablePartsAreSkippedWithAWarningAndTheRestIsRead) {
    struct Case {
        std::string children;
        std::string logged;  // part of the warning: the element's path and its text
    };
    // 99999999999 is all digits but exceeds 2147483647, so it must be refused, not wrapped or
    // clamped. An empty number is refused as well, and "1,5" shows that a comma is no decimal
    // point. lastLevelID stands after levelCounter here, the reverse of the order Write uses, so
    // the reader must not depend on element order.
    const Case cases[] = {
        {"  <lastLevelID>abc</lastLevelID>\n", "SaveState/lastLevelID \"abc\""},
        {"  <lastLevelID>99999999999</lastLevelID>\n", "SaveState/lastLevelID \"99999999999\""},
        {"  <lastLevelID></lastLevelID>\n", "SaveState/lastLevelID \"\""},
        {"  <timeSinceFirstPlay>1,5</timeSinceFirstPlay>\n", "SaveState/timeSinceFirstPlay \"1,5\""},
        {"  <isHapticOn>yes</isHapticOn>\n", "SaveState/isHapticOn \"yes\""},
        {"  <collectedTreasures><TreasureID>Teapot</TreasureID></collectedTreasures>\n",
         "SaveState/collectedTreasures/TreasureID \"Teapot\""},
        {"  <playerStackData><CollectableItemData><itemType>Dirt</itemType><value>x1</value>"
         "</CollectableItemData></playerStackData>\n",
         "SaveState/playerStackData/CollectableItemData/value \"x1\""},
        {"  <buildingSaveDatas><BuildingSaveData "
         "xsi:type=\"BankBuildingSaveData\"><BuildingID>Sale</BuildingID>"
         "</BuildingSaveData></buildingSaveDatas>\n",
         "SaveState/buildingSaveDatas/BuildingSaveData of unknown xsi:type \"BankBuildingSaveData\""},
        {"  <townObjectsSaveData><ObjectSaveData><genericValues><GenericKeyValuePair><Key>k</Key>"
         "<Value xsi:type=\"xsd:double\">1.5</Value></GenericKeyValuePair></genericValues></ObjectSaveData>"
         "</townObjectsSaveData>\n",
         "of unknown xsi:type \"xsd:double\""},
        {"  <townObjectsSaveData><ObjectSaveData><genericValues><GenericKeyValuePair><Key>k</Key>"
         "<Value xsi:type=\"MaterialID\">Plaid</Value></GenericKeyValuePair></genericValues></ObjectSaveData>"
         "</townObjectsSaveData>\n",
         "GenericKeyValuePair/Value \"Plaid\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The same good fields around the bad one must all arrive.
        const auto read =
            SaveStateXml::Read(Document("  <levelCounter>7</levelCounter>\n" + c.children +
                                        "  <skinSpecialOfferShownAmount>3</skinSpecialOfferShownAmount>\n"));
        ASSERT_TRUE(read.has_value()) << c.children;
        EXPECT_EQ(read->levelCounter, 7) << c.children;
        EXPECT_EQ(read->skinSpecialOfferShownAmount, 3) << c.children;
        // Exactly one: a bad item must not be reported again by the list or record around it.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << c.children;
        EXPECT_TRUE(log.Contains(c.logged))
            << c.children << (log.entries().empty() ? "" : log.entries()[0].text);
    }
}

// Shows how far the loss spreads. A bad field inside a record costs that field alone, while a bad
// entry in a list of names, or a building of unknown type, is dropped whole and the entries after
// it move up.
TEST(SaveStateXml, UnreadableItemsLeaveTheirNeighboursAndRecordsKeepTheirReadableFields) {
    LogCapture log;
    const auto read = SaveStateXml::Read(
        Document("  <lastLevelID>abc</lastLevelID>\n"
                 "  <playerStackData>\n"
                 "    "
                 "<CollectableItemData><itemType>Gem</itemType><value>5</value><junkID>Sock</junkID></"
                 "CollectableItemData>\n"
                 "  </playerStackData>\n"
                 "  <revealedBuildings><BuildingID>Sale</BuildingID><BuildingID>Bank</BuildingID>"
                 "<BuildingID>Museum</BuildingID></revealedBuildings>\n"
                 "  <buildingSaveDatas>\n"
                 "    <BuildingSaveData xsi:type=\"Nope\" />\n"
                 "    <BuildingSaveData xsi:type=\"WorkerBuildingSaveData\"><BuildingID>Worker</BuildingID>"
                 "<hiredWorkerCount>2</hiredWorkerCount></BuildingSaveData>\n"
                 "  </buildingSaveDatas>\n"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->lastLevelID, 0);
    ASSERT_EQ(read->playerStackData.size(), 1u);
    // Gem and 5 stay although the junkID beside them is unreadable; that one field falls back to
    // None and the item is kept.
    EXPECT_EQ(read->playerStackData[0].itemType, CollectableItemType::Gem);
    EXPECT_EQ(read->playerStackData[0].value, 5);
    EXPECT_EQ(read->playerStackData[0].junkID, JunkID::None);
    EXPECT_EQ(read->revealedBuildings, (std::vector<BuildingID>{BuildingID::Sale, BuildingID::Museum}));
    // The "Nope" record leaves no null or placeholder behind, so the worker that was second in the
    // text is now at index 0.
    ASSERT_EQ(read->buildingSaveDatas.size(), 1u);
    const auto worker = std::dynamic_pointer_cast<WorkerBuildingSaveData>(read->buildingSaveDatas[0]);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->hiredWorkerCount, 2);
    // One each for "abc", "Sock", "Bank" and the "Nope" building. The fields that are merely not
    // given add none.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
}

// Level order entries are stricter than stack items: without a readable LevelID the whole entry
// goes, even though its name could be read. Of the ids 3, x7 and 5, the list keeps 3 and 5 in that
// order.
TEST(SaveStateXml, LevelOrderEntryWithUnreadableIdIsDropped) {
    LogCapture log;
    const auto read = SaveStateXml::Read(
        Document("  <levelOrder>\n"
                 "    <LevelOrderIndex><LevelID>3</LevelID><LevelName>Cave</LevelName></LevelOrderIndex>\n"
                 "    <LevelOrderIndex><LevelID>x7</LevelID><LevelName>Bad</LevelName></LevelOrderIndex>\n"
                 "    <LevelOrderIndex><LevelID>5</LevelID></LevelOrderIndex>\n"
                 "  </levelOrder>\n"));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->levelOrder.size(), 2u);
    EXPECT_EQ(read->levelOrder[0].LevelID, 3);
    EXPECT_EQ(read->levelOrder[0].LevelName, std::optional<std::string>("Cave"));
    EXPECT_EQ(read->levelOrder[1].LevelID, 5);
    // Only x7 is reported. The entry for level 5 has no LevelName, which is allowed and stays
    // silent.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

// Spellings that Write does not use for these values but that XML Schema allows: blanks around a
// value, 1 and 0 for flags, a leading plus, and an exponent with a capital E, so 1.5E3 reads as
// 1500. The most negative int needs care when parsing, since 2147483648 does not fit an int before
// the sign is applied.
TEST(SaveStateXml, NumbersAndFlagsAcceptTheSchemaForms) {
    const auto read =
        SaveStateXml::Read(Document("  <isFirstPlay> 1 </isFirstPlay>\n"
                                    "  <lastLevelID>+12</lastLevelID>\n"
                                    "  <previousLevelID>-2147483648</previousLevelID>\n"
                                    "  <timeSinceFirstPlay>1.5E3</timeSinceFirstPlay>\n"
                                    "  <isHapticOn>0</isHapticOn>\n"));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->isFirstPlay);
    EXPECT_EQ(read->lastLevelID, 12);
    EXPECT_EQ(read->previousLevelID, std::numeric_limits<int>::min());
    EXPECT_EQ(read->timeSinceFirstPlay, 1500.0f);
    EXPECT_FALSE(read->isHapticOn);
}

// Empty text, text that is no XML, a cut-off document and a foreign root element all give an empty
// optional. Handing back a constructed record instead would look like a new player's save, and
// even the readable levelCounter in the last two cases must not be used.
TEST(SaveStateXml, TextThatIsNotASaveStateIsAVisibleFailure) {
    const std::string cases[] = {
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?>\n<SaveState><levelCounter>3</levelCounter>",  // cut short
        "<?xml version=\"1.0\"?>\n<PlayerPrefs><levelCounter>3</levelCounter></PlayerPrefs>",
    };
    for (const std::string& text : cases) {
        LogCapture log;
        EXPECT_FALSE(SaveStateXml::Read(text).has_value()) << text;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << text;
    }
}

// On writing, bad characters are replaced and not refused, so the rest of the state can still be
// saved. The change is lasting: what reads back is the replaced text, not the original.
TEST(SaveStateXml, TextsTheSaveCannotCarryAreWrittenWithReplacementCharactersAndAWarning) {
    // The UTF-8 bytes of U+FFFD, the Unicode replacement character.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string value;
        std::string written;
    };
    // The explicit lengths count the raw bytes: 7 + 2 = 9 for the first, 3 + 1 + 6 = 10 for the
    // second, where the constructor without a length would stop at the zero byte. Two control
    // characters give two replacements, but one broken or forbidden sequence gives a single one:
    // the three bytes that encode a surrogate become one character, as does the cut-off pair.
    const Case cases[] = {
        {std::string("control\x01\x1f", 9), "control" + fffd + fffd},
        {std::string("nul\0inside", 10), "nul" + fffd + "inside"},
        {"stray \x80 byte", "stray " + fffd + " byte"},
        {"cut \xE5\xAE", "cut " + fffd},
        {"surrogate \xED\xA0\x80!", "surrogate " + fffd + "!"},
        {"not a character \xEF\xBF\xBE", "not a character " + fffd},
    };
    for (const Case& c : cases) {
        SaveState state;
        state.levelOrderText = c.value;
        LogCapture log;
        const std::string text = SaveStateXml::Write(state);
        // One warning for each text, not for each character: the first case replaces two
        // characters and still counts 1. The message names the field that was altered.
        EXPECT_EQ(log.CountContaining("levelOrderText held characters the save cannot carry"), 1)
            << c.written;
        const auto read = SaveStateXml::Read(text);
        ASSERT_TRUE(read.has_value()) << c.written;
        EXPECT_EQ(read->levelOrderText, c.written);
    }
}

// The reader is stricter than the writer: a forbidden character or reference makes the whole
// document unreadable, with one error, instead of being replaced.
TEST(SaveStateXml, TextWithCharactersOrReferencesOutsideXmlIsRefused) {
    // The references cover a surrogate, control codes, two codes XML excludes and one above the
    // Unicode limit of 0x10FFFF. The twenty-digit number is larger than 64 bits can hold, so a
    // parser that let it wrap could land on a valid code. Two more have no digits or no semicolon.
    // The rest are raw bytes, the last pair being an overlong encoding that strict UTF-8 forbids.
    const std::string refused[] = {"&#xD800;",
                                   "&#0;",
                                   "&#1;",
                                   "&#xFFFE;",
                                   "&#65535;",
                                   "&#x110000;",
                                   "&#99999999999999999999;",
                                   "&#x;",
                                   "&#12",
                                   std::string("raw\x02", 4),
                                   "\xEF\xBF\xBE",
                                   "\xC0\xAF"};
    for (const std::string& inside : refused) {
        LogCapture log;
        EXPECT_FALSE(SaveStateXml::Read(Document("  <levelOrderText>" + inside + "</levelOrderText>\n")))
            << inside;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << inside;
    }
    // The allowed counterparts. The carriage return stays "\r" because it comes from a reference
    // and not from a raw byte, 0x1F600 becomes the four bytes F0 9F 98 80, and U+FFFD must be
    // accepted since Write itself puts it into texts.
    const auto accepted =
        SaveStateXml::Read(Document("  <levelOrderText>&#9;&#x1F600;&#13;&#xFFFD;</levelOrderText>\n"));
    ASSERT_TRUE(accepted.has_value());
    EXPECT_EQ(accepted->levelOrderText, "\t\xF0\x9F\x98\x80\r\xEF\xBF\xBD");
}

// Damaged copies of real texts: whatever the reader takes, written again, reads back to the same record
// with nothing skipped.
TEST(SaveStateXml, AnyTextTheReaderAcceptsReadsTheSameAfterItIsSavedAgain) {
    // The second seed adds escapes, line ends and trailing blanks, so that damage can also hit
    // places where spacing and references matter. The third is the short text of a constructed
    // record.
    SaveState withTexts = FilledState();
    withTexts.levelOrderText = "a & b\r\n\t<c>   ";
    const std::string seeds[] = {SaveStateXml::Write(FilledState()), SaveStateXml::Write(withTexts),
                                 SaveStateXml::Write(SaveState())};
    const std::string snippets[] = {"&#1;",
                                    "&#xD800;",
                                    "&#x1F600;",
                                    "&amp;",
                                    "&#13;",
                                    "\r",
                                    "  ",
                                    "\x80",
                                    "\xEF\xBF\xBE",
                                    "\xE5\xAE\x9D",
                                    " xsi:type=\"Nope\"",
                                    "<levelCounter>5</levelCounter>",
                                    "NaN",
                                    "-0",
                                    "99999999999",
                                    "<![CDATA[x]]>",
                                    "<!-- c -->",
                                    "</",
                                    ">",
                                    "Castle"};
    const char bytes[] = {'<', '>',  '&', '#', 'x', '0', '9',    ';',
                          ' ', '\n', 'a', 'Z', '-', '.', '\x01', '\xFF'};
    // A fixed seed makes each run apply the same damage. The generator's sequence is set by the
    // C++ standard, and plain remainders are used because the library distributions may differ
    // between platforms. The positions also depend on the length of the written texts, so a change
    // in the stored form leads to different damage.
    std::mt19937 random(20261229);
    int accepted = 0;
    LogCapture quiet;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[round % 3];
        const int edits = 1 + static_cast<int>(random() % 3);
        // An erase can empty the text, and taking a remainder by size zero is undefined, so the
        // loop checks before each of the one to three edits.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = bytes[random() % sizeof bytes];
                    break;
                case 1:
                    text.insert(at, snippets[random() % std::size(snippets)]);
                    break;
                default:
                    // Removes 1 to 12 characters; near the end, erase simply stops at the last
                    // one.
                    text.erase(at, 1 + random() % 12);
                    break;
            }
        }
        const std::optional<SaveState> first = SaveStateXml::Read(text);
        // Refusing damaged text is a correct outcome. Only accepted texts are held to the rule
        // below, and there the first read may have skipped parts.
        if (!first) continue;
        ++accepted;
        const std::string again = SaveStateXml::Write(*first);
        // Starts at -1 so that a Read that never stores its count can't pass for one that skipped
        // nothing.
        int skipped = -1;
        const std::optional<SaveState> second = SaveStateXml::Read(again, &skipped);
        ASSERT_TRUE(second.has_value()) << text;
        EXPECT_EQ(skipped, 0) << text;
        // Compares texts and not fields, which also works when a float was read as NaN, since NaN
        // is unequal to itself. The assertion ends the test at the first failure and prints the
        // damaged text that caused it.
        ASSERT_EQ(SaveStateXml::Write(*second), again) << text;
    }
    // Keeps the test from passing emptily: if the reader refused nearly everything, the checks in
    // the loop would hardly run. More than 300 of the 3000 rounds have to get that far.
    EXPECT_GT(accepted, 300) << "the damage should leave many texts readable";
}
