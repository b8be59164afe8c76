// The event host over the real network controller and a scripted transport: the tab it opens and the
// list it asks for, pending notices, which list replies it shows, what it lists and selects, the
// panel it makes per template, the id blocks of the panel classes, the panel base's reward display and
// bonus poll.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/host/KvButtonHeadlineEvent.h"
#include "eventtemplates/host/KvEventScene.h"
#include "eventtemplates/host/KvHeroLotteryEvent.h"
#include "eventtemplates/reward/KvGiftCodeEvent.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/TabManager.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"

namespace {

// Both constants are prefixes that Gets() matches against recorded requests. The list one also
// seeds the URL template in SetUp and the expected address in ListOf(), so the three stay in step.
// The detail one must match the urlNext that ListBody writes, joined to URL_BASE.
constexpr const char* kListUrl = "http://ev.test/events/type/";
constexpr const char* kDetailUrl = "http://ev.test/events/detail/";

// A stand-in panel class of its own id block, made at the path of a template's panel.
template <int N>
class ProbePanel : public KvGameEventBehavior {
public:
    // There is one counter per N, so PanelA and PanelB hold separate blocks. Zero means no block
    // has been taken yet. The value outlives a test, which is why SetUp zeroes it.
    static inline int starter = 0;
    // The block is taken at the first call, not at registration, so its number tells in which
    // order the panel classes were first opened.
    static int SV_STARTER() {
        if (starter == 0) starter = EventUtils::GenServiceEventStarter();
        return starter;
    }
    // Each opening by the host sends one detail GET from here, so the number of URLs from
    // Gets(kDetailUrl) tells how often a probe was opened.
    void SetEventInfo(KvEventHeadlineInfo* info) override {
        KvGameEventBehavior::SetEventInfo(info);
        headline = info;
        if (m_DataSender) m_DataSender->RequestEvent(SV_STARTER() + 1, DetailUrl());
    }
    // Points at the host's own record, not a copy. That lets a test tell two entries of the same
    // id apart by address.
    KvEventHeadlineInfo* headline = nullptr;
};
using PanelA = ProbePanel<0>;  // templates 2, 102, 202
using PanelB = ProbePanel<1>;  // template 24

template <class P>
void RegisterProbe(const std::string& path) {
    engine::Templates::Register(path, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
    });
}

// Tests write {id, template} and take the defaults for the rest: an hour left and no notice.
struct Entry {
    int id;
    int tpl;
    int timeRemain = 3600;
    std::string notice = "";
};

// Builds the reply by plain joining, so a notice must not hold quotes or backslashes. No entries
// give {"status":0,"eventList":[]}, a valid list of length zero, unlike the broken bodies tested
// further down.
std::string ListBody(const std::vector<Entry>& entries) {
    std::string body = R"({"status":0,"eventList":[)";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The comma goes before every entry but the first, which keeps the array valid for one
        // entry as well as for many.
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(e.id) + R"(,"template":)" +
                std::to_string(e.tpl) + R"(,"name":"E)" + std::to_string(e.id) + R"(","timeRemain":)" +
                std::to_string(e.timeRemain) +
                R"(,"image":"","urlNext":"events/detail/{eventId}/u/{userId}","notice":")" + e.notice +
                R"("})";
    }
    return body + "]}";
}

class KvEventSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        // The host fills {type} and the user id into this template; ListOf() spells out the filled
        // form, with 42 as the user.
        HttpEventLoader::URL_EVENT_LIST = std::string(kListUrl) + "{type}/user/{userId}";
        UseWords({{"LBL_CLOSE", "Close"}, {"LBL_ARCHIVE", "Achieved"}});
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        KvEventTemplates::RegisterHost();
        // The id block test expects PanelA to take its block right after the host, so numbers left
        // by an earlier test must go.
        PanelA::starter = 0;
        PanelB::starter = 0;
        // These two paths get probes instead of real panels, so a test can see which template was
        // opened by asking for PanelA or PanelB.
        RegisterProbe<PanelA>("Prefabs/KvEvent/KvAccumulatedEvent");
        RegisterProbe<PanelB>("Prefabs/KvEvent/KvGiftCodeEvent");
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
    }
    void TearDown() override {
        // The notice list is static and the pending notice test leaves one entry in it. Left
        // there, it would steer the next host to another tab.
        StaticData::m_ShopNotification.clear();
        ServerFeedbackFixture::TearDown();
    }

    KvEventScene* Enter(const char* name = KvEventScene::kSceneName) {
        engine::SceneManager::LoadScene(name);
        // The frames let the host start and send its first list request, so a test can read
        // LastList() or answer the list straight away.
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<KvEventScene>();
        return scenes.empty() ? nullptr : scenes[0];
    }
    // Returns the GETs in the order they were recorded. Answered ones are included, so counts add
    // up over a whole test.
    std::vector<std::string> Gets(const std::string& prefix) const {
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.method == "GET" && r.url.rfind(prefix, 0) == 0) urls.push_back(r.url);
        // A position limit of 0 makes rfind a starts-with test: it matches at the front of the URL
        // or not at all.
        return urls;
    }
    std::string LastList() const {
        auto lists = Gets(kListUrl);
        // With no list request yet the result is empty, so the comparison in the test fails with a
        // readable message instead of reading back() of an empty vector.
        return lists.empty() ? "" : lists.back();
    }
    static std::string ListOf(int type) { return std::string(kListUrl) + std::to_string(type) + "/user/42"; }
    // The unanswered check matters when a tab is asked for twice: both requests have the same URL,
    // and the reply must go to the open one. A failed ASSERT here leaves only this helper, so the
    // calling test runs on.
    void Answer(const std::string& url, const std::string& body) {
        ASSERT_TRUE(http->Reply([&](const auto& r) { return !r.answered && r.url == url; }, 200, body))
            << url;
        RunFrames(3);
    }
    void AnswerList(int type, const std::vector<Entry>& entries) { Answer(ListOf(type), ListBody(entries)); }

    static std::vector<int> Listed(const KvEventScene& host) {
        std::vector<int> ids;
        for (const auto& info : host._lstEventHeadlineInfo) ids.push_back(info->m_EventId);
        return ids;
    }
    // The live panels under the detail area.
    static std::vector<engine::SceneObject*> Panels(const KvEventScene& host) {
        std::vector<engine::SceneObject*> live;
        // Destruction is deferred, so a replaced panel can still be a child for a while. Skipping
        // those being destroyed leaves the panels that count as shown.
        for (int i = 0; i < host.m_TfEventDetail->childCount(); ++i)
            if (!host.m_TfEventDetail->GetChild(i)->IsDestroying())
                live.push_back(host.m_TfEventDetail->GetChild(i));
        return live;
    }
    template <class P>
    static P* PanelOf(const KvEventScene& host) {
        // Null means no panel, more than one, or one of another class. A non-null result therefore
        // also proves that the previous panel is gone.
        auto live = Panels(host);
        return live.size() == 1 ? live[0]->Get<P>() : nullptr;
    }
};

// ---- Start and tabs

TEST_F(KvEventSceneTest, StartOpensTheResumeTabOrTheWeekTab) {
    struct Case {
        int resume;
        int activeTab;
        int listType;
        int resumeAfter;
    };
    // Tab ids and list types are different numbers: tab 0 asks for type 1, tab 1 for type 3 and
    // tab 2 for type 2. A resume value of -1 means none. The 7 names no tab, so the week tab opens
    // and the value is left as it was, while a usable one is reset to -1.
    const Case cases[] = {{-1, 0, 1, -1}, {1, 1, 3, -1}, {2, 2, 2, -1}, {7, 0, 1, 7}};
    for (const Case& c : cases) {
        // Set before Enter(), because the host reads it while starting.
        KvEventScene::ResumeTabId = c.resume;
        KvEventScene* host = Enter();
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(LastList(), ListOf(c.listType)) << c.resume;
        EXPECT_EQ(host->m_TabMng->m_CurrentTabIdActive, c.activeTab) << c.resume;
        EXPECT_EQ(KvEventScene::ResumeTabId, c.resumeAfter) << c.resume;
    }
}

TEST_F(KvEventSceneTest, TabsAskForTheirListTypeAndAnyOtherTabForEleven) {
    KvEventScene* host = Enter();
    ASSERT_NE(host, nullptr);
    // The last two pairs name no tab of the bar; both a too large and a negative id fall through
    // to type 11.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 3}, {2, 2}, {5, 11}, {-3, 11}};
    for (const auto& [tab, type] : cases) {
        host->OnTabEventClick(tab);
        RunFrames(1);
        EXPECT_EQ(LastList(), ListOf(type)) << tab;
    }
    // The tab bar's buttons reach the same requests.
    ASSERT_TRUE(Click("Canvas/TabEvent/TabMonth"));
    RunFrames(1);
    EXPECT_EQ(LastList(), ListOf(3));
}

TEST_F(KvEventSceneTest, BothSceneNamesLoadTheHost) {
    for (const char* name : {KvEventScene::kSceneName, KvEventScene::kSceneNameAlias}) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name)) << name;
        EXPECT_NE(Enter(name), nullptr) << name;
    }
}

TEST_F(KvEventSceneTest, APendingNoticeOpensItsTabAndSelectsItsEvent) {
    // Two notices are queued to show that one start consumes just the first. Its type 2 leads to
    // tab 2, and its event id is kept for the list reply.
    StaticData::m_ShopNotification.push_back(
        std::make_shared<ShopNotification>(R"({"eventId":900,"eventType":2,"image":"","imgTxt":""})"));
    StaticData::m_ShopNotification.push_back(
        std::make_shared<ShopNotification>(R"({"eventId":5,"eventType":1,"image":"","imgTxt":""})"));
    KvEventScene* host = Enter();
    ASSERT_NE(host, nullptr);
    // The notice of event 5 stays queued for a later start.
    EXPECT_EQ(StaticData::m_ShopNotification.size(), 1u);
    EXPECT_EQ(LastList(), ListOf(2));
    EXPECT_EQ(host->m_TabMng->m_CurrentTabIdActive, 2);
    EXPECT_EQ(KvEventScene::ResumeTabId, -1);
    // The tab part is used up at once, but the event id has to wait until the list is there to
    // search.
    EXPECT_EQ(KvEventScene::ResumeEventId, 900);
    // Event 900 stands second, so opening it proves a match by id rather than the default choice
    // of the first entry.
    AnswerList(2, {{800, 2}, {900, 24}});
    PanelB* panel = PanelOf<PanelB>(*host);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->headline->m_EventId, 900);
    EXPECT_EQ(KvEventScene::ResumeEventId, -1);
    // A single detail request shows that event 800 was not opened on the way to 900.
    EXPECT_EQ(Gets(kDetailUrl), std::vector<std::string>{"http://ev.test/events/detail/900/u/42"});
}

TEST_F(KvEventSceneTest, AResumeIdNotListedWaitsForALaterReply) {
    KvEventScene::ResumeEventId = 33;
    KvEventScene* host = Enter();
    // Event 33 is missing here, so the first entry opens as usual and the pending id survives for
    // the next list.
    AnswerList(1, {{5, 2}});
    EXPECT_EQ(KvEventScene::ResumeEventId, 33);
    ASSERT_NE(PanelOf<PanelA>(*host), nullptr);
    host->OnTabEventClick(1);
    RunFrames(1);
    AnswerList(3, {{5, 2}, {33, 24}});
    EXPECT_EQ(KvEventScene::ResumeEventId, -1);
    ASSERT_NE(PanelOf<PanelB>(*host), nullptr);
    EXPECT_EQ(PanelOf<PanelB>(*host)->headline->m_EventId, 33);
}

TEST_F(KvEventSceneTest, OnlyTheReplyToTheTabAskedLastIsShown) {
    KvEventScene* host = Enter();
    // Asked before the week list is answered, so two list requests are open at the same time.
    host->OnTabEventClick(2);
    RunFrames(1);
    // The week list arrives late: the cool tab is the one on show.
    AnswerList(1, {{5, 2}});
    EXPECT_TRUE(host->_lstEventHeadlineInfo.empty());
    EXPECT_TRUE(Panels(*host).empty());
    EXPECT_TRUE(log.Contains("---- Drop an event list of an earlier tab"));
    // Dropping the late reply must not stop the current tab's own reply from being shown.
    AnswerList(2, {{9, 24}});
    EXPECT_EQ(Listed(*host), std::vector<int>{9});
    ASSERT_NE(PanelOf<PanelB>(*host), nullptr);
}

// ---- List replies

TEST_F(KvEventSceneTest, ListRepliesListAndSelect) {
    struct Case {
        const char* what;
        int resume;
        std::vector<Entry> entries;
        // The ids expected in the host's list, in reply order, after hidden entries are left out.
        std::vector<int> listed;
        // True where the reply selects nothing, in which case the panel opened before it stays up.
        bool keepsOldPanel;
        int selected;  // the event of the new panel
    };
    // Template 106 is hidden from the list. The choice still falls on a hidden entry when it is
    // first or carries the resume id: {7, 106}, {8, 2} lists 8 but opens nothing. A resume id
    // found on a hidden entry is used up, unlike one that is absent from the reply. An event id of
    // 0 is listed but does not get selected.
    const Case cases[] = {
        {"first entry hidden", -1, {{7, 106}, {8, 2}}, {8}, true, -1},
        {"resume id on a hidden entry", 7, {{7, 106}, {8, 24}}, {8}, true, -1},
        {"empty", -1, {}, {}, true, -1},
        {"first entry listed", -1, {{8, 24}, {9, 2}}, {8, 9}, false, 8},
        {"resume id listed", 9, {{8, 24}, {9, 2}}, {8, 9}, false, 9},
        {"id 0 first", -1, {{0, 2}, {9, 2}}, {0, 9}, true, -1},
    };
    for (const Case& c : cases) {
        // Cleared before entering, so the first list below opens event 5 and no id from an earlier
        // case interferes.
        KvEventScene::ResumeEventId = -1;
        KvEventScene* host = Enter();
        AnswerList(1, {{5, 2}});
        // This first panel is the reference for telling a kept panel from a rebuilt one.
        engine::SceneObject* old = Panels(*host).at(0);
        // Set only now, so that it applies to the second reply and not to the one that opened
        // event 5.
        KvEventScene::ResumeEventId = c.resume;
        host->OnTabEventClick(0);
        RunFrames(1);
        AnswerList(1, c.entries);
        EXPECT_EQ(Listed(*host), c.listed) << c.what;
        // The scrolling pool has to be fed from the filtered list, not from the raw reply.
        EXPECT_EQ(host->m_PoolEventHeadline->adapter.size(), c.listed.size()) << c.what;
        EXPECT_EQ(KvEventScene::ResumeEventId, -1) << c.what;
        auto live = Panels(*host);
        ASSERT_EQ(live.size(), 1u) << c.what;
        EXPECT_EQ(live[0] == old, c.keepsOldPanel) << c.what;
        if (c.selected > 0) {
            auto* panel = live[0]->Get<KvGameEventBehavior>();
            ASSERT_NE(panel, nullptr) << c.what;
            // Each probe class has its own headline field, so the one in use must be found first.
            // The cases that select an event use only templates 2 and 24, which are the two
            // probes.
            const KvEventHeadlineInfo* headline =
                live[0]->Get<PanelA>() ? live[0]->Get<PanelA>()->headline : live[0]->Get<PanelB>()->headline;
            EXPECT_EQ(headline->m_EventId, c.selected) << c.what;
        }
    }
}

