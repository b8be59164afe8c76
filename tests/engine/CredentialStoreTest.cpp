/*
 * Checks a credential store with interchangeable backends: memory, a sealed file with a separate
 * key file, and a device store that can fall back to the file. Most tests write entries, change
 * something on disk and select the file backend again, which makes the store read the disk anew.
 * They then compare what Get returns, what lies in the folder and what was logged. Two outcomes
 * are kept apart: damaged contents are set aside and replaced, while files that cannot be opened
 * are left untouched.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TempFolder.h"
#include "engine/CredentialStore.h"
#include "engine/Shutdown.h"
#include "engine/testing/LogCapture.h"

using engine::CredentialStore;
using engine::LogType;
namespace fs = std::filesystem;

namespace {

class CredentialStoreTest : public ::testing::Test {
protected:
    // The store is global to the process, so it is reset at both ends: no test inherits a file
    // backend, and none still points at the temporary folder when that is removed.
    void SetUp() override { CredentialStore::UseInMemory(); }
    void TearDown() override { CredentialStore::UseInMemory(); }

    // The fixture does not create this subfolder. The store does so on writing, which lets a test
    // check the mode it chooses.
    std::string folder() const { return temp / "secure"; }
    fs::path sealed() const { return fs::path(folder()) / "credentials.sealed"; }
    fs::path key() const { return fs::path(folder()) / "credentials.key"; }

    enginetest::TempFolder temp;
    engine::testing::LogCapture log;
};

unsigned ModeOf(const fs::path& path) {
    // Zeroed first, so a failed stat yields mode 0, which matches none of the expected modes. The
    // mask below drops the file type and keeps the permission bits.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::string ReadAll(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& data) {
    // The temporary stream closes at the end of the statement, so the data is in the file when
    // this returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

// The explicit length keeps the zero byte in the middle; without it the string would end after
// "pa".
const std::string kBinarySecret("pa\0ss", 5);

}  // namespace

TEST_F(CredentialStoreTest, InMemoryByDefaultAndAfterShutdown) {
    EXPECT_STREQ(CredentialStore::backendName(), "memory");
    EXPECT_EQ(CredentialStore::Get("key_password"), std::nullopt);
    EXPECT_TRUE(CredentialStore::Set("key_password", "abc"));
    EXPECT_EQ(CredentialStore::Get("key_password"), "abc");
    CredentialStore::Delete("key_password");
    EXPECT_EQ(CredentialStore::Get("key_password"), std::nullopt);

    CredentialStore::UseFile(folder());
    EXPECT_STREQ(CredentialStore::backendName(), "file");
    // Selecting a file lasts only until shutdown: the hooks put the memory backend back.
    engine::RunShutdownHooks();
    EXPECT_STREQ(CredentialStore::backendName(), "memory");
}

TEST_F(CredentialStoreTest, TheFileIsOwnerOnlySealedAndReadsBackAfterReopen) {
    CredentialStore::UseFile(folder());
    EXPECT_EQ(CredentialStore::Get("key_password"), std::nullopt) << "no file yet";
    ASSERT_TRUE(CredentialStore::Set("key_password", "correct horse battery"));
    ASSERT_TRUE(CredentialStore::Set("binary", kBinarySecret));
    // An empty value is still an entry: it must read back as "", not as nullopt like a missing
    // name.
    ASSERT_TRUE(CredentialStore::Set("empty", ""));

    EXPECT_EQ(ModeOf(folder()), 0700u);
    EXPECT_EQ(ModeOf(sealed()), 0600u);
    EXPECT_EQ(ModeOf(key()), 0600u);
    EXPECT_EQ(ReadAll(sealed()).find("correct horse"), std::string::npos) << "stored sealed, not plain";
    EXPECT_EQ(ReadAll(sealed()).find("key_password"), std::string::npos) << "names are sealed too";
    // No temporary file may be left beside the sealed one after a successful write.
    EXPECT_FALSE(fs::exists(sealed().string() + ".tmp"));

    // Going through the memory backend drops the open file store, so the values read next must
    // come from disk.
    CredentialStore::UseInMemory();
    CredentialStore::UseFile(folder());
    EXPECT_EQ(CredentialStore::Get("key_password"), "correct horse battery");
    EXPECT_EQ(CredentialStore::Get("binary"), kBinarySecret);
    EXPECT_EQ(CredentialStore::Get("empty"), "");

    CredentialStore::Delete("key_password");
    // Reopening shows that the deletion reached the disk and left the other entries alone.
    CredentialStore::UseFile(folder());
    EXPECT_EQ(CredentialStore::Get("key_password"), std::nullopt);
    EXPECT_EQ(CredentialStore::Get("binary"), kBinarySecret);

    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("correct horse"), std::string::npos) << line.text;
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
}

TEST_F(CredentialStoreTest, ADamagedOrChangedFileReadsAsEmptyWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& sealed, const fs::path& key)> damage;
    };
    const Case cases[] = {
        {"one ciphertext bit flipped",
         [](const fs::path& s, const fs::path&) {
             std::string data = ReadAll(s);
             // A single flipped bit must be enough to have the whole file refused, not just one
             // entry changed.
             data.back() = static_cast<char>(data.back() ^ 1);
             WriteAll(s, data);
         }},
        {"nonce changed",
         [](const fs::path& s, const fs::path&) {
             std::string data = ReadAll(s);
             data[4] = static_cast<char>(data[4] ^ 0x80);
             WriteAll(s, data);
         }},
        {"truncated", [](const fs::path& s, const fs::path&) { WriteAll(s, ReadAll(s).substr(0, 20)); }},
        {"emptied", [](const fs::path& s, const fs::path&) { WriteAll(s, ""); }},
        {"plain text in its place",
         [](const fs::path& s, const fs::path&) { WriteAll(s, "key_password=x"); }},
        {"key file missing", [](const fs::path&, const fs::path& k) { fs::remove(k); }},
        {"another key", [](const fs::path&, const fs::path& k) { WriteAll(k, std::string(32, 'k')); }},
        {"key file short", [](const fs::path&, const fs::path& k) { WriteAll(k, "short"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from no folder gives each row a new key and no leftovers, so the file set aside
        // is numbered 1 every time.
        fs::remove_all(folder());
        CredentialStore::UseFile(folder());
        ASSERT_TRUE(CredentialStore::Set("key_password", "s3cret-value"));
        c.damage(sealed(), key());

        // Copied before the store is reopened, since reopening moves the damaged file to another
        // name.
        const std::string damaged = ReadAll(sealed());
        log.Clear();
        CredentialStore::UseFile(folder());
        EXPECT_EQ(CredentialStore::Get("key_password"), std::nullopt);
        const std::string kept = sealed().string() + ".damaged-1";
        EXPECT_TRUE(log.Contains(
            LogType::Warning,
            "is damaged or was changed; reading it as empty (the file is kept as " + kept + ")"));
        // Set aside, never written over: whatever can still be recovered from it stays.
        EXPECT_EQ(ReadAll(kept), damaged);
        EXPECT_FALSE(fs::exists(sealed()));

        // The store recovers: the next write replaces the damaged file.
        ASSERT_TRUE(CredentialStore::Set("key_password", "fresh"));
        // Reopened once more so that "fresh" is read from the new file and not from memory.
        CredentialStore::UseFile(folder());
        EXPECT_EQ(CredentialStore::Get("key_password"), "fresh");
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos);
    }
}

TEST_F(CredentialStoreTest, AnUnwritableFolderFailsTheWriteButKeepsTheValueForThisRun) {
    // A plain file where a directory is needed makes creating the folder fail for every user, root
    // included, which permission bits would not.
    WriteAll(temp.path() / "plain-file", "x");
    CredentialStore::UseFile(temp / "plain-file/secure");
    // False means the value is not on disk; it is still held in memory, so Get below returns it.
    EXPECT_FALSE(CredentialStore::Set("key_password", "s3cret-value"));
    EXPECT_TRUE(log.Contains(LogType::Error, "CredentialStore: could not write"));
    EXPECT_EQ(CredentialStore::Get("key_password"), "s3cret-value");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos);
}

TEST_F(CredentialStoreTest, WithoutASessionBusTheDeviceStoreIsTheSealedFile) {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", temp.path().c_str(), 1);  // no "bus" socket in it
    // With no bus address and no socket in the runtime directory, the device store has no service
    // to reach and uses the sealed file in the given folder.
    CredentialStore::UseDevice(folder());
    EXPECT_STREQ(CredentialStore::backendName(), "file");
    ASSERT_TRUE(CredentialStore::Set("key_password", "x"));
    EXPECT_TRUE(fs::exists(sealed()));
}

TEST_F(CredentialStoreTest, AFileThatCannotBeReadNowIsNeitherReplacedNorLost) {
    CredentialStore::UseFile(folder());
    ASSERT_TRUE(CredentialStore::Set("key_password", "s3cret-value"));
    ASSERT_TRUE(CredentialStore::Set("account", "player"));
    const std::string before = ReadAll(sealed());

    struct Case {
        const char* what;
        fs::path blocked;  // made unreadable: a link to itself fails to open, also for root
    };
    // Each round puts the blocked file back, so the second starts from the same two entries as the
    // first.
    for (const Case& c : {Case{"key", key()}, Case{"sealed file", sealed()}}) {
        SCOPED_TRACE(c.what);
        const fs::path saved = c.blocked.string() + ".saved";
        fs::rename(c.blocked, saved);
        // The link's target is its own name, so opening it loops and fails although the name
        // exists. That sets it apart from a missing key file, which counts as damage.
        fs::create_symlink(c.blocked.filename(), c.blocked);
        log.Clear();
        CredentialStore::UseFile(folder());
        EXPECT_TRUE(
            log.Contains(LogType::Warning, "CredentialStore: cannot read " + c.blocked.string() + " now"));
        // The entry still exists on disk; it is only unknown to this run.
        EXPECT_EQ(CredentialStore::Get("account"), std::nullopt);

        // Kept for this run, reported as not stored, and nothing on disk changes.
        EXPECT_FALSE(CredentialStore::Set("key_password", "changed"));
        EXPECT_EQ(CredentialStore::Get("key_password"), "changed");
        CredentialStore::Delete("account");
        EXPECT_TRUE(log.Contains(LogType::Error, "CredentialStore: not writing"));
        // Still a link: had the store written a new file under this name, the link would be gone.
        EXPECT_TRUE(fs::is_symlink(c.blocked));
        fs::remove(c.blocked);
        fs::rename(saved, c.blocked);
        // Compared only after the real file is back in place, because in the second round the
        // sealed file itself was the blocked one.
        EXPECT_EQ(ReadAll(sealed()), before);
        EXPECT_FALSE(fs::exists(sealed().string() + ".damaged-1"));

        // Once readable again, every entry is there.
        CredentialStore::UseFile(folder());
        // "changed" lived in memory only, so reopening brings back the stored value, and the
        // deleted account too.
        EXPECT_EQ(CredentialStore::Get("key_password"), "s3cret-value");
        EXPECT_EQ(CredentialStore::Get("account"), "player");
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos);
    }
}

TEST_F(CredentialStoreTest, AStoreOpenToOtherUsersIsWarnedAbout) {
    CredentialStore::UseFile(folder());
    ASSERT_TRUE(CredentialStore::Set("key_password", "x"));
    log.Clear();
    CredentialStore::UseFile(folder());
    // The modes the store sets itself raise no warning, so those below come from the chmod calls.
    EXPECT_EQ(log.Count(LogType::Warning), 0u);

    ::chmod(folder().c_str(), 0755);
    ::chmod(sealed().c_str(), 0644);
    // Modes are checked on opening: 0755 and 0644 both let group and others read, and folder and
    // file are each reported.
    CredentialStore::UseFile(folder());
    EXPECT_TRUE(log.Contains(LogType::Warning, "CredentialStore: " + folder() +
                                                   " is open to other users (mode 0755); it should be 0700"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "CredentialStore: " + sealed().string() +
                                                   " is open to other users (mode 0644); it should be 0600"));
    // The open modes only cause warnings; the entries are still read.
    EXPECT_EQ(CredentialStore::Get("key_password"), "x");
}
