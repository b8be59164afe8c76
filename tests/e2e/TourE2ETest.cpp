// The tour: the real client program walked with --walk through every feature the hub reaches, one part
// per group of features (tests/data/tour/<part>.walk), against the stand-in server and its sample
// player. A part passes when its walk ends, every battle it starts is replayed to its result, it logs no
// error and no warning line except those of tests/data/tour/allowed-lines.txt (lines the client prints
// on purpose, each under its reason), and each feature it walks shows and asks what it should
// (TourFeatureChecks.h: the scenes and popups it opens, the texts it reads, the requests the stand-in
// got). The same run draws a picture of each scene and popup it opened and checks the layout of each
// (LayoutFindings.h: every finding a known one), in English; the layout tour checks the parts in
// Vietnamese. The sanitizer builds walk the parts without the drawing, which is many times slower there.
//
// KESTROW_TOUR_SCREENS=DIR keeps the pictures under DIR/<part>; KESTROW_LAYOUT_FINDINGS=DIR keeps each
// part's findings as DIR/<part>_English.txt.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"
#include "DocsPictures.h"
#include "LayoutFindings.h"
#include "StandInServer.h"
#include "TourFeatureChecks.h"
#include "TourParts.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/UiTestScene.h"
#include "engine/testing/UiTesting.h"

namespace fs = std::filesystem;

namespace {

// The allowed lines, each with its reason.
using AllowList = e2e::tour::Known;
AllowList ReadAllowList(const fs::path& file) { return e2e::tour::ReadWithCauses(file); }

using e2e::tour::kSanitized;

fs::path AllowListFile() { return fs::path(KESTROW_TEST_DATA) / "tour/allowed-lines.txt"; }

// The levels above information: lines the client prints only when something went wrong.
constexpr const char* kLevelsAboveInfo[] = {"[Warning] ", "[Error] ", "[Exception] ", "[Assert] "};

bool AboveInfo(const std::string& line) {
    return std::any_of(std::begin(kLevelsAboveInfo), std::end(kLevelsAboveInfo),
                       [&](const char* level) { return line.starts_with(level); });
}

// The lines of a run above information (warnings, errors, exceptions caught, failed asserts) that the
// allow-list does not hold, in order, each once with its count.
std::vector<std::string> UnexpectedLines(const std::string& out, const AllowList& allowed) {
    std::vector<std::string> order;
    std::map<std::string, int> count;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!AboveInfo(line)) continue;
        if (allowed.causes.count(line)) continue;
        if (count[line]++ == 0) order.push_back(line);
    }
    std::vector<std::string> lines;
    for (const std::string& line : order)
        lines.push_back(count[line] > 1 ? line + "  (x" + std::to_string(count[line]) + ")" : line);
    return lines;
}

// Keeps the run's lines above information as <part>.txt under KESTROW_TOUR_LINES, when it is set, so the
// allow-list can be held to the lines the tour still prints.
void KeepLinesAboveInfo(const std::string& out, const std::string& part) {
    const char* dir = std::getenv("KESTROW_TOUR_LINES");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    std::ofstream file(std::filesystem::path(dir) / (part + ".txt"));
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (AboveInfo(line)) file << line << "\n";
}

// "walk: text PATH = VALUE" lines: the value of each read of path, in order.
std::vector<std::string> TextsOf(const std::string& out, const std::string& path) {
    return e2e::LinesStarting(out, "walk: text " + path + " = ");
}

// The unit counts of each battle the client loaded ("-------- Num hero team 1,2: 6, 6").
std::vector<std::pair<int, int>> TeamSizes(const std::string& out) {
    std::vector<std::pair<int, int>> sizes;
    for (const std::string& rest : e2e::LinesStarting(out, "[Info] -------- Num hero team 1,2: ")) {
        int first = 0, second = 0;
        if (std::sscanf(rest.c_str(), "%d, %d", &first, &second) == 2) sizes.emplace_back(first, second);
    }
    return sizes;
}

using e2e::tour::kParts;
using TourPart = e2e::tour::Part;

