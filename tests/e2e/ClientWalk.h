#pragma once
// Runs the real client program with --walk FILE against a stand-in server and reads what it printed
// ("scene: ", "popup: ", "walk: tap ") and what the server recorded; WalkFixture gives a test its own
// home folder and server for that.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace e2e {

struct WalkRun {
    std::string out;
    int status = -1;
};

// The rest of every output line that starts with start, in order.
inline std::vector<std::string> LinesStarting(const std::string& out, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start)) lines.push_back(line.substr(start.size()));
    return lines;
}

// The ids among requests that are in ids, in the order the server was asked them.
inline std::vector<int> Only(const std::vector<int>& requests, std::initializer_list<int> ids) {
    std::vector<int> out;
    for (int id : requests)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) out.push_back(id);
    return out;
}

// A walk file of these paths in home.
inline std::filesystem::path WriteWalkFile(const std::filesystem::path& home,
                                           const std::vector<std::string>& paths) {
    const std::filesystem::path file = home / "walk.txt";
    std::ofstream out(file);
    out << "# a walk\n\n";
    for (const auto& p : paths) out << p << "\n";
    return file;
}

// Runs the client to its end at a quick start (SpawnClient), stdout and stderr together; timedOut set
// when it had to be killed, after
// kQuietSeconds without a line (the walk gives a line up within two minutes, so that long a silence is a
// hung client, however slow the machine). extra: more arguments, before the walk's own.
constexpr int kQuietSeconds = 180;
inline WalkRun RunWalk(const StandInServer& server, const std::filesystem::path& home,
                       const std::filesystem::path& file, bool* timedOut,
                       std::vector<std::string> extra = {}) {
    WalkRun run;
    extra.insert(extra.end(), {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login", "--walk",
                               file.string()});
    ClientProcess process = SpawnClient(extra, home, Captured::Both);
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(kQuietSeconds);
    for (;;) {
        pollfd p{process.fd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(process.fd, buffer, sizeof buffer);
            if (n <= 0) break;
            run.out.append(buffer, static_cast<size_t>(n));
            limit = std::chrono::steady_clock::now() + std::chrono::seconds(kQuietSeconds);
        }
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(process.pid, SIGKILL);
            if (timedOut) *timedOut = true;
            break;
        }
    }
    ::close(process.fd);
    int status = 0;
    ::waitpid(process.pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// The action ids the server was asked, in order.
inline std::vector<int> RecordedRequests(const StandInServer& server) {
    httplib::Client client("127.0.0.1", server.port());
    auto result = client.Get("/_player/requests");
    std::vector<int> ids;
    if (!result) return ids;
    std::istringstream in(result->body);
    for (std::string id; std::getline(in, id, ',');) ids.push_back(std::stoi(id));
    return ids;
}

// The stand-in server's data in a folder of its own beside the shared content, with the sample player's
// campaign at stage (both the hub's status file and the kept campaign).
inline std::filesystem::path DataAtStage(const std::string& name, int stage) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("kestrow-" + name + "-data-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* shared : {"resources", "src", "texts"})
        fs::create_directory_symlink(fs::path(KESTROW_DATA_DIR) / shared, dir / shared);
    fs::copy(fs::path(KESTROW_DATA_DIR) / "devserver", dir / "devserver", fs::copy_options::recursive);
    const auto replaceIn = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << text;
    };
    const std::string at = std::to_string(stage);
    replaceIn(dir / "devserver/player/hub.json", R"("300": {"vectors": [{"longs": [0, 160]}]})",
              R"("300": {"vectors": [{"longs": [0, )" + at + "]}]}");
    replaceIn(dir / "devserver/player/player.json", R"("current": 159, "auto": 159)",
              R"("current": )" + at + R"(, "auto": )" + at);
    return dir;
}

class WalkFixture : public ::testing::Test {
protected:
    // stage above 0: the sample player's campaign at that stage, in a data folder of the test's own.
    explicit WalkFixture(std::string name, int stage = 0)
        : m_data{stage > 0 ? DataAtStage(name, stage) : std::filesystem::path()},
          m_server([](httplib::Server&) {},
                   m_data.dir.empty() ? std::filesystem::path(KESTROW_DATA_DIR) : m_data.dir),
          m_name(std::move(name)) {}

    // Over a data folder the test made (none: the shared data); the folder is removed after the server.
    WalkFixture(std::string name, std::filesystem::path dataDir)
        : m_data{std::move(dataDir)},
          m_server([](httplib::Server&) {},
                   m_data.dir.empty() ? std::filesystem::path(KESTROW_DATA_DIR) : m_data.dir),
          m_name(std::move(name)) {}

    void SetUp() override {
        m_home =
            std::filesystem::temp_directory_path() / ("kestrow-" + m_name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_home);
        engine::RunShutdownHooks();
    }
    std::filesystem::path WalkFile(const std::vector<std::string>& paths) const {
        return WriteWalkFile(m_home, paths);
    }
    // Runs the client to its end; a run that had to be killed fails the test. extra: more arguments of
    // the client.
    WalkRun Walk(const std::filesystem::path& file, std::vector<std::string> extra = {}) {
        bool timedOut = false;
        WalkRun run = RunWalk(m_server, m_home, file, &timedOut, std::move(extra));
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }
    std::vector<int> Requests() const { return RecordedRequests(m_server); }

    // Removed after the server has stopped.
    struct DataFolder {
        std::filesystem::path dir;
        ~DataFolder() {
            if (!dir.empty()) std::filesystem::remove_all(dir);
        }
    };
    DataFolder m_data;
    StandInServer m_server;
    std::filesystem::path m_home;

private:
    std::string m_name;
};

}  // namespace e2e
