#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_value;

// The game's persistent preferences: string, int and float values by key, kept in one SQLite file under
// the data directory. Changes are held in memory and visible to reads at once; they reach the disk only
// at Save(), all of them in one transaction, so a crash or a kill leaves either the old or the new
// values, never a torn entry. Unsaved changes are dropped when the store closes. Main thread only.
//
// A row this store cannot read (a blob, a number where a text was written, a type it does not know) is
// kept as it is, never dropped: the key is there, reads of it give the default, KindOf says Other, and
// CopyKey can move it aside byte for byte.
class KeyValueStore {
public:
    enum class OpenMode { ReadWrite, ReadOnly };
    enum class Kind { None, String, Int, Float, Other };

    // How a Save() went: ok, or the reason the file refused the write (read-only, disk full, locked by
    // another program, an I/O error).
    struct SaveResult {
        bool ok = true;
        std::string error;  // empty when ok
        explicit operator bool() const { return ok; }
    };

    // Opens (creating when missing, unless read-only) the store file at path; its folder must exist. On
    // failure logs an error naming the path and returns nullptr. A read-only store reads the file but
    // every Save() with changes fails.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path, OpenMode mode = OpenMode::ReadWrite);
    // A store that never touches the disk; Save() only counts. For tests and for a host with no storage.
    static std::unique_ptr<KeyValueStore> InMemory();

    // The store game code uses; nullptr until the host sets one. A store that is destroyed while current
    // stops being current.
    static KeyValueStore* Current();
    static void SetCurrent(KeyValueStore* store);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(const std::string& key) const;  // also for a row that cannot be read
    Kind KindOf(const std::string& key) const;
    // Copies whatever from holds (an unreadable row too) to to; false, changing nothing, without from.
    bool CopyKey(const std::string& from, const std::string& to);
    // Both keys hold the same type and the same value (unreadable rows: the same bytes).
    bool SameValue(const std::string& a, const std::string& b) const;

    // A key holds one typed value; reading it as another type gives the default, as a missing key does.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    // Replaces whatever the key held, whatever its type.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last Save() in one transaction. When the write fails the error is
    // logged, the file keeps its previous values and the changes stay pending for the next Save(); the
    // result carries the reason.
    SaveResult Save();

    // A stand-in for a failing disk, for tests: consulted before each write of changes; a reason makes
    // that write fail with it, leaving the file (and, in memory, the counters) untouched. Empty: none.
    using WriteFault = std::function<std::optional<std::string>()>;
    void SetWriteFault(WriteFault fault) { writeFault = std::move(fault); }

    // Save() calls that succeeded (with or without changes to write), so tests can count save cycles.
    int writes() const { return writeCount; }
    bool HasUnsavedChanges() const { return deleteAllPending || !pending.empty(); }
    const std::string& path() const { return filePath; }  // empty for an in-memory store

private:
    // A row kept as the file holds it: its type column and its value.
    struct RawRow {
        long long type = 0;
        std::shared_ptr<sqlite3_value> value;
    };
    using Value = std::variant<std::string, int, float, RawRow>;

    KeyValueStore() = default;
    void Set(const std::string& key, Value value);
    std::optional<std::string> WritePending();  // the reason when it failed

    std::map<std::string, Value, std::less<>> values;                  // what reads see
    std::map<std::string, std::optional<Value>, std::less<>> pending;  // since the last Save; empty = deleted
    bool deleteAllPending = false;  // the file's rows go before the pending ones are written
    sqlite3* db = nullptr;          // null for an in-memory store
    std::string filePath;
    int writeCount = 0;
    WriteFault writeFault;
};
