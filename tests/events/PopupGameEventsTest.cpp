// The event centre host over the real network controller and a scripted transport: the list it asks
// for per tab and pending notice, what the list reply keeps and groups, the selection, the detail
// replies it takes (and the late ones it drops), the refresh pushes, and the sprite helper's fallbacks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "BundlePacker.h"
#include "content/AssetBundleManager.h"
#include "engine/Bundle.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabButton.h"
#include "state/context/Constants.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"

namespace {

using engine::LogType;

constexpr const char* kTabCell = "Test/EventTabCell";
constexpr const char* kPanel = "Test/EventPanel";
// Doubles as the search prefix for list requests, so it stops before the type number. Tab 1's
// request, type/1/user/42, and tab 3's, type/2/user/42, both match it.
constexpr const char* kListUrl = "http://ev.test/events/type/";

// One row of a list reply. A group of "A" makes the row the head of group A, "A/x" makes it a
// member of that group, and an empty group leaves it on its own.
struct Entry {
    int id;
    int tpl;
    std::string group;
};

// Values are pasted in without JSON escaping, so a group must not hold quotes or backslashes. The
// {eventId} and {userId} marks in urlNext are sent literally; the host has to fill them, which is
// how detail/11/u/42 comes about.
std::string ListBody(const std::vector<Entry>& entries) {
    std::string body = R"({"status":0,"eventList":[)";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The comma goes before each row but the first, so an empty vector still gives the valid
        // array [].
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(e.id) + R"(,"template":)" +
                std::to_string(e.tpl) + R"(,"name":"E)" + std::to_string(e.id) +
                R"(","timeRemain":3600,"image":"","urlNext":"events/detail/{eventId}/u/{userId}","group":")" +
                e.group + R"(","notice":""})";
    }
    return body + "]}";
}

// A detail of template 2 the parser reads.
constexpr const char* kAccumulated =
    R"({"status":0,"title":"Gather","imgBg":"","desc":"d","detail":"[]","currentFeat":3})";

// What the registered panel loader was handed, call by call.
struct Load {
    // A plain pointer that does not keep the panel alive. Once the host may have destroyed the
    // panel, it is good for comparing addresses; to ask whether the panel still exists, wrap it in
    // an engine::Ref while it is alive.
    engine::SceneObject* panel;
    // Holds -1 when the loader was handed no detail. The detail bodies used here carry no event
    // id, so a real id in this field shows that the host took it from the request it was
    // answering.
    int eventId;
    std::string url;
    bool refresh;
};

