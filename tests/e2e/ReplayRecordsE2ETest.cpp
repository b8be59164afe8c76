// The client program's --replay with long and extreme records: each valid record plays to its result
// screen and the program ends with status 0, and the trace prints HP and rage as the record gives them.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "net/proto/WireReader.h"

namespace fs = std::filesystem;

// The sanitizers' shadow memory and quarantine count in a peak too.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KESTROW_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KESTROW_SANITIZED 1
#endif
#endif

namespace {

struct Outcome {
    int status = -1;  // -1: did not exit normally
    std::string out;
};

class ReplayRecordsE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("kestrow-replays-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override { fs::remove_all(m_home); }

    std::string Write(const std::string& name, const pbdson::PbListBattleResult& record) {
        auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(record);
        EXPECT_TRUE(bytes);
        const fs::path file = m_home / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        return file.string();
    }

    // kestrow --replay FILE --data <the sample content>, its standard output; killed after two minutes.
    Outcome Replay(const std::string& file) {
        const e2e::ClientProcess process =
            e2e::SpawnClient({"--replay", file, "--data", KESTROW_DATA_DIR}, m_home, e2e::Captured::Stdout);
        Outcome result;
        // A hang guard only: under a sanitizer on a busy machine the longest record takes minutes.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(8);
        char buffer[4096];
        pollfd p{process.fd, POLLIN, 0};
        ssize_t n = 0;
        while (std::chrono::steady_clock::now() < limit && ::poll(&p, 1, 1000) >= 0) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            if ((n = ::read(process.fd, buffer, sizeof buffer)) <= 0) break;
            result.out.append(buffer, static_cast<size_t>(n));
        }
        ::close(process.fd);
        int status = 0;
        if (::waitpid(process.pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() >= limit) {
            ::kill(process.pid, SIGKILL);
            ADD_FAILURE() << "still running";
        }
        ::waitpid(process.pid, &status, 0);
        if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
        return result;
    }

    fs::path m_home;
};

pbdson::PbListBattleResult Generated(int battles, int turns, uint64_t seed) {
    battlegen::Options options;
    options.seed = seed;
    options.battles = battles;
    options.turns = turns;
    return battlegen::Generate(options);
}

// One battle whose turns are repeated until it holds at least that many attacks.
pbdson::PbListBattleResult ManyEvents(size_t events) {
    pbdson::PbListBattleResult record = Generated(1, 30, 3);
    pbdson::PbBattleResult& battle = record.aBattle()[0];
    const std::vector<pbdson::PbHeroTurn> turns = battle.aTurn();
    size_t count = 0;
    for (const auto& turn : turns) count += turn.aAttack().size();
    while (count < events) {
        for (const auto& turn : turns) {
            battle.aTurn().push_back(turn);
            count += turn.aAttack().size();
        }
    }
    return record;
}

// Every unit's HP and rage at the float limit (negative for the second team).
pbdson::PbListBattleResult Extreme() {
    pbdson::PbListBattleResult record = Generated(1, 10, 9);
    for (auto& battle : record.aBattle()) {
        for (auto* team : {&battle.team1(), &battle.team2()}) {
            const float sign = team == &battle.team1() ? 1.f : -1.f;
            for (auto& unit : *team) {
                auto& point = unit.point();
                if (point.size() < 5) point.resize(5);
                point[2] = sign * 3.4e38f;
                point[4] = sign * 3.4e38f;
            }
        }
    }
    return record;
}

// Every unit's HP infinite (negative for the second team), and the first attack's first HP change the
// smallest 64-bit number.
pbdson::PbListBattleResult Infinite() {
    pbdson::PbListBattleResult record = Generated(1, 10, 9);
    pbdson::PbBattleResult& battle = record.aBattle()[0];
    for (auto* team : {&battle.team1(), &battle.team2()}) {
        const float sign = team == &battle.team1() ? 1.f : -1.f;
        for (auto& unit : *team) {
            if (unit.point().size() < 3) unit.point().resize(3);
            unit.point()[2] = sign * std::numeric_limits<float>::infinity();
        }
    }
    for (auto& turn : battle.aTurn())
        for (auto& attack : turn.aAttack())
            for (auto& list : attack.aListEffect())
                for (auto& effect : list.aEffect())
                    if (effect.effectId() == 3 && effect.info().size() >= 2) {
                        effect.info()[1] = INT64_MIN;
                        return record;
                    }
    ADD_FAILURE() << "no HP change in the generated record";
    return record;
}

}  // namespace