// On the 1136 x 640 screen: the back and shop buttons clear the three tabs and their captions, and the
// real gift-code panel stays within the detail area, under the tabs, its redeem button whole.
TEST_F(KvEventSceneTest, TheHostAndTheGiftCodePanelFitTheScreen) {
    using screenboxes::BoxOf;
    // Must come before the list is answered, since the panel is built from whatever is registered
    // when the event opens.
    KvEventTemplates::RegisterRewardPanels();  // the gift-code panel itself in place of the stand-in
    KvEventScene* host = Enter();
    AnswerList(1, {{5, 24}});
    auto* gift = PanelOf<KvGiftCodeEvent>(*host);
    ASSERT_NE(gift, nullptr);
    const auto details = Gets(kDetailUrl);
    ASSERT_FALSE(details.empty());
    // The code input and redeem button are checked only after the detail reply, which is what
    // brings up their group.
    Answer(details.back(), R"({"image":"Images/Ev/gift","useCodeUrl":"events/gift/5?code={code}"})");
    ASSERT_TRUE(gift->m_GroupGiftCode->activeInHierarchy());

    std::vector<engine::SceneObject*> tabs;
    for (const char* tab : {"TabWeek", "TabMonth", "TabCool"}) {
        tabs.push_back(Find(std::string("Canvas/TabEvent/") + tab));
        ASSERT_NE(tabs.back(), nullptr) << tab;
        // Captions are measured separately, because text boxes may be larger than the tab they sit
        // on.
        tabs.push_back(tabs.back()->FindChild("Text"));
        ASSERT_NE(tabs.back(), nullptr) << tab;
    }
    for (const char* path : {"Canvas/ButtonBack", "Canvas/ButtonShopFeather"}) {
        const screenboxes::Box button = BoxOf(*Find(path));
        EXPECT_TRUE(screenboxes::OnScreen(button)) << path << " " << button;
        for (engine::SceneObject* tab : tabs)
            EXPECT_FALSE(screenboxes::Overlap(button, BoxOf(*tab))) << path << " over " << tab->path();
    }
    const screenboxes::Box area = BoxOf(*host->m_TfEventDetail);
    const screenboxes::Box picture = BoxOf(*gift->m_ImageBackground->sceneObject());
    const screenboxes::Box redeem = BoxOf(*gift->m_GroupGiftCode->FindChild("ButtonAction"));
    for (const screenboxes::Box& piece : {picture, redeem, BoxOf(*gift->m_InputGiftCode->sceneObject())}) {
        // Touching the edge of the area is allowed; crossing it is not.
        EXPECT_TRUE(piece.left >= area.left && piece.right <= area.right && piece.bottom >= area.bottom &&
                    piece.top <= area.top)
            << piece << " leaves the detail area " << area;
        for (engine::SceneObject* tab : tabs)
            EXPECT_FALSE(screenboxes::Overlap(piece, BoxOf(*tab))) << tab->path();
    }
    // Lying inside the detail area does not prove visibility, as the area itself is not checked
    // against the screen.
    EXPECT_TRUE(screenboxes::OnScreen(redeem)) << redeem;
}

TEST_F(KvEventSceneTest, TwoEntriesOfOneIdBothLookSelectedAndTheLaterOpens) {
    KvEventScene* host = Enter();
    // The templates differ on purpose: whichever probe is made shows which of the two entries was
    // opened.
    AnswerList(1, {{5, 2}, {5, 24}});
    ASSERT_EQ(host->_lstEventHeadlineInfo.size(), 2u);
    // Selection goes by event id, so both records match 5.
    EXPECT_TRUE(host->_lstEventHeadlineInfo[0]->m_Selected);
    EXPECT_TRUE(host->_lstEventHeadlineInfo[1]->m_Selected);
    for (int i = 0; i < 2; ++i) {
        auto* cell = host->m_PoolEventHeadline->getGameObject(i)->Get<KvButtonHeadlineEvent>();
        EXPECT_TRUE(cell->m_GoTabOn->activeSelf()) << i;
        EXPECT_FALSE(cell->m_GoTabOff->activeSelf()) << i;
    }
    PanelB* panel = PanelOf<PanelB>(*host);
    ASSERT_NE(panel, nullptr);
    // Compared by address, since the id is 5 in both records.
    EXPECT_EQ(panel->headline, host->_lstEventHeadlineInfo[1].get());
}