class PopupGameEventsTest : public ServerFeedbackFixture {
protected:
    // The base SetUp runs first because the helpers below work on what it prepares, such as the
    // scripted http transport and the log. The URLs and registrations are static state, so they
    // are set again for each test.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        // The host fills both marks: {type} with the number of the chosen tab's list and {userId}
        // with the fixture's user, 42 in the expected URLs.
        HttpEventLoader::URL_EVENT_LIST = std::string(kListUrl) + "{type}/user/{userId}";
        UseWords({{"MSG_EVENT_SCENE_NO_EVENT", "No event"},
                  {"MSG_EVENT_SCENE_EVENT_INCOMPATIBLE", "Not supported"},
                  {"MSG_ERROR_LOAD_EVENT", "Cannot load"}});
        // The text sits on the root of the cell because the cell callback below looks for it there
        // with Get.
        engine::Templates::Register(kTabCell, [](engine::TreeBuilder& b) {
            b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {240, 96});
            b.Add<engine::Text>();
        });
        engine::Templates::Register(kPanel, [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        });
        // Makes the cell's state readable as text: entry 5 shows "5*" while selected and "5"
        // otherwise. The click callback is ignored, so tests select an event by calling
        // TabEventClick on the host.
        PopupGameEvents::RegisterTabCell(
            kTabCell, [](engine::SceneObject* cell, std::shared_ptr<GameEventInfo> entry, bool on,
                         std::function<void(int)>) {
                cell->Get<engine::Text>()->SetText(std::to_string(entry->m_EventId) + (on ? "*" : ""));
            });
        // Entries of template 2 end up in this loader. It records its arguments and draws nothing,
        // so a test can tell a first fill from a refresh and see which panel was used. It captures
        // this fixture, hence the registration in each SetUp.
        PopupGameEvents::RegisterPanel(
            GameEventInfo::EVENT_ACCUMULATED_ITEM, kPanel,
            [this](engine::SceneObject* panel, std::shared_ptr<GameEventData> detail, const std::string& url,
                   bool refresh) {
                loads.push_back({panel, detail ? detail->m_EventId : -1, url, refresh});
            });
        PopupGameEvents::RegisterTemplates();
    }

    // Two frames pass so that the opened host has sent its list request by the time a test looks
    // for it or answers it.
    PopupGameEvents* Open() {
        PopupGameEvents* host = PopupGameEvents::ShowYourself();
        RunFrames(2);
        return host;
    }

    // URLs of the web requests sent so far whose URL starts with prefix.
    std::vector<std::string> Gets(const std::string& prefix) const {
        // Lists requests in the order they were sent, answered or not. Sizes therefore only grow
        // within a test, and back() is the latest request.
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.method == "GET" && r.url.rfind(prefix, 0) == 0) urls.push_back(r.url);
        return urls;
    }
    // Covers the details of every event, so a check on the size also catches a request for the
    // wrong event.
    std::vector<std::string> Details() const { return Gets("http://ev.test/events/detail/"); }

    // Answers the first pending GET whose URL starts with prefix, then lets the reply through and what
    // the host asks on it leave.
    void Answer(const std::string& prefix, const std::string& body) {
        // Matching is by prefix and takes the oldest unanswered request, so detail/5 would also
        // match detail/50; keep the ids in one test from being prefixes of each other. The status
        // is 200 even for broken bodies, so those reach the host's parsing instead of its
        // transport errors.
        http->Reply([&](const auto& r) { return !r.answered && r.url.rfind(prefix, 0) == 0; }, 200, body);
        RunFrames(3);
    }
    void AnswerList(const std::vector<Entry>& entries) { Answer(kListUrl, ListBody(entries)); }

    // Two overloads are needed because the host's list holds shared pointers while an entry's
    // groupEvent holds its members by value.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<GameEventInfo>>& list) {
        std::vector<int> ids;
        for (const auto& e : list) ids.push_back(e->m_EventId);
        return ids;
    }
    static std::vector<int> Ids(const std::vector<GameEventInfo>& list) {
        std::vector<int> ids;
        for (const auto& e : list) ids.push_back(e.m_EventId);
        return ids;
    }
    // Reads the buttons in child order, which is tab order: index 0 is the tab opened by default.
    // Each child of the group must carry a TabButton, or the lookup has nothing to read.
    static std::vector<bool> TabsOn(const PopupGameEvents& host) {
        std::vector<bool> on;
        for (int i = 0; i < host.m_TabGroup->childCount(); ++i)
            on.push_back(host.m_TabGroup->GetChild(i)->Get<TabButton>()->m_IsOn);
        return on;
    }

    // Starts empty in each test, since gtest builds a new fixture object per test.
    std::vector<Load> loads;
};