TEST_F(ReplayRecordsE2ETest, LongAndExtremeRecordsPlayToTheirResult) {
    struct Case {
        const char* name;
        std::function<pbdson::PbListBattleResult()> record;
        std::function<void(const std::string&)> check;  // on the output
    };
    const Case cases[] = {
        {"100 battles", [] { return Generated(100, 30, 5); },
         [](const std::string& out) { EXPECT_NE(out.find(" battle 100 ended"), std::string::npos); }},
        {"10,000 events", [] { return ManyEvents(10000); },
         [](const std::string& out) { EXPECT_NE(out.find(" battle 1 event 1999 "), std::string::npos); }},
        {"HP and rage at the float limit", Extreme,
         [](const std::string& out) {
             // No value wraps around: the first team's stay positive, the second's negative.
             EXPECT_FALSE(std::regex_search(out, std::regex(" T1S[0-9]=-")));
             EXPECT_FALSE(std::regex_search(out, std::regex(" T2S[0-9]=[0-9]{19}")));
             // HP and rage as the record gives them, past the 64-bit range.
             EXPECT_NE(
                 out.find(
                     "=-339999995214436424907732413799364296704/-339999995214436424907732413799364296704"),
                 std::string::npos);
             EXPECT_NE(
                 out.find("=339999995214436424907732413799364296704/339999995214436424907732413799364296704"),
                 std::string::npos);
         }},
        {"infinite HP and an HP change of the smallest 64-bit number", Infinite,
         [](const std::string& out) {
             EXPECT_NE(out.find(" T1S0=inf/"), std::string::npos);
             EXPECT_NE(out.find(" T2S0=-inf/"), std::string::npos);
             // The damage sum stops at the largest number instead of wrapping to the smallest.
             EXPECT_NE(out.find(", damage 9223372036854775807,"), std::string::npos);
             EXPECT_EQ(out.find("damage -"), std::string::npos);
             EXPECT_EQ(out.find("9223372036854775808"), std::string::npos);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Replay(Write("record.pb", c.record()));
        EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
        EXPECT_EQ(run.out.find("unfinished"), std::string::npos);
        const size_t last = run.out.rfind("\nresult ");
        EXPECT_NE(last, std::string::npos);
        c.check(run.out);
    }
}

// The record the memory bound is about: one real battle, then battles padded with scalar fields to 38
// bytes each up to 8 MiB, so their messages cost the codec about 16 times their bytes and building
// them would pass what the codec allows a record of that size. The program refuses it at once, before
// building or playing any battle, and its peak stays within that allowance.
TEST_F(ReplayRecordsE2ETest, PaddedBattlesPastTheRecordsAllowanceAreRefusedAtOnce) {
    pbdson::PbListBattleResult record = Generated(1, 10, 9);
    pbdson::PbBattleResult padded;
    padded.set_teamWin(1);
    padded.set_team1Point(-1);
    padded.set_team2Point(-1);
    padded.set_star(-1);
    padded.set_maxRound(128);
    ASSERT_EQ(pbdson::PbMethodSerializer::SerializeToBytes(padded)->size(), 38u);
    constexpr size_t kBytes = size_t{8} << 20;
    record.aBattle().resize(kBytes / 40, padded);  // 40 bytes each with its tag and byte count
    const std::string file = Write("padded.pb", record);
    ASSERT_GE(fs::file_size(file), kBytes);

    const e2e::ClientRun run =
        e2e::RunClient({"--replay", file, "--data", KESTROW_DATA_DIR}, m_home, "", e2e::kHangSeconds);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(file + ": its battles would take more memory than a record of its size may"),
              std::string::npos)
        << run.output.substr(0, 2000);
    // Nothing was built or played.
    EXPECT_EQ(run.output.find("battle 1:"), std::string::npos);
    EXPECT_EQ(run.output.find(" event "), std::string::npos);
    RecordProperty("peak_kilobytes", std::to_string(run.peakKilobytes));
#if !defined(KESTROW_SANITIZED)
    // The codec's allowance for the record, the file read whole and the tables: sampled, so at most the
    // true peak.
    const long bound =
        static_cast<long>((pbdson::WireReader::AllowanceFor(kBytes) + kBytes) >> 10) + 64 * 1024;
    EXPECT_LT(run.peakKilobytes, bound);
#endif
}
