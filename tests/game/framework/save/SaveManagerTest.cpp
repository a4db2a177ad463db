/*
 * Covers the save record from loading to writing: what a manager does with a missing, older,
 * damaged or partly unknown entry, how its operations change the record, and which of them write
 * the store. A manager loads as soon as it is spawned, so a test fills the store first, then
 * spawns, then compares the state in memory with the record read back from the store. Destroying a
 * manager takes effect at the next engine step, and only then can another one become the live
 * instance. Most operations change just the record in memory; Save and the shop changes also write
 * it out.
 */
#include "game/framework/save/SaveManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/Helper.h"
#include "game/framework/upgrades/UpgradeTarget.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace {

// Compared as a whole line: it must appear once on a first run and not at all when a stored record
// is loaded.
const char* const noSaveLine = "No save file found, creating a new one!";

// Counts the reports from its construction on, so a test that wants one operation's reports makes
// a new counter right before it.
struct SaveDataWriteCounter {
    int count = 0;
    ScopedConnection connection =
        EventManager::Get<SaveDataWrite>().Connect(this, &SaveDataWriteCounter::OnWrite);
    void OnWrite() { ++count; }
};

class SaveManagerTest : public ::testing::Test {
protected:
    TestEngine engine;

    KeyValueStore& store() { return engine.store(); }

    // Has to run before SpawnManager, because the manager reads the entry while it is being
    // spawned. The record is serialized first and then encrypted, the reverse of the order in
    // StoredRecord.
    void StoreRecord(const SaveState& state) {
        store().SetString(SaveManager::saveKey, Helper::Encrypt(Helper::Serialize(state)));
    }

    // The record as the store holds it now.
    std::optional<SaveState> StoredRecord() {
        // A missing key, a text that cannot be deciphered and one that cannot be parsed all give
        // nullopt. Tests that dereference the result directly rely on a manager having written a
        // readable record before.
        if (!store().HasKey(SaveManager::saveKey)) return std::nullopt;
        const auto text = Helper::Decrypt(store().GetString(SaveManager::saveKey));
        if (!text) return std::nullopt;
        return Helper::Deserialize<SaveState>(*text);
    }

    SaveManager& SpawnManager() { return engine.Spawn<SaveManager>("SaveManager"); }

    UpgradeTarget& SpawnTarget(const std::string& id, bool existsDayZero) {
        // The id names the owner of an upgrade level. The flag decides whether the target may take
        // over a level that was saved without an id.
        UpgradeTarget& target = engine.Spawn<UpgradeTarget>(id);
        target.InitializeUpgradeTarget(id, existsDayZero);
        return target;
    }

    // Differs from a plain SaveState, whose shop lists are absent: this one already holds
    // DiggerMan as unlocked and selected.
    static SaveState FirstRunRecord() {
        SaveState state;
        state.LoadPreCreatedSaveState();
        return state;
    }
};

void ExpectFirstRunRecord(const SaveState& state) {
    EXPECT_TRUE(state.isFirstPlay);
    EXPECT_TRUE(state.isHapticOn);
    EXPECT_EQ(state.levelCounter, 1);
    EXPECT_EQ(state.lastRandomLevelID, -1);
    EXPECT_EQ(state.currentCurrencyAmount, 0);
    // The ASSERT leaves this helper before the optional is dereferenced. It does not end the
    // calling test, which goes on with its next line.
    ASSERT_TRUE(state.unlockedShopItemIds.has_value());
    EXPECT_EQ(*state.unlockedShopItemIds, std::vector<std::string>{"DiggerMan"});
    ASSERT_TRUE(state.lastSelectedItems.has_value());
    EXPECT_EQ(*state.lastSelectedItems,
              (std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, "DiggerMan"}}));
    EXPECT_EQ(state.levelObjectsSaveData.levelID, 0);
    EXPECT_TRUE(state.levelObjectsSaveData.levelSavableObjects.empty());
}

}  // namespace

TEST_F(SaveManagerTest, FirstRunStoresAFirstRunRecordAtOnce) {
    const int writesBefore = store().writes();
    SaveManager& manager = SpawnManager();

    EXPECT_EQ(SaveManager::Instance.Get(), &manager);
    // One write covers the whole first run, and it happens inside Spawn, with no Step and no call
    // to Save.
    EXPECT_EQ(store().writes(), writesBefore + 1);
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(engine.log().Count(noSaveLine), 1);
    ExpectFirstRunRecord(manager.state);
    const auto stored = StoredRecord();
    ASSERT_TRUE(stored.has_value());
    ExpectFirstRunRecord(*stored);
}

