/*
 * Makes a SQLite store refuse writes in three ways and checks what the save cycle then logs and
 * keeps. The test completes one cycle, puts a fault in place, saves twice more, and lifts the
 * fault where that is possible. The record is read back through a second connection, so the checks
 * see what reached the file and not what the writing store holds in memory.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/Helper.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// One saver, so every cycle writes the store.
class PlayTimeSaver final : public Behaviour {
protected:
    void Start() override { SaveController::Instance->IncreaseSaveRequestNumber(); }
    void OnEnable() override { EventManager::Get<::Save>().AddListener(this, &PlayTimeSaver::OnSave); }
    void OnDisable() override { EventManager::Get<::Save>().RemoveListener(this, &PlayTimeSaver::OnSave); }

private:
    // Adding play time raises SaveDataWrite, and that is the report a cycle needs from its saver.
    void OnSave() { SaveManager::Instance->IncreaseTimeSinceFirstPlay(1.0f); }
};

// The money of the record the file holds, read by a connection of its own.
std::optional<int> StoredMoney(const std::string& path) {
    // A file that cannot be opened, a text that cannot be deciphered and a record that cannot be
    // parsed all give nullopt, which equals none of the amounts the test expects.
    auto store = KeyValueStore::Open(path, KeyValueStore::OpenMode::ReadOnly);
    if (!store) return std::nullopt;
    const auto text = Helper::Decrypt(store->GetString(SaveManager::saveKey));
    if (!text) return std::nullopt;
    const auto state = Helper::Deserialize<SaveState>(*text);
    if (!state) return std::nullopt;
    return state->currentCurrencyAmount;
}

// A way the store refuses writes, put in place after one completed cycle and taken away again.
struct Fault {
    const char* name;
    const char* cause;  // part of the logged reason
    // Both functions get the owning pointer, so a fault can put another store in its place. An
    // empty end marks a fault that stays.
    std::function<void(const std::string& path, std::unique_ptr<KeyValueStore>& store)> begin;
    std::function<void(std::unique_ptr<KeyValueStore>& store)> end;
};

// Shared by begin and end of the lock fault; null while no lock is held.
sqlite3* locker = nullptr;

const Fault faults[] = {
    {"read-only store", "readonly",
     [](const std::string& path, std::unique_ptr<KeyValueStore>& store) {
         // SQLite's own flag: the tests run as root, where file modes stop nothing.
         store = KeyValueStore::Open(path, KeyValueStore::OpenMode::ReadOnly);
         // The assignment above destroyed the old store, so the current pointer has to move to the
         // new one before the next save uses it.
         KeyValueStore::SetCurrent(store.get());
     },
     nullptr},
    {"file locked by another connection", "locked",
     [](const std::string& path, std::unique_ptr<KeyValueStore>&) {
         ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
         // The open transaction keeps other connections off the file until end rolls it back.
         ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
     },
     [](std::unique_ptr<KeyValueStore>&) {
         sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
         sqlite3_close(locker);
         locker = nullptr;
     }},
    {"every write fails after the first", "disk full",
     [](const std::string&, std::unique_ptr<KeyValueStore>& store) {
         // The returned text is the reason the store gives for refusing. It has to contain the
         // cause named above, because the test searches UnsavedReason for it.
         store->SetWriteFault([] { return std::optional<std::string>("disk full (stand-in)"); });
     },
     [](std::unique_ptr<KeyValueStore>& store) { store->SetWriteFault(nullptr); }},
};

class SaveFailureTest : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and the character code of the cause's first
        // letter keeps the faults apart: 114 for "readonly", 108 for "locked", 100 for "disk
        // full". A new fault needs a cause with another first letter to get its own directory.
        dir = fs::temp_directory_path() /
              ("digsite-savefail-" + std::to_string(getpid()) + "-" + std::to_string(GetParam().cause[0]));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "store.sqlite").string();
        store = KeyValueStore::Open(path);
        ASSERT_NE(store, nullptr);
        KeyValueStore::SetCurrent(store.get());
    }
    void TearDown() override {
        // The current pointer does not own the store, so it is cleared before the store is
        // destroyed. The files go last, once their connection is closed.
        KeyValueStore::SetCurrent(nullptr);
        store.reset();
        fs::remove_all(dir);
    }

    TestEngine engine;
    fs::path dir;
    std::string path;
    std::unique_ptr<KeyValueStore> store;
};

}  // namespace

TEST_P(SaveFailureTest, RefusedWriteIsNeverReportedAsSavedAndTheNextCycleTriesAgain) {
    const Fault& fault = GetParam();
    SaveManager& manager = engine.Spawn<SaveManager>("SaveManager");
    SaveController& controller = engine.Spawn<SaveController>("SaveController");
    engine.Spawn<PlayTimeSaver>("Saver");
    engine.Step();

    manager.state.currentCurrencyAmount = 100;
    controller.Save();
    ASSERT_EQ(engine.log().Count("LAST SAVE!"), 1);
    ASSERT_EQ(StoredMoney(path), 100);

    fault.begin(path, store);
    engine.log().Clear();
    manager.state.currentCurrencyAmount = 200;
    controller.Save();
    // The second call shows that a refused write still ends its cycle. A cycle left open would
    // swallow this request, and the log would hold one line instead of two.
    controller.Save();

    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 0);
    EXPECT_EQ(engine.log().CountContaining("Save not written: "), 2) << "each cycle tries again";
    EXPECT_NE(manager.UnsavedReason().find(fault.cause), std::string::npos) << manager.UnsavedReason();
    EXPECT_EQ(manager.state.currentCurrencyAmount, 200) << "the record stays in memory";

    if (fault.end) fault.end(store);  // a locked file cannot be read either until it is let go
    EXPECT_EQ(StoredMoney(path), 100) << "the stored entry is the last completed one";
    if (!fault.end) return;  // a read-only store stays read-only
    engine.log().Clear();
    controller.Save();
    EXPECT_EQ(engine.log().Count("LAST SAVE!"), 1);
    EXPECT_TRUE(manager.UnsavedReason().empty());
    EXPECT_EQ(StoredMoney(path), 200);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureTest, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "read-only store" becomes "readonlystore".
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });
