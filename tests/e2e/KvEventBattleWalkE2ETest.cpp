// The event host's battle panels in the real client program walked with --walk against the stand-in
// server: from the hub's event button to the month tab, the broken-space event 5401 selected, its stage
// under attack fought (the enemy popup, the line-up popup, its confirm: 602), the battle replayed, back
// in the host on the month tab with 5401 selected and a stamina item fewer, the boss 5402 hit once (its
// health and the mallets lower when it is opened again), a pack of the pack event 5501 bought (the
// payment answered by the SDK script, the store told, the 116 poll until the reward), then back to the
// hub. The stand-in server records the event service's GETs, the store notices and the game actions in
// the order they came.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"
#include "TourParts.h"
#include "requests/DataSender.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "Canvas/";
const std::string kList = std::string(kHost) + "ListEvent/Viewport/Content/";
const std::string kRift = std::string(kHost) + "EventDetail/KvBrokenSpaceEventV2(Clone)/Content/";
const std::string kGiant = std::string(kHost) + "EventDetail/KvFightBossEvent(Clone)/Content/";
const std::string kPack =
    std::string(kHost) +
    "EventDetail/KvPackValueEvent(Clone)/Scroll/Viewport/Content/KvCellPackValue(Clone)/";
const std::string kLineUp = "PopupFormationDynamic(Clone)/Content/";
// The month list's events this walk opens, moved up to the list's second place and on, where the
// headline list shows them without scrolling.
constexpr int kShownFirst[] = {5401, 5402, 5501};

// The event service's GET paths (query left out) and the store notices, in arrival order.
struct GetLog {
    std::mutex mutex;
    std::vector<std::string> paths;
    void Add(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        if (req.method == "GET") paths.push_back(req.path);
        if (req.method == "PUT" && req.path.starts_with("/_store/notice/"))
            paths.push_back("/events/PUT " + req.path + "?productId=" + req.get_param_value("productId"));
    }
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& p : paths)
            if (p.starts_with("/events/")) out.push_back(p);
        return out;
    }
};

// The stand-in's data in a folder of the test's own, the month list's walked events moved up.
fs::path DataWithEventsShown() {
    const fs::path dir =
        fs::temp_directory_path() / ("kestrow-kvbattlewalk-data-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* shared : {"resources", "src", "texts"})
        fs::create_directory_symlink(fs::path(KESTROW_DATA_DIR) / shared, dir / shared);
    fs::copy(fs::path(KESTROW_DATA_DIR) / "devserver", dir / "devserver", fs::copy_options::recursive);
    e2e::tour::EventsFirstInMonth(dir, kShownFirst);
    return dir;
}

class KvEventBattleWalkE2ETest : public ::testing::Test {
protected:
    KvEventBattleWalkE2ETest()
        : data(DataWithEventsShown()),
          server(
              [this](httplib::Server& s) {
                  s.set_logger(
                      [this](const httplib::Request& req, const httplib::Response&) { gets.Add(req); });
              },
              data) {}
    void SetUp() override {
        home = fs::temp_directory_path() / ("kestrow-kvbattlewalk-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override {
        fs::remove_all(home);
        fs::remove_all(data);
        engine::RunShutdownHooks();
    }
    // The publisher SDK's desktop form answers the payment from the sample script.
    e2e::WalkRun Walk(const std::vector<std::string>& paths) {
        bool timedOut = false;
        e2e::WalkRun run = e2e::RunWalk(
            server, home, e2e::WriteWalkFile(home, paths), &timedOut,
            {"--sdk-script", (std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json")});
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }

    GetLog gets;
    fs::path data;
    e2e::StandInServer server;
    fs::path home;
};

TEST_F(KvEventBattleWalkE2ETest, FromTheHubToTheMonthTabsRiftAttackedReplayedAndBackWithTheEventSelected) {
    std::vector<std::string> walk = {
        "ButtonEvent",
        std::string(kHost) + "TabEvent/TabMonth",
        "text " + kList + "item_1",
        kList + "item_1",
        "text " + kRift + "TextFeatValue",
        "text " + kRift + "TextTimeDesc",
        // The stage under attack, from the attack button: the enemy popup, then the line-up.
        kRift + "ButtonAction",
        "text PopupEnemyInfo(Clone)/Content/TextTitle",
        "PopupEnemyInfo(Clone)/Content/ButtonBattle",
        kLineUp + "ButtonShowHero",
        kLineUp + "BoxHero/PanelHeroList/List/Viewport/Content/item_0",
        kLineUp + "BoxHero/ButtonAction2",  // 602
        // The replay at its fastest, then its result, which goes back to the host.
        "ButtonSpeed",
        "ButtonSpeed",
        "ButtonSpeed",
        // The stage's reward, then the result closed.
        "PopupShowBonusEffect2(Clone)/ButtonClose",
        "PopupBattleEnd(Clone)/Result/ButtonClose",
        // Back on the month tab with the rift selected: one stamina item spent.
        "text " + kRift + "TextFeatValue",
        "text " + kList + "item_1",
        // The giant hit once: half its health left before, a quarter after, five mallets spent.
        kList + "item_2",
        "text " + kGiant + "TextPercentHp",
        "text " + kGiant + "TextFeatValue",
        kGiant + "ButtonHit",
        // Opened again from its headline: a new panel asks for the detail.
        "text " + kList + "item_2",
        kList + "item_2",
        "text " + kGiant + "TextPercentHp",
        "text " + kGiant + "TextFeatValue",
        // A pack bought: the payment answered by the SDK script, the store told, the 116 poll until the
        // reward, the reload showing one purchase fewer.
        "text " + kList + "item_3",
        kList + "item_3",
        "text " + kPack + "TextNumbBuy",
        kPack + "ButtonAction",
        "PopupMessage(Clone)/Content/ButtonAction1",
        "text " + kPack + "TextNumbBuy",
    };
    // The poll asks every 2 s: the walk stays on the panel (each reading takes 0.3 s) until the 116
    // has surely come back.
    for (int i = 0; i < 12; ++i) walk.push_back("text " + std::string(kHost) + "TabEvent/TabMonth");
    walk.insert(walk.end(), {std::string(kHost) + "ButtonBack", "text ButtonEvent"});
    const e2e::WalkRun run = Walk(walk);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "KvEventSCene",
                                        "BattleScene", "KvEventScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kList + "item_1 = "),
              (std::vector<std::string>{"Rift of stages", "Rift of stages"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kList + "item_2 = "),
              std::vector<std::string>{"Mallet giant"})
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kList + "item_3 = "),
              std::vector<std::string>{"Treasure packs"})
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kPack + "TextNumbBuy = "),
              (std::vector<std::string>{"Purchases left: 3", "Purchases left: 2"}))
        << run.out;
    // The pack's 120 gems came with a 116.
    EXPECT_NE(run.out.find("Gem changed 120/"), std::string::npos) << run.out;
    // No line of the program's output holds a session value (only the services' "{sessionId}" templates).
    for (size_t at = run.out.find("sessionId="); at != std::string::npos;
         at = run.out.find("sessionId=", at + 1))
        EXPECT_EQ(run.out.compare(at, 11, "sessionId={"), 0) << run.out.substr(at, 40);
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kRift + "TextFeatValue = "),
              (std::vector<std::string>{"50", "49"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text PopupEnemyInfo(Clone)/Content/TextTitle = "),
              std::vector<std::string>{"Rift 3"})
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kGiant + "TextPercentHp = "),
              (std::vector<std::string>{"50%", "25%"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + kGiant + "TextFeatValue = "),
              (std::vector<std::string>{"40", "35"}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup : {"PopupFormationDynamic", "PopupBattleEnd", "PopupShowBonusEffect2"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;

    // The event service in order: the week list, the month list, the rift's detail; after the battle
    // the month list again and the rift's detail, one stage on.
    std::vector<std::string> events, packs;
    for (const auto& g : gets.Events())
        if (g.starts_with("/events/type/"))
            events.push_back(g.substr(0, g.find('/', 13)));
        else if (g.starts_with("/events/kvb/"))
            events.push_back(g);
        else if (g.starts_with("/events/kvpack/") || g.starts_with("/events/PUT "))
            packs.push_back(g.starts_with("/events/PUT ") ? g.substr(8) : g);
    // The pack: its detail, the store notice of its product, the reload after the payment and the one
    // after the reward's 116.
    EXPECT_EQ(packs, (std::vector<std::string>{"/events/kvpack/detail/5501",
                                               "PUT /_store/notice/42?productId=kestrow.pack.20",
                                               "/events/kvpack/detail/5501", "/events/kvpack/detail/5501"}))
        << run.out;
    // The hit's own reload 0.7 s later may come or not before the headline is tapped again.
    const auto hit = std::find(events.begin(), events.end(), "/events/kvb/hit/5402");
    ASSERT_NE(hit, events.end()) << run.out;
    EXPECT_EQ(std::vector<std::string>(events.begin(), hit + 1),
              (std::vector<std::string>{"/events/type/1", "/events/type/3", "/events/kvb/detail/5401",
                                        "/events/type/3", "/events/kvb/detail/5401",
                                        "/events/kvb/detail/5402", "/events/kvb/hit/5402"}))
        << run.out;
    const auto after = std::vector<std::string>(hit + 1, events.end());
    EXPECT_TRUE(after.size() == 1 || after.size() == 2) << "its reload perhaps, the panel opened again";
    EXPECT_EQ(after.back(), "/events/kvb/detail/5402");
    const std::vector<int> asked = e2e::RecordedRequests(server);
    // The game actions in order: the attack, then the poll's 116 after the payment.
    const std::vector<int> battleAndPoll = e2e::Only(asked, {DataSender::ATK_BROKEN_SPACE_NEW, 116});
    ASSERT_GE(battleAndPoll.size(), 2u);
    EXPECT_EQ(battleAndPoll[0], DataSender::ATK_BROKEN_SPACE_NEW);
    EXPECT_EQ(std::count(battleAndPoll.begin(), battleAndPoll.end(), DataSender::ATK_BROKEN_SPACE_NEW), 1);
    EXPECT_EQ(battleAndPoll.back(), 116);
}

}  // namespace
