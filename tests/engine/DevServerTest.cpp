// Runs the stand-in server binary as a child process and talks to it over loopback.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Shutdown.h"
#include "engine/WebRequest.h"

using namespace engine;
namespace fs = std::filesystem;

extern char** environ;

namespace {

bool Await(const std::shared_ptr<WebRequest>& r) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->isDone() && std::chrono::steady_clock::now() < limit) {
        WebRequest::PollAll();
        if (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return r->isDone();
}

// The binary sits beside the test programs' folder: <build>/tests/.. -> <build>/app/devserver.
fs::path DevServerBinary() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app/devserver";
}

class DevServerProcess {
public:
    // withErrors: what it writes to stderr comes through the same pipe.
    explicit DevServerProcess(std::vector<std::string> args, bool withErrors = false) {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (withErrors) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string binary = DevServerBinary().string();
        args.insert(args.begin(), binary);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0) << binary;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~DevServerProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
    }

    // The first stdout line (the limit only guards a hang).
    std::string ReadLine() {
        std::string line;
        char c;
        pollfd p{m_out, POLLIN, 0};
        while (poll(&p, 1, 20000) > 0 && read(m_out, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }

    // Everything it writes until it ends (the limit only guards a hang).
    std::string ReadAll() {
        std::string text;
        char buffer[512];
        pollfd p{m_out, POLLIN, 0};
        ssize_t n = 0;
        while (poll(&p, 1, 20000) > 0 && (n = read(m_out, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<size_t>(n));
        return text;
    }

    // Sends sig and returns the exit status (-1 when it did not exit normally).
    int Stop(int sig) {
        kill(m_pid, sig);
        return Wait();
    }
    int Wait() {
        int status = 0;
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limit) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
};

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("devserver-test-" + std::to_string(getpid()));
        fs::create_directories(m_dir / "data/devserver/lists");
        std::ofstream(m_dir / "data/devserver/lists/assets.json") << R"({"v":3})";
        std::ofstream(m_dir / "data/secret.txt") << "outside";
    }
    void TearDown() override {
        RunShutdownHooks();
        fs::remove_all(m_dir);
    }
    std::shared_ptr<WebRequest> Get(const std::string& url) {
        auto r = WebRequest::Get(url);
        r->Send();
        EXPECT_TRUE(Await(r)) << url;
        return r;
    }
    fs::path m_dir;
};

}  // namespace

TEST_F(DevServerTest, AnnouncesItsPortServesHealthAndFixturesAndStopsCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        fs::path portFile = m_dir / "port";
        fs::remove(portFile);
        DevServerProcess server({"--data", (m_dir / "data").string(), "--port-file", portFile.string()});
        std::string line = server.ReadLine();
        const std::string prefix = "devserver listening on http://127.0.0.1:";
        ASSERT_TRUE(line.starts_with(prefix)) << line;
        std::string port = line.substr(prefix.size());
        std::string written;
        std::ifstream(portFile) >> written;
        EXPECT_EQ(written, port);
        std::string base = "http://127.0.0.1:" + port;

        auto health = Get(base + "/health");
        EXPECT_EQ(health->status(), 200);
        EXPECT_EQ(health->text(), "ok");
        auto fixture = Get(base + "/lists/assets.json");
        EXPECT_EQ(fixture->status(), 200);
        EXPECT_EQ(fixture->text(), R"({"v":3})");
        for (const char* path :
             {"/lists/missing.json", "/%2E%2E/secret.txt", "/lists/%2E%2E/%2E%2E/secret.txt", "/lists"}) {
            auto refused = Get(base + path);
            EXPECT_EQ(refused->status(), 404) << path;
            EXPECT_NE(refused->text(), "outside") << path;
        }
        EXPECT_EQ(server.Stop(sig), 0) << "signal " << sig;
    }
}

TEST_F(DevServerTest, BadArgumentsExitWithUsage) {
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--port", "abc"}, {"--bogus", "1"}, {"--data"}}) {
        DevServerProcess server(args);
        EXPECT_EQ(server.Wait(), 2) << args[0];
    }
}

TEST_F(DevServerTest, APortAnotherServerListensOnIsRefused) {
    DevServerProcess first({"--data", (m_dir / "data").string()});
    const std::string prefix = "devserver listening on http://127.0.0.1:";
    const std::string line = first.ReadLine();
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    const std::string port = line.substr(prefix.size());

    DevServerProcess second({"--port", port, "--data", (m_dir / "data").string()});
    EXPECT_EQ(second.ReadLine(), "") << "it must not announce a port it shares";
    EXPECT_EQ(second.Wait(), 1);

    auto health = Get("http://127.0.0.1:" + port + "/health");
    EXPECT_EQ(health->status(), 200);
    EXPECT_EQ(first.Stop(SIGTERM), 0);
}

TEST_F(DevServerTest, PortFromATakenPortListensOnTheNextFreeOne) {
    DevServerProcess first({"--data", (m_dir / "data").string()});
    const std::string prefix = "devserver listening on http://127.0.0.1:";
    const std::string line = first.ReadLine();
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    const int taken = std::stoi(line.substr(prefix.size()));

    DevServerProcess second({"--port-from", std::to_string(taken), "--data", (m_dir / "data").string()});
    const std::string moved = second.ReadLine();
    ASSERT_TRUE(moved.starts_with(prefix)) << moved;
    const int port = std::stoi(moved.substr(prefix.size()));
    EXPECT_GT(port, taken);
    EXPECT_LT(port, taken + 100);
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/health")->text(), "ok");
    EXPECT_EQ(second.Stop(SIGTERM), 0);
    EXPECT_EQ(first.Stop(SIGTERM), 0);
}

