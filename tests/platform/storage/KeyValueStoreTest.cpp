/*
 * Checks a typed key-value store backed by an SQLite file: what comes back after a save, and what
 * a failed or interrupted save leaves behind. File tests share a fixture that gives them a fresh
 * folder and a database path. Typically a test opens a store, changes it, saves it, drops the
 * pointer to close it and opens the path again to see what reached the disk. Some use raw SQLite
 * connections beside the store to plant rows, hold a lock or read the file directly. The last test
 * forks a child process and kills it in the middle of saving.
 */
#include "platform/storage/KeyValueStore.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {
// Each test gets its own folder: ctest runs tests as parallel processes.
struct KeyValueStoreFile : ::testing::Test {
    // The folder name joins the process id and the test name, so parallel runs do not meet.
    // Removing it first clears what an earlier process with the same id may have left.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("digsite-kvs-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.db").string();
    }
    void TearDown() override {
        // The current store is a global pointer, so it is reset here to keep one test's store from
        // showing up in the next.
        KeyValueStore::SetCurrent(nullptr);
        fs::remove_all(dir);
    }

    // Fatal gtest assertions need a void function, so a failed open is recorded with EXPECT and
    // the caller still receives the null pointer.
    std::unique_ptr<KeyValueStore> OpenOrFail() {
        auto store = KeyValueStore::Open(path);
        EXPECT_NE(store, nullptr) << path;
        return store;
    }

    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(KeyValueStoreFile, SavedValuesSurviveCloseAndReopen) {
    // The length passed with the "nul inside" value is needed, because a string built from the
    // bare literal would end at the zero byte.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"save", "QmFzZTY0IHNhdmU="},           {"empty", ""},
        {"nul inside", std::string("a\0b", 3)}, {"utf-8", "Grüße, 金"},
        {"", "the empty key is a key too"},
    };
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}};
    // The smallest denormal, the largest finite value and an infinity must come back exactly, so
    // the comparison below has no tolerance. A float fits into SQLite's 8-byte real without loss.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinite", -std::numeric_limits<float>::infinity()},
    };
    {
        auto store = OpenOrFail();
        for (const auto& [key, value] : strings) store->SetString(key, value);
        for (const auto& [key, value] : ints) store->SetInt(key, value);
        for (const auto& [key, value] : floats) store->SetFloat(key, value);
        // SQLite turns a NaN bound as a real into NULL, so this value would not survive as an
        // ordinary number.
        store->SetFloat("not a number", std::nanf(""));
        store->Save();
    }
    auto store = OpenOrFail();
    // The defaults "missing" and 7 differ from every stored value, so a lost key cannot pass as a
    // match.
    for (const auto& [key, value] : strings) EXPECT_EQ(store->GetString(key, "missing"), value) << key;
    for (const auto& [key, value] : ints) EXPECT_EQ(store->GetInt(key, 7), value) << key;
    for (const auto& [key, value] : floats) EXPECT_EQ(store->GetFloat(key, 7), value) << key;
    // NaN is unequal even to itself, so equality could not check this one.
    EXPECT_TRUE(std::isnan(store->GetFloat("not a number")));
}