// Objects a part's walk reads that must be shown: the slots of the shop's first page with their prices,
// the lucky-spin disk's cells with their amounts, the six heroes of a friend's profile with their levels,
// the e-skill button of a hero of ten stars and more, the epic-equipment and pet ruin tabs (tabs show a
// picture, no text), the guild war's registration.
struct Seen {
    const char* part;
    const char* path;
    const char* what;
    bool withText;
};
const Seen kSeen[] = {
    {"shop-spins", "ContainShop/ShopItem0/ButtonPrice/TextPrice", "shop slot 1", true},
    {"shop-spins", "ContainShop/ShopItem1/ButtonPrice/TextPrice", "shop slot 2", true},
    {"shop-spins", "ContainShop/ShopItem2/ButtonPrice/TextPrice", "shop slot 3", true},
    {"shop-spins", "ContainShop/ShopItem3/ButtonPrice/TextPrice", "shop slot 4", true},
    {"shop-spins", "ContainShop/ShopItem4/ButtonPrice/TextPrice", "shop slot 5", true},
    {"shop-spins", "ContainShop/ShopItem5/ButtonPrice/TextPrice", "shop slot 6", true},
    {"shop-spins", "ContainShop/ShopItem6/ButtonPrice/TextPrice", "shop slot 7", true},
    {"shop-spins", "ContainShop/ShopItem7/ButtonPrice/TextPrice", "shop slot 8", true},
    {"shop-spins", "SpinDisk/Cell0", "lucky-spin cell 1", true},
    {"shop-spins", "SpinDisk/Cell1", "lucky-spin cell 2", true},
    {"shop-spins", "SpinDisk/Cell2", "lucky-spin cell 3", true},
    {"shop-spins", "SpinDisk/Cell3", "lucky-spin cell 4", true},
    {"shop-spins", "SpinDisk/Cell4", "lucky-spin cell 5", true},
    {"shop-spins", "SpinDisk/Cell5", "lucky-spin cell 6", true},
    {"shop-spins", "SpinDisk/Cell6", "lucky-spin cell 7", true},
    {"shop-spins", "SpinDisk/Cell7", "lucky-spin cell 8", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Front/Head0", "profile hero 1", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Front/Head1", "profile hero 2", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Front/Head2", "profile hero 3", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Back/Head3", "profile hero 4", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Back/Head4", "profile hero 5", true},
    {"social", "PopupPlayerInfoNew(Clone)/Content/LineUps/LineUp(Clone)/Back/Head5", "profile hero 6", true},
    {"heroes", "PanelHeroInfo(Clone)/Content/ButtonESkill", "the e-skill button", true},
    {"heroes", "PanelHeroInfo(Clone)/Content/TabBar/TabSpecialEquip", "the epic-equipment tab", false},
    {"pets-bag", "Content/BoxInfo/Tabs/TabRuin", "the pet ruin tab", false},
    {"guild-war-registration", "PopupPrepareGuildWar(Clone)/Content/ButtonRegister", "war registration",
     true},
};

// The event service's GETs (without their query) and the store's notices, in the order they came.
class CallLog {
public:
    void Add(const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        if (req.method == "GET" && req.path.starts_with("/events/")) m_calls.push_back(req.path);
        if (req.method == "PUT" && req.path.starts_with("/_store/notice/"))
            m_calls.push_back("PUT " + req.path + "?productId=" + req.get_param_value("productId"));
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// The part's data folder, removed after the server has stopped.
struct DataFolder {
    fs::path dir;
    ~DataFolder() {
        if (!dir.empty()) fs::remove_all(dir);
    }
};

class TourE2ETest : public ::testing::TestWithParam<TourPart> {
protected:
    TourE2ETest()
        : m_data{e2e::tour::DataFor("tour-", GetParam())},
          m_server(
              [this](httplib::Server& server) {
                  server.set_logger(
                      [this](const httplib::Request& req, const httplib::Response&) { m_calls.Add(req); });
              },
              m_data.dir.empty() ? fs::path(KESTROW_DATA_DIR) : m_data.dir) {}

    void SetUp() override {
        m_home = fs::temp_directory_path() /
                 ("kestrow-tour-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override {
        fs::remove_all(m_home);
        engine::RunShutdownHooks();
    }

    fs::path Screens() const {
        if (const char* keep = std::getenv("KESTROW_TOUR_SCREENS"); keep && *keep)
            return fs::path(keep) / GetParam().name;
        return m_home / "screens";
    }
    fs::path LayoutFile() const { return m_home / "layout.txt"; }

    // Walks the part with its walk file and arguments; drawn: drawing its pictures and checking the
    // layout of every screen, in English.
    e2e::WalkRun WalkPart(bool drawn) {
        std::vector<std::string> arguments = e2e::tour::WalkArguments();
        if (drawn) {
            fs::remove_all(Screens());
            arguments.insert(arguments.end(), {"--screenshots", Screens().string(), "--layout-check",
                                               LayoutFile().string(), "--language", "English"});
        }
        bool timedOut = false;
        e2e::WalkRun run =
            e2e::RunWalk(m_server, m_home, e2e::tour::WalkFileOf(GetParam()), &timedOut, arguments);
        if (timedOut) ADD_FAILURE() << "the walk did not end";
        return run;
    }

    // The names of the pictures written ("000123-Name.png" -> "Name").
    std::multiset<std::string> Pictures() const {
        std::multiset<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Screens(), ec)) {
            const std::string file = entry.path().filename().string();
            const size_t dash = file.find('-');
            if (dash != std::string::npos && file.ends_with(".png"))
                names.insert(file.substr(dash + 1, file.size() - dash - 1 - 4));
        }
        return names;
    }

    DataFolder m_data;
    CallLog m_calls;
    e2e::StandInServer m_server;
    fs::path m_home;
};

// The README's pictures: the first picture of a screen in the part that walks it.
struct DocsPicture {
    const char* name;
    const char* part;
    const char* screen;
};
constexpr DocsPicture kDocsPictures[] = {
    {"hub", "heroes", "Home2Scene"},
    {"heroes", "heroes", "PanelHeroInfo"},
    {"bag", "pets-bag", "ItemListScene"},
    {"forge", "forge-altar-breed", "ForgeScene"},
    {"campaign", "campaign-towers", "CampaignScene"},
    {"shop", "shop-spins", "PopupShop"},
    {"island", "island-raid", "CelestialScene"},
    {"dungeon", "trial-dungeon", "DungeonScene"},
    {"labyrinth", "labyrinth", "VuzivadidaScene"},
    {"arena", "arena", "ArenaScene"},
    {"guild", "guild", "PopupGuildHall"},
    {"friends", "social", "PopupFriend"},
    {"events", "event-battles", "KvEventScene"},
};

// Copies the part's README pictures from its screenshots ("000123-Name.png", in the order taken).
void CopyDocsPictures(const std::string& part, const fs::path& screens) {
    const fs::path folder = docs::Folder();
    if (folder.empty()) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(screens)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const DocsPicture& picture : kDocsPictures) {
        if (part != picture.part) continue;
        const auto it = std::find_if(files.begin(), files.end(), [&](const fs::path& f) {
            const std::string stem = f.stem().string();
            const size_t dash = stem.find('-');
            return dash != std::string::npos && stem.substr(dash + 1) == picture.screen;
        });
        if (it == files.end()) {
            ADD_FAILURE() << "no picture of " << picture.screen << " for " << picture.name;
            continue;
        }
        EXPECT_TRUE(docs::CopyHalfSize(*it, folder, picture.name)) << *it;
    }
}

TEST(TourAllowListTest, EveryAllowedLineIsAnErrorOrWarningWithItsReason) {
    const AllowList list = ReadAllowList(AllowListFile());
    EXPECT_FALSE(list.causes.empty()) << AllowListFile();
    for (const std::string& line : list.withoutCause) ADD_FAILURE() << "no reason given for: " << line;
    for (const auto& [line, reason] : list.causes) EXPECT_TRUE(AboveInfo(line)) << line;
}

// What the engine catches and logs is no normal line: a click handler that throws (after it opened its
// popup, say) fails the check though the walk goes on.
class TourLineCheckTest : public engine::testing::UiFixture {};

TEST_F(TourLineCheckTest, AnExceptionThrownInAClickHandlerIsAnUnexpectedLine) {
    std::string out;
    const auto listener =
        engine::Debug::AddListener([&](const std::string& text, const std::string&, engine::LogType type) {
            out += std::string("[") + engine::LogTypeName(type) + "] " + text + "\n";
        });
    engine::SceneObject* canvas = uitest::RootCanvas();
    engine::SceneObject* button = uitest::Panel("ButtonOpen", canvas, {100, 100, 200, 80});
    bool clicked = false;
    button->Add<engine::Button>()->onClick.AddListener([&] {
        clicked = true;
        throw std::runtime_error("the popup's data is missing");
    });
    EXPECT_TRUE(Click("Canvas/ButtonOpen"));
    engine::Debug::RemoveListener(listener);
    ASSERT_TRUE(clicked);

    const std::vector<std::string> unexpected = UnexpectedLines(out, ReadAllowList(AllowListFile()));
    ASSERT_EQ(unexpected.size(), 1u) << out;
    EXPECT_TRUE(unexpected[0].starts_with("[Exception] ")) << unexpected[0];
    EXPECT_NE(unexpected[0].find("the popup's data is missing"), std::string::npos) << unexpected[0];
    // An assert and an error are counted the same; information is not.
    EXPECT_EQ(UnexpectedLines("[Info] a\n[Assert] b\n[Debug] c\n[Error] d\n[Error] d\n", {}),
              (std::vector<std::string>{"[Assert] b", "[Error] d  (x2)"}));
}

// A part's run is read by the sections of its walk file: each step prints one line, and what follows a
// step's line belongs to the step's section.
TEST(TourPartRunTest, TheOutputIsSplitByTheWalkFilesSections) {
    const fs::path file = fs::temp_directory_path() / ("kestrow-tour-sections-" + std::to_string(::getpid()));
    std::ofstream(file)
        << "# The tour: a part\n\nLead/Button\n\n# first\nA/Button\n# a comment of words\n"
           "text A/Text\n\n# second\ndrag B/List -100\nB/Input = typed\n\n# first\nC/Button\n";
    const e2e::tour::PartRun run(file,
                                 "scene: SplashScene\nscene: Home2Scene\n"
                                 "walk: tap Lead/Button\npopup: PopupLead\n"
                                 "walk: tap A/Button\nscene: AScene\nwalk: text A/Text = a\n[Info] a line\n"
                                 "walk: drag B/List -100\nwalk: type B/Input = typed\npopup: PopupB\n"
                                 "walk: tap C/Button\nwalk: done\n",
                                 {}, {});
    fs::remove(file);
    EXPECT_EQ(run.start(), "scene: SplashScene\nscene: Home2Scene\n");
    EXPECT_EQ(run.section(""), "walk: tap Lead/Button\npopup: PopupLead\n");
    EXPECT_EQ(run.section("first"),
              "walk: tap A/Button\nscene: AScene\nwalk: text A/Text = a\n[Info] a line\n");
    EXPECT_EQ(run.section("second"), "walk: drag B/List -100\nwalk: type B/Input = typed\npopup: PopupB\n");
    EXPECT_EQ(run.section("first", 1), "walk: tap C/Button\nwalk: done\n");
}

TEST_P(TourE2ETest, WalksItsFeaturesFitsEveryScreenAndLogsOnlyTheAllowedLines) {
    // The sanitizer builds draw nothing: there every step is several times slower, and the drawing most.
    const bool drawn = !kSanitized;
    const e2e::WalkRun run = WalkPart(drawn);
    if (drawn) e2e::tour::Keep(LayoutFile(), e2e::tour::CaseName(std::string(GetParam().name) + "_English"));
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(e2e::LinesStarting(run.out, "walk: done").empty()) << run.out;
    EXPECT_EQ(run.out.find("Feature not available yet"), std::string::npos) << run.out;

    // Every battle scene entered is played to its result (a skipped fight shows its result without one).
    const std::vector<std::string> scenes = e2e::LinesStarting(run.out, "scene: ");
    const std::vector<std::string> popups = e2e::LinesStarting(run.out, "popup: ");
    const auto battles = std::count(scenes.begin(), scenes.end(), "BattleScene");
    EXPECT_GE(std::count(popups.begin(), popups.end(), "PopupBattleEnd"), battles) << run.out;

    if (drawn) {
        // A picture of every scene and popup it opened.
        const std::multiset<std::string> pictures = Pictures();
        for (const auto& names : {scenes, popups})
            for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
                EXPECT_TRUE(pictures.count(name)) << "no picture of " << name;
        // Each of them was checked, and fits and reads but for the known findings; the part opened the
        // screens the tour's list of screens gives it.
        e2e::tour::ExpectCheckedAndKnown(run.out, LayoutFile());
        e2e::tour::ExpectScreensOfPartOpened(GetParam().name, run.out);
        CopyDocsPictures(GetParam().name, Screens());
    }

    // Every unit of every replay is on the field: none is left out for a key the tables lack.
    EXPECT_EQ(run.out.find("battle unit left out"), std::string::npos) << run.out;
    const auto sizes = TeamSizes(run.out);
    EXPECT_GE(static_cast<long>(sizes.size()), battles);
    for (const auto& [first, second] : sizes) {
        EXPECT_GT(first, 0) << "a replay without its first team";
        EXPECT_GT(second, 0) << "a replay without its second team";
    }
    // What the part's checks read is shown with its content.
    for (const Seen& seen : kSeen) {
        if (GetParam().name != std::string(seen.part)) continue;
        const auto texts = TextsOf(run.out, seen.path);
        EXPECT_FALSE(texts.empty()) << seen.what << ": " << seen.path << " was not shown";
        if (!seen.withText) continue;
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << seen.what << ": " << seen.path;
        }
    }

    KeepLinesAboveInfo(run.out, GetParam().name);
    const std::vector<std::string> unexpected = UnexpectedLines(run.out, ReadAllowList(AllowListFile()));
    std::string listed;
    for (const std::string& line : unexpected) listed += "\n  " + line;
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " lines above information:" << listed;

    // Each feature the part walks shows and asks what it should.
    const e2e::tour::PartRun part(e2e::tour::WalkFileOf(GetParam()), run.out, e2e::RecordedRequests(m_server),
                                  m_calls.Calls());
    // Every part starts at the hub.
    EXPECT_EQ(e2e::LinesStarting(part.start(), "scene: "),
              (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene"}));
    for (const e2e::tour::FeatureCheck& check : e2e::tour::kFeatureChecks) {
        if (GetParam().name != std::string(check.part)) continue;
        SCOPED_TRACE(check.what);
        check.check(part);
    }
    if (HasFailure()) std::cerr << "The part's output:\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Tour, TourE2ETest, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<TourPart>& info) {
                             return e2e::tour::CaseName(info.param.name);
                         });

}  // namespace