TEST_F(PopupGameEventsTest, ListDropsBreakIdsAndCheckInAndGroupsMembersUnderTheirHead) {
    PopupGameEvents* host = Open();
    ASSERT_TRUE(host);
    // With no pending notice the host opens on its first tab, whose list is type 1.
    ASSERT_EQ(Gets(kListUrl), std::vector<std::string>{"http://ev.test/events/type/1/user/42"});
    AnswerList({{1926, 2, ""},
                {3, GameEventInfo::EVENT_CHECK_IN, ""},
                {5, 2, "A"},
                {7, 2, "A/x"},
                {9, 2, "A/y"},
                {11, 2, "B/z"}});
    // Of six rows two tabs remain: 1926 goes by its id, 3 by its check-in template, and 7 and 9
    // move under head 5. Row 11 names group B, which has no head in the list, so it stays a tab of
    // its own.
    EXPECT_EQ(Ids(host->m_LstEventInfo), (std::vector<int>{5, 11}));
    // The head is the first member of its own group, followed by the others in reply order.
    EXPECT_EQ(Ids(host->m_LstEventInfo[0]->groupEvent), (std::vector<int>{5, 7, 9}));
    EXPECT_TRUE(host->m_LstEventInfo[1]->groupEvent.empty());
    EXPECT_EQ(host->m_GoScrollTabContent->adapter.size(), 2u);
    // The head is selected first; the group panel asks for its members' details itself (its template is
    // not registered here), so the host asks for none.
    EXPECT_EQ(host->m_CurrentEventId, 5);
    EXPECT_TRUE(Details().empty());
    EXPECT_FALSE(log.Contains(LogType::Warning, "No panel for event groups"));
    // The star shows that the selection reached the visible cell and not just m_CurrentEventId.
    EXPECT_EQ(host->m_GoScrollTabContent->getGameObject(0)->Get<engine::Text>()->text(), "5*");

    // An ordinary event is asked for at its detail URL.
    host->TabEventClick(11);
    RunFrames(1);
    EXPECT_EQ(Details(), std::vector<std::string>{"http://ev.test/events/detail/11/u/42"});
    EXPECT_EQ(host->m_GoScrollTabContent->getGameObject(1)->Get<engine::Text>()->text(), "11*");
}

// The reply does hold rows, but both are filtered out, 1927 by id and 4 by template. The toast
// thus depends on what is left after filtering and not on the raw reply being empty.
TEST_F(PopupGameEventsTest, EmptyListToastsAndShowsNoTab) {
    PopupGameEvents* host = Open();
    AnswerList({{1927, 2, ""}, {4, GameEventInfo::EVENT_CHECK_IN, ""}});
    EXPECT_TRUE(host->m_LstEventInfo.empty());
    EXPECT_EQ(Toast::LastText(), "No event");
    EXPECT_TRUE(host->m_GoScrollTabContent->adapter.empty());
}

TEST_F(PopupGameEventsTest, OddListRepliesKeepWhatReadsAsEntries) {
    struct Case {
        const char* body;
        std::vector<int> tabs;
    };
    // The first five bodies give no tabs; an eventList sent as a string is not unpacked even
    // though its text is a valid array. Groups "/" and "A/" find no head, so entries 9 and 4
    // remain separate tabs.
    const Case cases[] = {
        {"", {}},
        {"null", {}},
        {"[1,2]", {}},
        {R"({"eventList":5})", {}},
        {R"({"eventList":"[{\"id\":5}]"})", {}},
        // Rows that are no object read as empty entries (id 0); numbers may come as text.
        {R"({"eventList":[1,{"id":"9","template":"2","group":"/"},{"id":4,"group":"A/"}]})", {0, 9, 4}},
        // A member is another entry than its head: one of the same id is not taken in.
        {R"({"eventList":[{"id":5,"template":2,"group":"A"},{"id":5,"template":2,"group":"A/self"}]})",
         {5, 5}},
    };
    // One host serves all the cases, so each reply must also replace the list left by the one
    // before. Setting currTab to -1 after a case is what lets TabClick(0) ask again, because a
    // click on the current tab sends nothing.
    PopupGameEvents* host = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Answer(kListUrl, c.body);
        EXPECT_EQ(Ids(host->m_LstEventInfo), c.tabs);
        // Asked again for the next case.
        host->currTab = -1;
        host->TabClick(0);
        RunFrames(1);
    }
}

