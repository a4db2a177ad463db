#include "platform/storage/KeyValueStore.h"

#include <limits>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/log/Log.h"

// File layout: one table, entries(key TEXT PRIMARY KEY, type INTEGER, value). The type column keeps a
// value's type apart from SQLite's loose column typing: 0 string (TEXT), 1 int (INTEGER), 2 float (REAL).

namespace {
KeyValueStore* current = nullptr;

enum class ValueType : int { String = 0, Int = 1, Float = 2 };

constexpr int kBusyTimeoutMs = 250;  // only one game process uses the file; a lock held longer is a fault

// Thrown inside this file only; Open and Save catch it and turn it into a log line.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Check(sqlite3* db, int result, const char* what) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqlError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(result)));
    }
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt; }
    void BindText(int index, const std::string& text) {
        Check(db, sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              "bind");
    }
    // Steps once; true while rows come.
    bool Step() {
        const int result = sqlite3_step(stmt);
        Check(db, result, "step");
        return result == SQLITE_ROW;
    }
    void Reset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}
}  // namespace

KeyValueStore* KeyValueStore::Current() {
    return current;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    current = store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->filePath = path;
    try {
        const int opened =
            sqlite3_open_v2(path.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Check(store->db, opened, "open");
        sqlite3* db = store->db;
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // A rollback journal keeps the store one file at rest; FULL syncs the journal before the file is
        // touched, so a power cut cannot leave half a transaction.
        Exec(db, "PRAGMA journal_mode=DELETE");
        Exec(db, "PRAGMA synchronous=FULL");
        Exec(db,
             "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
             "value)");

        Statement rows(db, "SELECT key, type, value FROM entries");
        while (rows.Step()) {
            sqlite3_stmt* row = rows.get();
            const std::string key = ColumnText(row, 0);
            const int type = sqlite3_column_int(row, 1);
            const int storage = sqlite3_column_type(row, 2);
            if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
                store->values[key] = ColumnText(row, 2);
            } else if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER &&
                       sqlite3_column_int64(row, 2) >= std::numeric_limits<int>::min() &&
                       sqlite3_column_int64(row, 2) <= std::numeric_limits<int>::max()) {
                store->values[key] = static_cast<int>(sqlite3_column_int64(row, 2));
            } else if (type == static_cast<int>(ValueType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                store->values[key] = static_cast<float>(sqlite3_column_double(row, 2));
            } else if (type == static_cast<int>(ValueType::Float) && storage == SQLITE_NULL) {
                store->values[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
            } else {
                Log::Warning("KeyValueStore: skipped unreadable entry \"" + key + "\" in \"" + path + "\"");
            }
        }
    } catch (const SqlError& error) {
        Log::Error("KeyValueStore: cannot open \"" + path + "\": " + error.what());
        return nullptr;  // the destructor closes the half-open handle
    }
    return store;
}

KeyValueStore::~KeyValueStore() {
    if (current == this) current = nullptr;
    if (db) sqlite3_close_v2(db);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.find(key) != values.end();
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::Set(const std::string& key, Value value) {
    values[key] = value;
    pending[key] = std::move(value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    values.erase(key);
    pending[key] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    pending.clear();
    deleteAllPending = true;
}

void KeyValueStore::Save() {
    if (db && HasUnsavedChanges() && !WritePending()) return;
    pending.clear();
    deleteAllPending = false;
    ++writeCount;
}

bool KeyValueStore::WritePending() {
    try {
        // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for a lock.
        Exec(db, "BEGIN IMMEDIATE");
        if (deleteAllPending) Exec(db, "DELETE FROM entries");
        Statement upsert(db, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)");
        Statement erase(db, "DELETE FROM entries WHERE key = ?1");
        for (const auto& [key, change] : pending) {
            if (!change) {
                erase.BindText(1, key);
                erase.Step();
                erase.Reset();
                continue;
            }
            upsert.BindText(1, key);
            sqlite3_stmt* stmt = upsert.get();
            if (const auto* text = std::get_if<std::string>(&*change)) {
                Check(db, sqlite3_bind_int(stmt, 2, static_cast<int>(ValueType::String)), "bind");
                upsert.BindText(3, *text);
            } else if (const auto* number = std::get_if<int>(&*change)) {
                Check(db, sqlite3_bind_int(stmt, 2, static_cast<int>(ValueType::Int)), "bind");
                Check(db, sqlite3_bind_int64(stmt, 3, *number), "bind");
            } else {
                Check(db, sqlite3_bind_int(stmt, 2, static_cast<int>(ValueType::Float)), "bind");
                Check(db, sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(*change))),
                      "bind");
            }
            upsert.Step();
            upsert.Reset();
        }
        Exec(db, "COMMIT");
        return true;
    } catch (const SqlError& error) {
        // Nothing of this attempt reaches the file; the values in memory and the pending list stay.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("KeyValueStore: saving \"" + filePath +
                   "\" failed, changes kept for the next save: " + error.what());
        return false;
    }
}