TEST_F(KeyValueStoreFile, ChangesAreReadAtOnceButReachTheFileOnlyAtSave) {
    {
        auto store = OpenOrFail();
        store->SetInt("kept", 1);
        store->SetInt("changed", 1);
        store->SetInt("deleted", 1);
        store->Save();

        // One overwrite, one deletion and one addition follow the save, so every kind of pending
        // change is seen in memory here and must be absent from the file afterwards.
        store->SetInt("changed", 2);
        store->DeleteKey("deleted");
        store->SetString("added", "new");
        EXPECT_EQ(store->GetInt("changed"), 2);
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_EQ(store->GetString("added"), "new");
        EXPECT_TRUE(store->HasUnsavedChanges());
    }  // closed without saving
    {
        auto store = OpenOrFail();
        // The reopened store shows the state of the last save: the old value, the deleted key back
        // and no added key.
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_EQ(store->GetInt("changed"), 1);
        EXPECT_TRUE(store->HasKey("deleted"));
        EXPECT_FALSE(store->HasKey("added"));

        // The clear and the later set go into the same save, and their order counts: the new key
        // must outlive the clear.
        store->DeleteAll();
        store->SetInt("after clearing", 3);
        EXPECT_FALSE(store->HasKey("kept"));
        store->Save();
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = OpenOrFail();
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_FALSE(store->HasKey("changed"));
    EXPECT_EQ(store->GetInt("after clearing"), 3);
}

TEST(KeyValueStore, AKeyHoldsOneTypedValue) {
    auto store = KeyValueStore::InMemory();
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "12");
    struct Case {
        const char* key;
        std::string asString;
        int asInt;
        float asFloat;
    };
    // Defaults: "d", -1, -1.5; a value of another type reads as the default, never converted.
    const std::vector<Case> cases = {
        {"int", "d", 5, -1.5f},
        {"float", "d", -1, 2.5f},
        {"string", "12", -1, -1.5f},
        {"missing", "d", -1, -1.5f},
    };
    // Each key is read through all three getters. "int" holds 5, so it answers "d", 5 and -1.5.
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetString(c.key, "d"), c.asString) << c.key;
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1.5f), c.asFloat) << c.key;
    }
    EXPECT_TRUE(store->HasKey("string"));
    store->SetFloat("string", 4.0f);  // setting replaces the type as well
    // The key no longer holds "12", so reading it as a string gives the default.
    EXPECT_EQ(store->GetString("string", "d"), "d");
    EXPECT_EQ(store->GetFloat("string"), 4.0f);
}

TEST(KeyValueStore, InMemoryStoreCountsSavesAndStopsBeingCurrentWhenDestroyed) {
    auto store = KeyValueStore::InMemory();
    EXPECT_EQ(store->writes(), 0);
    store->SetInt("a", 1);
    store->Save();
    store->Save();  // nothing new to write still counts as a save cycle
    EXPECT_EQ(store->writes(), 2);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_TRUE(store->path().empty());

    // The current store is set by raw pointer and remains owned by the test. Destroying it must
    // clear the pointer, or Current() would be left dangling.
    KeyValueStore::SetCurrent(store.get());
    EXPECT_EQ(KeyValueStore::Current(), store.get());
    store.reset();
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
}

TEST_F(KeyValueStoreFile, OpenFailsWithALogLineNamingThePath) {
    // 4096 bytes of 'x' lack the SQLite file header. The temporary stream closes at the end of the
    // statement, so the bytes are on disk before the open is tried.
    std::ofstream(dir / "garbage.db", std::ios::binary) << std::string(4096, 'x');
    fs::create_directories(dir / "a folder.db");
    const std::vector<std::string> paths = {
        (dir / "no such folder" / "prefs.db").string(),
        (dir / "garbage.db").string(),
        (dir / "a folder.db").string(),
    };
    for (const std::string& bad : paths) {
        // A new capture for every path ties the count of one error line to that single attempt.
        LogCapture log;
        EXPECT_EQ(KeyValueStore::Open(bad), nullptr) << bad;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << bad;
        EXPECT_TRUE(log.Contains(bad)) << bad;
    }
}