TEST_F(SaveManagerTest, SaveAndLoadRoundTripThroughTheStore) {
    {
        SaveManager& manager = SpawnManager();
        manager.IncreaseCurrentCurrencyAmount(1234);
        manager.IncreaseLevelCounter();
        // Takes no argument and turns the flag off, as the check after the reload shows.
        manager.SetIsFirstPlay();
        manager.AddCollectedJunk(JunkID::Bottle);
        manager.AddTreasureIDToSkippedTreasures(TreasureID::Crown);
        manager.CompleteTutorial(TutorialID::CollectSoil);
        manager.AddBuildingSaveData(std::make_shared<WorkerBuildingSaveData>(BuildingID::Worker, 1, 3, true));
        UpgradeTarget& player = SpawnTarget("Player", true);
        manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::PlayerDigPower, 2, player);
        // The shop calls aside, changes stay in memory until Save, so the calls above would be
        // lost with the manager without this line.
        manager.Save();
        Destroy(manager.gameObject());
    }
    // Without this step the old manager would still be the live instance, and the one spawned
    // below would count as a duplicate and load nothing.
    engine.Step();
    ASSERT_FALSE(SaveManager::Instance);

    // Comparing whole serialized records also covers the fields that have no check of their own
    // below, such as the skipped treasure, the tutorial and the upgrade level.
    const std::string savedText = Helper::Serialize(*StoredRecord());
    engine.log().Clear();
    const int writesBefore = store().writes();
    SaveManager& reloaded = SpawnManager();

    EXPECT_EQ(engine.log().Count(noSaveLine), 0);
    EXPECT_EQ(store().writes(), writesBefore) << "loading a readable save writes nothing";
    EXPECT_EQ(Helper::Serialize(reloaded.state), savedText);
    EXPECT_EQ(reloaded.GetCurrentCurrencyAmount(), 1234);
    EXPECT_EQ(reloaded.GetLevelCounter(), 2);
    EXPECT_FALSE(reloaded.IsFirstPlay());
    EXPECT_EQ(reloaded.GetCurrentJunkAmount(), 1);
    // The record holds buildings through a base pointer. The cast succeeds only if loading rebuilt
    // the derived type, which is where the worker count lives.
    auto workers = std::dynamic_pointer_cast<WorkerBuildingSaveData>(
        reloaded.GetBuildingSaveDataByBuildingID(BuildingID::Worker, 1));
    ASSERT_TRUE(workers);
    EXPECT_EQ(workers->hiredWorkerCount, 3);
}

// The older form holds one level per upgrade type and names no target. Loading turns
// PlayerDigSpeed = 3 into an entry with level 3 and no target id, and empties the old list so that
// it is not converted again after the next save.
TEST_F(SaveManagerTest, LoadConvertsTheOlderUpgradeFormAndOnlyDayZeroTargetsAdoptIt) {
    SaveState old = FirstRunRecord();
    old.upgradeTypeUpgradeLevelEntries.push_back({UpgradeType::PlayerDigSpeed, 3});
    StoreRecord(old);

    SaveManager& manager = SpawnManager();
    // A reference into the manager's state, so the checks below see the id that a later read
    // writes into it.
    const auto& entries = manager.state.upgradeTypeUpgradeDataEntries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].upgradeType, UpgradeType::PlayerDigSpeed);
    ASSERT_EQ(entries[0].upgradeInfos.size(), 1u);
    EXPECT_FALSE(entries[0].upgradeInfos[0].targetID.has_value());
    EXPECT_EQ(entries[0].upgradeInfos[0].upgradeLevel, 3);
    EXPECT_TRUE(manager.state.upgradeTypeUpgradeLevelEntries.empty());

    // A target created during play does not take the old level, and leaves it for the day-zero one.
    UpgradeTarget& bought = SpawnTarget("Sifting_1", false);
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigSpeed, bought), 1);
    EXPECT_FALSE(entries[0].upgradeInfos[0].targetID.has_value());

    UpgradeTarget& player = SpawnTarget("Player", true);
    // This read changes the record: the first day-zero target to ask gets level 3 and its id is
    // written into the entry. The same question two lines below is then answered by the id.
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigSpeed, player), 3);
    EXPECT_EQ(entries[0].upgradeInfos[0].targetID, std::optional<std::string>("Player"));
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigSpeed, player), 3);

    // Once adopted, the entry is the player's: a second day-zero target starts at 1.
    UpgradeTarget& other = SpawnTarget("Other", true);
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerDigSpeed, other), 1);
}