// A notice's event type is neither the tab index nor always the list type. Type 2 turns on the
// third tab and asks for list 2, while type 1 turns on the second tab and asks for list 3.
TEST_F(PopupGameEventsTest, PendingNoticeChoosesTabAndEventOnce) {
    struct Case {
        int type;
        std::vector<std::string> lists;
        std::vector<bool> tabsOn;
    };
    const Case cases[] = {
        {2, {"http://ev.test/events/type/2/user/42"}, {false, false, true}},
        {1, {"http://ev.test/events/type/3/user/42"}, {false, true, false}},
        // Not a tab of this host: every tab stays off and nothing is asked.
        {3, {}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // The transport keeps requests across the cases, so only those added after this point
        // belong to the current one.
        const size_t before = http->Count();
        // Two notices are queued to show that opening the host uses up just the first. The second,
        // for event 5, must still be there afterwards.
        StaticData::m_ShopNotification = {
            std::make_shared<ShopNotification>(R"({"eventId":11,"eventType":)" + std::to_string(c.type) +
                                               "}"),
            std::make_shared<ShopNotification>(R"({"eventId":5,"eventType":0})")};
        PopupGameEvents* host = Open();
        ASSERT_TRUE(host);
        std::vector<std::string> lists;
        for (size_t i = before; i < http->Count(); ++i) lists.push_back(http->At(i).url);
        EXPECT_EQ(lists, c.lists);
        EXPECT_EQ(TabsOn(*host), c.tabsOn);
        ASSERT_EQ(StaticData::m_ShopNotification.size(), 1u);
        EXPECT_EQ(StaticData::m_ShopNotification[0]->m_DataEventId, 5);
        // The wanted tab is used up by opening, so a later opening does not land on it again.
        EXPECT_EQ(PopupGameEvents::m_IdTab, -1);
        EXPECT_TRUE(StaticData::m_HasOpenEventPopup);
        if (!c.lists.empty()) {
            // The notice's event is selected when the list comes, then forgotten.
            AnswerList({{5, 2, ""}, {11, 2, ""}});
            EXPECT_EQ(host->m_CurrentEventId, 11);
            EXPECT_EQ(PopupGameEvents::m_IdTabEvent, -1);
        }
        // The host is destroyed so that the next case opens a new one that reads its own notice.
        // The wanted event is static and is cleared when a list arrives; the type 3 case gets no
        // list, so it is reset by hand.
        engine::DestroyImmediate(host->sceneObject());
        PopupGameEvents::m_IdTabEvent = -1;
    }
}

// The wanted id stays as the current selection although no row has it. The host does not fall back
// to the first entry, so no detail is requested, and the wanted id is still cleared so it cannot
// affect the next list.
TEST_F(PopupGameEventsTest, WantedEventMissingFromTheListSelectsNothing) {
    PopupGameEvents::m_IdTabEvent = 99;
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}, {11, 2, ""}});
    EXPECT_EQ(host->m_CurrentEventId, 99);
    EXPECT_TRUE(Details().empty());
    EXPECT_EQ(PopupGameEvents::m_IdTabEvent, -1);
}

TEST_F(PopupGameEventsTest, TemplateRowsDecideWhatSelectingShows) {
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}, {6, 15, ""}, {8, GameEventInfo::EVENT_TRAVEL, ""}});
    // The one request is for event 5, the first entry, which is selected without a click.
    ASSERT_EQ(Details().size(), 1u);
    Answer("http://ev.test/events/detail/5", kAccumulated);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].eventId, 5);
    EXPECT_EQ(loads[0].url, "http://ev.test/events/detail/5/u/42");
    EXPECT_FALSE(loads[0].refresh);
    // The Ref turns false once the panel is destroyed, which allows the check below; the plain
    // pointer in loads could not tell.
    engine::Ref<engine::SceneObject> first(loads[0].panel);
    EXPECT_EQ(first->parent(), host->m_GoContent.get());

    // Template 15 is not valid here: a toast, nothing asked.
    host->TabEventClick(6);
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Not supported");
    EXPECT_EQ(Details().size(), 1u);
    // The old panel is expected to be gone only after this further frame, while the toast is
    // already there after the first.
    RunFrames(1);
    EXPECT_FALSE(first);

    // Template 14 is valid without a panel: asked, then nothing shown, with a log line.
    host->TabEventClick(8);
    RunFrames(1);
    ASSERT_EQ(Details().size(), 2u);
    Answer("http://ev.test/events/detail/8", R"({"status":0,"detail":"[]"})");
    EXPECT_EQ(loads.size(), 1u);
    // Event 8 leaves the content area empty: nothing from an earlier selection remains and no
    // blank panel is put in its place.
    EXPECT_EQ(host->m_GoContent->childCount(), 0);

    // The selected event again: nothing.
    host->TabEventClick(8);
    RunFrames(1);
    EXPECT_EQ(Details().size(), 2u);
}