TEST_F(KeyValueStoreFile, UnreadableRowsAreKeptAsTheyAreAndCanBeCopiedAside) {
    {
        // This first save creates the table that the raw inserts below need, and two good rows
        // that must stay readable beside the bad ones.
        auto store = OpenOrFail();
        store->SetInt("good", 4);
        store->SetString("also good", "yes");
        store->Save();
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // Each row is unreadable in its own way: type 9 is not a known kind, 99999999999 is beyond the
    // int maximum of 2147483647, a text stands where an int is declared, and a blob stands where a
    // string is.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO entries VALUES ('unknown type', 9, 'x');"
                           "INSERT INTO entries VALUES ('int too big', 1, 99999999999);"
                           "INSERT INTO entries VALUES ('int as text', 1, 'seven');"
                           "INSERT INTO entries VALUES ('blob', 0, x'00FF10');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    {
        LogCapture log;
        auto store = OpenOrFail();
        EXPECT_EQ(store->GetInt("good"), 4);
        EXPECT_EQ(store->GetString("also good"), "yes");
        for (const char* key : {"unknown type", "int too big", "int as text", "blob"}) {
            EXPECT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->KindOf(key), KeyValueStore::Kind::Other) << key;
            EXPECT_EQ(store->GetString(key, "default"), "default") << key;
        }
        // One warning for each of the four bad rows, while the good rows add none.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
        // The copy has to be made before the key is overwritten below, since afterwards the
        // original bytes are gone from the store.
        EXPECT_TRUE(store->CopyKey("blob", "blob kept"));
        EXPECT_TRUE(store->SameValue("blob", "blob kept"));
        EXPECT_FALSE(store->SameValue("blob", "int as text"));
        store->SetString("blob", "replaced");
        EXPECT_TRUE(store->Save());
    }
    // The copy is the row as it was, byte for byte; rows nobody touched are still there.
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // quote() writes a value as an SQL literal that shows its storage class: blobs as X'..', text
    // in quotes and integers bare. A silent conversion would therefore change the text.
    ASSERT_EQ(
        sqlite3_prepare_v2(raw, "SELECT type, quote(value) FROM entries WHERE key = ?1", -1, &query, nullptr),
        SQLITE_OK);
    const auto row = [&](const char* key) {
        // The statement is reused for every key and must be reset before a new key can be bound.
        sqlite3_reset(query);
        sqlite3_bind_text(query, 1, key, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) != SQLITE_ROW) return std::string("missing");
        return std::to_string(sqlite3_column_int(query, 0)) + ":" +
               reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    };
    EXPECT_EQ(row("blob kept"), "0:X'00FF10'");
    // This row was not touched before the save, so finding it unchanged shows that saving does not
    // drop or rewrite rows the store could not read.
    EXPECT_EQ(row("int too big"), "1:99999999999");
    EXPECT_EQ(row("unknown type"), "9:'x'");
    sqlite3_finalize(query);
    sqlite3_close(raw);
}

namespace {
std::string JournalMode(const std::string& path) {
    sqlite3* raw = nullptr;
    // The text stays as the result if opening, preparing or stepping fails, so a failure shows up
    // as a mismatch in the caller's comparison.
    std::string mode = "cannot open";
    if (sqlite3_open(path.c_str(), &raw) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        // The statement is finalized before closing, because sqlite3_close refuses while one is
        // open. The close itself also runs after a failed open, which can still leave a handle to
        // free.
        sqlite3_finalize(query);
    }
    sqlite3_close(raw);
    return mode;
}
}  // namespace

// A store written in the older rollback-journal form keeps every value, takes the write-ahead log on its
// first open for writing and keeps it from then on.
TEST_F(KeyValueStoreFile, RollbackJournalFileOpensAndConvertsToTheWriteAheadLog) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // Builds the file by hand in the rollback-journal mode, with one row of each type: 0 for a
    // string, 1 for an int and 2 for a float.
    ASSERT_EQ(sqlite3_exec(raw,
                           "PRAGMA journal_mode=DELETE;"
                           "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                           "INSERT INTO entries VALUES ('save', 0, 'QmFzZTY0');"
                           "INSERT INTO entries VALUES ('level', 1, 12);"
                           "INSERT INTO entries VALUES ('volume', 2, 0.5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    ASSERT_EQ(JournalMode(path), "delete");
    {
        auto store = OpenOrFail();
        EXPECT_EQ(store->GetString("save"), "QmFzZTY0");
        EXPECT_EQ(store->GetInt("level"), 12);
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        store->SetInt("level", 13);
        EXPECT_TRUE(store->Save());
    }
    // Write-ahead mode is recorded in the database file itself, so a separate connection sees it
    // after the store has closed.
    EXPECT_EQ(JournalMode(path), "wal");
    // Opens the converted file read-only, which checks that the switch of journal does not shut
    // out readers.
    auto store = KeyValueStore::Open(path, KeyValueStore::OpenMode::ReadOnly);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("save"), "QmFzZTY0");
    EXPECT_EQ(store->GetInt("level"), 13);
}