// A level without an entry counts as 1, so raising it by 1 gives 2 and by 2 more gives 4. The
// bought target starts from 1 again, because levels belong to a pair of type and target and not to
// the type alone.
TEST_F(SaveManagerTest, IncreaseUpgradeLevelCreatesRaisesAdoptsAndAppends) {
    SaveManager& manager = SpawnManager();
    UpgradeTarget& player = SpawnTarget("Player", true);
    UpgradeTarget& bought = SpawnTarget("Sifting_1", false);

    EXPECT_EQ(manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::PlayerMovementSpeed, 1, player), 2);
    EXPECT_EQ(manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::PlayerMovementSpeed, 2, player), 4);
    EXPECT_EQ(manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::PlayerMovementSpeed, 1, bought), 2);
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerMovementSpeed, player), 4);
    EXPECT_EQ(manager.GetUpgradeLevelByUpgradeType(UpgradeType::PlayerStackCapacity, player), 1);

    // A level saved without target id: the day-zero target raises it, the bought one gets its own entry.
    manager.state.upgradeTypeUpgradeDataEntries.push_back(
        {UpgradeType::SiftingBuildingCapacity, {UpgradeTargetIDUpgradeInfoEntry(std::nullopt, 5)}});
    // The bought target asks first and still must not take the 5: it gets its own entry at 1 + 1 =
    // 2. The player then adopts the 5 in place, which makes 6 and leaves it at index 0.
    EXPECT_EQ(manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::SiftingBuildingCapacity, 1, bought), 2);
    EXPECT_EQ(manager.IncreaseUpgradeLevelByUpgradeType(UpgradeType::SiftingBuildingCapacity, 1, player), 6);
    const auto& infos = manager.state.upgradeTypeUpgradeDataEntries.back().upgradeInfos;
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].targetID, std::optional<std::string>("Player"));
    EXPECT_EQ(infos[0].upgradeLevel, 6);
    EXPECT_EQ(infos[1].targetID, std::optional<std::string>("Sifting_1"));
    // The two are PlayerMovementSpeed and SiftingBuildingCapacity. Reading PlayerStackCapacity
    // above gave 1 but added no entry.
    EXPECT_EQ(manager.state.upgradeTypeUpgradeDataEntries.size(), 2u) << "one entry per type";
}

TEST_F(SaveManagerTest, ShopItemsDefaultToDiggerManWhenTheLoadedListIsAbsentOrEmpty) {
    // The first round stores a record without the list, the second one with an empty list. Both
    // have to end with DiggerMan unlocked and selected.
    for (bool empty : {false, true}) {
        SaveState old;
        // A first-run record would have 1 here, so reading 7 back proves that the stored record
        // was loaded and completed, not replaced.
        old.levelCounter = 7;
        if (empty) old.unlockedShopItemIds.emplace();
        StoreRecord(old);

        SaveManager& manager = SpawnManager();
        EXPECT_EQ(manager.GetLevelCounter(), 7);
        EXPECT_EQ(manager.state.unlockedShopItemIds, std::optional(std::vector<std::string>{"DiggerMan"}));
        EXPECT_EQ(manager.GetLastSelectedItemID(ShopItemCategory::SkinBasic),
                  std::optional<std::string>("DiggerMan"));
        Destroy(manager.gameObject());
        // Lets the destroyed manager go, so that the next round's manager, and the one after the
        // loop, become the live instance.
        engine.Step();
    }

    // Items unlocked but no selection stored: the selection list exists, empty.
    SaveState old;
    // With one item unlocked the default no longer applies. DiggerMan must not be selected here,
    // since this record does not list it as unlocked.
    old.unlockedShopItemIds = std::vector<std::string>{"Miner"};
    StoreRecord(old);
    SaveManager& manager = SpawnManager();
    ASSERT_TRUE(manager.state.lastSelectedItems.has_value());
    EXPECT_TRUE(manager.state.lastSelectedItems->empty());
    EXPECT_EQ(manager.GetLastSelectedItemID(ShopItemCategory::SkinBasic), std::nullopt);
}

