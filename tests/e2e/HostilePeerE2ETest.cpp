// The client program against a hostile peer on loopback: the stand-in server with one route replaced
// by a flood, a silence, a drip or bytes that do not read. Each run must end in its message within its
// time-out, hold little memory and write no long log line.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "ClientProcess.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

namespace {

// Far below the gigabytes an unbounded reply took, well above what the client needs to read a 15 MB
// unreadable list (about 80 MB; in the address-sanitizer build, whose shadow memory and quarantine
// count too and which carries the developer tools, about 820 MB).
#if defined(__SANITIZE_ADDRESS__)
#define KESTROW_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROW_ADDRESS_CHECKED 1
#endif
#endif
#if defined(KESTROW_ADDRESS_CHECKED)
constexpr long kPeakKilobytes = 1024 * 1024;
#else
constexpr long kPeakKilobytes = 768 * 1024;
#endif
// No log line is longer: a reply is never logged whole.
constexpr size_t kLongestLogLine = 8192;

enum class Hostile { Flood, Silence, Drip, Junk, GameGarbage };

struct Case {
    const char* name;
    const char* path;  // the route replaced ("" for the game-server fault)
    Hostile hostile;
    uint64_t junkBytes;  // Junk: that many bytes of a reply that does not read
    const char* until;   // the line the run must reach
    double seconds;      // within this time
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A chunked body of filler without end, or one byte a second, until the client goes.
void Stream(httplib::Response& res, std::shared_ptr<std::atomic<bool>> stop, bool drip) {
    res.set_chunked_content_provider("application/octet-stream",
                                     [stop, drip](size_t, httplib::DataSink& sink) {
                                         static const std::string filler(64 * 1024, '{');
                                         if (*stop || !sink.is_writable()) return false;
                                         if (!drip) return sink.write(filler.data(), filler.size());
                                         for (int i = 0; i < 10 && !*stop; ++i)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                         return !*stop && sink.write("{", 1);
                                     });
}

class HostilePeerE2ETest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("kestrow-hostile-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override {
        *stop = true;
        fs::remove_all(home);
        engine::RunShutdownHooks();
    }
    fs::path home;
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

TEST_P(HostilePeerE2ETest, TheRunEndsInItsMessageWithBoundedMemoryAndLog) {
    const Case& c = GetParam();
    auto stopFlag = stop;
    e2e::StandInServer server([&](httplib::Server& routes) {
        if (std::string(c.path).empty()) return;
        routes.Get(c.path, [&c, stopFlag](const httplib::Request&, httplib::Response& res) {
            switch (c.hostile) {
                case Hostile::Flood:
                    Stream(res, stopFlag, false);
                    break;
                case Hostile::Drip:
                    Stream(res, stopFlag, true);
                    break;
                case Hostile::Silence:
                    while (!*stopFlag) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    break;
                case Hostile::Junk:
                    res.set_content(std::string(c.junkBytes, '\x01') + "\xff\"\n", "application/json");
                    break;
                case Hostile::GameGarbage:
                    break;
            }
        });
    });
    if (c.hostile == Hostile::GameGarbage) server.SetGameFault("garbage");
    const e2e::ClientRun run = e2e::RunClient(
        {"--server", server.url(), "--data", KESTROW_DATA_DIR, "--auto-login"}, home, c.until, c.seconds);
    *stop = true;
    const std::string tail = run.output.substr(run.output.size() - std::min<size_t>(run.output.size(), 3000));
    EXPECT_TRUE(run.sawUntil) << c.until << "\n" << tail;
    EXPECT_LT(run.peakKilobytes, kPeakKilobytes);
    RecordProperty("peak_kilobytes", std::to_string(run.peakKilobytes));
    RecordProperty("longest_line", std::to_string(e2e::LongestLine(run.output)));
    EXPECT_LE(e2e::LongestLine(run.output), kLongestLogLine);
    // A refused download leaves nothing in the cache but what was whole.
    for (const auto& entry : fs::recursive_directory_iterator(home))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

// Login, list and game replies are held to 16 MiB; a bundle to its listed size (at least 1 MiB). Bundle
// downloads end when fewer than 1 KiB a second arrive for 15 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostilePeerE2ETest,
    ::testing::Values(
        Case{"flood_on_the_login", "/loginInstant", Hostile::Flood, 0,
             "refused: reply larger than 16777216 bytes", 30},
        Case{"flood_on_the_asset_list", "/pack5", Hostile::Flood, 0,
             "refused: reply larger than 16777216 bytes", 30},
        Case{"flood_on_a_bundle", "/bundles/db_en.bundle", Hostile::Flood, 0,
             "Error downloading assset: reply larger than 1048576 bytes", 30},
        Case{"silent_bundle_peer", "/bundles/db_en.bundle", Hostile::Silence, 0,
             "Error downloading assset: Operation too slow", 45},
        Case{"dripping_bundle_peer", "/bundles/db_en.bundle", Hostile::Drip, 0,
             "Error downloading assset: Operation too slow", 45},
        Case{"hundred_megabyte_asset_list", "/pack5", Hostile::Junk, 100u << 20,
             "refused: reply larger than 16777216 bytes", 30},
        Case{"unreadable_asset_list", "/pack5", Hostile::Junk, 15u << 20,
             "---- Asset list unreadable: asset list is no JSON object body: 15728643 bytes: \"\\x01", 30},
        Case{"undecodable_game_replies", "", Hostile::GameGarbage, 0, "---- Can not decode the reply to ",
             30}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
