/*
 * Keeps preferences as typed key and value pairs in a SQLite file, with a full copy in memory that
 * answers the reads. The public functions that touch the store lock its mutex, and those that need
 * data call EnsureOpen, which opens the default file on first use. Changes go to disk first and to
 * memory once SQLite has committed them, so the two agree. A damaged file is renamed and replaced
 * by a fresh one; a file that cannot be opened, or sits in a read-only folder, leaves a store that
 * lives in memory for the session.
 */
#include "engine/platform/Prefs.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The variant index is the kind stored beside each row: 0 int, 1 float, 2 string.
using Value = std::variant<int, float, std::string>;

enum class OpenOutcome { Ok, Damaged, Unavailable };

constexpr int BusyTimeoutMs = 250;  // long enough for a checkpoint, short enough not to freeze a frame
constexpr std::uintmax_t KeepJournalBelowBytes = 1 << 20;  // reading back 1 MB of journal takes about a millisecond

bool SameValue(const Value& a, const Value& b) {
    // Kinds are compared first, so int 1 and float 1 differ, and setting one over the other is
    // written.
    if (a.index() != b.index()) return false;
    // Bitwise for floats, so NaN equals itself and -0 differs from 0.
    if (a.index() == 1) {
        float x = std::get<1>(a), y = std::get<1>(b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The cache, the connection and the prepared statements behind Prefs. Closed means the next use
// opens the default file, Open means changes are committed to disk, and MemoryOnly means they stay
// in values_ and are lost when the store is closed or opened again.
class Store {
public:
    // Quietly: the log may already be gone at exit. A small journal is left for the next start to
    // fold in rather than checkpointed: it already holds every commit safely, and a checkpoint, with
    // the fresh journal the next write starts, costs three disk syncs on the way out and back in.
    // A large one is folded in, so that reading it back never slows a start by much.
    ~Store() { CloseForExit(); }

    void CloseForExit() {
        std::error_code ec;
        const auto journal = std::filesystem::file_size(path_ + "-wal", ec);
        // SQLite folds the journal into the store when the last connection closes, unless told not
        // to. A journal of 300 KB is left as it is; one of 1,048,576 bytes or more is folded in,
        // and so is one whose size cannot be read, because ec is then set.
        if (db_ && !ec && journal < KeepJournalBelowBytes)
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseDatabase();
        values_.clear();
        state_ = State::Closed;
    }

    // The methods do not lock it themselves, so that they can call each other; the caller holds it
    // for the whole operation. The connection is opened with SQLITE_OPEN_NOMUTEX and relies on
    // this.
    std::mutex mutex;

    void EnsureOpen() {
        // MemoryOnly is left alone, so a failed open is not tried, and logged, again on every
        // read.
        if (state_ == State::Closed) OpenAt(Files::Join(Application::persistentDataPath(), "prefs.db"));
    }

    // Drops whatever was open, then tries path. True means changes will reach the disk; false
    // covers both the memory-only and the read-only store, which still serve reads and writes for
    // the session.
    bool OpenAt(const std::string& path) {
        Close();
        path_ = path;
        std::string parent = std::filesystem::path(path).parent_path().string();
        if (!parent.empty()) Files::CreateDirectories(parent);
        // A bare file name such as prefs.db has an empty parent, so the current folder is tested
        // instead.
        if (Files::IsDirectory(parent.empty() ? "." : parent) && !Files::CanWriteIn(parent.empty() ? "." : parent))
            return OpenReadOnly();
        std::string why;
        OpenOutcome outcome = TryOpen(why);
        if (outcome == OpenOutcome::Damaged) {
            // The move comes before the second TryOpen, which then finds no file at path_ and
            // creates one. If the move fails, the outcome stays Damaged and the store falls back
            // to memory below.
            std::string aside = MoveAside();
            if (aside.empty()) {
                Log::Error("Prefs: store " + path_ + " is damaged (" + why + ") and cannot be moved aside");
            } else {
                Log::Error("Prefs: store " + path_ + " is damaged (" + why + "); moved it to " + aside +
                           " and started a fresh one");
                outcome = TryOpen(why);
            }
        }
        if (outcome != OpenOutcome::Ok) {
            Log::Error("Prefs: cannot open " + path_ + " (" + why + "); preferences last this session only");
            CloseDatabase();
            values_.clear();
            state_ = State::MemoryOnly;
            return false;
        }
        state_ = State::Open;
        return true;
    }

    void Close() {
        CloseDatabase();
        values_.clear();
        state_ = State::Closed;
        readOnly_ = false;
    }

    bool IsOpen() const { return state_ == State::Open; }
    bool IsReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }

    const Value* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

    void Write(std::string_view key, Value value) {
        if (const Value* current = Find(key); current && SameValue(*current, value)) return;
        if (state_ != State::Open) {
            values_.insert_or_assign(std::string(key), std::move(value));
            return;
        }
        BindText(upsert_, 1, key);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        switch (value.index()) {
            case 0: sqlite3_bind_int64(upsert_, 3, std::get<0>(value)); break;
            case 1:
                if (std::isnan(std::get<1>(value))) sqlite3_bind_null(upsert_, 3);  // SQLite has no NaN
                else sqlite3_bind_double(upsert_, 3, std::get<1>(value));
                break;
            default: BindText(upsert_, 3, std::get<2>(value)); break;
        }
        // Memory changes after the commit. The move must also wait for Run, since a string is
        // bound by pointer and SQLite reads it from value during the step.
        if (Run(upsert_)) values_.insert_or_assign(std::string(key), std::move(value));
        else Refused("save", key);
    }

    void Delete(std::string_view key) {
        if (!Find(key)) return;
        if (state_ == State::Open) {
            BindText(remove_, 1, key);
            if (!Run(remove_)) return Refused("delete", key);
        }
        values_.erase(values_.find(key));
    }

    void DeleteAll() {
        if (state_ == State::Open && !Run(removeAll_)) {
            Log::Error("Prefs: cannot clear " + path_ + ": " + sqlite3_errmsg(db_));
            std::string ignored;
            if (!LoadAll(ignored)) Log::Error("Prefs: cannot re-read " + path_ + ": " + ignored);
            return;
        }
        values_.clear();
    }

private:
    enum class State { Closed, Open, MemoryOnly };

    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        // The text outlives the step; Run clears the bindings before it can dangle.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Runs one change as its own transaction: with no BEGIN, SQLite commits as the step ends, and
    // SQLITE_DONE means that it did. The reset and the clearing follow a failure too, so the
    // statement is ready for the next key and holds no pointer to the caller's text.
    bool Run(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    }

    // The write was not committed: say so, and make memory match what the disk holds for the key.
    void Refused(const char* action, std::string_view key) {
        Log::Error("Prefs: cannot " + std::string(action) + " key '" + std::string(key) + "' in " + path_ + ": " +
                   sqlite3_errmsg(db_));
        BindText(selectOne_, 1, key);
        int rc = sqlite3_step(selectOne_);
        // A found row replaces the cached value and a missing row removes it. Any other result
        // means the disk cannot be read either, and the cached value stays.
        if (rc == SQLITE_ROW) {
            Value stored;
            if (ReadRow(selectOne_, 0, stored)) values_.insert_or_assign(std::string(key), std::move(stored));
        } else if (rc == SQLITE_DONE) {
            if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
        }
        sqlite3_reset(selectOne_);
        sqlite3_clear_bindings(selectOne_);
    }

    // Reads columns (kind, value) starting at `first`.
    static bool ReadRow(sqlite3_stmt* statement, int first, Value& out) {
        // The kind column decides the type. A float with a NULL value is the NaN that Write
        // stored, so it comes back as NaN; other floats pass through double and back without
        // change. An unknown kind returns false and leaves out alone, so the caller can skip the
        // row.
        switch (sqlite3_column_int(statement, first)) {
            case 0: out = static_cast<int>(sqlite3_column_int64(statement, first + 1)); return true;
            case 1:
                out = sqlite3_column_type(statement, first + 1) == SQLITE_NULL
                          ? std::numeric_limits<float>::quiet_NaN()
                          : static_cast<float>(sqlite3_column_double(statement, first + 1));
                return true;
            case 2: {
                // The text is fetched before its size, so that the size counts the UTF-8 bytes;
                // using it keeps zero bytes inside the string.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, first + 1));
                int size = sqlite3_column_bytes(statement, first + 1);
                out = std::string(text ? text : "", text ? static_cast<size_t>(size) : 0);
                return true;
            }
            default: return false;
        }
    }

    int Exec(const char* sql, std::string* firstColumn = nullptr) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (firstColumn && firstColumn->empty()) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                *firstColumn = text ? text : "";
            }
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    OpenOutcome Fail(int rc, std::string& why, bool formatStep) {
        // The message belongs to the connection, so it is copied before CloseDatabase.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        CloseDatabase();
        // A plain error while reading our own table means the file is not laid out as ours.
        return IsDamageCode(rc) || (formatStep && (rc & 0xFF) == SQLITE_ERROR) ? OpenOutcome::Damaged
                                                                               : OpenOutcome::Unavailable;
    }

    // Opens path_, checks it, lays out the table, prepares the statements and loads the rows, in
    // that order. Any outcome but Ok leaves the database closed. sqlite3_open_v2 can hand back a
    // connection even when it fails, so that path closes it as well.
    OpenOutcome TryOpen(std::string& why) {
        // A store made now holds nothing yet: it is laid out without waiting for the disk, as a
        // crash before the first write loses nothing and a half-made file is moved aside next time.
        const bool fresh = !Files::Exists(path_);
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why, false);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, BusyTimeoutMs);
        if (fresh && (rc = Exec("PRAGMA synchronous=OFF")) != SQLITE_OK) return Fail(rc, why, false);
        std::string mode;
        if ((rc = Exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return Fail(rc, why, false);
        // SQLite reports the mode in force instead of an error when it cannot switch, so the text
        // has to be compared.
        if (mode != "wal") {
            why = "journal mode stays '" + mode + "'";
            CloseDatabase();
            return OpenOutcome::Unavailable;
        }
        std::string check;
        if ((rc = Exec("PRAGMA quick_check", &check)) != SQLITE_OK) return Fail(rc, why, false);
        if (check != "ok") {
            why = "integrity check: " + check;
            CloseDatabase();
            return OpenOutcome::Damaged;
        }
        // IF NOT EXISTS accepts a prefs table that lacks one of these columns; a Prepare below
        // then fails with SQLITE_ERROR, which Fail counts as Damaged because formatStep is true.
        rc = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                  " WITHOUT ROWID");
        if (rc != SQLITE_OK) return Fail(rc, why, true);
        // From the first write on, each commit survives a crash.
        if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(rc, why, false);
        // SQLITE_OK is 0, so the chain stops at the first failing Prepare and rc keeps its code.
        if ((rc = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", upsert_)) ||
            (rc = Prepare("DELETE FROM prefs WHERE key = ?1", remove_)) ||
            (rc = Prepare("DELETE FROM prefs", removeAll_)) ||
            (rc = Prepare("SELECT kind, value FROM prefs WHERE key = ?1", selectOne_)))
            return Fail(rc, why, true);
        if (!LoadAll(why)) {
            CloseDatabase();
            return OpenOutcome::Damaged;
        }
        return OpenOutcome::Ok;
    }

    // A folder that takes no writes (a read-only mount, a copy without the rights): the store and
    // its journal are read through a copy in the temporary folder, since SQLite cannot read a
    // journal it may not lock beside it. The game plays what was saved; nothing is written back.
    bool OpenReadOnly() {
        const std::string original = path_;
        readOnly_ = true;
        state_ = State::MemoryOnly;
        values_.clear();
        const std::string folder = Files::Join(std::filesystem::temp_directory_path().string(),
                                               "prefs-read-" + std::to_string(::getpid()));
        bool read = !Files::Exists(original);
        std::string why = "no store was saved there";
        if (!read && Files::CreateDirectories(folder)) {
            std::error_code ec;
            const std::string copy = Files::Join(folder, std::filesystem::path(original).filename().string());
            bool copied = std::filesystem::copy_file(original, copy, std::filesystem::copy_options::overwrite_existing, ec);
            if (copied && Files::Exists(original + "-wal"))
                copied = std::filesystem::copy_file(original + "-wal", copy + "-wal",
                                                    std::filesystem::copy_options::overwrite_existing, ec);
            if (copied) {
                // TryOpen works on path_, so it points at the copy meanwhile and goes back to the
                // original below. The copy may be written, which lets SQLite replay the journal; a
                // damaged copy is not set aside, just reported.
                path_ = copy;
                read = TryOpen(why) == OpenOutcome::Ok;
                std::map<std::string, Value, std::less<>> kept = std::move(values_);
                CloseDatabase();
                values_ = std::move(kept);
            } else {
                why = ec.message();
            }
            Files::RemoveAll(folder);
        }
        path_ = original;
        if (read) {
            Log::Warning("Prefs: " + std::filesystem::path(original).parent_path().string() +
                         " is read-only: the saved progress is played, and nothing will be saved this session");
        } else {
            values_.clear();
            Log::Error("Prefs: " + original + " is in a read-only folder and cannot be read (" + why +
                       "); nothing will be saved this session");
        }
        // False even when the values were read, as changes will not reach the disk; IsReadOnly
        // tells this case apart.
        return false;
    }

    int Prepare(const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    }

    bool LoadAll(std::string& why) {
        values_.clear();
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
        int skipped = 0;
        while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            size_t size = static_cast<size_t>(sqlite3_column_bytes(statement, 0));
            Value value;
            if (ReadRow(statement, 1, value)) values_.emplace(std::string(key ? key : "", key ? size : 0), std::move(value));
            else ++skipped;
            // The loop condition needs SQLITE_OK to take another step, so each SQLITE_ROW is
            // turned back into it. The loop leaves SQLITE_DONE in rc when the rows are finished; a
            // failed prepare skips the loop and lands in the error branch below.
            rc = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db_);
            values_.clear();
            return false;
        }
        if (skipped > 0)
            Log::Warning("Prefs: skipped " + std::to_string(skipped) + " rows of unknown kind in " + path_);
        return true;
    }

    // Renames the store and its journal files to <file>.corrupt-<time>; returns the new name, or
    // empty when the store cannot be moved.
    std::string MoveAside() {
        std::string base = path_ + ".corrupt-" + Clock::SystemUtcNow().ToString("yyyyMMdd-HHmmss");
        std::string aside = base;
        // A name already taken gets -1, then -2 and so on, so two moves within one second do not
        // overwrite each other.
        for (int n = 1; Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
        if (Files::Exists(path_) && !Files::Rename(path_, aside)) return {};
        // A leftover journal would be replayed into the fresh store.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::string journal = path_ + suffix;
            // The journal takes the store's new name plus its old suffix, so that the pair can
            // still be opened together; if the rename fails it is deleted.
            if (Files::Exists(journal) && !Files::Rename(journal, aside + suffix)) Files::Remove(journal);
        }
        return aside;
    }

    void CloseDatabase() {
        // Statements are finalized first, since sqlite3_close_v2 puts off the real close while any
        // remain. sqlite3_finalize accepts null, so this also works after a half-finished TryOpen.
        // values_ is left to the caller.
        for (sqlite3_stmt** statement : {&upsert_, &remove_, &removeAll_, &selectOne_}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    State state_ = State::Closed;
    bool readOnly_ = false;
    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    sqlite3_stmt* selectOne_ = nullptr;
    // The whole table in memory. The transparent comparator lets a string_view be looked up
    // without building a string, and the map's order makes AllKeys sorted by key.
    std::map<std::string, Value, std::less<>> values_;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Gives the default for a missing key and also for one stored as another kind: after SetInt of 1,
// GetFloat with default 0.5 gives 0.5, with no conversion. The value is copied out while the lock
// is held.
template <typename T>
T Get(std::string_view key, T defaultValue) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    const Value* value = store.Find(key);
    if (!value) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = std::get_if<std::string>(value)) return *text;
    } else {
        if (const auto* typed = std::get_if<T>(value)) return *typed;
    }
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    store.Write(key, std::move(value));
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    return store.Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    store.Delete(key);
}

void Prefs::DeleteAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    store.DeleteAll();
}

// Nothing is left to flush here: Write and Delete commit at once.
void Prefs::Save() {}

std::vector<std::string> Prefs::AllKeys() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    std::vector<std::string> keys;
    keys.reserve(store.Values().size());
    for (const auto& [key, value] : store.Values()) keys.push_back(key);
    return keys;
}

bool Prefs::Open(const std::string& path) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.OpenAt(path);
}

// The next read or write opens the default file again, not the path last given to Open.
void Prefs::Close() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.Close();
}

void Prefs::CloseForExit() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.CloseForExit();
}

bool Prefs::IsReadOnly() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.EnsureOpen();
    return store.IsReadOnly();
}

// Unlike IsReadOnly it does not open the store, so it is false before the first use.
bool Prefs::IsOpen() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.IsOpen();
}

std::string Prefs::Path() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.Path();
}

}  // namespace engine