TEST_F(SaveManagerTest, UnreadableEntryIsKeptUnderAnotherKeyAndAFirstRunRecordStarts) {
    // 24 bytes are three whole blocks, so this text is valid Base64 of a valid length and fails
    // only when it is deciphered.
    const std::string garbageCipher = Base64::Encode(std::vector<std::uint8_t>(24, 0x5A));
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases fail at successive stages: decoding, deciphering, parsing the XML and finding the
    // expected root element. Whatever the stage, the outcome for the player's entry has to be the
    // same.
    const Case cases[] = {
        {"not Base64", "definitely not a save"},
        {"does not decipher", garbageCipher},
        {"not XML", Helper::Encrypt("<SaveState><levelCounter>3</level")},
        {"not a SaveState", Helper::Encrypt("<?xml version=\"1.0\"?>\n<Other />")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy kept by the case before. Otherwise this case's text would go under the
        // next free key and the check on the first key would fail.
        store().DeleteAll();
        store().SetString(SaveManager::saveKey, c.text);
        store().Save();
        engine.log().Clear();

        SaveManager& manager = SpawnManager();

        EXPECT_GE(engine.log().CountLevel(LogLevel::Error), 1);
        EXPECT_TRUE(engine.log().Contains("kept it under \"save_unreadable\""));
        // Compared with the exact stored text, not with anything decoded from it, so the entry
        // could still be examined or recovered later.
        EXPECT_EQ(store().GetString(SaveManager::unreadableSaveKey), c.text);
        ExpectFirstRunRecord(manager.state);
        const auto stored = StoredRecord();
        ASSERT_TRUE(stored.has_value()) << "the new record is written at once";
        ExpectFirstRunRecord(*stored);
        EXPECT_FALSE(store().HasUnsavedChanges()) << "the kept copy is flushed with the new record";
        Destroy(manager.gameObject());
        engine.Step();
    }
}

// The key for a kept copy is searched upwards: the plain name is taken, "_2" is taken, so the text
// goes to "_3". Each taken key holds a different text; an equal one would be reused, as the next
// test shows.
TEST_F(SaveManagerTest, UnreadableEntryNeverOverwritesAnEarlierKeptOne) {
    store().SetString(SaveManager::unreadableSaveKey, "kept by an earlier run");
    store().SetString("save_unreadable_2", "kept by another run");
    store().SetString(SaveManager::saveKey, "broken now");

    SpawnManager();

    EXPECT_EQ(store().GetString(SaveManager::unreadableSaveKey), "kept by an earlier run");
    EXPECT_EQ(store().GetString("save_unreadable_2"), "kept by another run");
    EXPECT_EQ(store().GetString("save_unreadable_3"), "broken now");
    EXPECT_TRUE(engine.log().Contains("kept it under \"save_unreadable_3\""));
}

TEST_F(SaveManagerTest, SameUnreadableTextIsNotKeptTwice) {
    for (int run = 0; run < 2; ++run) {
        // Set again in each run, because the manager of the run before replaced the entry with a
        // first-run record.
        store().SetString(SaveManager::saveKey, "broken the same way");
        SaveManager& manager = SpawnManager();
        // In the second run the key already holds this very text, so the manager names that key
        // instead of taking "_2". A save that breaks the same way at each start therefore does not
        // fill the store with copies.
        EXPECT_EQ(manager.KeptAsideUnder(), SaveManager::unreadableSaveKey);
        Destroy(manager.gameObject());
        engine.Step();
    }
    EXPECT_EQ(store().GetString(SaveManager::unreadableSaveKey), "broken the same way");
    EXPECT_FALSE(store().HasKey("save_unreadable_2"));
}

// The copy keeps the kind of the entry as well as its value: an int stays an int and is not turned
// into text. The save key itself then holds a readable first-run record.
TEST_F(SaveManagerTest, EntryThatIsNotATextIsKeptAsideLikeAnUnreadableOne) {
    store().SetInt(SaveManager::saveKey, 12345);
    store().Save();

    SaveManager& manager = SpawnManager();

    EXPECT_EQ(manager.GetLoadOutcome(), SaveManager::LoadOutcome::Unreadable);
    EXPECT_EQ(manager.KeptAsideUnder(), SaveManager::unreadableSaveKey);
    EXPECT_EQ(store().KindOf(SaveManager::unreadableSaveKey), KeyValueStore::Kind::Int);
    EXPECT_EQ(store().GetInt(SaveManager::unreadableSaveKey), 12345);
    ExpectFirstRunRecord(manager.state);
    EXPECT_TRUE(StoredRecord().has_value());
    EXPECT_FALSE(store().HasUnsavedChanges());
}

TEST_F(SaveManagerTest, SaveLoadedWithPartsSkippedKeepsItsTextBeforeTheFirstWrite) {
    SaveState saved = FirstRunRecord();
    saved.currentCurrencyAmount = 77;
    saved.revealedBuildings = {BuildingID::Museum, BuildingID::Sale};
    std::string text = Helper::Serialize(saved);
    // Both names are 8 characters long with their brackets, so the text stays well formed and only
    // the member name is unknown. Loading drops that one element and keeps Sale and the 77.
    text.replace(text.find(">Museum<"), 8, ">Castle<");  // a member this game does not know
    const std::string stored = Helper::Encrypt(text);
    store().SetString(SaveManager::saveKey, stored);
    store().Save();

    SaveManager& manager = SpawnManager();
    EXPECT_EQ(manager.GetLoadOutcome(), SaveManager::LoadOutcome::LoadedWithSkippedParts);
    EXPECT_EQ(manager.state.currentCurrencyAmount, 77);
    EXPECT_EQ(manager.state.revealedBuildings, std::vector<BuildingID>{BuildingID::Sale});
    EXPECT_EQ(manager.KeptAsideUnder(), SaveManager::unreadableSaveKey);

    // This write puts the record without the dropped element under the save key. The copy made
    // while loading is then the only place that still holds it, which is why it must exist before
    // the first write.
    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(store().GetString(SaveManager::unreadableSaveKey), stored) << "the original text is kept";
    EXPECT_NE(store().GetString(SaveManager::saveKey), stored);
    EXPECT_FALSE(store().HasUnsavedChanges()) << "both went out in the first write";
}

TEST_F(SaveManagerTest, UnreadableEntryStaysUntouchedWhenSavingIsOff) {
    store().SetString(SaveManager::saveKey, "broken");
    store().Save();
    const int writesBefore = store().writes();

    GameObject& object = GameObject::Create("SaveManager");
    // An inactive object holds back the manager's start, so preventSaving can be set before it
    // loads. SpawnManager would be too late here: the load, and the write that follows an
    // unreadable entry, would already have happened.
    object.SetActive(false);
    SaveManager& manager = object.AddComponent<SaveManager>();
    manager.preventSaving = true;
    object.SetActive(true);

    // The game still gets a usable record in memory, while the store keeps the broken entry, gains
    // no copy and is not written.
    ExpectFirstRunRecord(manager.state);
    EXPECT_EQ(store().GetString(SaveManager::saveKey), "broken");
    EXPECT_FALSE(store().HasKey(SaveManager::unreadableSaveKey));
    EXPECT_EQ(store().writes(), writesBefore);
    EXPECT_GE(engine.log().CountLevel(LogLevel::Error), 1);
}

TEST_F(SaveManagerTest, CountersSaturateInsteadOfWrapping) {
    SaveManager& manager = SpawnManager();
    UpgradeTarget& player = SpawnTarget("Player", true);
    struct Case {
        const char* what;
        // Sets only the counter under test. All cases share one manager, so the other fields keep
        // what earlier cases left in them, and some checks build on that.
        std::function<void(SaveState&)> start;
        std::function<int(SaveManager&)> operation;
        int expected;
    };
    // Lowering by INT_MIN means adding 2147483648, so 5 would pass the top and stops at INT_MAX.
    // Lowering -5 by INT_MAX gives -2147483652, below the int range, and ends at 0. Raising by a
    // negative amount is different: it stops at INT_MIN and not at 0, because only the lowering
    // operations clamp at 0.
    const Case cases[] = {
        {"money up past the top", [](SaveState& s) { s.currentCurrencyAmount = INT_MAX - 5; },
         [](SaveManager& m) { return m.IncreaseCurrentCurrencyAmount(10); }, INT_MAX},
        {"money at the top", [](SaveState& s) { s.currentCurrencyAmount = INT_MAX; },
         [](SaveManager& m) { return m.IncreaseCurrentCurrencyAmount(INT_MAX); }, INT_MAX},
        {"money plus a negative past the bottom", [](SaveState& s) { s.currentCurrencyAmount = INT_MIN + 1; },
         [](SaveManager& m) { return m.IncreaseCurrentCurrencyAmount(-10); }, INT_MIN},
        {"money down clamps at 0", [](SaveState& s) { s.currentCurrencyAmount = 30; },
         [](SaveManager& m) { return m.DecreaseCurrentCurrencyAmount(50); }, 0},
        {"money down by the lowest int", [](SaveState& s) { s.currentCurrencyAmount = 5; },
         [](SaveManager& m) { return m.DecreaseCurrentCurrencyAmount(INT_MIN); }, INT_MAX},
        {"money down from a negative", [](SaveState& s) { s.currentCurrencyAmount = -5; },
         [](SaveManager& m) { return m.DecreaseCurrentCurrencyAmount(INT_MAX); }, 0},
        {"gate keys up", [](SaveState& s) { s.currentGateKeyAmount = INT_MAX; },
         [](SaveManager& m) { return m.IncreaseCollectedGateKeyAmount(); }, INT_MAX},
        {"gate keys down clamps at 0", [](SaveState& s) { s.currentGateKeyAmount = 2; },
         [](SaveManager& m) { return m.DecreaseGateKeyAmount(3); }, 0},
        {"gate keys down by the lowest int", [](SaveState& s) { s.currentGateKeyAmount = 1; },
         [](SaveManager& m) { return m.DecreaseGateKeyAmount(INT_MIN); }, INT_MAX},
        {"tutorial keys", [](SaveState& s) { s.tutorialGateKeyAmount = INT_MAX; },
         [](SaveManager& m) { return m.IncreaseTutorialGateKeyAmount(); }, INT_MAX},
        {"level counter", [](SaveState& s) { s.levelCounter = INT_MAX; },
         [](SaveManager& m) { return m.IncreaseLevelCounter(); }, INT_MAX},
        {"skin offers shown", [](SaveState& s) { s.skinSpecialOfferShownAmount = INT_MAX; },
         [](SaveManager& m) {
             m.IncreaseSkinOfferShownAmount();
             return m.state.skinSpecialOfferShownAmount;
         },
         INT_MAX},
        {"new upgrade level", [](SaveState& s) { s.upgradeTypeUpgradeDataEntries.clear(); },
         [&](SaveManager& m) {
             // Starts from the implied level 1 with the entries just cleared, so 1 + INT_MAX is
             // already one past the top.
             return m.IncreaseUpgradeLevelByUpgradeType(UpgradeType::MuseumQueueCap, INT_MAX, player);
         },
         INT_MAX},
        {"raised upgrade level", [](SaveState&) {},
         [&](SaveManager& m) {
             // Needs the case before it: its own start step changes nothing, and the level it
             // raises is the INT_MAX that case stored.
             return m.IncreaseUpgradeLevelByUpgradeType(UpgradeType::MuseumQueueCap, 1, player);
         },
         INT_MAX},
    };
    for (const Case& c : cases) {
        c.start(manager.state);
        EXPECT_EQ(c.operation(manager), c.expected) << c.what;
    }
    EXPECT_EQ(manager.GetCurrentCurrencyAmount(), 0) << "the last money case left 0";
}

// The duplicate shares its object with another component, and that object and its neighbour have
// to survive. SaveController's duplicate, in contrast, takes its whole object with it.
TEST_F(SaveManagerTest, DuplicateManagerRemovesOnlyItsOwnComponent) {
    SaveManager& first = SpawnManager();
    first.IncreaseCurrentCurrencyAmount(10);
    const int writesAfterFirst = store().writes();

    GameObject& other = GameObject::Create("SecondManager");
    UpgradeTarget& neighbour = other.AddComponent<UpgradeTarget>();
    SaveManager& duplicate = other.AddComponent<SaveManager>();
    EXPECT_EQ(SaveManager::Instance.Get(), &first);
    // The mark is set as soon as the component is added, but the component stays on the object
    // until the Step below. The Refs are taken before that step to tell afterwards what is still
    // alive.
    EXPECT_TRUE(duplicate.isMarkedForDestruction());
    EXPECT_FALSE(other.isMarkedForDestruction());
    const Ref<GameObject> otherRef(other);
    const Ref<UpgradeTarget> neighbourRef(neighbour);
    engine.Step();

    EXPECT_TRUE(otherRef);
    EXPECT_TRUE(neighbourRef);
    EXPECT_EQ(other.GetComponent<SaveManager>(), nullptr);
    EXPECT_EQ(SaveManager::Instance.Get(), &first);
    EXPECT_EQ(first.GetCurrentCurrencyAmount(), 10);
    EXPECT_EQ(store().writes(), writesAfterFirst) << "a duplicate neither loads nor writes";
}

TEST_F(SaveManagerTest, InstanceIsClearedWhenTheLiveManagerIsDestroyed) {
    SaveManager& manager = SpawnManager();
    // Destroys the component and not its object. Were Instance left set, the manager spawned below
    // would take itself for a duplicate.
    Destroy(manager);
    engine.Step();
    EXPECT_FALSE(SaveManager::Instance);

    SaveManager& next = SpawnManager();
    EXPECT_EQ(SaveManager::Instance.Get(), &next);
}

// SaveDataWrite is the report a save cycle counts, so each of these operations must raise it
// exactly once: none would leave the cycle waiting, two would end it before all parts were in.
TEST_F(SaveManagerTest, SaverWritesLogTheirLineAndRaiseSaveDataWrite) {
    SaveManager& manager = SpawnManager();
    struct Case {
        const char* line;
        std::function<void(SaveManager&)> write;
    };
    const Case cases[] = {
        {"Player Stack Saved", [](SaveManager& m) { m.SavePlayerStackData({CollectableItemData{}}); }},
        {"Worker Stack Saved", [](SaveManager& m) { m.SaveWorkerStackData("worker_0", {}); }},
        {"Power Ups Saved", [](SaveManager& m) { m.SavePowerUps({PowerUpSaveData{}}); }},
        {"LEVEL SAVED!", [](SaveManager& m) { m.SaveLevelObjects(4, LevelSaveData{}); }},
        {"TOWN SAVED!", [](SaveManager& m) { m.SaveTownObjects({ObjectSaveData{}}); }},
        {"Save Increase Time", [](SaveManager& m) { m.IncreaseTimeSinceFirstPlay(2.5f); }},
    };
    const int writesBefore = store().writes();
    for (const Case& c : cases) {
        // A new counter per case, so the expected number is 1 each time and not a running total.
        SaveDataWriteCounter counter;
        engine.log().Clear();
        c.write(manager);
        EXPECT_EQ(engine.log().Count(c.line), 1) << c.line;
        EXPECT_EQ(counter.count, 1) << c.line;
    }
    // None of the six operations may write the store. Writing is left to the end of the cycle,
    // when all the parts have come in.
    EXPECT_EQ(store().writes(), writesBefore) << "savers only fill the record";
    EXPECT_EQ(manager.state.playerStackData.size(), 1u);
    EXPECT_EQ(manager.state.levelObjectsSaveData.levelID, 4);
    EXPECT_EQ(manager.state.townObjectsSaveData.size(), 1u);
    EXPECT_FLOAT_EQ(manager.state.timeSinceFirstPlay, 2.5f);
    ASSERT_TRUE(manager.GetSavedPowerUps().has_value());
    // Saving an empty list replaces the stored power-up, and reading it then gives nullopt instead
    // of an empty list.
    manager.SavePowerUps({});
    EXPECT_FALSE(manager.GetSavedPowerUps().has_value()) << "an empty list reads as none";
}

TEST_F(SaveManagerTest, WorkerStacksAreReplacedByIdOrAppended) {
    SaveManager& manager = SpawnManager();
    CollectableItemData ingot;
    ingot.value = 7;
    manager.SaveWorkerStackData("worker_0", {ingot});
    manager.SaveWorkerStackData("worker_1", {ingot, ingot});
    // Saving an empty stack for a known id empties its entry at index 0 and does not remove it.
    // "Worker_1" differs from "worker_1" in case, so it is appended as a third entry.
    manager.SaveWorkerStackData("worker_0", {});
    manager.SaveWorkerStackData("Worker_1", {ingot});  // ids compare exactly

    const auto& entries = manager.state.workerIDStackDataEntries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].workerID, "worker_0");
    EXPECT_TRUE(entries[0].collectableItemDatas.empty());
    EXPECT_EQ(entries[1].collectableItemDatas.size(), 2u);
    EXPECT_EQ(entries[2].workerID, "Worker_1");
}

