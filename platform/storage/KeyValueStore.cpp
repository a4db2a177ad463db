/*
 * Serves string, int and float entries from memory and writes changes to an SQLite file only on
 * Save. Open loads the whole table into values; reads then never touch the file. Each write goes
 * to values and also to pending, which holds the last change per key, with an empty optional
 * meaning deletion. Save replays deleteAllPending and then pending in one transaction, and clears
 * them only on success. A store without a db handle goes through the same steps but writes
 * nothing.
 */
#include "platform/storage/KeyValueStore.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/log/Log.h"

// File layout: one table, entries(key TEXT PRIMARY KEY, type INTEGER, value). The type column keeps a
// value's type apart from SQLite's loose column typing: 0 string (TEXT), 1 int (INTEGER), 2 float (REAL).

namespace {
// Not owned: whoever holds the store keeps it alive, and the destructor clears this pointer.
KeyValueStore* current = nullptr;

// These numbers are written to the type column, so changing one makes existing files read wrongly.
enum class ValueType : int { String = 0, Int = 1, Float = 2 };

constexpr int kBusyTimeoutMs = 250;  // only one game process uses the file; a lock held longer is a fault

// Thrown inside this file only; Open and Save catch it and turn it into a log line.
struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SQLITE_ROW and SQLITE_DONE count as success because sqlite3_step reports its normal outcomes
// with them. Without a handle the message comes from the result code alone.
void Check(sqlite3* db, int result, const char* what) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqlError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(result)));
    }
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

// Owns one prepared statement and finalizes it when the scope ends, also when an SqlError passes
// through.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        // If preparing fails, the constructor throws and the destructor does not run; SQLite
        // leaves stmt null then, so nothing leaks.
        Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), sql);
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return stmt; }
    void BindText(int index, const std::string& text) {
        // The explicit size keeps text with embedded zero bytes whole, and SQLITE_TRANSIENT makes
        // SQLite take its own copy, so the string need not outlive the call.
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
        // A statement that has been stepped must be reset before it takes new bindings. Resetting
        // keeps the old ones, so they are cleared separately.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }

private:
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its byte count, so that the count belongs to the UTF-8 form. A
    // NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// The first column of the first row a statement gives, as text (a pragma's answer).
std::string QueryText(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    return statement.Step() ? ColumnText(statement.get(), 0) : std::string();
}
}  // namespace

