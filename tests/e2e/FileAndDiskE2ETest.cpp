// The client program with damaged files, bad file flags and a full or read-only disk: each case ends
// in its one line and loses nothing the player had.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

namespace {

// Runs the client program as a child process on damaged, refused, full or read-only storage and
// judges it by its output, its exit code and the files it leaves. SetUp gives each test an empty
// home folder, and ToTheHub starts the client there and waits for the hub's line. Tests that need
// a special disk put a shell in front of the client, which mounts it in a private mount space and
// then becomes the client. Tests of refused flags wait for the client to exit instead.
constexpr const char* kHub = "scene: Home2Scene";

// Binary mode keeps each byte, so sizes and line ends can be compared exactly. A file that cannot
// be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts matches that do not overlap, so "aa" is found twice in "aaaa". The text sought must not
// be empty, or the search would never move on.
size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class FileAndDiskE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the path, so leftovers are removed first.
        home = fs::temp_directory_path() / ("kestrow-files-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(data());
    }
    void TearDown() override {
        fs::remove_all(home);
        engine::RunShutdownHooks();
    }
    fs::path data() const { return home / "kestrow"; }

    e2e::ClientRun ToTheHub(const std::vector<std::string>& wrapper = {}) {
        return e2e::RunClient({"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login"}, home,
                              kHub, e2e::kHangSeconds, wrapper);
    }

    // Runs the client in its own mount space where the data folder is `mount` (a shell command on "$0");
    // none when this machine gives no such space.
    static bool CanMount() {
        // Tries the real thing: the result is zero only if both the new mount space and a tmpfs
        // mount in it succeed. The -r option maps the user to root inside that space, and the
        // trial mount vanishes with it.
        return std::system("unshare -rm sh -c 'mount -t tmpfs tmpfs /mnt' >/dev/null 2>&1") == 0;
    }
    // The argument after the script becomes the shell's "$0", here the data folder, and the
    // client's command line that follows becomes "$@". Because of the &&, the client does not
    // start on an unprepared folder, and exec puts it in the shell's place so that the exit code
    // is its own.
    std::vector<std::string> Mounted(const std::string& mount) const {
        return {"unshare", "-rm", "sh", "-c", mount + " && exec \"$@\"", data().string()};
    }

    fs::path home;
    e2e::StandInServer server;
};

TEST_F(FileAndDiskE2ETest, AShortDeviceIdIsMovedAsideWithOneWarning) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // client starts.
    std::ofstream(data() / "device_id") << "short\n";
    const e2e::ClientRun run = ToTheHub();
    EXPECT_TRUE(run.sawUntil) << run.output;
    EXPECT_EQ(Occurrences(run.output, "device_id is unreadable or malformed"), 1u) << run.output;
    // The old bytes survive under the new name, while device_id holds a new value, told apart by
    // its length: 33 bytes against the 6 of "short" and its line end.
    EXPECT_EQ(ReadText(data() / "device_id.damaged-1"), "short\n");
    EXPECT_EQ(ReadText(data() / "device_id").size(), 33u);
}

TEST_F(FileAndDiskE2ETest, ADamagedCachedBundleIsFoundClearedAndDownloadedAgain) {
    ASSERT_TRUE(ToTheHub().sawUntil);
    const std::string id = ReadText(data() / "device_id");
    std::vector<fs::path> cached;
    // Searches by file name at any depth, so the test does not depend on how the cache arranges
    // its folders.
    for (const auto& entry : fs::recursive_directory_iterator(data() / "bundles"))
        if (entry.path().filename() == "bundle.zip") cached.push_back(entry.path());
    ASSERT_FALSE(cached.empty());
    const auto whole = fs::file_size(cached[0]);
    // A zip keeps its directory at the end of the file, so cutting the tail off leaves an archive
    // that cannot be opened.
    fs::resize_file(cached[0], 100);

    const e2e::ClientRun run = ToTheHub();
    EXPECT_TRUE(run.sawUntil) << run.output;
    EXPECT_EQ(Occurrences(run.output, "is damaged"), 1u) << run.output;
    // The full size at the same path shows that the cut file was replaced and not merely ignored.
    EXPECT_EQ(fs::file_size(cached[0]), whole);
    EXPECT_EQ(ReadText(data() / "device_id"), id);
}

