// Runs the client program with bad and good flags: refused values exit with status 2 before anything is
// stored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "content/BundleIntegrity.h"
#include "engine/SettingsStore.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string err;  // what it wrote to the captured stream (stderr unless asked otherwise)
};

class ClientCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("kestrow-cli-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override {
        engine::RunShutdownHooks();
        fs::remove_all(m_home);
    }

    // Runs the client with its data under a folder of this test and no desktop session to ask.
    Outcome Run(std::vector<std::string> args, e2e::Captured captured = e2e::Captured::Stderr) {
        const e2e::ClientProcess process = e2e::SpawnClient(std::move(args), m_home, captured);
        const pid_t pid = process.pid;
        // A run that does not end within the hang limit (a frame count read as "forever") is killed.
        const auto limit =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(e2e::kHangSeconds);
        Outcome out;
        char buffer[512];
        pollfd p{process.fd, POLLIN, 0};
        ssize_t n = 0;
        while (std::chrono::steady_clock::now() < limit) {
            if (::poll(&p, 1, 100) <= 0) continue;
            if ((n = ::read(process.fd, buffer, sizeof buffer)) <= 0) break;
            out.err.append(buffer, static_cast<size_t>(n));
        }
        ::close(process.fd);
        int status = 0;
        if (pid <= 0) return out;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            ::kill(pid, SIGKILL);
            ADD_FAILURE() << "still running";
            ::waitpid(pid, &status, 0);
            return out;
        }
        if (WIFEXITED(status)) out.status = WEXITSTATUS(status);
        return out;
    }

    std::string SettingsFile() const { return (m_home / "kestrow/settings.db").string(); }

    fs::path m_home;
};

}  // namespace

TEST_F(ClientCommandLineTest, HelpListsEveryFlagAndStartsNothing) {
    for (const char* ask : {"--help", "-h"}) {
        SCOPED_TRACE(ask);
        // Also before or among other flags, --replay's included.
        const Outcome out = Run({"--replay", "missing.pb", ask}, e2e::Captured::Stdout);
        EXPECT_EQ(out.status, 0);
        for (const char* flag :
             {"--frames", "--log-level", "--server", "--data", "--auto-login", "--sdk-script",
              "--then-replay", "--quick-start", "--screenshots", "--window", "--replay", "--help"})
            EXPECT_NE(out.err.find(flag), std::string::npos) << flag << " in " << out.err;
    }
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(ClientCommandLineTest, FramesMustBeAWholeNumberInRange) {
    for (const char* frames : {"", "99999999999999999999", "-1", "1x", " 1", "0x10"}) {
        SCOPED_TRACE(frames);
        const Outcome out = Run({"--frames", frames});
        EXPECT_EQ(out.status, 2);
        EXPECT_NE(out.err.find("usage: kestrow"), std::string::npos) << out.err;
    }
    EXPECT_EQ(Run({"--frames", "1"}).status, 0);
}

TEST_F(ClientCommandLineTest, AServerThatIsNoWebAddressIsRefusedAndNothingIsSaved) {
    for (const char* server : {"", "file:///etc/passwd", "game.example.com", "ftp://host/", "http://",
                               "http://127.0.0.1:0", "http://127.0.0.1:70000", "https://:443/",
                               "http://user:password@127.0.0.1:8080/", "http://127.0.0.1:8080/?token=1"}) {
        SCOPED_TRACE(server);
        const Outcome out = Run({"--server", server, "--frames", "1"});
        EXPECT_EQ(out.status, 2);
        EXPECT_TRUE(out.err.starts_with("kestrow: --server refused")) << out.err;
        EXPECT_EQ(out.err.find('\n'), out.err.size() - 1) << "one line: " << out.err;
        EXPECT_FALSE(fs::exists(SettingsFile())) << "nothing may be stored";
    }

    ASSERT_EQ(Run({"--server", "http://127.0.0.1:8080", "--frames", "1"}).status, 0);
    ASSERT_TRUE(engine::SettingsStore::OpenFile(SettingsFile()));
    EXPECT_EQ(engine::SettingsStore::Current().GetString("key_account_service"), "http://127.0.0.1:8080");
}

TEST_F(ClientCommandLineTest, AServerAddressLongerThanAnyHostIsRefusedAtOnce) {
    const std::string root = "http://127.0.0.1:8080/";
    const std::string longest = root + std::string(2048 - root.size(), 'a');
    struct Case {
        std::string server;
        int status;
    };
    for (const Case& c :
         {Case{root + std::string(100 * 1024, 'a'), 2}, Case{longest + "a", 2}, Case{longest, 0}}) {
        SCOPED_TRACE(c.server.size());
        const Outcome out = Run({"--server", c.server, "--frames", "1"});
        EXPECT_EQ(out.status, c.status);
        if (c.status == 2) {
            EXPECT_TRUE(out.err.starts_with("kestrow: --server refused (")) << out.err.substr(0, 200);
            EXPECT_LT(out.err.size(), 200u) << "the address is not repeated back";
            EXPECT_FALSE(fs::exists(SettingsFile())) << "nothing may be stored";
        }
    }
}

TEST_F(ClientCommandLineTest, ADataFolderThatIsNotThereIsNamedAndRefused) {
    const fs::path file = m_home / "a-file";
    std::ofstream(file) << "not a folder";
    const fs::path empty = m_home / "empty";
    fs::create_directories(empty);
    const fs::path textsOnly = m_home / "texts-only";
    fs::create_directories(textsOnly / "texts");
    const std::string record = std::string(KESTROW_DATA_DIR) + "/devserver/battles/304.pb";
    struct Case {
        fs::path data;
        std::string why;
    };
    for (const Case& c : {Case{m_home / "missing", "is no folder"}, Case{file, "is no folder"},
                          Case{empty, "holds no content: no resources folder"},
                          Case{textsOnly, "holds no content: no resources folder"}}) {
        // The replay's folder too, before the replay reads anything, and whichever side of --replay it is.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--data", c.data.string(), "--frames", "1"},
              {"--replay", record, "--data", c.data.string()},
              {"--data", c.data.string(), "--replay", record}}) {
            SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
            const Outcome out = Run(args);
            EXPECT_EQ(out.status, 2);
            EXPECT_EQ(out.err, "kestrow: --data refused (" + c.data.string() + " " + c.why + ")\n");
            EXPECT_FALSE(fs::exists(SettingsFile()));
        }
    }
    const fs::path resourcesOnly = m_home / "resources-only";
    fs::create_directories(resourcesOnly / "resources");
    EXPECT_EQ(Run({"--data", resourcesOnly.string(), "--frames", "1"}).err,
              "kestrow: --data refused (" + resourcesOnly.string() + " holds no content: no texts folder)\n");
    EXPECT_EQ(Run({"--data", KESTROW_DATA_DIR, "--frames", "1"}).status, 0);
}