TEST_F(DevServerTest, ABundleKeyThatIsNoReadableKeyFileIsRefusedBeforeListening) {
    const fs::path folder = m_dir / "key-folder";
    fs::create_directories(folder);
    const fs::path fifo = m_dir / "key-fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = m_dir / "empty.pem";
    std::ofstream(empty) << "\n";
    const fs::path huge = m_dir / "huge.pem";
    std::ofstream(huge) << std::string(64 * 1024 + 1, 'k');
    struct Case {
        fs::path key;
        std::string why;
    };
    for (const Case& c :
         {Case{m_dir / "missing.pem", "cannot read " + (m_dir / "missing.pem").string()},
          Case{folder, folder.string() + " is no regular file"},
          Case{"/dev/zero", "/dev/zero is no regular file"},
          Case{fifo, fifo.string() + " is no regular file"}, Case{empty, empty.string() + " holds no key"},
          Case{huge, huge.string() + " is larger than 65536 bytes"}}) {
        SCOPED_TRACE(c.key);
        DevServerProcess server({"--data", (m_dir / "data").string(), "--bundle-key", c.key.string()}, true);
        const std::string out = server.ReadAll();
        EXPECT_EQ(server.Wait(), 2);
        EXPECT_TRUE(out.starts_with("devserver: --bundle-key refused (" + c.why)) << out;
        EXPECT_EQ(out.find("listening"), std::string::npos) << out;
    }
    const fs::path key = m_dir / "key.pem";
    std::ofstream(key) << "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
    DevServerProcess server({"--data", (m_dir / "data").string(), "--bundle-key", key.string()});
    EXPECT_TRUE(server.ReadLine().starts_with("devserver listening on ")) << "a key file that reads";
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(DevServerTest, APortFileIsNeverWrittenOverAnythingButARegularFile) {
    const fs::path fifo = m_dir / "port-fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_dir / "port-folder";
    fs::create_directories(folder);
    const fs::path link = m_dir / "port-link";
    fs::create_symlink(fifo, link);
    for (const fs::path& path : {fifo, folder, link, m_dir / "no-folder/port"}) {
        SCOPED_TRACE(path);
        DevServerProcess server({"--data", (m_dir / "data").string(), "--port-file", path.string()}, true);
        const std::string out = server.ReadAll();
        EXPECT_EQ(server.Wait(), 2);
        EXPECT_TRUE(out.starts_with("devserver: --port-file refused (")) << out;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));

    // A stale port file is replaced; a pipe where a fixed temporary name would go neither blocks the
    // start nor is written.
    const fs::path port = m_dir / "port";
    std::ofstream(port) << "1\n";
    ASSERT_EQ(mkfifo((m_dir / "port.tmp").c_str(), 0600), 0);
    DevServerProcess server({"--data", (m_dir / "data").string(), "--port-file", port.string()});
    const std::string line = server.ReadLine();
    const std::string prefix = "devserver listening on http://127.0.0.1:";
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    std::string written;
    std::ifstream(port) >> written;
    EXPECT_EQ(written, line.substr(prefix.size()));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(m_dir / "port.tmp")));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    size_t left = 0;
    for (const auto& entry : fs::directory_iterator(m_dir))
        left += entry.path().filename().string().starts_with("port.");
    EXPECT_EQ(left, 1u) << "no temporary file is left beside it";
}

TEST_F(DevServerTest, AFixtureValueOfTheWrongTypeIsRefusedNamingItsFileAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* why;
    };
    for (const Case& c :
         {Case{"events/lunar_tab2.json", R"({"list": [{"id": 1, "remain": 2}, {"id": "7", "remain": 1}]})",
               "events/lunar_tab2.json: list/1/id is string, not a number"},
          Case{"events/lunar_tab3.json", R"({"list": [{"id": 3, "remain": [1]}]})",
               "events/lunar_tab3.json: list/0/remain is array, not a number"},
          Case{"bundles/list.json", R"({"assets": [{"id": 115, "file": 5}]})",
               "bundles/list.json: assets/0/file is number, not a text"},
          Case{"bundles/list.json", R"({"assets": [7]})",
               "bundles/list.json: assets/0 is number, not an object"},
          // Read by several states after others: refused, not taken for a player file that is missing.
          Case{"player/player.json", R"({"user": {"id": 1, "name": 7}})",
               "player/player.json: user/name is number, not a text"},
          Case{"dev/battlelog.json", R"({"users": [{"id": 1, "name": "A"}, {"id": 2, "name": ["B"]}]})",
               "dev/battlelog.json: users/1/name is array, not a text"}}) {
        SCOPED_TRACE(c.file);
        const fs::path data = m_dir / "fixture-data";
        fs::remove_all(data);
        fs::create_directories((data / "devserver" / c.file).parent_path());
        std::ofstream(data / "devserver" / c.file) << c.text;
        DevServerProcess server({"--data", data.string()}, true);
        const std::string out = server.ReadAll();
        EXPECT_EQ(server.Wait(), 1);
        // Its last line, after what it says of the fixtures it lacks.
        const size_t last = out.rfind('\n', out.size() >= 2 ? out.size() - 2 : 0);
        EXPECT_EQ(out.substr(last == std::string::npos ? 0 : last + 1),
                  "devserver: fixture refused: " + (data / "devserver").string() + "/" + c.why + "\n");
        EXPECT_EQ(out.find("listening"), std::string::npos) << out;
    }
}