// The filler's cat stops with an error once the 64k are used up, and the "true" after it lets the
// && chain still go on to start the client.
TEST_F(FileAndDiskE2ETest, AFullDiskAtTheFirstStartSaysSoAndLeavesNoEmptyDeviceId) {
    if (!CanMount()) GTEST_SKIP() << "no mount namespace here";
    // A small file system, filled before the client starts.
    const e2e::ClientRun run = e2e::RunClient(
        {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login"}, home,
        "cannot keep the device id", e2e::kHangSeconds,
        Mounted(
            "mount -t tmpfs -o size=64k tmpfs \"$0\" && (cat /dev/zero > \"$0/filler\" 2>/dev/null; true)"));
    // The awaited text is the error itself, not the hub's line, so this only says that the failure
    // was reported.
    EXPECT_TRUE(run.sawUntil) << run.output;
    EXPECT_NE(
        run.output.find("cannot keep the device id in " + (data() / "device_id").string() + " (disk full)"),
        std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(data() / "device_id"));  // the tmpfs is gone with the client's mount space
}

TEST_F(FileAndDiskE2ETest, AReadOnlyDataFolderKeepsTheIdAndUsesBundlesFromMemory) {
    if (!CanMount()) GTEST_SKIP() << "no mount namespace here";
    ASSERT_TRUE(ToTheHub().sawUntil);
    const std::string id = ReadText(data() / "device_id");
    // With the cache gone, the second run has to fetch the bundles again and finds no place to
    // store them.
    fs::remove_all(data() / "bundles");

    // Only a mount point can be made read-only by a remount, so the folder is first bound onto
    // itself. The "bind" in the second step limits the change to this one mount and leaves the
    // file system beneath it writable.
    const e2e::ClientRun run =
        ToTheHub(Mounted("mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\""));
    EXPECT_TRUE(run.sawUntil) << "a disk that cannot cache must not hold the player at the login scene\n"
                              << run.output;
    EXPECT_NE(run.output.find("it is used from memory for this run"), std::string::npos) << run.output;
    EXPECT_EQ(ReadText(data() / "device_id"), id);
    EXPECT_FALSE(fs::exists(data() / "bundles"));
}

// --then-replay's are in HubReplayE2ETest: the client goes on to the hub and says why there.
TEST_F(FileAndDiskE2ETest, AFileFlagThatIsNoRegularFileIsRefusedInOneLineAndNothingIsSaved) {
    const std::string folder = home.string();
    // One row holds the arguments, the exit code, the complete output and whether settings.db is
    // there afterwards.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string line;
        bool settingsMade;
    };
    // A refused --replay exits with 1, the other flags with 2. The rows with "--frames 1" would
    // end by themselves even if the client wrongly took the path.
    const Case cases[] = {
        {{"--replay", "/dev/zero"}, 1, "kestrow: /dev/zero is a device\n", false},
        {{"--replay", folder}, 1, "kestrow: " + folder + " is a folder\n", false},
        {{"--sdk-script", "/dev/zero", "--frames", "1"},
         2,
         "kestrow: --sdk-script refused (/dev/zero is a device)\n",
         false},
        {{"--sdk-script", folder, "--frames", "1"},
         2,
         "kestrow: --sdk-script refused (" + folder + " is a folder)\n",
         false},
        // A regular file that does not read (reading its first page is an I/O error) is not kept either.
        {{"--sdk-script", "/proc/self/mem", "--frames", "1"},
         2,
         "kestrow: --sdk-script refused (cannot read /proc/self/mem: Input/output error)\n",
         false},
        {{"--walk", "/dev/zero", "--frames", "1"}, 2, "kestrow: --walk: /dev/zero is a device\n", false},
        {{"--walk", folder, "--frames", "1"}, 2, "kestrow: --walk: " + folder + " is a folder\n", false},
        // Read once the settings are open, so the settings file is made first.
        {{"--dev-bundle-key", "/dev/zero", "--frames", "1"},
         2,
         "kestrow: --dev-bundle-key refused (/dev/zero is a device)\n",
         true},
        {{"--dev-bundle-key", folder, "--frames", "1"},
         2,
         "kestrow: --dev-bundle-key refused (" + folder + " is a folder)\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // Starts each row without a data folder, so that a settings.db left by one row cannot
        // answer for the next: both --dev-bundle-key rows have to make their own.
        fs::remove_all(data());
        const e2e::ClientRun run = e2e::RunClient(c.args, home, "", e2e::kHangSeconds);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, c.status);
        // Compares the whole output, so an extra line fails the row just as a wrong one does.
        EXPECT_EQ(run.output, c.line);
        EXPECT_EQ(fs::exists(data() / "settings.db"), c.settingsMade);
    }
}