TEST_F(SaveManagerTest, BuildingRecordsAreFoundByKindAndSubIdAndReplacedInPlace) {
    SaveManager& manager = SpawnManager();
    SaveDataWriteCounter counter;
    auto saleTwo = std::make_shared<SalesBuildingSaveData>();
    saleTwo->BuildingSubID = 2;
    auto saleZero = std::make_shared<SalesBuildingSaveData>();
    auto sifting = std::make_shared<SiftingBuildingSaveData>();
    sifting->BuildingID = BuildingID::Sifting;
    manager.AddBuildingSaveData(saleTwo);
    manager.AddBuildingSaveData(saleZero);
    manager.AddBuildingSaveData(sifting);

    // A sub id of -1 matches any, and the first record of that kind in the list wins: saleTwo,
    // added before saleZero. With a sub id given, both values must match, so sub id 1 finds
    // nothing.
    EXPECT_EQ(manager.GetBuildingSaveDataByBuildingID(BuildingID::Sale, -1), saleTwo);
    EXPECT_EQ(manager.GetBuildingSaveDataByBuildingID(BuildingID::Sale, 0), saleZero);
    EXPECT_EQ(manager.GetBuildingSaveDataByBuildingID(BuildingID::Sale, 1), nullptr);
    EXPECT_EQ(manager.GetBuildingSaveDataByBuildingID(BuildingID::Shredder, -1), nullptr);

    auto replacement = std::make_shared<SalesBuildingSaveData>();
    replacement->BuildingSubID = 2;
    manager.AddBuildingSaveData(replacement);
    ASSERT_EQ(manager.state.buildingSaveDatas.size(), 3u);
    // Shared pointers compare by address, so this shows that the record holds the very object it
    // was given. Changing that object later changes the record too.
    EXPECT_EQ(manager.state.buildingSaveDatas[0], replacement);
    // Three lines for two Sale records: the replacement is logged like an addition.
    EXPECT_EQ(engine.log().Count("Building Saved => Sale"), 3);
    EXPECT_EQ(engine.log().Count("Building Saved => Sifting"), 1);
    // A saver that only adds a building record therefore sends no report to the save cycle.
    EXPECT_EQ(counter.count, 0) << "building records raise no event";
}