TEST_F(KvEventSceneTest, ATemplateWithoutAPanelToastsAndLeavesTheAreaEmpty) {
    // 3, 9, 10, 17, 109, 113 and 114 have panels still to come; 77 has none at all.
    for (int tpl : {3, 9, 10, 17, 109, 113, 114, 77, 0}) {
        KvEventScene* host = Enter();
        // Opens a panel first, so an empty area at the end proves that the old one was removed and
        // not merely that none was made.
        AnswerList(1, {{5, 2}});
        ASSERT_EQ(Panels(*host).size(), 1u);
        host->OnTabEventClick(0);
        RunFrames(1);
        AnswerList(1, {{6, tpl}});
        EXPECT_EQ(Toast::LastText(), "Unknown event template " + std::to_string(tpl)) << tpl;
        // Here the old panel goes although nothing replaces it. This differs from a reply that
        // selects no event, which leaves the old panel standing.
        EXPECT_TRUE(Panels(*host).empty()) << tpl;
    }
}

TEST_F(KvEventSceneTest, RepliesThatAreNoListReadAsEmpty) {
    // The bodies cover an empty reply, text that is not JSON, JSON that is no object, a missing
    // list and a list of the wrong type. In the last one the array is wrapped in a string, and it
    // is not unpacked.
    const char* bodies[] = {"",
                            "nonsense",
                            "[1,2]",
                            "null",
                            R"({"eventList":5})",
                            R"({"status":0})",
                            R"({"eventList":"[{\"id\":5}]"})"};
    for (const char* body : bodies) {
        KvEventScene* host = Enter();
        AnswerList(1, {{5, 2}});
        engine::SceneObject* old = Panels(*host).at(0);
        host->OnTabEventClick(0);
        RunFrames(1);
        Answer(ListOf(1), body);
        EXPECT_TRUE(host->_lstEventHeadlineInfo.empty()) << body;
        // An unreadable reply clears the list but keeps the panel, just as a valid empty list
        // does.
        EXPECT_EQ(Panels(*host), std::vector<engine::SceneObject*>{old}) << body;
        EXPECT_TRUE(log.Contains("-- Count event:0")) << body;
    }
}

TEST_F(KvEventSceneTest, CellsShowTheTimeLeftAndTheTickKeepsItInStep) {
    KvEventScene* host = Enter();
    // 3661 seconds is 3600 + 60 + 1, so each field of 01:01:01 is 1. The other entry has no time
    // left but carries a notice, so both marks are seen on and off.
    AnswerList(1, {{5, 2, 0, "new"}, {6, 2, 3661, ""}});
    auto* idle = host->m_PoolEventHeadline->getGameObject(0)->Get<KvButtonHeadlineEvent>();
    auto* counting = host->m_PoolEventHeadline->getGameObject(1)->Get<KvButtonHeadlineEvent>();
    // With 0 seconds left neither label is shown, whether the cell looks selected or not.
    EXPECT_FALSE(idle->m_TextTimeOn->sceneObject()->activeSelf());
    EXPECT_FALSE(idle->m_TextTimeOff->sceneObject()->activeSelf());
    EXPECT_TRUE(idle->m_GoNotify->activeSelf());
    EXPECT_FALSE(counting->m_GoNotify->activeSelf());
    // Event 5 was selected as the first entry, so this cell is in its unselected look and the Off
    // labels are the ones to read.
    EXPECT_TRUE(counting->m_TextTimeOff->sceneObject()->activeSelf());
    EXPECT_EQ(counting->m_TextTimeOff->text(), "01:01:01");
    EXPECT_EQ(counting->m_TextNameOff->text(), "E6");
    RunFor(3);
    // 3661 - 3 = 3658. The record of the other entry stays at 0 and does not run below it.
    EXPECT_EQ(host->_lstEventHeadlineInfo[1]->m_TimeLeftInSec, 3658);
    EXPECT_EQ(host->_lstEventHeadlineInfo[0]->m_TimeLeftInSec, 0);
    // A cell bound again shows the record's time of that moment.
    host->m_PoolEventHeadline->reloadDataToVisibleCell();
    EXPECT_EQ(counting->m_TextTimeOff->text(), "01:00:58");
    // A click on a cell selects its event.
    counting->OnClick();
    RunFrames(1);
    EXPECT_TRUE(host->_lstEventHeadlineInfo[1]->m_Selected);
    EXPECT_FALSE(host->_lstEventHeadlineInfo[0]->m_Selected);
    EXPECT_EQ(PanelOf<PanelA>(*host)->headline->m_EventId, 6);
}

TEST_F(KvEventSceneTest, SelectingTheShownEventAgainRebuildsItsPanel) {
    KvEventScene* host = Enter();
    AnswerList(1, {{5, 2}});
    engine::SceneObject* first = Panels(*host).at(0);
    host->OnButtonEventClick(5);
    RunFrames(1);
    ASSERT_EQ(Panels(*host).size(), 1u);
    EXPECT_NE(Panels(*host)[0], first);
    // One request from the first opening and one from the rebuild: a rebuilt panel asks for its
    // details anew.
    EXPECT_EQ(Gets(kDetailUrl).size(), 2u);
    // An id not listed changes nothing.
    engine::SceneObject* second = Panels(*host)[0];
    host->OnButtonEventClick(99);
    RunFrames(1);
    EXPECT_EQ(Panels(*host), std::vector<engine::SceneObject*>{second});
}

// ---- Id blocks

TEST_F(KvEventSceneTest, TheHostTakesTheFirstBlockAndEachPanelClassTheNextAtFirstOpening) {
    KvEventScene* host = Enter();
    EXPECT_EQ(KvEventScene::SV_ID_STARTER(), 10100);
    // Request ids are the block start plus a small offset; the list request is offset 1.
    EXPECT_EQ(KvEventScene::SV_GET_LIST_EVENTS(), 10101);
    // Event 5 opens at once, so PanelA takes the block after the host's before any click.
    AnswerList(1, {{5, 2}, {6, 302}, {7, 202}, {8, 24}});
    EXPECT_EQ(PanelA::starter, 10200);
    // The order gives the hero lottery (template 302) the next block, then PanelA twice without a
    // new one, then PanelB the block after. The last click returns to the lottery, which keeps its
    // number.
    for (int id : {6, 7, 5, 8, 6}) {
        host->OnButtonEventClick(id);
        RunFrames(1);
    }
    EXPECT_EQ(KvHeroLotteryEvent::SV_STARTER(), 10300);
    EXPECT_EQ(KvHeroLotteryEvent::SV_LOAD_EVENT_DETAIL(), 10301);
    // The field is read directly, because SV_STARTER() would itself take a block if none had been
    // taken.
    EXPECT_EQ(PanelA::starter, 10200);
    EXPECT_EQ(PanelB::starter, 10400);
    // Reopened in the same run, the host keeps its block.
    Enter();
    EXPECT_EQ(KvEventScene::SV_ID_STARTER(), 10100);
}

// ---- The panel base

class KvPanelBaseTest : public KvEventSceneTest {
protected:
    // Makes a panel without a host or event info, so no detail request is sent and only the base's
    // behaviour is under test.
    PanelA* MakePanel() {
        engine::SceneObject* go = engine::SceneObject::CreateUi("Panel", canvas);
        auto* panel = go->Add<PanelA>();
        RunFrames(1);
        return panel;
    }
};

TEST_F(KvPanelBaseTest, UpdateAndShowEventRewardShowsOnlyWhatTheReplySays) {
    struct Case {
        const char* body;
        bool message;
        bool reveal;
    };
    // Status decides. Without one nothing shows, even when a detail is present. A status other
    // than 0 shows desc as a message, and 0 reveals the detail if it holds anything.
    const Case cases[] = {
        {"[]", false, false},
        {"\"text\"", false, false},
        {"nonsense", false, false},
        {R"({"desc":"no status","detail":"[1,5000,6000]"})", false, false},
        {R"({"status":2,"desc":"<b>Sold out</b> & gone"})", true, false},
        {R"({"status":0})", false, false},
        {R"({"status":0,"detail":"[]"})", false, false},
        {R"({"status":0,"detail":"[1,5000,6000]"})", false, true},
    };
    PanelA* panel = MakePanel();
    for (const Case& c : cases) {
        // Popups of the previous case would otherwise be counted for this one. The frame after the
        // loop lets the deferred destruction finish.
        for (auto* p : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(p->sceneObject());
        for (auto* p : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            engine::Destroy(p->sceneObject());
        RunFrames(1);
        panel->UpdateAndShowEventReward(c.body);
        RunFrames(1);
        auto messages = engine::SceneObject::FindAll<PopupMessage>();
        EXPECT_EQ(!messages.empty(), c.message) << c.body;
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>() != nullptr, c.reveal) << c.body;
        // A failed EXPECT does not end the test, so the emptiness check guards the index below.
        if (c.message && !messages.empty()) {
            // The server's text arrives with its markup and ampersand unchanged.
            EXPECT_EQ(messages[0]->m_TextMessage->text(), "<b>Sold out</b> & gone");
            EXPECT_EQ(messages[0]->m_TextAction1->text(), "Close");
            EXPECT_FALSE(messages[0]->m_ButtonAction2->activeSelf());
        }
    }
}

TEST_F(KvPanelBaseTest, TheBonusPollAsksEveryTwoSecondsUntilA116) {
    PanelA* panel = MakePanel();
    // Making the panel does not start the poll by itself.
    RunFor(5);
    EXPECT_EQ(CountSent(116), 0);
    panel->StartCheckForBonusPeriodically();
    // Requests fall at 2, 4 and 6 seconds, none at the start. The extra 0.1 puts the third tick
    // clearly inside the run.
    RunFor(6.1f);
    EXPECT_EQ(CountSent(116), 3);
    Deliver(116);
    EXPECT_FALSE(panel->NeedCheckForBonus());
    RunFor(10);
    EXPECT_EQ(CountSent(116), 3);
    // A 116 push before the first tick ends the poll before any request.
    panel->StartCheckForBonusPeriodically();
    Deliver(116);
    RunFor(10);
    EXPECT_EQ(CountSent(116), 3);
    // A 116 while the poll is off changes nothing.
    Deliver(116);
    EXPECT_FALSE(panel->NeedCheckForBonus());
}

TEST_F(KvPanelBaseTest, TheBonusPollGivesUpAfterSixtySeconds) {
    PanelA* panel = MakePanel();
    panel->StartCheckForBonusPeriodically();
    // Ticks at 2, 4 and so on up to 58 give 29 requests by now.
    RunFor(59);
    EXPECT_TRUE(panel->NeedCheckForBonus());
    const int sent = CountSent(116);
    EXPECT_GE(sent, 29);
    // Brings the total to 61 seconds, just past the limit.
    RunFor(2);
    EXPECT_FALSE(panel->NeedCheckForBonus());
    EXPECT_TRUE(log.Contains(KvGameEventBehavior::kBonusPollEndLog));
    RunFor(10);
    // One more request is allowed for a tick at the 60 second limit itself, hence at most 30. A
    // poll still running would add about five more in these ten seconds.
    EXPECT_LE(CountSent(116), sent + 1);
    EXPECT_LE(CountSent(116), 30);
}

// ---- The hero lottery

TEST(KvHeroLotteryRewardTest, TheRowIdGivesTheHeroKeyAndStars) {
    struct Case {
        int64_t id;
        int key;
        int stars;
    };
    // Ids above 1000 split by 1000: 15005 gives key 15 and 5 stars, 2010 gives key 2 and 10 stars.
    // Ids up to and including 1000 are the key as they stand, with -1 for no star count. The pair
    // 1000 and 1001 pins that border.
    const Case cases[] = {{15005, 15, 5}, {1000, 1000, -1}, {1001, 1, 1},
                          {7, 7, -1},     {0, 0, -1},       {2010, 2, 10}};
    for (const Case& c : cases) {
        // A new row per case, so no key or star count carries over from the one before.
        KvHeroLotteryReward row;
        row.SetHeroId(c.id);
        EXPECT_EQ(row.m_HeroKeyTarget, c.key) << c.id;
        EXPECT_EQ(row.m_NumberStar, c.stars) << c.id;
    }
}

}  // namespace