// Covers both sides of a tab click: the current tab sends nothing, while another tab asks for its
// own list.
TEST_F(PopupGameEventsTest, SameTabAgainAsksNothing) {
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}});
    const size_t before = http->Count();
    host->TabClick(0);
    EXPECT_EQ(http->Count(), before);
    // The player's press on the third tab.
    ASSERT_TRUE(Click("Canvas/PopupGameEvent(Clone)/TabGroup/TabCool"));
    RunFrames(1);
    EXPECT_EQ(Gets(kListUrl).back(), "http://ev.test/events/type/2/user/42");
    // Changing the tab clears the selection at once, before the new list has been answered, so no
    // event of the old tab stays current.
    EXPECT_EQ(host->m_CurrentEventId, -1);
    EXPECT_EQ(TabsOn(*host), (std::vector<bool>{false, false, true}));
}

TEST_F(PopupGameEventsTest, RefreshPushesRefillTheSamePanel) {
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}});
    Answer("http://ev.test/events/detail/5", kAccumulated);
    ASSERT_EQ(loads.size(), 1u);
    // Each of these pushes must cause exactly one new detail request for the selected event. The
    // reply then goes into the existing panel with the refresh flag set.
    for (int push : {116, 114, 123}) {
        SCOPED_TRACE(push);
        const size_t asked = Details().size();
        Deliver(push);
        RunFrames(1);
        ASSERT_EQ(Details().size(), asked + 1);
        Answer("http://ev.test/events/detail/5", kAccumulated);
        EXPECT_EQ(loads.back().panel, loads[0].panel);
        EXPECT_TRUE(loads.back().refresh);
        // The flag has to drop once the reply is handled, or the next ordinary selection would be
        // treated as a refresh.
        EXPECT_FALSE(host->isRefresh);
    }
    // After three refreshes there is still one child, so the panels were reused and not stacked.
    EXPECT_EQ(host->m_GoContent->childCount(), 1);
}

TEST_F(PopupGameEventsTest, UnparseableDetailToastsAndKeepsThePanel) {
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}});
    // The bodies fail in different ways: nothing at all, text that is not JSON, and valid JSON
    // whose root is an array instead of an object.
    for (const char* body : {"", "not json", "[1,2]"}) {
        SCOPED_TRACE(body);
        host->RefreshEvent();
        RunFrames(1);
        Answer("http://ev.test/events/detail/5", body);
        EXPECT_EQ(Toast::LastText(), "Cannot load");
        EXPECT_TRUE(loads.empty());
        // The refresh flag must be cleared on the failure path too, or it would carry over to the
        // next detail that loads properly.
        EXPECT_FALSE(host->isRefresh);
    }
}

TEST_F(PopupGameEventsTest, LateDetailOfAnEarlierSelectionIsDropped) {
    PopupGameEvents* host = Open();
    AnswerList({{5, 2, ""}, {11, 2, ""}});
    host->TabEventClick(11);
    RunFrames(1);
    ASSERT_EQ(Details().size(), 2u);
    // The reply to 5 arrives after 11 was asked for.
    Answer("http://ev.test/events/detail/5", kAccumulated);
    EXPECT_TRUE(loads.empty());
    // A game action of the same id is no detail either.
    Deliver(8001, engine::Bytes(kAccumulated, kAccumulated + std::string(kAccumulated).size()));
    EXPECT_TRUE(loads.empty());
    // Dropping the late reply must not disturb the request still open: the detail of 11 is taken
    // as usual and is the first to reach the loader.
    Answer("http://ev.test/events/detail/11", kAccumulated);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].eventId, 11);
    EXPECT_EQ(host->m_CurrentEventId, 11);
}

// Several refused ids sit right beside accepted ones, such as 15 between 14 and 16, 23 and 25
// around 24, and 603 after 602. A check widened to a plain range would fail here.
TEST_F(PopupGameEventsTest, ValidTemplates) {
    for (int id : {1, 8, 14, 16, 17, 24, 102, 104, 106, 109, 113, 114, 202, 206, 302, 602})
        EXPECT_TRUE(PopupGameEvents::IsEventTemplateValid(id)) << id;
    for (int id : {0, 15, 18, 23, 25, 101, 107, 603, -1})
        EXPECT_FALSE(PopupGameEvents::IsEventTemplateValid(id)) << id;
}

