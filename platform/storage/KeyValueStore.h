#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

// The game's persistent preferences: string, int and float values by key, kept in one SQLite file under
// the data directory. Changes are held in memory and visible to reads at once; they reach the disk only
// at Save(), all of them in one transaction, so a crash or a kill leaves either the old or the new
// values, never a torn entry. Unsaved changes are dropped when the store closes. Main thread only.
class KeyValueStore {
public:
    // Opens (creating when missing) the store file at path; its folder must exist. On failure logs an
    // error naming the path and returns nullptr.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // A store that never touches the disk; Save() only counts. For tests and for a host with no storage.
    static std::unique_ptr<KeyValueStore> InMemory();

    // The store game code uses; nullptr until the host sets one. A store that is destroyed while current
    // stops being current.
    static KeyValueStore* Current();
    static void SetCurrent(KeyValueStore* store);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(const std::string& key) const;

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
    // logged, the file keeps its previous values and the changes stay pending for the next Save().
    void Save();

    // Save() calls that succeeded (with or without changes to write), so tests can count save cycles.
    int writes() const { return writeCount; }
    bool HasUnsavedChanges() const { return deleteAllPending || !pending.empty(); }
    const std::string& path() const { return filePath; }  // empty for an in-memory store

private:
    using Value = std::variant<std::string, int, float>;

    KeyValueStore() = default;
    void Set(const std::string& key, Value value);
    bool WritePending();

    std::map<std::string, Value, std::less<>> values;                  // what reads see
    std::map<std::string, std::optional<Value>, std::less<>> pending;  // since the last Save; empty = deleted
    bool deleteAllPending = false;  // the file's rows go before the pending ones are written
    sqlite3* db = nullptr;          // null for an in-memory store
    std::string filePath;
    int writeCount = 0;
};