TEST_F(ClientCommandLineTest, AMalformedDragLineOfAWalkIsRefusedByItsLineNumber) {
    const fs::path walk = m_home / "walk.txt";
    const std::string notANumber = "is no drag line (drag PATH DX [DY], finite numbers of pixels)";
    struct Case {
        const char* line;
        std::string why;
    };
    for (const Case& c : {Case{"drag Canvas/Button notanumber", notANumber},
                          {"drag Canvas/Button", notANumber},
                          {"drag  12", notANumber},
                          {"drag Canvas/Button 12px", notANumber},
                          {"drag Canvas/Button inf", notANumber},
                          {"drag Canvas/Button nan", notANumber},
                          {"drag Canvas/Button 1e999", notANumber},
                          {"drag Canvas/Button +", notANumber},
                          {"drag Canvas/Button +-5", notANumber},
                          {"drag Canvas/Button ++5", notANumber},
                          {"drag Canvas/Button 1e308", "drags farther than 100000 pixels"},
                          {"drag Canvas/Button -100001", "drags farther than 100000 pixels"},
                          {"drag Canvas/Button 12 nan", notANumber},
                          {"drag Canvas/Button 1e308 5", "drags farther than 100000 pixels"}}) {
        SCOPED_TRACE(c.line);
        std::ofstream(walk) << "# a walk\nCanvas/Open\n\n" << c.line << "\nCanvas/Close\n";
        const Outcome out = Run({"--walk", walk.string(), "--frames", "1"});
        EXPECT_EQ(out.status, 2);
        EXPECT_EQ(out.err, "kestrow: --walk: " + walk.string() + ":4: \"" + c.line + "\" " + c.why + "\n");
    }
    for (const char* line :
         {"drag Canvas/Some Button -40", "drag Canvas/Button 12.5", "drag Canvas/Button +5",
          "drag Canvas/Button 100000", "drag Canvas/List 0 -300", "drag Canvas/Some Button 12 +40"}) {
        SCOPED_TRACE(line);
        std::ofstream(walk) << line << "\n";
        EXPECT_EQ(Run({"--walk", walk.string(), "--frames", "1"}).status, 0);
    }
}

TEST_F(ClientCommandLineTest, AWalkLineIsNamedWithItsControlBytesShownNotSent) {
    const fs::path walk = m_home / "walk.txt";
    struct Case {
        std::string path;
        std::string shown;
    };
    for (const Case& c : {Case{"Canvas/\x1b[2J\x1b]0;title\x07"
                               "B",
                               "Canvas/\\x1b[2J\\x1b]0;title\\x07B"},
                          Case{std::string("Canvas/A\0B", 10), "Canvas/A\\x00B"},
                          Case{"Canvas/\xc2\x9b"
                               "31m\xff\xc0\xaf",
                               "Canvas/\\xc2\\x9b31m\\xff\\xc0\\xaf"},
                          Case{"Canvas/Nút \xe2\x9c\x93", "Canvas/Nút \xe2\x9c\x93"}}) {
        SCOPED_TRACE(c.shown);
        std::ofstream(walk, std::ios::binary) << "drag " << c.path << " 12x\n";
        const Outcome out = Run({"--walk", walk.string(), "--frames", "1"});
        EXPECT_EQ(out.status, 2);
        EXPECT_EQ(out.err, "kestrow: --walk: " + walk.string() + ":1: \"drag " + c.shown +
                               " 12x\" is no drag line (drag PATH DX [DY], finite numbers of pixels)\n");
    }
}

TEST_F(ClientCommandLineTest, ADevBundleKeyFileWithoutAKeyIsRefused) {
    const fs::path bad = m_home / "bad-key.hex";
    for (const char* text : {"", "not hex at all", "0123abcd"}) {
        SCOPED_TRACE(text);
        std::ofstream(bad) << text;
        const Outcome out = Run({"--dev-bundle-key", bad.string(), "--frames", "1"});
        EXPECT_EQ(out.status, 2);
        EXPECT_TRUE(out.err.starts_with("kestrow: --dev-bundle-key")) << out.err;
    }
    EXPECT_EQ(Run({"--dev-bundle-key", (m_home / "missing.hex").string(), "--frames", "1"}).status, 2);
    EXPECT_EQ(Run({"--dev-bundle-key", (std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex"),
                   "--frames", "1"})
                  .status,
              0);
}