KeyValueStore* KeyValueStore::Current() {
    return current;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    current = store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::InMemory() {
    // With db left null, Save only clears the pending changes and counts the save.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path, OpenMode mode) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->filePath = path;
    const bool readOnly = mode == OpenMode::ReadOnly;
    try {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // SQLite usually returns a handle even when opening fails. It is stored in the object
        // before the check, so the error text can be read from it and the destructor closes it.
        const int opened = sqlite3_open_v2(path.c_str(), &store->db, flags, nullptr);
        Check(store->db, opened, "open");
        sqlite3* db = store->db;
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Switching the journal mode and creating the table both write to the file, so they are
        // left out for a read-only open.
        if (!readOnly) {
            // The write-ahead log: a save appends its pages to the log once and syncs it once (FULL syncs
            // every commit, so a power cut keeps every save that returned), where a rollback journal copied
            // the old pages, wrote the file and synced four times. A file of the rollback-journal form
            // converts here, on its first open for writing; the mode stays in the file.
            if (QueryText(db, "PRAGMA journal_mode=WAL") != "wal")
                Log::Warning("KeyValueStore: \"" + path + "\" cannot keep a write-ahead log here");
            Exec(db, "PRAGMA synchronous=FULL");
            Exec(db,
                 "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value)");
        } else {
            Statement table(db,
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
            // A read-only open cannot create the table, so its absence is taken as no entries
            // instead of failing the query below.
            if (!table.Step() || sqlite3_column_int(table.get(), 0) == 0) return store;  // an empty store
        }

        Statement rows(db, "SELECT key, type, value FROM entries");
        while (rows.Step()) {
            sqlite3_stmt* row = rows.get();
            const std::string key = ColumnText(row, 0);
            const int type = sqlite3_column_int(row, 1);
            const int storage = sqlite3_column_type(row, 2);
            // The declared type and the actual storage must agree. A row marked 0 that holds an
            // INTEGER, for example, falls through to the raw branch instead of being converted.
            if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
                store->values[key] = ColumnText(row, 2);
            } else if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER &&
                       sqlite3_column_int64(row, 2) >= std::numeric_limits<int>::min() &&
                       sqlite3_column_int64(row, 2) <= std::numeric_limits<int>::max()) {
                // The range was tested on the 64-bit value, so this cast cannot truncate;
                // 3000000000 marked as an int is kept as a raw row.
                store->values[key] = static_cast<int>(sqlite3_column_int64(row, 2));
            } else if (type == static_cast<int>(ValueType::Float) &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                store->values[key] = static_cast<float>(sqlite3_column_double(row, 2));
            } else if (type == static_cast<int>(ValueType::Float) && storage == SQLITE_NULL) {
                store->values[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
            } else {
                // Kept as the file holds it: a later write of another key must not lose it.
                RawRow raw;
                raw.type = sqlite3_column_int64(row, 1);
                // A column value is only good until the next step, so it is duplicated;
                // sqlite3_value_free releases the duplicate.
                raw.value.reset(sqlite3_value_dup(sqlite3_column_value(row, 2)), sqlite3_value_free);
                store->values[key] = std::move(raw);
                Log::Warning("KeyValueStore: entry \"" + key + "\" in \"" + path +
                             "\" is not a value this store reads; it is kept as it is");
            }
        }
    } catch (const SqlError& error) {
        Log::Error("KeyValueStore: cannot open \"" + path + "\": " + error.what());
        return nullptr;  // the destructor closes the half-open handle
    }
    return store;
}

KeyValueStore::~KeyValueStore() {
    // Only the store that is current clears the pointer, so destroying another one does not unset
    // it.
    if (current == this) current = nullptr;
    if (db) sqlite3_close_v2(db);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.find(key) != values.end();
}

KeyValueStore::Kind KeyValueStore::KindOf(const std::string& key) const {
    const auto it = values.find(key);
    if (it == values.end()) return Kind::None;
    // The cases depend on the order of the alternatives in Value: string, int, float, then RawRow.
    // SameValue uses the same positions.
    switch (it->second.index()) {
        case 0:
            return Kind::String;
        case 1:
            return Kind::Int;
        case 2:
            return Kind::Float;
        default:
            return Kind::Other;
    }
}

bool KeyValueStore::CopyKey(const std::string& from, const std::string& to) {
    const auto it = values.find(from);
    if (it == values.end()) return false;
    // The copy is made before Set touches the map, so inserting the new key cannot disturb the
    // source. Raw rows are copied too, with their type number.
    Set(to, Value(it->second));
    return true;
}

bool KeyValueStore::SameValue(const std::string& a, const std::string& b) const {
    const auto first = values.find(a);
    const auto second = values.find(b);
    // A missing key equals nothing, not even another missing key.
    if (first == values.end() || second == values.end()) return false;
    // No conversion between types: int 1 and float 1.0 differ.
    if (first->second.index() != second->second.index()) return false;
    const auto* rawA = std::get_if<RawRow>(&first->second);
    const auto* rawB = std::get_if<RawRow>(&second->second);
    if (!rawA) {
        // NaN is kept as NaN: two of them hold the same value.
        const auto* floatA = std::get_if<float>(&first->second);
        if (floatA && std::isnan(*floatA)) return std::isnan(std::get<float>(second->second));
        return first->second.index() == 0   ? std::get<0>(first->second) == std::get<0>(second->second)
               : first->second.index() == 1 ? std::get<1>(first->second) == std::get<1>(second->second)
                                            : std::get<2>(first->second) == std::get<2>(second->second);
    }
    sqlite3_value* x = rawA->value.get();
    sqlite3_value* y = rawB->value.get();
    // Raw rows match only if the number in the type column and SQLite's own storage type are both
    // equal.
    if (rawA->type != rawB->type || sqlite3_value_type(x) != sqlite3_value_type(y)) return false;
    switch (sqlite3_value_type(x)) {
        case SQLITE_INTEGER:
            return sqlite3_value_int64(x) == sqlite3_value_int64(y);
        case SQLITE_FLOAT:
            return sqlite3_value_double(x) == sqlite3_value_double(y);
        case SQLITE_NULL:
            return true;
        default: {
            const int size = sqlite3_value_bytes(x);
            if (size != sqlite3_value_bytes(y)) return false;
            const void* bytesX = sqlite3_value_type(x) == SQLITE_TEXT
                                     ? static_cast<const void*>(sqlite3_value_text(x))
                                     : sqlite3_value_blob(x);
            const void* bytesY = sqlite3_value_type(y) == SQLITE_TEXT
                                     ? static_cast<const void*>(sqlite3_value_text(y))
                                     : sqlite3_value_blob(y);
            // An empty blob may come back as a null pointer, which memcmp must not be given, so
            // size 0 is settled first.
            return size == 0 || std::memcmp(bytesX, bytesY, static_cast<size_t>(size)) == 0;
        }
    }
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // A key of another type gives the default, without conversion: after SetInt("a", 5),
    // GetString("a", "x") returns "x". GetInt and GetFloat work the same way.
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
    // Assigning replaces an earlier unsaved change, so setting a key to 1 and then 2 writes only
    // the 2. It also overrides a pending deletion.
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
    // The empty optional stays as a marker until the save; merely erasing the pending entry would
    // leave the old row in the file. An unknown key is harmless, as its DELETE matches no row.
    pending[key] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    values.clear();
    // Earlier changes are moot once the table is emptied. Those made afterwards collect in pending
    // again and survive, since the save empties the table before it writes them.
    pending.clear();
    deleteAllPending = true;
}

KeyValueStore::SaveResult KeyValueStore::Save() {
    if (HasUnsavedChanges()) {
        std::optional<std::string> failure;
        // When set, this hook can make the save fail before the file is touched, by returning a
        // message.
        if (writeFault) failure = writeFault();
        if (failure) {
            Log::Error("KeyValueStore: saving \"" + filePath +
                       "\" failed, changes kept for the next save: " + *failure);
        } else if (db) {
            failure = WritePending();
        }
        // Returns before the clearing below, so the next save tries the same changes again.
        // WritePending has already logged its own failures.
        if (failure) return SaveResult{false, *failure};
    }
    pending.clear();
    deleteAllPending = false;
    // Also counts saves that had nothing to write and those of a store without a file.
    ++writeCount;
    return SaveResult{};
}

std::optional<std::string> KeyValueStore::WritePending() {
    try {
        // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for a lock.
        Exec(db, "BEGIN IMMEDIATE");
        // Must come before the loop, or it would remove the rows just written.
        if (deleteAllPending) Exec(db, "DELETE FROM entries");
        // Both statements are prepared once and reused for each key. On an error they are
        // finalized by unwinding before the handler rolls back.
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
            } else if (const auto* raw = std::get_if<RawRow>(&*change)) {
                Check(db, sqlite3_bind_int64(stmt, 2, raw->type), "bind");
                // Writes the duplicated value back under its original type number, so a row this
                // store cannot read survives being copied to another key.
                Check(db, sqlite3_bind_value(stmt, 3, raw->value.get()), "bind");
            } else if (const auto* number = std::get_if<int>(&*change)) {
                Check(db, sqlite3_bind_int(stmt, 2, static_cast<int>(ValueType::Int)), "bind");
                Check(db, sqlite3_bind_int64(stmt, 3, *number), "bind");
            } else {
                Check(db, sqlite3_bind_int(stmt, 2, static_cast<int>(ValueType::Float)), "bind");
                // Every float fits a double exactly, so loading gives the same number back. SQLite
                // stores NaN as NULL, and the Float type number lets Open recognise it.
                Check(db, sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(*change))),
                      "bind");
            }
            upsert.Step();
            upsert.Reset();
        }
        // A failing commit throws like any earlier step and ends in the same handler.
        Exec(db, "COMMIT");
        return std::nullopt;
    } catch (const SqlError& error) {
        // Nothing of this attempt reaches the file; the values in memory and the pending list stay.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("KeyValueStore: saving \"" + filePath +
                   "\" failed, changes kept for the next save: " + error.what());
        // The message travels back through Save into its SaveResult; an empty optional means
        // success.
        return std::string(error.what());
    }
}
