/*
 * Checks capped reading of regular files and owner-only writing against real files in a temporary
 * folder. Reads must return the bytes or a reason that names the path; writes must replace the
 * whole file or leave the old one as it was. Disk errors are simulated through a switch in Files
 * that stays on until it is set back to 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/Files.h"
#include "engine/Shutdown.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::RunShutdownHooks(); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = folder / name;
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    enginetest::TempFolder folder;
};

TEST_F(FilesTest, OnlyRegularFilesUnderTheCapAreRead) {
    const std::string small = Write("small", "12345");
    struct Case {
        std::string path;
        uint64_t cap;
        const char* why;  // "" = read
    };
    // The cap is inclusive: five bytes pass with a cap of 5 and fail with 4. /dev/zero never ends,
    // so it has to be refused by its type.
    const Case cases[] = {
        {small, 5, ""},
        {small, 4, "is larger than 4 bytes"},
        {"/dev/zero", 1u << 20, "is a device"},
        {folder.path().string(), 1u << 20, "is a folder"},
        {folder / "missing", 1u << 20, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        auto bytes = Files::ReadRegular(c.path, c.cap, why);
        // CheckRegular returns an empty string for approval and must agree with ReadRegular on
        // every case.
        EXPECT_EQ(Files::CheckRegular(c.path, c.cap).empty(), std::string(c.why).empty());
        if (std::string(c.why).empty()) {
            ASSERT_TRUE(bytes);
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "12345");
        } else {
            EXPECT_FALSE(bytes);
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_NE(why.find(c.path), std::string::npos) << why;
        }
    }
}

TEST_F(FilesTest, OwnerOnlyWritesReplaceTheFileWholeAndOnlyForTheUser) {
    const std::string path = Write("id", "old");
    ::chmod(path.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(Files::WriteOwnerOnly(path, "new text", error)) << error;
    EXPECT_EQ(Text(path), "new text");
    // The file starts as 0644, so ending at 0600 shows that the old mode is not carried over.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const std::string path = Write("id", "old");
    struct Case {
        int err;
        const char* text;
    };
    // A full disk and an exhausted quota share one text; other errors use the system's wording.
    for (const Case& c :
         {Case{ENOSPC, "disk full"}, Case{EDQUOT, "disk full"}, Case{EIO, "Input/output error"}}) {
        SCOPED_TRACE(c.text);
        Files::FailWritesForTesting(c.err);
        std::string error;
        EXPECT_FALSE(Files::WriteOwnerOnly(path, "new", error));
        EXPECT_EQ(error, c.text);
        EXPECT_EQ(Text(path), "old");
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
    Files::FailWritesForTesting(0);
    std::string error;
    EXPECT_TRUE(Files::WriteOwnerOnly(path, "new", error)) << error;
    EXPECT_EQ(Text(path), "new");
}

}  // namespace
