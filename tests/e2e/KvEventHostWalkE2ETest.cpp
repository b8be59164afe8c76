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
    e2e::WalkRun Walk(const std::vector<std::string>& paths) {
        bool timedOut = false;
        e2e::WalkRun run = e2e::RunWalk(server, home, e2e::WriteWalkFile(home, paths), &timedOut);
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }
    // How many consumable cells the bag shows: a walk reading them up to the first that is not there.
    int BagCells(const std::string& cell) {
        std::vector<std::string> probe = {"PanelBottom/GroupButton/ButtonBag", "TabItems/TabConsumable"};
        for (int i = 0; i < 64; ++i) probe.push_back("text " + cell + std::to_string(i));
        const e2e::WalkRun run = Walk(probe);
        int cells = 0;
        while (!e2e::LinesStarting(run.out, "walk: text " + cell + std::to_string(cells) + " = ").empty())
            ++cells;
        return cells;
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
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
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

// The panels of the cool tab in the same program: an offer of one left exchanged (confirmation, reveal,
// the reload showing it sold out, the price gone from the bag and the item got in it), a gift code typed with
// spaces and small letters redeemed, two heroes handed to a shelter offer (gone from the hero list), then
// back to the hub.
TEST_F(KvEventHostWalkE2ETest, ExchangeRedeemAndShelterFromTheCoolTab) {
    const std::string list = std::string(kHost) + "ListEvent/Viewport/Content/";
    const std::string picker = "PopupSelectHero(Clone)/Content/GroupHeroes/ScrollView/Viewport/Content/item_";
    const std::string reveal = "PopupShowBonusEffect(Clone)/GroupAction/ButtonClose";
    // Every cell of the bag's consumables, read on both visits.
    const std::string cell = "GroupConsumable/ScrollView/Viewport/Content/item_";
    const int bagCells = BagCells(cell);
    ASSERT_GT(bagCells, 2);
    std::vector<std::string> heroesAndBag = {"PanelBottom/GroupButton/ButtonHeroes",
                                             "text MiscInfo/TextHeroCapacity", "ButtonBack",
                                             "PanelBottom/GroupButton/ButtonBag", "TabItems/TabConsumable"};
    for (int i = 0; i < bagCells; ++i) heroesAndBag.push_back("text " + cell + std::to_string(i));
    heroesAndBag.push_back("ButtonBack");
    std::vector<std::string> walk = heroesAndBag;
    walk.insert(walk.end(),
                {
                    "ButtonEvent",
                    std::string(kHost) + "TabEvent/TabCool",
                    // The item exchange: its first offer has one left.
                    "text " + list + "item_2",
                    list + "item_2",
                    "text Offer1/TextNumberCost",
                    "Offer1/ButtonExchange",
                    "PopupMessage(Clone)/Content/ButtonAction1",
                    reveal,
                    "text Offer1/OutOfStock",
                    // The gift code, typed with spaces before it and in small letters.
                    "text " + list + "item_3",
                    list + "item_3",
                    "GroupGiftCode/InputGiftCode =   kvWelcome",
                    "GroupGiftCode/ButtonAction",
                    reveal,
                    // The shelter: its first offer takes two heroes of any kind (the first listed is locked).
                    "text " + list + "item_4",
                    list + "item_4",
                    "Board/Slot0/ButtonAction",
                    "PopupShelterExchangeHero(Clone)/Content/Requires/HeroMaterialInput(Clone)",
                    picker + "1",
                    picker + "2",
                    "PopupSelectHero(Clone)/Content/ButtonOk",
                    "PopupShelterExchangeHero(Clone)/Content/ButtonSubmit",
                    reveal,
                    std::string(kHost) + "ButtonBack",
                });
    walk.insert(walk.end(), heroesAndBag.begin(), heroesAndBag.end());
    const e2e::WalkRun run = Walk(walk);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("walk: not found"), std::string::npos) << run.out;
    EXPECT_EQ(
        e2e::LinesStarting(run.out, "scene: "),
        (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "HeroListNewScene", "Home2Scene",
                                  "ItemListScene", "Home2Scene", "KvEventSCene", "Home2Scene",
                                  "HeroListNewScene", "Home2Scene", "ItemListScene", "Home2Scene"}))
        << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + list + "item_2 = "),
              std::vector<std::string>{"Dust market"});
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + list + "item_3 = "),
              std::vector<std::string>{"Gift code"});
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text " + list + "item_4 = "),
              std::vector<std::string>{"Hero shelter"});
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text Offer1/OutOfStock = "),
              std::vector<std::string>{"Out of stock"})
        << run.out;
    // Two heroes fewer, the exchange's price of 10 paid.
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: text MiscInfo/TextHeroCapacity = "),
              (std::vector<std::string>{"38/120", "36/120"}))
        << run.out;
    // The bag, cell by cell, before and after: the price of 10 magic dust went out of it (40 to 30)
    // and the revival potion the exchange gave came in (3 to 4); the other cells are as they were.
    std::vector<std::pair<std::string, std::string>> changed;
    for (int i = 0; i < bagCells; ++i) {
        const auto shown = e2e::LinesStarting(run.out, "walk: text " + cell + std::to_string(i) + " = ");
        ASSERT_EQ(shown.size(), 2u) << i << "\n" << run.out;
        if (shown[0] != shown[1]) changed.emplace_back(shown[0], shown[1]);
    }
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::pair<std::string, std::string>>{{"3", "4"}, {"40", "30"}}))
        << run.out;
    const auto popups = e2e::LinesStarting(run.out, "popup: ");
    for (const char* popup :
         {"PopupMessage", "PopupShowBonusEffect", "PopupShelterExchangeHero", "PopupSelectHero"})
        EXPECT_NE(std::find(popups.begin(), popups.end(), popup), popups.end()) << popup << "\n" << run.out;
    // The event service's GETs in order: each action, then the reload that shows it.
    std::vector<std::string> events;
    for (const auto& g : gets.Events())
        if (g.find("/kvx/") != std::string::npos || g.find("/kvreward/") != std::string::npos ||
            g.find("/shelter/") != std::string::npos || g == "/events/detail/5301")
            events.push_back(g);
    EXPECT_EQ(events, (std::vector<std::string>{"/events/kvx/detail/5201", "/events/kvx/exchange/5201/1",
                                                "/events/kvx/detail/5201", "/events/kvreward/detail/5102",
                                                "/events/kvreward/gift/5102", "/events/detail/5301",
                                                "/events/shelter/5301/1", "/events/detail/5301"}));
}

}  // namespace