// Shop changes do not wait for a cycle. Unlocking Miner, selecting Miner and selecting Astronaut
// make three writes, while an item that is already unlocked or an empty id makes none.
TEST_F(SaveManagerTest, ShopChangesWriteAtOnceButOnlyWhenSomethingChanged) {
    SaveManager& manager = SpawnManager();
    const int writesBefore = store().writes();

    manager.UnlockShopItem("DiggerMan");
    EXPECT_EQ(store().writes(), writesBefore) << "already unlocked";
    manager.SetLastSelectedItemID("", ShopItemCategory::SkinBasic);
    EXPECT_EQ(store().writes(), writesBefore) << "no id";

    manager.UnlockShopItem("Miner");
    EXPECT_EQ(store().writes(), writesBefore + 1);
    manager.SetLastSelectedItemID("Miner", ShopItemCategory::SkinBasic);
    manager.SetLastSelectedItemID("Astronaut", ShopItemCategory::SkinVip);
    EXPECT_EQ(store().writes(), writesBefore + 3);

    const auto stored = StoredRecord();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored->unlockedShopItemIds, (std::vector<std::string>{"DiggerMan", "Miner"}));
    // Selections are kept one per category: Miner took the place of DiggerMan under SkinBasic, and
    // Astronaut was appended under SkinVip although it is not in the unlocked list.
    EXPECT_EQ(*stored->lastSelectedItems,
              (std::vector<ItemCategoryItemIDEntry>{{ShopItemCategory::SkinBasic, "Miner"},
                                                    {ShopItemCategory::SkinVip, "Astronaut"}}));
}

