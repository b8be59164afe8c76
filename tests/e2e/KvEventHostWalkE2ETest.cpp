// The event host in the real client program walked with --walk against the stand-in server: from the
// hub's event button into the host on its week tab, the cool tab, the hero lottery opened from its
// headline (its rows from the event's own detail), and back to the hub. The stand-in server records the
// event service's GETs in the order they came.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kHost = "Canvas/";
constexpr const char* kLottery =
    "EventDetail/KvHeroLotteryEvent(Clone)/ScrollView/Viewport/Content/KvCellHeroLottery(Clone)/";

// The event service's GET paths (query left out), in arrival order.
struct GetLog {
    std::mutex mutex;
    std::vector<std::string> paths;
    void Add(const std::string& path) {
        std::lock_guard lock(mutex);
        paths.push_back(path);
    }
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& p : paths)
            if (p.starts_with("/events/")) out.push_back(p);
        return out;
    }
};

class KvEventHostWalkE2ETest : public ::testing::Test {
protected:
    KvEventHostWalkE2ETest()
        : server([this](httplib::Server& s) {
              s.set_logger([this](const httplib::Request& req, const httplib::Response&) {
                  if (req.method == "GET") gets.Add(req.path);
              });
          }) {}
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("kestrow-kvhostwalk-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        std::filesystem::remove_all(home);
        engine::RunShutdownHooks();
    }
    e2e::WalkRun Walk(const std::vector<std::string>& paths, int seconds = 120) {
        bool timedOut = false;
        e2e::WalkRun run = e2e::RunWalk(server, home, e2e::WriteWalkFile(home, paths), &timedOut, seconds);
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }

    GetLog gets;
    e2e::StandInServer server;
    std::filesystem::path home;
};

TEST_F(KvEventHostWalkE2ETest, FromTheHubsEventButtonThroughTheCoolTabToTheLotteryAndBack) {
    const std::string list = std::string(kHost) + "ListEvent/Viewport/Content/";
    const e2e::WalkRun run = Walk({
        "ButtonEvent",
        "text " + list + "item_0",
        // The cool list: the check-in entry comes first and is not listed, so nothing is selected
        // until the lottery's headline is tapped.
        std::string(kHost) + "TabEvent/TabCool",
        "text " + list + "item_1",
        list + "item_1",
        "text " + std::string(kLottery) + "TextLimit",
        "text " + std::string(kLottery) + "TextLimitCap",
        std::string(kHost) + "ButtonBack",
        "text ButtonEvent",
    });
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "KvEventSCene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + list + "item_1 = "),
              std::vector<std::string>{"Hero lottery"})
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: text ") + kLottery + "TextLimit = "),
              std::vector<std::string>{"The fifth hero at 6 stars"})
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, std::string("walk: text ") + kLottery + "TextLimitCap = "),
              std::vector<std::string>{"Achieved:"})
        << run.out;
    // In order: the week list, the week's first event (its panel asks for it once it is in the client),
    // the cool list, the lottery's detail.
    std::vector<std::string> events = gets.Events();
    std::erase(events, std::string("/events/detail/101"));
    ASSERT_EQ(events.size(), 3u) << run.out;
    EXPECT_TRUE(events[0].starts_with("/events/type/1/")) << events[0];
    EXPECT_TRUE(events[1].starts_with("/events/type/2/")) << events[1];
    EXPECT_EQ(events[2], "/events/detail/5001");
}

}  // namespace