TEST_F(KeyValueStoreFile, ReadOnlyStoreReadsButEveryWriteFailsWithItsReason) {
    {
        auto store = OpenOrFail();
        store->SetString("save", "first");
        store->Save();
    }
    auto store = KeyValueStore::Open(path, KeyValueStore::OpenMode::ReadOnly);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("save"), "first");
    // No change is pending yet, so there is nothing to refuse even though the store cannot write.
    EXPECT_TRUE(store->Save()) << "nothing to write is no failure";
    store->SetString("save", "second");
    // The capture starts after the harmless save, so the single error line belongs to the refused
    // one.
    LogCapture log;
    const KeyValueStore::SaveResult result = store->Save();
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("readonly"), std::string::npos) << result.error;
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    // The refused change stays pending in memory, while the file still holds "first".
    EXPECT_TRUE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_EQ(OpenOrFail()->GetString("save"), "first");
}

TEST_F(KeyValueStoreFile, WriteFaultStandsInForAFailingDiskAndLeavesTheFileAlone) {
    auto store = OpenOrFail();
    int attempts = 0;
    // The first call returns no fault and lets the save through; from the second on it returns an
    // error text, which must arrive unchanged in the result and in the log.
    store->SetWriteFault([&]() -> std::optional<std::string> {
        return ++attempts > 1 ? std::optional<std::string>("disk full (stand-in)") : std::nullopt;
    });
    store->SetInt("level", 1);
    EXPECT_TRUE(store->Save());
    store->SetInt("level", 2);
    LogCapture log;
    const KeyValueStore::SaveResult result = store->Save();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "disk full (stand-in)");
    EXPECT_TRUE(log.Contains("disk full (stand-in)"));
    // The first save counts and the faulted one does not. The reopened file accordingly holds 1,
    // not 2.
    EXPECT_EQ(store->writes(), 1);
    store.reset();
    EXPECT_EQ(OpenOrFail()->GetInt("level"), 1);
}

TEST_F(KeyValueStoreFile, FailedSaveKeepsTheFileAndTheChangesForTheNextSave) {
    auto store = OpenOrFail();
    store->SetInt("level", 1);
    store->Save();
    store->SetInt("level", 2);

    // Another connection holding the write lock makes the save fail.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &blocker), SQLITE_OK);
    // An open exclusive transaction keeps other connections from writing, so the store's save
    // meets SQLite's "database is locked" error.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        const KeyValueStore::SaveResult result = store->Save();
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find("locked"), std::string::npos) << result.error;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(path));
    }
    EXPECT_EQ(store->writes(), 1);  // a failed save is not counted as one
    EXPECT_TRUE(store->HasUnsavedChanges());
    // Reads still give the unsaved 2 although the file holds 1.
    EXPECT_EQ(store->GetInt("level"), 2);
    // Ends the transaction and so frees the lock; the next save could not succeed before this.
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // Nothing is set again here, so the 2 that reaches the file must come from the changes kept
    // after the failure.
    store->Save();
    EXPECT_EQ(store->writes(), 2);
    store.reset();
    EXPECT_EQ(OpenOrFail()->GetInt("level"), 2);
}

