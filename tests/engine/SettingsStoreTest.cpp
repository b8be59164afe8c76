/*
 * Checks that settings keep their value and kind, reach an SQLite file as they are written, and
 * survive a reopen, a killed process, a damaged file and a locked database. There is one current
 * store per process, which OpenFile and OpenInMemory switch between a file and memory. Tests
 * therefore write, switch away or reopen, and read again, so that the answer comes from the file
 * and not from values held by the run. A second raw connection plays the part of another process.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "TempFolder.h"
#include "engine/SettingsStore.h"
#include "engine/Shutdown.h"
#include "engine/testing/LogCapture.h"

using engine::LogType;
using engine::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // The store is shared by the whole process, so each test starts from an empty one in memory.
    void SetUp() override { SettingsStore::OpenInMemory(); }
    // Runs before the members are destroyed, so the store has left the test's file by the time
    // temp goes away.
    void TearDown() override { SettingsStore::OpenInMemory(); }

    SettingsStore& store() { return SettingsStore::Current(); }

    enginetest::TempFolder temp;
    engine::testing::LogCapture log;
};

// A second connection to the same file, as another process would have.
struct RawDb {
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    // sqlite3_close refuses while a statement is still open, which is why One finalizes its own.
    // Closing also rolls back a transaction left open.
    ~RawDb() { sqlite3_close(db); }
    // Gives the first column of the first row as text, or an empty string when the statement fails
    // or finds no row. The text belongs to the statement, so it is copied before the finalize.
    std::string One(const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return result;
    }
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3* db = nullptr;
};

}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopenOfTheSameFile) {
    const std::string path = temp / "user/data/settings.db";  // folders do not exist yet
    // Taken before the switch to check that opening a file changes the store in place and does not
    // make another object.
    SettingsStore& before = store();
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_EQ(&store(), &before) << "references taken earlier stay valid";
    EXPECT_EQ(store().path(), path);

    store().SetInt("key_sound", 0);
    // The lowest int, written as a subtraction because 2147483648 does not fit an int literal.
    store().SetInt("neg", -2147483647 - 1);
    store().SetFloat("volume", 0.1f);
    store().SetString("key_username", "Nguyễn \"quoted\"\nline");
    store().SetString("empty", "");
    store().SetInt("replaced", 1);
    // A key holds one value of one kind: the text replaces the number, so GetInt on it gives its
    // default, 9.
    store().SetString("replaced", "now text");
    // The journal mode is recorded in the database file, so a separate connection can read it.
    EXPECT_EQ(RawDb(path).One("PRAGMA journal_mode"), "wal");

    // Switching to memory drops the values held for the file, so everything read after the next
    // open was really stored.
    SettingsStore::OpenInMemory();
    EXPECT_FALSE(store().HasKey("key_sound"));
    EXPECT_TRUE(store().path().empty());

    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_EQ(store().GetInt("key_sound", 1), 0);
    EXPECT_EQ(store().GetInt("neg"), -2147483647 - 1);
    // Exact comparison is right here: a float widened to a double and narrowed again gives the
    // same float.
    EXPECT_EQ(store().GetFloat("volume"), 0.1f);
    EXPECT_EQ(store().GetString("key_username"), "Nguyễn \"quoted\"\nline");
    EXPECT_TRUE(store().HasKey("empty"));
    // An empty string counts as stored, so the default is not used.
    EXPECT_EQ(store().GetString("empty", "default"), "");
    EXPECT_EQ(store().GetString("replaced"), "now text");
    EXPECT_EQ(store().GetInt("replaced", 9), 9);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(SettingsStoreTest, AGetterOfAnotherKindGivesTheDefaultAlsoAfterReopen) {
    const std::string path = temp / "settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    store().SetInt("i", 5);
    store().SetFloat("f", 2.0f);  // a whole float stays a float
    // Text that looks like a number stays text, and GetInt must not parse it.
    store().SetString("s", "7");

    // The first pass reads the kinds as this run wrote them, the second as they are recovered from
    // the file.
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "as written");
        if (reopened) {
            ASSERT_TRUE(SettingsStore::OpenFile(path));
        }
        EXPECT_EQ(store().GetInt("i", -1), 5);
        EXPECT_EQ(store().GetFloat("i", -1.5f), -1.5f);
        EXPECT_EQ(store().GetString("i", "d"), "d");
        EXPECT_EQ(store().GetFloat("f", -1), 2.0f);
        EXPECT_EQ(store().GetInt("f", -1), -1);
        EXPECT_EQ(store().GetString("f", "d"), "d");
        EXPECT_EQ(store().GetString("s", "d"), "7");
        EXPECT_EQ(store().GetInt("s", -1), -1);
        EXPECT_EQ(store().GetFloat("s", -1), -1);
        EXPECT_EQ(store().GetInt("missing"), 0);
        EXPECT_EQ(store().GetFloat("missing"), 0.0f);
        EXPECT_EQ(store().GetString("missing"), "");
    }
}

TEST_F(SettingsStoreTest, AStoredRealPastTheFloatRangeReadsAsNotStored) {
    const std::string path = temp / "settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    store().SetInt("written", 1);
    // Leaves the file first, so the rows added from outside are picked up by the open below.
    SettingsStore::OpenInMemory();
    {
        RawDb raw(path);
        // Written through raw SQL because SetFloat takes a float and could not pass these doubles.
        // 'past' lies just above the largest float and 'max' is exactly that float. 9e999
        // overflows to infinity, which a float can hold, and 1e-300 is too small for a float and
        // reads as 0.
        ASSERT_EQ(raw.Exec("INSERT OR REPLACE INTO settings(key, value) VALUES ('huge', 1e300),"
                           " ('-huge', -1e300), ('past', 3.40282357e38), ('max', 3.4028234663852886e38),"
                           " ('inf', 9e999), ('small', 1e-300)"),
                  SQLITE_OK);
    }
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    struct Case {
        const char* key;
        // When false, the key must behave as if it were absent, for HasKey as well as for the
        // getter.
        bool kept;
        float value;
    };
    for (const Case& c :
         {Case{"huge", false, 0}, Case{"-huge", false, 0}, Case{"past", false, 0},
          Case{"max", true, std::numeric_limits<float>::max()},
          Case{"inf", true, std::numeric_limits<float>::infinity()}, Case{"small", true, 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store().HasKey(c.key), c.kept);
        EXPECT_EQ(store().GetFloat(c.key, -1.5f), c.kept ? c.value : -1.5f);
    }
    EXPECT_EQ(store().GetInt("written"), 1);
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    const std::string path = temp / "settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    store().SetInt("a", 1);
    store().SetString("b", "x");
    store().SetFloat("c", 3);
    EXPECT_TRUE(store().HasKey("a"));

    store().DeleteKey("a");
    // Deleting a key that does not exist is no error, as the count at the end confirms.
    store().DeleteKey("never there");
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_EQ(store().GetInt("a", 42), 42);
    // Reopening shows that the deletion reached the file and not just the values in memory.
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_TRUE(store().HasKey("b"));

    store().DeleteAll();
    EXPECT_FALSE(store().HasKey("b"));
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_FALSE(store().HasKey("b"));
    EXPECT_FALSE(store().HasKey("c"));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(SettingsStoreTest, ARunKilledRightAfterItsWritesLeavesEveryValueReadable) {
    const std::string path = temp / "settings.db";
    // Enough writes for the log to pass its checkpoint size many times while they go on.
    constexpr int kWrites = 3000;
    // SQLite connections must not be carried across a fork, so the child opens the file itself and
    // the parent does so only after the child has ended.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child leaves through _exit, never by returning, or it would go on running the test
        // framework as a second copy. Any normal exit fails the signal check in the parent.
        if (!SettingsStore::OpenFile(path)) _exit(2);
        for (int i = 0; i < kWrites; ++i) {
            // The keys repeat every 500 writes, so each one is overwritten several times and only
            // its last value may remain.
            SettingsStore::Current().SetString("k" + std::to_string(i % 500), "value " + std::to_string(i));
            SettingsStore::Current().SetInt("count", i);
        }
        SettingsStore::Current().DeleteKey("k0");
        raise(SIGKILL);  // no close, no final checkpoint
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;

    ASSERT_TRUE(SettingsStore::OpenFile(path));
    // The loop's last index is 2999, so that is the count expected.
    EXPECT_EQ(store().GetInt("count", -1), kWrites - 1);
    EXPECT_FALSE(store().HasKey("k0"));
    for (int k = 1; k < 500; ++k) {
        // The last round covers writes 2500 to 2999: k1 ends with 2501 and k499 with 2999. k0 was
        // deleted after the loop, so the check starts at 1.
        const int last = kWrites - 500 + k;
        ASSERT_EQ(store().GetString("k" + std::to_string(k)), "value " + std::to_string(last)) << k;
    }
    EXPECT_EQ(RawDb(path).One("PRAGMA quick_check"), "ok");
    // Picking up the log left by a killed process is ordinary work and must not be reported as
    // damage.
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
}

TEST_F(SettingsStoreTest, AFileThatCannotBeOpenedLeavesTheCurrentStoreAnswering) {
    // A plain file where the path needs a folder makes the open fail whatever rights the user
    // running the test has.
    std::ofstream(temp / "plain-file") << "not a folder";
    store().SetInt("kept", 7);

    const std::string path = temp / "plain-file/settings.db";
    EXPECT_FALSE(SettingsStore::OpenFile(path));
    EXPECT_TRUE(log.Contains(LogType::Error, "SettingsStore: cannot open " + path));
    // The failed open must not have touched the current store: it is still in memory, keeps its
    // values and takes new ones.
    EXPECT_TRUE(store().path().empty());
    EXPECT_EQ(store().GetInt("kept"), 7);
    store().SetInt("later", 8);
    EXPECT_EQ(store().GetInt("later"), 8);
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndAFreshStoreKeepsWhatTheNextRunWrites) {
    // A store with enough entries to span several pages, so one page can be spoilt.
    auto wellFilled = [&](const std::string& path) {
        ASSERT_TRUE(SettingsStore::OpenFile(path));
        for (int i = 0; i < 200; ++i) store().SetString("key_" + std::to_string(i), std::string(100, 'v'));
        SettingsStore::OpenInMemory();
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        // The reason expected right after the opening bracket of the warning.
        const char* why;
    };
    const Case cases[] = {
        {"truncated to zero bytes",
         [&](const std::string& path) {
             wellFilled(path);
             std::filesystem::resize_file(path, 0);
         },
         "it is empty"},
        {"no database at all", [](const std::string& path) { std::ofstream(path) << std::string(4096, 'x'); },
         "file is not a database"},
        {"a page overwritten",
         [&](const std::string& path) {
             wellFilled(path);
             // Opened for both reading and writing because output alone would truncate the file.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096);  // the header of the table's first page
             f << std::string(8, '\xff');
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = temp / (std::string(c.what) + ".db");
        c.make(path);
        std::ifstream in(path, std::ios::binary);
        // Read before the store opens the file, to prove later that the copy set aside is the same
        // byte for byte.
        const std::string damaged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Drops whatever making the file may have logged, so the warnings checked below come from
        // the open.
        log.Clear();

        ASSERT_TRUE(SettingsStore::OpenFile(path));
        // Each case has a path of its own, so the number is 1 every time.
        const std::string aside = path + ".damaged-1";
        EXPECT_TRUE(log.Contains(LogType::Warning, "SettingsStore: " + path + " is damaged (" + c.why));
        EXPECT_TRUE(log.Contains(LogType::Warning, "it is kept as " + aside + " and a fresh store is made"));
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
                  damaged);
        EXPECT_EQ(store().path(), path);
        EXPECT_FALSE(store().HasKey("key_1"));

        // The fresh file is a real store: what this run writes is there next run, without a warning.
        store().SetString("key_username", "player");
        SettingsStore::OpenInMemory();
        log.Clear();
        ASSERT_TRUE(SettingsStore::OpenFile(path));
        EXPECT_EQ(store().GetString("key_username"), "player");
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
        SettingsStore::OpenInMemory();
    }
}

TEST_F(SettingsStoreTest, TheFileIsTheUsersAlone) {
    ::umask(022);
    // With the umask above, a file created with the usual mode would end up as 0644, so 0600 has
    // to come from the store itself.
    const std::string path = temp / "settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    store().SetString("key_email", "player@example.com");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The log file beside the database holds recently written values, so it needs the same mode.
    // It is checked while the store is open, since SQLite removes it on the last clean close.
    ASSERT_EQ(::stat((path + "-wal").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SettingsStoreTest, AFailedWriteIsLoggedAndTheValueStillAnswersForThisRun) {
    const std::string path = temp / "settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    store().SetInt("before", 1);
    {
        RawDb other(path);
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);  // holds the write lock
        // The other connection holds the lock, so this write cannot reach the file. The value is
        // still kept in memory and answers for the rest of the run.
        store().SetInt("key_music", 0);
        EXPECT_TRUE(log.Contains(LogType::Error, "SettingsStore: could not write \"key_music\""));
        EXPECT_EQ(store().GetInt("key_music", 1), 0);
        // The lock is released before the reopen, so what is missing afterwards is due to the
        // failed write alone.
        other.Exec("ROLLBACK");
    }
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_EQ(store().GetInt("before"), 1);
    EXPECT_FALSE(store().HasKey("key_music")) << "the failed write never reached the file";
}

TEST_F(SettingsStoreTest, SaveIsCountedPerStoreAndShutdownReturnsToAFreshMemoryStore) {
    store().Save();
    store().Save();
    EXPECT_EQ(store().saveCount(), 2);

    ASSERT_TRUE(SettingsStore::OpenFile(temp / "settings.db"));
    // Opening another store starts the count again at 0, although the object is the same.
    EXPECT_EQ(store().saveCount(), 0);
    store().SetInt("a", 1);
    store().Save();
    EXPECT_EQ(store().saveCount(), 1);

    // The hooks put an empty memory store in place of the file, so path, values and save count all
    // start afresh.
    engine::RunShutdownHooks();
    EXPECT_TRUE(store().path().empty());
    EXPECT_FALSE(store().HasKey("a"));
    EXPECT_EQ(store().saveCount(), 0);
}
