// The export folder: its root from the setting, the name check, and reads, writes and emptying kept
// inside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "engine/testing/EngineFixture.h"
#include "tools/ExportFolder.h"

namespace fs = std::filesystem;

namespace {

class ExportFolderTest : public engine::testing::EngineFixture {};

TEST_F(ExportFolderTest, RootDefaultsUnderTheDataFolderAndFollowsTheSetting) {
    EXPECT_EQ(ExportFolder::Root(), fs::path(dataPath()) / "Exports");
    engine::SettingsStore::Current().SetString(ExportFolder::KEY_EXPORT_FOLDER, "Mine/Out");
    EXPECT_EQ(ExportFolder::Root(), fs::path(dataPath()) / "Mine/Out");
    const fs::path absolute = fs::path(dataPath()) / "elsewhere";
    engine::SettingsStore::Current().SetString(ExportFolder::KEY_EXPORT_FOLDER, absolute.string());
    EXPECT_EQ(ExportFolder::Root(), absolute);
}

TEST_F(ExportFolderTest, NamesKeepOnlySafeCharactersAndRefuseSteppingUp) {
    struct Case {
        std::string in;
        std::optional<std::string> out;
    };
    const Case cases[] = {
        {"head_3_11.png", "head_3_11.png"},
        {"Hero-1203.txt", "Hero-1203.txt"},
        {"a b/c\\d:e", "abcde"},
        {"tên.txt", "tn.txt"},
        {"../x", std::nullopt},
        {"..", std::nullopt},
        {"a..b", std::nullopt},
        // Cleaning must not make a step up out of what was not one.
        {"./.", std::nullopt},
        {". /.", std::nullopt},
        {"/", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {std::string("a\0b", 3), "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(ExportFolder::SafeName(c.in), c.out);
    }
}

TEST_F(ExportFolderTest, AcceptedNamesOfAnyBytesArePlainAndStayInside) {
    // Names built from the characters that matter to paths, every string of up to four of them.
    const std::string alphabet = std::string("./\\a-_ \0", 8) + "\xC3";
    std::vector<std::string> names{""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& name : names)
            if (static_cast<int>(name.size()) == length - 1)
                for (char c : alphabet) longer.push_back(name + c);
        names.insert(names.end(), longer.begin(), longer.end());
    }
    for (const std::string& name : names) {
        const auto safe = ExportFolder::SafeName(name);
        if (!safe) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(safe->find(".."), std::string::npos);
        EXPECT_NE(*safe, ".");
        EXPECT_EQ(
            safe->find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-"),
            std::string::npos);
        const auto path = ExportFolder::PathOf({name, name});
        ASSERT_TRUE(path);
        EXPECT_TRUE(ExportFolder::IsInside(*path));
        EXPECT_NE(fs::path(*path).lexically_normal(), ExportFolder::Root().lexically_normal());
    }
}

TEST_F(ExportFolderTest, PathOfJoinsCleanedPartsAndRefusesAnyBadOne) {
    EXPECT_EQ(ExportFolder::PathOf({"GenWeapon", "7.txt"}), ExportFolder::Root() / "GenWeapon" / "7.txt");
    EXPECT_EQ(ExportFolder::PathOf({"Heroes", "../../etc/passwd"}), std::nullopt);
    EXPECT_EQ(ExportFolder::PathOf({"/abs", "x"}), ExportFolder::Root() / "abs" / "x");
}

TEST_F(ExportFolderTest, InsideIsDecidedOnNormalPaths) {
    const fs::path root = ExportFolder::Root();
    struct Case {
        fs::path path;
        bool inside;
    };
    const Case cases[] = {
        {root, true},
        {root / "a" / "b.txt", true},
        {root / "a" / ".." / "b.txt", true},
        {root / ".." / "b.txt", false},
        {root / ".." / "Exports2" / "b.txt", false},
        {fs::path(root.string() + "2") / "x", false},
        {fs::path(dataPath()), false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        EXPECT_EQ(ExportFolder::IsInside(c.path), c.inside);
    }
}

TEST_F(ExportFolderTest, WritesAndReadsOnlyInside) {
    const fs::path file = ExportFolder::Root() / "Heroes" / "1203.txt";
    ASSERT_TRUE(ExportFolder::WriteText(file, "{\"a\":1}"));
    EXPECT_EQ(ExportFolder::ReadText(file), "{\"a\":1}");

    const fs::path outside = fs::path(dataPath()) / "outside.txt";
    EXPECT_FALSE(ExportFolder::WriteText(ExportFolder::Root() / ".." / "outside.txt", "x"));
    EXPECT_FALSE(fs::exists(outside));
    { std::ofstream(outside) << "secret"; }
    EXPECT_EQ(ExportFolder::ReadText(ExportFolder::Root() / ".." / "outside.txt"), std::nullopt);
    EXPECT_EQ(ExportFolder::ReadText(ExportFolder::Root() / "missing.txt"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "missing.txt"));
}

TEST_F(ExportFolderTest, ALinkOutOfTheFolderDoesNotCountAsInside) {
    const fs::path outside = fs::path(dataPath()) / "away";
    fs::create_directories(outside);
    fs::create_directories(ExportFolder::Root());
    fs::create_directory_symlink(outside, ExportFolder::Root() / "link");
    EXPECT_FALSE(ExportFolder::IsInside(ExportFolder::Root() / "link" / "x.txt"));
    EXPECT_FALSE(ExportFolder::WriteText(ExportFolder::Root() / "link" / "x.txt", "x"));
    EXPECT_FALSE(fs::exists(outside / "x.txt"));
}

TEST_F(ExportFolderTest, EmptyFolderRemovesFilesInsideKeepingFoldersAndRefusesOutside) {
    const fs::path folder = ExportFolder::Root() / "GenWeapon";
    ASSERT_TRUE(ExportFolder::WriteText(folder / "1.txt", "1"));
    ASSERT_TRUE(ExportFolder::WriteText(folder / "2.txt", "2"));
    ASSERT_TRUE(ExportFolder::WriteText(folder / "Sub" / "3.txt", "3"));
    EXPECT_TRUE(ExportFolder::EmptyFolder(folder));
    EXPECT_FALSE(fs::exists(folder / "1.txt"));
    EXPECT_FALSE(fs::exists(folder / "2.txt"));
    EXPECT_FALSE(fs::exists(folder / "Sub" / "3.txt"));
    EXPECT_TRUE(fs::is_directory(folder / "Sub"));

    const fs::path outside = fs::path(dataPath()) / "keep";
    fs::create_directories(outside);
    { std::ofstream(outside / "k.txt") << "k"; }
    EXPECT_FALSE(ExportFolder::EmptyFolder(outside));
    EXPECT_FALSE(ExportFolder::EmptyFolder(ExportFolder::Root() / ".." / "keep"));
    EXPECT_TRUE(fs::exists(outside / "k.txt"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "refused"));
}

TEST_F(ExportFolderTest, EmptyingRemovesALinkButNotWhatItPointsAt) {
    const fs::path outside = fs::path(dataPath()) / "away";
    fs::create_directories(outside);
    { std::ofstream(outside / "k.txt") << "k"; }
    const fs::path folder = ExportFolder::Root() / "Thumb";
    fs::create_directories(folder);
    fs::create_directory_symlink(outside, folder / "link");
    EXPECT_TRUE(ExportFolder::EmptyFolder(folder));
    EXPECT_FALSE(fs::exists(folder / "link"));
    EXPECT_TRUE(fs::exists(outside / "k.txt"));
}

TEST_F(ExportFolderTest, AFolderThatCannotBeListedEndsTheEmptyingWithAWarningNotAnAbort) {
    // Each level of a deep tree holds an open folder while it is read: with the open files limited,
    // the iterator fails part-way, as on an unreadable entry.
    const fs::path folder = ExportFolder::Root() / "Deep";
    fs::path level = folder;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(ExportFolder::WriteText(level / "f.txt", "f"));
        level /= "d";
    }
    size_t open = 0;
    for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/self/fd")) ++open;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = open + 3;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::optional<bool> emptied;
    try {
        emptied = ExportFolder::EmptyFolder(folder);
    } catch (...) {
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_TRUE(emptied.has_value()) << "the emptying threw";
    EXPECT_FALSE(*emptied);
    EXPECT_FALSE(fs::exists(folder / "f.txt")) << "what could be reached is removed";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Export folder: could not list"));
}

TEST_F(ExportFolderTest, ListFilesGivesTheFilesOfAFolderByName) {
    const fs::path folder = ExportFolder::Root() / "Heroes";
    ASSERT_TRUE(ExportFolder::WriteText(folder / "b.txt", "b"));
    ASSERT_TRUE(ExportFolder::WriteText(folder / "a.txt", "a"));
    ASSERT_TRUE(ExportFolder::WriteText(folder / "Sub" / "c.txt", "c"));
    EXPECT_EQ(ExportFolder::ListFiles(folder), (std::vector<fs::path>{folder / "a.txt", folder / "b.txt"}));
    EXPECT_TRUE(ExportFolder::ListFiles(fs::path(dataPath())).empty());
}

}  // namespace