TEST_F(PopupGameEventsTest, EventSpriteFallbacksInBothLanguages) {
    // Each source gets its own sprite object, so comparing pointers shows which place the result
    // came from.
    auto direct = std::make_shared<engine::Sprite>();
    auto pack = std::make_shared<engine::Sprite>();
    auto pack2 = std::make_shared<engine::Sprite>();
    auto none = std::make_shared<engine::Sprite>();
    engine::Resources::Register("Images/GameEvent/bg", direct);
    engine::Resources::Register("_Pack/Event/banner", pack);
    engine::Resources::Register("_Pack2/Event/only2", pack2);
    engine::Resources::Register(PopupGameEvents::kSpriteFallback, none);
    struct Case {
        std::string path;
        std::shared_ptr<engine::Sprite> sprite;
        bool refused;
    };
    // A path of two parts is looked up under _Pack, then _Pack2, then gives the fallback:
    // Event/only2 gives pack2 and Event/missing gives none. Empty paths, single names and
    // unregistered paths of more than two parts give null. Refused paths give the fallback sprite
    // and a warning.
    const Case cases[] = {
        {"", nullptr, false},
        {"Images/GameEvent/bg", direct, false},
        {"Event/banner", pack, false},
        {"Event/only2", pack2, false},
        {"Event/missing", none, false},
        {"Event/a/b", nullptr, false},
        {"plain", nullptr, false},
        {"../Images/GameEvent/bg", none, true},
        {"Images/../secret", none, true},
        {"/etc/passwd", none, true},
        {"\\share\\x", none, true},
        {"C:/Event/banner", none, true},
        {"c:Event", none, true},
        // Not a resource key at all: nothing, as for any path of more than two parts.
        {"http://img.test/x.png", nullptr, false},
    };
    for (Language language : {Language::EN, Language::VI}) {
        Constants::DEFAULT_LANGUAGE = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            // The log grows across the cases, so the count is taken just before the call. The
            // check below then demands exactly one new warning for a refused path and none for the
            // others.
            const size_t warnings = log.Count(LogType::Warning);
            EXPECT_EQ(PopupGameEvents::LoadEventSprite(c.path), c.sprite);
            EXPECT_EQ(log.Count(LogType::Warning), warnings + (c.refused ? 1 : 0));
        }
    }
}

