// The pack value panel in the real client program walked with --walk against the stand-in server: from
// the hub's event button to the host's month tab, the pack event opened from its headline, its first
// pack bought (the SDK script answers the payment, the program tells the stand-in of it before the
// client hears, the 116 poll brings the pack's reward and the reload shows one purchase fewer), and back
// to the hub.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"

namespace {

constexpr const char* kHost = "Canvas/";
constexpr const char* kCell =
    "EventDetail/KvPackValueEvent(Clone)/Scroll/Viewport/Content/KvCellPackValue(Clone)/";

// The stand-in's requests of interest, in arrival order: event GETs (query left out) and store notices.
struct RequestLog {
    std::mutex mutex;
    std::vector<std::string> lines;
    void Add(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        if (req.method == "GET" && req.path.starts_with("/events/")) lines.push_back(req.path);
        if (req.method == "PUT" && req.path.starts_with("/_store/notice/"))
            lines.push_back("PUT " + req.path + "?productId=" + req.get_param_value("productId"));
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

class KvPackEventWalkE2ETest : public ::testing::Test {
protected:
    KvPackEventWalkE2ETest()
        : server([this](httplib::Server& s) {
              s.set_logger(
                  [this](const httplib::Request& req, const httplib::Response&) { requests.Add(req); });
          }) {}
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("kestrow-kvpackwalk-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        std::filesystem::remove_all(home);
        engine::RunShutdownHooks();
    }

    RequestLog requests;
    e2e::StandInServer server;
    std::filesystem::path home;
};

TEST_F(KvPackEventWalkE2ETest, FromTheHubsEventButtonAPackIsBoughtAndItsRewardComesWithThePoll) {
    const std::string list = std::string(kHost) + "ListEvent/Viewport/Content/";
    const std::vector<std::string> walk = {
        "ButtonEvent",
        std::string(kHost) + "TabEvent/TabMonth",
        "text " + list + "item_1",
        list + "item_1",
        "text " + std::string(kCell) + "TextNumbBuy",
        "text " + std::string(kCell) + "ButtonAction/TextAction",
        std::string(kCell) + "ButtonAction",
        "PopupMessage(Clone)/Content/ButtonAction1",
        "text " + std::string(kCell) + "TextNumbBuy",
        std::string(kHost) + "ButtonBack",
        "text ButtonEvent",
    };
    bool timedOut = false;
    const e2e::WalkRun run = e2e::RunWalk(
        server, home, e2e::WriteWalkFile(home, walk), &timedOut,
        {"--sdk-script", (std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json")});
    ASSERT_FALSE(timedOut) << run.out;
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "KvEventSCene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + list + "item_1 = "),
              std::vector<std::string>{"Treasure packs"});
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: text ") + kCell + "TextNumbBuy = "),
              (std::vector<std::string>{"Purchases left: 3", "Purchases left: 2"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: text ") + kCell + "ButtonAction/TextAction = "),
              std::vector<std::string>{"19.99 $"})
        << run.out;
    // In order: the pack event's detail, the store notice of its product, the reload after the payment
    // and the one after the reward's 116.
    std::vector<std::string> seen;
    for (const auto& line : requests.Lines())
        if (line.find("kvpack") != std::string::npos || line.starts_with("PUT ")) seen.push_back(line);
    EXPECT_EQ(seen, (std::vector<std::string>{"/events/kvpack/detail/5501",
                                              "PUT /_store/notice/42?productId=kestrow.pack.20",
                                              "/events/kvpack/detail/5501", "/events/kvpack/detail/5501"}))
        << run.out;
    const std::vector<int> asked = e2e::RecordedRequests(server);
    EXPECT_NE(std::find(asked.begin(), asked.end(), 116), asked.end());
    // The pack's 120 gems came with that 116.
    EXPECT_NE(run.out.find("Gem changed 120/"), std::string::npos) << run.out;
    // No line of the program's output holds a session value (only the services' "{sessionId}" templates).
    for (size_t at = run.out.find("sessionId="); at != std::string::npos;
         at = run.out.find("sessionId=", at + 1))
        EXPECT_EQ(run.out.compare(at, 11, "sessionId={"), 0) << run.out.substr(at, 40);
}

}  // namespace