namespace {
constexpr int kCrashKeys = 4;
// Four values of 256 KiB make about 1 MiB per save, long enough for a kill to land in the middle
// of one.
constexpr size_t kCrashValueSize = 256 * 1024;

std::string CrashKey(int key) {
    return "blob" + std::to_string(key);
}

// A value that tells which save wrote it, filled to full size so a torn write shows.
std::string CrashValue(int key, int generation) {
    std::string value = "generation " + std::to_string(generation) + " key " + std::to_string(key) + ":";
    // The filler letter depends on both numbers: generation 1 and key 2 give (7 + 2) % 26 = 9,
    // which is 'j', while generation 0 gives 'c'. Letters repeat after 26 generations, but the
    // prefix still tells them apart.
    value.resize(kCrashValueSize, static_cast<char>('a' + (generation * 7 + key) % 26));
    return value;
}

// The child: saves new generations as fast as it can and reports each one that Save() returned from.
[[noreturn]] void SaveUntilKilled(const std::string& path, int reportFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a parent that died first
#endif
    auto store = KeyValueStore::Open(path);
    // The exit codes 2, 3 and 4 tell a failed open, save or report apart. _exit skips the exit
    // handlers and stream buffers copied from the parent by the fork.
    if (!store) _exit(2);
    // Continues from the number in the file, so generations keep rising from one round to the
    // next.
    int generation = store->GetInt("generation", -1);
    for (;;) {
        ++generation;
        for (int key = 0; key < kCrashKeys; ++key)
            store->SetString(CrashKey(key), CrashValue(key, generation));
        // The number is saved together with the blobs it describes, so a reader can tell which
        // save the file holds and what every blob must contain.
        store->SetInt("generation", generation);
        store->Save();
        // A successful save leaves nothing pending, so anything left here means that it failed.
        if (store->HasUnsavedChanges()) _exit(3);
        // The report goes out after the save has returned, so a number read by the parent stands
        // for a finished save. So small a pipe write is atomic, so the parent cannot receive half
        // a number.
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}
}  // namespace

TEST_F(KeyValueStoreFile, KilledWhileSavingLeavesEveryKeyWholeAndNoSavedChangeLost) {
    {
        // Puts a whole generation 0 in place before the first round. The store closes with this
        // block, since an SQLite connection must not be carried across a fork.
        auto store = OpenOrFail();
        for (int key = 0; key < kCrashKeys; ++key) store->SetString(CrashKey(key), CrashValue(key, 0));
        store->SetInt("generation", 0);
        store->Save();
    }
    // Different pauses land the kill in different parts of a save.
    const std::vector<int> pausesUs = {0, 150, 700, 2000, 5000, 12000};
    for (size_t round = 0; round < pausesUs.size(); ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveUntilKilled(path, fds[1]);
        }
        // The parent has to give up its copy of the write end, or the draining loop below would
        // wait forever for the end of the pipe.
        close(fds[1]);
        int acknowledged = -1;
        // Waits for one, two or three reports depending on the round, so the child is surely
        // saving before the pause starts. Round 4 waits for two and then sleeps 5000 microseconds.
        for (size_t i = 0; i <= round % 3; ++i) ASSERT_EQ(read(fds[0], &acknowledged, sizeof(int)), 4);
        usleep(static_cast<useconds_t>(pausesUs[round]));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so its file locks are released before the store is
        // opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        // Reads the reports sent between the last read and the kill, so acknowledged ends as the
        // newest save known to have returned.
        for (int reported = 0; read(fds[0], &reported, sizeof(int)) == 4;) acknowledged = reported;
        close(fds[0]);

        auto store = OpenOrFail();
        ASSERT_NE(store, nullptr);
        const int generation = store->GetInt("generation", -1);
        // Every save that returned is on disk; the one cut short is all there or not at all.
        EXPECT_GE(generation, acknowledged);
        // The kill can fall after a commit but before its report, so the file may be one ahead:
        // with 5 acknowledged it may hold 5 or 6.
        EXPECT_LE(generation, acknowledged + 1);
        // All blobs must belong to the generation the file names; one from a neighbouring save
        // would mean that a save was applied in part.
        for (int key = 0; key < kCrashKeys; ++key) {
            const std::string value = store->GetString(CrashKey(key));
            EXPECT_TRUE(value == CrashValue(key, generation))
                << CrashKey(key) << " is torn or from another save: " << value.size() << " bytes, starting \""
                << value.substr(0, 32) << "\"";
        }
    }
}