// A layout check appends to its file at every check and the pictures go into their folder: a path that
// cannot take them is refused before anything starts, where a pipe would hold the client for good.
TEST_F(FileAndDiskE2ETest, AnOutputFlagThatCannotTakeItsFilesIsRefusedAtTheStart) {
    const std::string folder = home.string();
    const std::string pipe = folder + "/pipe";
    const std::string file = folder + "/plain.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    { std::ofstream(file) << "x"; }
    struct Case {
        std::string flag, path, why;
    };
    // The two flags want opposite things: --layout-check a file, --screenshots a folder. The plain
    // file is therefore refused as a place for pictures, and for the layout check only where it
    // stands as the parent of out.txt.
    const Case cases[] = {
        {"--layout-check", pipe, pipe + " is a pipe or socket"},
        {"--layout-check", "/dev/full", "/dev/full is a device"},
        {"--layout-check", folder, folder + " is a folder"},
        {"--layout-check", folder + "/none/out.txt",
         "cannot write " + folder + "/none/out.txt: " + folder + "/none is no folder"},
        {"--layout-check", file + "/out.txt", "cannot write " + file + "/out.txt: " + file + " is no folder"},
        {"--screenshots", pipe, pipe + " is a pipe or socket"},
        {"--screenshots", "/dev/null", "/dev/null is a device"},
        {"--screenshots", file, file + " is a file"},
    };
    // A record that plays elsewhere in these tests, so a refusal below can only come from the
    // picture path.
    const std::string record = std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag + " " + c.path);
        fs::remove_all(data());
        const e2e::ClientRun run =
            e2e::RunClient({c.flag, c.path, "--frames", "1"}, home, "", e2e::kHangSeconds);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "kestrow: " + c.flag + " refused (" + c.why + ")\n");
        EXPECT_FALSE(fs::exists(data() / "settings.db"));
        // Only the three --screenshots rows of the eight go on to the replay run.
        if (c.flag != "--screenshots") continue;
        // The replay's pictures the same, before the record is played.
        const e2e::ClientRun replay =
            e2e::RunClient({"--replay", record, c.flag, c.path}, home, "", e2e::kHangSeconds);
        EXPECT_TRUE(replay.exited);
        EXPECT_EQ(replay.exitCode, 2);
        EXPECT_EQ(replay.output, "kestrow: " + c.flag + " refused (" + c.why + ")\n");
    }
    // A new file in a folder that is there, and a new folder, are taken.
    for (const auto& [flag, path] :
         {std::pair<std::string, std::string>{"--layout-check", folder + "/new.txt"},
          {"--screenshots", folder + "/shots/new"}}) {
        // Neither "shots" nor "new" exists yet. A missing parent is thus accepted for pictures,
        // while the layout check above is refused for its missing folder "none".
        SCOPED_TRACE(flag);
        const e2e::ClientRun run = e2e::RunClient({flag, path, "--frames", "1"}, home, "", e2e::kHangSeconds);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

// The pictures and the check's findings go to a full file system: each failure is named, no empty picture
// is reported as written, and the run ends failed.
TEST_F(FileAndDiskE2ETest, PicturesAndChecksOnAFullDiskSaySoAndTheRunFails) {
    if (!CanMount()) GTEST_SKIP() << "no mount namespace here";
    // The full disk is mounted here and not on the data folder, so only the requested output runs
    // out of space.
    const fs::path out = home / "out";
    fs::create_directories(out);
    // The shell makes the picture folder and an empty layout.txt before it fills the disk. The
    // paths then pass the check at the start, and the failure comes when content is written.
    const e2e::ClientRun run = e2e::RunClient(
        {"--screenshots", (out / "shots").string(), "--layout-check", (out / "layout.txt").string(),
         "--frames", "150"},
        home, "", e2e::kHangSeconds,
        {"unshare", "-rm", "sh", "-c",
         "mount -t tmpfs -o size=64k tmpfs \"$0\" && mkdir \"$0/shots\" && : > \"$0/layout.txt\" && "
         "(cat /dev/zero > \"$0/filler\" 2>/dev/null; true) && exec \"$@\"",
         out.string()});
    EXPECT_TRUE(run.exited);
    // Exit code 1 marks a run that started and then failed, unlike the 2 of a flag refused at the
    // start.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::string shots = (out / "shots").string();
    // The folder and the end of the picture's name are sought separately, which leaves open what
    // the client puts in front of "-SplashScene.png".
    EXPECT_NE(run.output.find("Screenshot: cannot write " + shots + "/"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("-SplashScene.png: disk full"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("layout check: cannot write " + (out / "layout.txt").string() + ": disk full"),
              std::string::npos)
        << run.output;
    // The search is case-sensitive: "screenshot: " in lower case reports a written picture, while
    // the failure line begins with a capital S and does not match.
    EXPECT_EQ(run.output.find("screenshot: "), std::string::npos) << run.output;

    // A replay's pictures the same.
    const e2e::ClientRun replay =
        e2e::RunClient({"--replay", std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb",
                        "--screenshots", shots},
                       home, "", e2e::kHangSeconds,
                       {"unshare", "-rm", "sh", "-c",
                        "mount -t tmpfs -o size=64k tmpfs \"$0\" && mkdir \"$0/shots\" && "
                        "(cat /dev/zero > \"$0/filler\" 2>/dev/null; true) && exec \"$@\"",
                        out.string()});
    EXPECT_TRUE(replay.exited);
    EXPECT_EQ(replay.exitCode, 1) << replay.output;
    EXPECT_NE(replay.output.find("Screenshot: cannot write " + shots + "/"), std::string::npos)
        << replay.output;
    EXPECT_NE(replay.output.find("disk full"), std::string::npos) << replay.output;
    EXPECT_EQ(replay.output.find("screenshot: "), std::string::npos) << replay.output;
}

// No --data flag is passed, so the client has to find its content tables by itself. The second
// row's message names the folder it used.
TEST_F(FileAndDiskE2ETest, AReplayWithoutDataReadsTheBuiltInContentAndNeedsAUnitThatResolves) {
    struct Case {
        std::string record;
        int status;
        std::string lastLine;  // "" = no need
    };
    const Case cases[] = {
        {std::string(KESTROW_DATA_DIR) + "/devserver/battles/sample-2v2.pb", 0, ""},
        {std::string(KESTROW_TEST_DATA) + "/records/unknown_heroes.pb", 1,
         "kestrow: no unit of " + std::string(KESTROW_TEST_DATA) +
             "/records/unknown_heroes.pb resolves against the content tables of " + KESTROW_DATA_DIR + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const e2e::ClientRun run = e2e::RunClient({"--replay", c.record}, home, "", e2e::kHangSeconds);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, c.status) << run.output;
        // An empty lastLine asks for something else: the record must play without a single unit
        // being left out.
        if (c.lastLine.empty()) {
            EXPECT_EQ(run.output.find("battle unit left out"), std::string::npos) << run.output;
        } else {
            // Only the end is compared, since other lines may come before the final one.
            EXPECT_TRUE(run.output.ends_with(c.lastLine)) << run.output;
        }
    }
}

}  // namespace