TEST_F(PopupGameEventsTest, EventSpritesComeFromTheBundlesOfTheLanguage) {
    std::ifstream in(std::string(KESTROW_DATA_DIR) + "/resources/_Pack/ItemArtifact/301.png",
                     std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const bundletool::Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields no bytes; stopping here makes that plain instead of
    // letting it show up as a packing or sprite failure.
    ASSERT_FALSE(png.empty());
    // Each bundle holds the sprites named here.
    const std::vector<std::pair<int, std::vector<std::string>>> bundles = {
        {AssetBundleManager::BUNDLE_EVENT_GLOBAL_EX, {"both_en"}},
        {AssetBundleManager::BUNDLE_EVENT_GLOBAL, {"both_en", "en_only"}},
        {AssetBundleManager::BUNDLE_EVENT_EX, {"vi_only"}},
        {AssetBundleManager::BUNDLE_EVENT, {"vi_base"}},
    };
    // The same image serves for every asset, because the test asks only whether a name is found in
    // a bundle and not which picture comes back.
    for (const auto& [id, names] : bundles) {
        std::vector<bundletool::PackedAsset> assets;
        for (const std::string& name : names) assets.push_back({name, "sprite", name + ".png", png});
        bundletool::PackOptions options;
        options.bundleId = id;
        auto archive = bundletool::Pack(assets, options, nullptr);
        ASSERT_TRUE(archive);
        ASSERT_TRUE(
            AssetBundleManager::GetInstance().RegisterBundle(id, engine::Bundle::LoadFromMemory(*archive)));
    }
    // With a fallback registered, a miss returns this sprite instead of null. That is why the
    // check below compares against it, while null would be a failure in every case.
    auto none = std::make_shared<engine::Sprite>();
    engine::Resources::Register(PopupGameEvents::kSpriteFallback, none);
    struct Case {
        Language language;
        std::string path;
        bool fromBundle;
    };
    // English finds names in the two GLOBAL bundles and Vietnamese in the other two, and neither
    // looks into the other's. Since both_en is packed in both English bundles, its row does not
    // show which of them is searched first.
    const Case cases[] = {
        {Language::EN, "Event/both_en", true},  {Language::EN, "Event/en_only", true},
        {Language::EN, "Event/vi_only", false}, {Language::EN, "Event/vi_base", false},
        {Language::VI, "Event/vi_only", true},  {Language::VI, "Event/vi_base", true},
        {Language::VI, "Event/en_only", false}, {Language::VI, "Event/both_en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Constants::DEFAULT_LANGUAGE = c.language;
        const auto sprite = PopupGameEvents::LoadEventSprite(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite != none, c.fromBundle);
    }
}

// Clips differ from sprites here: a refused path gives null and a warning, not a fallback object.
// The warning contains the path itself, so an entry left by an earlier case cannot satisfy a later
// one.
TEST_F(PopupGameEventsTest, RefusedSkeletonAndClipPathsLoadNothing) {
    for (const char* path : {"../x", "/abs/x", "C:/x", "Sounds/../../x"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(PopupGameEvents::LoadEventAudioClip(path), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Warning, std::string("Refused event resource path: ") + path));
    }
    EXPECT_EQ(PopupGameEvents::LoadEventAudioClip("a/b/c"), nullptr);
    EXPECT_EQ(PopupGameEvents::LoadEventAudioClip(""), nullptr);
}

TEST_F(PopupGameEventsTest, EventSkeletonsLoadBuiltInDataAndRefuseUnsafePaths) {
    auto data = std::make_shared<engine::SkeletonData>("boss");
    // The key is the requested path with _SkeletonData added, so a caller passes
    // Images/GameEvent/boss without the suffix.
    engine::Resources::Register("Images/GameEvent/boss_SkeletonData", data);
    struct Case {
        std::string path;
        bool enabled;
        bool loaded;
    };
    // Only a built-in path whose data is missing switches the graphic off. Refused, empty or
    // wrongly shaped paths load nothing but leave it enabled.
    const Case cases[] = {
        {"Images/GameEvent/boss", true, true},
        // Built-in data missing: the graphic is switched off.
        {"Images/GameEvent/none", false, false},
        {"_Pack/GameEvent/none", false, false},
        // Bundle names need exactly a folder and a name.
        {"a/b/c", true, false},
        {"", true, false},
        {"../Images/GameEvent/boss", true, false},
        {"C:/Images/GameEvent/boss", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new graphic per case, so one that was switched off or filled earlier cannot influence
        // the next result.
        auto* skeleton = engine::SceneObject::CreateUi("Skeleton")->Add<engine::CanvasSkeleton>();
        PopupGameEvents::LoadEventSkeleton(skeleton, c.path);
        EXPECT_EQ(skeleton->enabled(), c.enabled);
        EXPECT_EQ(skeleton->skeletonData() == data, c.loaded);
    }
    // A null graphic must be tolerated; the test passes this step if the call simply returns.
    PopupGameEvents::LoadEventSkeleton(nullptr, "Images/GameEvent/boss");
}

TEST_F(PopupGameEventsTest, MaterialIconByItem) {
    // No object and an object without an item both give an empty path, which LoadEventSprite turns
    // into no sprite. Keys 1001 and 1002 give paths of the two-part form it looks up.
    EXPECT_EQ(PopupGameEvents::GetPathIconMaterial(nullptr), "");
    auto gold = std::make_shared<ItemConsumable>();
    gold->m_ItemKey = 1001;
    auto gem = std::make_shared<ItemConsumable>();
    gem->m_ItemKey = 1002;
    EXPECT_EQ(PopupGameEvents::GetPathIconMaterial(std::make_shared<ModelObject>(gold)), "Event/icon_gold");
    EXPECT_EQ(PopupGameEvents::GetPathIconMaterial(std::make_shared<ModelObject>(gem)), "Event/icon_gem");
    EXPECT_EQ(PopupGameEvents::GetPathIconMaterial(std::make_shared<ModelObject>()), "");
}

}  // namespace