TEST_F(SaveManagerTest, PreventSavingSwitchesOffEveryWrite) {
    SaveManager& manager = SpawnManager();
    // Set after spawning, so the first-run record is already stored. That is why the record read
    // below exists and shows a currency amount of 0.
    manager.preventSaving = true;
    const int writesBefore = store().writes();
    manager.IncreaseCurrentCurrencyAmount(5);
    manager.Save();
    manager.SavePreCreatedData();
    manager.UnlockShopItem("Miner");
    EXPECT_EQ(store().writes(), writesBefore);
    EXPECT_EQ(StoredRecord()->currentCurrencyAmount, 0);
    // SavePreCreatedData gives up before it touches the state. Had it only skipped the write, the
    // 5 in memory would have become 0.
    EXPECT_EQ(manager.GetCurrentCurrencyAmount(), 5) << "SavePreCreatedData did not apply either";

    manager.preventSaving = false;
    manager.SavePreCreatedData();
    // With saving on again, the same call resets the record in memory and writes it, in one write.
    EXPECT_EQ(store().writes(), writesBefore + 1);
    EXPECT_EQ(manager.GetCurrentCurrencyAmount(), 0);

    manager.ResetSave();
    EXPECT_FALSE(store().HasKey(SaveManager::saveKey));
}

