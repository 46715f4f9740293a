/*
 * Exercises the key-value store through its static interface, over a real SQLite file in a
 * temporary folder. The store is one shared object for the whole program, so the fixture closes it
 * around each test and points the default path at that test's folder. Most checks follow one path:
 * write, close and reopen, then read, so that the answer comes from disk and not from memory. The
 * rest damage or lock the file through plain file calls or a second SQLite connection, or kill a
 * writing process, and then check what is kept, what is moved aside and what is logged.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlatformTestFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

using engine::Files;
using engine::Log;
using engine::LogLevel;
using engine::Prefs;

namespace {

// Gives each test a closed store, an empty folder as the persistent data path and a running log
// capture. Tests may open the store themselves or let the first write do it.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A store left open by earlier code would keep its old path, so it is closed before the
        // new one is set.
        Prefs::Close();
        engine::Application::SetPersistentDataPath(folder.Path());
        Log::StartCapture(true);
    }
    void TearDown() override {
        // The store must be closed here, because the folder member is deleted only after TearDown
        // returns.
        Prefs::Close();
        Log::StopCapture();
        engine::Application::SetPersistentDataPath("");
    }

    std::string StorePath() const { return folder / "prefs.db"; }

    // Stands in for a program restart. A failed ASSERT returns from this helper only, so the
    // calling test is marked failed but carries on.
    void Restart() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(StorePath()));
    }

    // Full paths of the stores that were moved aside. The -wal and -shm companions of such a copy
    // are skipped, so one damaged store counts as one.
    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::string name = entry.path().filename().string();
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                names.push_back(entry.path().string());
        }
        return names;
    }

    // Asks SQLite itself, without going through Prefs, and gives "ok" for a sound file. The open
    // flags leave out SQLITE_OPEN_CREATE, so a missing file gives an error text instead of a new
    // empty database that would pass.
    static std::string IntegrityOf(const std::string& path) {
        sqlite3* db = nullptr;
        std::string result = "cannot open";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            else
                result = sqlite3_errmsg(db);
            // The column text belongs to the statement, so it has been copied into the result
            // before this frees it.
            sqlite3_finalize(check);
        }
        // SQLite can hand back a handle even when opening fails, so it is closed on both paths;
        // closing null does nothing.
        sqlite3_close(db);
        return result;
    }

    platform_test::TestFolder folder;
};

}  // namespace

TEST_F(PrefsTest, OpensByItselfInThePersistentFolder) {
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("level", 3);
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::Path(), StorePath());
    EXPECT_TRUE(Files::Exists(StorePath()));
}

TEST_F(PrefsTest, EveryKindSurvivesARestart) {
    const std::string big(1 << 20, 'q');
    // Three bytes with a NUL in the middle, used below as a value and as a key. Code that relied
    // on C strings would cut it to "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetInt("int.max", INT_MAX);
    Prefs::SetInt("int.min", INT_MIN);
    Prefs::SetInt("int.zero", 0);
    Prefs::SetFloat("float.pi", 3.14159274f);
    Prefs::SetFloat("float.tiny", FLT_TRUE_MIN);
    Prefs::SetFloat("float.inf", -INFINITY);
    Prefs::SetFloat("float.nan", NAN);
    Prefs::SetString("text.empty", "");
    Prefs::SetString("text.unicode", "Phở bò – 東京 🍔");
    Prefs::SetString("text.nul", withNul);
    Prefs::SetString("text.big", big);
    Prefs::SetString(withNul, "key with a NUL");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int.max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("int.min"), INT_MIN);
    // The default differs from the stored value, so a key that was lost cannot pass for a stored
    // zero. The empty string below is checked the same way.
    EXPECT_EQ(Prefs::GetInt("int.zero", 7), 0);
    EXPECT_EQ(Prefs::GetFloat("float.pi"), 3.14159274f);
    EXPECT_EQ(Prefs::GetFloat("float.tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(Prefs::GetFloat("float.inf"), -INFINITY);
    // NaN compares unequal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("float.nan")));
    EXPECT_TRUE(Prefs::HasKey("text.empty"));
    EXPECT_EQ(Prefs::GetString("text.empty", "default"), "");
    EXPECT_EQ(Prefs::GetString("text.unicode"), "Phở bò – 東京 🍔");
    EXPECT_EQ(Prefs::GetString("text.nul"), withNul);
    EXPECT_EQ(Prefs::GetString("text.big"), big);
    EXPECT_EQ(Prefs::GetString(withNul), "key with a NUL");
    EXPECT_FALSE(Log::CapturedContains("Prefs", LogLevel::Error));
}

TEST_F(PrefsTest, OverwritesDeletesAndWipesSurviveARestart) {
    Prefs::SetInt("coins", 10);
    Prefs::SetInt("coins", 25);
    Prefs::SetString("name", "chef");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    // Deleting a key that does not exist must be harmless.
    Prefs::DeleteKey("never-there");
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 25);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::AllKeys(), (std::vector<std::string>{"coins", "name"}));
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::AllKeys().empty());
    Restart();
    EXPECT_TRUE(Prefs::AllKeys().empty());
    // Writing after a wipe shows that the store itself is still usable, not just empty.
    Prefs::SetInt("after.wipe", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("after.wipe"), 1);
}

TEST_F(PrefsTest, AllKeysIsSorted) {
    for (const char* key : {"b", "a", "C", "aa", "", "b.1"}) Prefs::SetInt(key, 1);
    // Order is by byte value, so "C" (67) comes before "a" (97), and a prefix comes before longer
    // keys. The empty string is a valid key and sorts first.
    EXPECT_EQ(Prefs::AllKeys(), (std::vector<std::string>{"", "C", "a", "aa", "b", "b.1"}));
}

TEST_F(PrefsTest, AKeyHasOneKindAndOtherKindsReadAsTheDefault) {
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("text", "12");
    // The first pass reads the values as just set, the second reads them after a reopen, so the
    // kind has to be stored along with the value.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Prefs::GetFloat("int", -1.f), -1.f);
        EXPECT_EQ(Prefs::GetString("int", "d"), "d");
        EXPECT_EQ(Prefs::GetInt("float", -1), -1);
        EXPECT_EQ(Prefs::GetString("float", "d"), "d");
        // The text "12" is not parsed as a number.
        EXPECT_EQ(Prefs::GetInt("text", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("text", -1.f), -1.f);
        EXPECT_EQ(Prefs::GetInt("missing", 42), 42);
        Restart();
    }
    // A write of another kind replaces the old entry, so the key does not hold both an int and a
    // text.
    Prefs::SetString("int", "now text");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int", -1), -1);
    EXPECT_EQ(Prefs::GetString("int"), "now text");
}

TEST_F(PrefsTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "'", "\"", "'; DROP TABLE prefs; --", "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "key' OR '1'='1", "%", "_", "?1", ":name", "x\\y", "  spaced  "};
    Prefs::SetInt("bystander", 99);
    // Each key stores the next one as its value, and the last of the 11 wraps round to the first,
    // so every string is tried in both places.
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetString(keys[i], keys[(i + 1) % keys.size()]);
    // No key has this name, so nothing may go. Pasted into the SQL text, it could match every row.
    Prefs::DeleteKey("' OR 1=1 --");
    Restart();
    EXPECT_EQ(Prefs::GetInt("bystander"), 99);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Prefs::GetString(keys[i]), keys[(i + 1) % keys.size()]) << keys[i];
    EXPECT_EQ(Prefs::AllKeys().size(), keys.size() + 1);
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideAndAFreshStoreWorks) {
    std::string garbage;
    // A fixed pattern, so the test is repeatable; its first byte is 0, which already rules out an
    // SQLite header.
    for (int i = 0; i < 10000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    ASSERT_TRUE(Files::WriteTextAtomic(StorePath(), garbage));

    EXPECT_TRUE(Prefs::Open(StorePath()));
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(Log::CapturedContains(copies[0], LogLevel::Error));
    std::string moved;
    ASSERT_TRUE(Files::ReadText(copies[0], moved));
    // The damaged file is kept byte for byte, not deleted.
    EXPECT_EQ(moved, garbage);

    EXPECT_TRUE(Prefs::AllKeys().empty());
    Prefs::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    // Still one copy: the fresh store was reopened without being taken for damaged.
    EXPECT_EQ(CorruptCopies().size(), 1u);
}

TEST_F(PrefsTest, StoreWithDamagedPagesIsMovedAside) {
    for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
    Prefs::Close();  // checkpoints everything into the main file
    std::string bytes;
    ASSERT_TRUE(Files::ReadText(StorePath(), bytes));
    ASSERT_GT(bytes.size(), 3u * 4096);
    // Overwrites bytes 4096 to 12287 and leaves the start of the file alone, so the SQLite header
    // is still valid and the damage lies further in.
    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    ASSERT_TRUE(Files::WriteTextAtomic(StorePath(), bytes));

    EXPECT_TRUE(Prefs::Open(StorePath()));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    EXPECT_TRUE(Log::CapturedContains("damaged", LogLevel::Error));
    EXPECT_TRUE(Prefs::AllKeys().empty());
}

TEST_F(PrefsTest, ForeignDatabaseIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    // A sound SQLite file whose table has the expected name but other columns, so neither an
    // integrity check nor the table name is enough to accept it.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, blob BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_TRUE(Prefs::Open(StorePath()));
    EXPECT_EQ(CorruptCopies().size(), 1u);
    Prefs::SetInt("works", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("works"), 1);
}

// Another writer holds the store's write lock, so our writes fail: each one must be reported, and
// what we read back must be what the disk holds.
TEST_F(PrefsTest, RefusedWriteKeepsWhatIsOnDisk) {
    Prefs::SetInt("coins", 1);
    Prefs::SetString("name", "chef");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    Prefs::SetInt("coins", 2);
    EXPECT_TRUE(Log::CapturedContains("coins", LogLevel::Error));
    // The refused 2 must not linger in memory, or the game would show a value that is gone after a
    // restart.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    Prefs::SetInt("new.key", 3);
    EXPECT_TRUE(Log::CapturedContains("new.key", LogLevel::Error));
    EXPECT_FALSE(Prefs::HasKey("new.key"));
    Prefs::DeleteKey("name");
    EXPECT_EQ(Prefs::GetString("name"), "chef");
    Prefs::DeleteAll();
    // The refused wipe leaves both keys, including the one whose own delete was refused.
    EXPECT_EQ(Prefs::AllKeys(), (std::vector<std::string>{"coins", "name"}));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Once the lock is released, writes work again without reopening the store.
    Prefs::SetInt("coins", 4);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    EXPECT_EQ(Prefs::GetString("name"), "chef");
    EXPECT_FALSE(Prefs::HasKey("new.key"));
}

TEST_F(PrefsTest, WithoutAStoreValuesLastTheSession) {
    // A regular file stands where the store's folder would be, so the path cannot be opened or
    // created.
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "plain-file", "x"));
    EXPECT_FALSE(Prefs::Open(folder / "plain-file/prefs.db"));
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_TRUE(Log::CapturedContains("plain-file/prefs.db", LogLevel::Error));
    Prefs::SetInt("coins", 5);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    Prefs::DeleteKey("coins");
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, TwoThreadsAtOnceDoNotBreakIt) {
    auto writer = [](const std::string& prefix) {
        for (int i = 0; i < 300; ++i) {
            // Each thread has its own prefix and 20 keys, so the end state does not depend on
            // timing: 40 keys in all, key 19 last written at i = 299 and key 0 at i = 280.
            Prefs::SetInt(prefix + std::to_string(i % 20), i);
            (void)Prefs::GetInt(prefix + std::to_string((i + 7) % 20));
            if (i % 50 == 0) (void)Prefs::AllKeys();
        }
    };
    std::thread a(writer, "a");
    std::thread b(writer, "b");
    a.join();
    b.join();
    Restart();
    EXPECT_EQ(Prefs::AllKeys().size(), 40u);
    EXPECT_EQ(Prefs::GetInt("a19"), 299);
    EXPECT_EQ(Prefs::GetInt("b0"), 280);
}

// A child process writes keys as fast as it can and acknowledges each one through a pipe; it is
// killed mid-stream. Every acknowledged write must be there afterwards, in a store that checks out.
TEST_F(PrefsTest, KilledWriterLosesNoAcknowledgedWrite) {
    const int rounds = 3;
    const int acksBeforeKill[rounds] = {300, 2500, 1200};
    int acked[rounds] = {};
    for (int round = 0; round < rounds; ++round) {
        // An SQLite connection must not be carried across a fork, so the parent closes its own
        // before making the child.
        Prefs::Close();
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            if (!Prefs::Open(StorePath())) ::_exit(2);
            for (int i = 0;; ++i) {
                // The value names its round: key 5 in round 1 holds 1000005. A value left from an
                // earlier round therefore cannot pass for a new one.
                Prefs::SetInt("key" + std::to_string(i), round * 1'000'000 + i);
                // The number is sent only after SetInt has returned, so an acknowledgement stands
                // for a finished write.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        // Starting at -1 makes last + 1 the count of acknowledged writes, 0 if none came.
        int last = -1, value = 0;
        while (last + 1 < acksBeforeKill[round] && ::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child loops until killed, so a normal exit means trouble: 2 for a store that did not
        // open, 3 for a failed pipe write.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;  // acks already sent count too
        ::close(pipeFds[0]);
        acked[round] = last + 1;

        // Checked before Prefs opens the store, so that nothing Prefs does on opening can hide
        // what the kill left behind.
        ASSERT_EQ(IntegrityOf(StorePath()), "ok");
        ASSERT_TRUE(Prefs::Open(StorePath()));
        for (int i = 0; i < acked[round]; ++i)
            ASSERT_EQ(Prefs::GetInt("key" + std::to_string(i), -1), round * 1'000'000 + i) << "round " << round << " key " << i;
        // Beyond the last acknowledgement: at most the write in flight, or an older round's value.
        int highestEver = 0;
        for (int r = 0; r <= round; ++r) highestEver = std::max(highestEver, acked[r]);
        // Keys stay from round to round, and each round may add one write that finished but was
        // not acknowledged. With a highest count of 2500 after round 1, that allows 2500 + 2 keys.
        EXPECT_LE(Prefs::AllKeys().size(), static_cast<size_t>(highestEver + round + 1));
    }
    EXPECT_FALSE(Log::CapturedContains("Prefs", LogLevel::Error));
    EXPECT_TRUE(CorruptCopies().empty());
}