TEST_F(SaveManagerTest, ListOperationsKeepOrderAndUniqueness) {
    SaveManager& manager = SpawnManager();

    // Repeats are dropped within one call and against earlier calls, and the first position
    // counts: 5, 3, 5 gives 5, 3, and then 3, 8 adds only the 8. Removing 42, which is not in the
    // list, changes nothing.
    manager.AddLevelsToNewOrOrderChangedLevels({5, 3, 5});
    manager.AddLevelsToNewOrOrderChangedLevels({3, 8});
    EXPECT_EQ(manager.GetNewOrOrderChangedLevels(), (std::vector<int>{5, 3, 8}));
    manager.RemoveLevelFromNewOrOrderChangedLevels(3);
    manager.RemoveLevelFromNewOrOrderChangedLevels(42);
    EXPECT_EQ(manager.GetNewOrOrderChangedLevels(), (std::vector<int>{5, 8}));

    manager.SetNewLevelOrder({{1, "One"}, {2, std::nullopt}});
    // The argument comes from the list that is being replaced, so a set operation that cleared its
    // list before reading the argument could lose both entries.
    manager.SetNewLevelOrder(manager.GetLevelOrder());  // its own list
    EXPECT_EQ(manager.GetLevelOrder().size(), 2u);

    manager.AddLevelToCompletedLevels(1);
    manager.AddLevelToCompletedLevels(1);
    EXPECT_EQ(manager.state.completedLevels.size(), 1u);

    EXPECT_EQ(manager.GetLastCollectedJunkID(), JunkID::None);
    // On an empty list the last id is None and removing returns a count of 0 instead of failing.
    // Adding and removing both return the new number of items.
    EXPECT_EQ(manager.RemoveLastCollectedJunk(), 0);
    manager.AddCollectedJunk(JunkID::Bottle);
    EXPECT_EQ(manager.AddCollectedJunk(JunkID::Bottle), 2) << "duplicates are normal";
    EXPECT_EQ(manager.RemoveLastCollectedJunk(), 1);

    manager.AddTreasureIDToSkippedTreasures(TreasureID::Crown);
    manager.AddTreasureIDToSkippedTreasures(TreasureID::Crown);
    manager.AddTreasureIDToSkippedTreasures(TreasureID::Sword);
    // Collecting a treasure also takes it off the skipped list. Crown was added twice above, and
    // no trace of it may remain there.
    manager.AddTreasureIDToCollectedTreasures(TreasureID::Crown);
    EXPECT_EQ(manager.GetAllSkippedTreasureIDs(), std::vector<TreasureID>{TreasureID::Sword});
    EXPECT_TRUE(manager.IsTreasureCollected(TreasureID::Crown));
}

TEST_F(SaveManagerTest, RandomSkippedTreasureDrawsEveryEntryAndNoneWhenEmpty) {
    SaveManager& manager = SpawnManager();
    EXPECT_EQ(manager.GetRandomSkippedTreasureID(), TreasureID::None);

    // A fixed seed makes the draws repeatable. With three entries and 200 even draws, missing one
    // is practically impossible, so a gap in the set means that an index, such as the last, is out
    // of the draw's range.
    Random::InitState(7);
    const std::vector<TreasureID> skipped = {TreasureID::Crown, TreasureID::Sword, TreasureID::Totem};
    for (TreasureID id : skipped) manager.AddTreasureIDToSkippedTreasures(id);
    std::set<TreasureID> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(manager.GetRandomSkippedTreasureID());
    EXPECT_EQ(drawn, std::set<TreasureID>(skipped.begin(), skipped.end()));
}
