// The seven-day popup over the real network controller and a scripted transport: the day tabs of list 7,
// the mission tabs of each day, the detail of the open tab (and the late ones it drops), claims, the
// "goto:" actions and the countdown; and the event ranking popup's delayed fill.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/ButtonTabEvent.h"
#include "events/EventPanelTestSupport.h"
#include "events/Popup7Days.h"
#include "events/PopupBxhEvent.h"
#include "events/Tab7Day.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/PanelDiscount7Days.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "state/items/PlayerInventory.h"

namespace {

// Prefix of the list requests. The type follows it: 7 asks for the days, and 7 followed by a day
// number, such as 71, asks for the mission tabs of that day.
constexpr const char* kList = "http://ev.test/events/type/";

// Builds a day list reply. Ids start at 700, so they cannot be confused with the day numbers 1 to
// 7 that the popup assigns. The first entry has 3725 seconds left and the others 86400, which
// shows whose time the countdown uses.
std::string DayList(int elements) {
    std::string body = R"({"status":0,"eventList":[)";
    for (int k = 0; k < elements; ++k)
        body += (k ? "," : "") + std::string(R"({"id":)") + std::to_string(700 + k) + R"(,"name":"D)" +
                std::to_string(k) + R"(","timeRemain":)" + std::to_string(k == 0 ? 3725 : 86400) +
                R"(,"image":""})";
    return body + "]}";
}

struct Tab {
    int id;
    int tpl;
};
// Builds a mission tab reply in which each tab's urlNext is m/, its id and the user placeholder.
// MissionUrl has to stay in step with this, since it spells out the same address with the user id
// 42 filled in.
std::string TabList(const std::vector<Tab>& tabs) {
    std::string body = R"({"status":0,"eventList":[)";
    for (size_t i = 0; i < tabs.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(tabs[i].id) + R"(,"template":)" +
                std::to_string(tabs[i].tpl) + R"(,"name":"T","timeRemain":100,"image":"","urlNext":"m/)" +
                std::to_string(tabs[i].id) + R"(/{userId}"})";
    return body + "]}";
}

std::string MissionUrl(int id) { return "http://ev.test/m/" + std::to_string(id) + "/42"; }

// Row 1 is claimed through a URL and row 2 is a goto action. Tests replace pieces of this text by
// searching for them, so the goto:31 and claim/{eventId} parts have to stay as they are.
constexpr const char* kMissions =
    R"({"status":0,"list":[{"id":1,"eventId":111,"name":"Win","desc":"1/1","buttonLabel":"Claim",)"
    R"("urlNext":"claim/{eventId}/1/{buttonPos}","reward":"[1,500]"},)"
    R"({"id":2,"eventId":111,"name":"Go","desc":"","buttonLabel":"Go","urlNext":"goto:31","reward":"[1,5]"}]})";
// One offer with list id 4, which ends up as {buttonPos} in the purchase URL. Its price is 20,
// which the purchase tests cover with a balance of 25.
constexpr const char* kDiscount =
    R"({"status":0,"title":"Offer","image":"","desc":"","itemId":"[2,1]","imgType":"","list":[{"id":4,)"
    R"("threshold1Desc":"","threshold2Desc":"","buttonLabel":"Buy","discountPercent":50,"fullPriceDesc":"40",)"
    R"("priceDesc":"20","price":"[2,20]","item":"[1,100]","urlNext":"buy/{eventId}/{buttonPos}"}]})";

class Popup7DaysTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        // The list address is static, so it has to be set before a popup opens and sends its first
        // request.
        HttpEventLoader::URL_EVENT_LIST = std::string(kList) + "{type}/u/{userId}";
        UseWords({{"LBL_END", "Ends"},
                  {"MISC_2_LBL_DAY_2", "Day"},
                  {"MSG_EXCHANGE_ITEM", "Exchange?"},
                  {"LBL_BUY", "Buy"},
                  {"LBL_CLOSE", "Close"}});
        Popup7Days::RegisterTemplates();
        PopupBxhEvent::RegisterTemplate();
        canvas->SetName("Canvas");
    }

    // The popup after its list: day 1's mission tabs asked.
    Popup7Days* Open(int elements = 8) {
        // Reads off the day list request, then answers it. That answer makes the popup ask for the
        // first day's mission tabs, and this request is left unread, which is why many tests call
        // Urls() right after Open() to discard it.
        popup = Popup7Days::ShowUp();
        EXPECT_NE(popup, nullptr);
        std::vector<std::string> urls;
        SentIds(&urls);
        EXPECT_EQ(urls, std::vector<std::string>{std::string(kList) + "7/u/42"});
        Reply(Popup7Days::GET_LIST_EVENT, DayList(elements));
        return popup;
    }
    // Returns what was sent since the last read and uses it up, so an empty result means that
    // nothing new was sent.
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // The pool can hold cells with no data bound, which are left out. Cells are reused, so fetch
    // the tabs again after a tap or a reply instead of trusting an old list.
    std::vector<Tab7Day*> DayTabs() {
        std::vector<Tab7Day*> tabs;
        for (auto* tab : popup->m_PoolDay->sceneObject()->FindAllInChildren<Tab7Day>())
            if (tab->m_Data) tabs.push_back(tab);
        return tabs;
    }
    // Gives null when no cell currently shows that event, so a test using a new id should check it
    // first.
    ButtonTabEvent* MissionTab(int eventId) {
        for (auto* tab : popup->m_PoolTabMission->sceneObject()->FindAllInChildren<ButtonTabEvent>())
            if (tab->m_EventId == eventId) return tab;
        return nullptr;
    }
    // The detail reply to url, as the server link hands it on.
    void Detail(const std::string& body, const std::string& url) {
        // The URL matters: the popup uses it to tell whether the reply belongs to the open tab.
        Reply(Popup7Days::GET_DETAIL_MISSION, body, url);
    }

    Popup7Days* popup = nullptr;
};

TEST_F(Popup7DaysTest, EightElementsGiveSevenDaysAndTheCountdownOfTheFirst) {
    Open(8);
    // The eighth element is dropped, and the ids from the reply are replaced by 1 to 7.
    EXPECT_EQ(popup->m_LstEventInfo.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(popup->m_LstEventInfo[k]->m_EventId, k + 1);
    EXPECT_EQ(popup->m_CurrDay, 1);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(popup->m_TimeCountDown->text(), "01:02:05 <color=\"ffffff\">Ends</color>");
    EXPECT_EQ(Urls(), std::vector<std::string>{std::string(kList) + "71/u/42"});
    const auto tabs = DayTabs();
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs[0]->m_LabelDay->text(), "Day 1");
    EXPECT_TRUE(tabs[0]->m_TabOn->activeSelf());
    EXPECT_FALSE(tabs[1]->m_TabOn->activeSelf());
    EXPECT_TRUE(tabs[1]->m_TabOff->activeSelf());
}

TEST_F(Popup7DaysTest, TheCountdownEndsAtZeros) {
    Open();
    // The time is set directly to avoid waiting. Each run lasts slightly over a second so that
    // exactly one tick falls into it; at zero the label after the time disappears as well.
    popup->timeRemain = TimeStruct(2);
    RunFor(1.05f);
    EXPECT_EQ(popup->m_TimeCountDown->text(), "00:00:01 <color=\"ffffff\">Ends</color>");
    RunFor(1.05f);
    EXPECT_EQ(popup->m_TimeCountDown->text(), "00:00:00");
}

TEST_F(Popup7DaysTest, TheOpenTabsDetailIsAskedAndTappingItAgainSendsNothing) {
    Open();
    Urls();
    // The three templates cover a mission list (15), a discount (7) and one without a detail (3).
    // The first tab opens by itself, so its detail is requested without a tap.
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}, {112, 7}, {113, 3}}));
    EXPECT_EQ(Urls(), std::vector<std::string>{MissionUrl(111)});
    EXPECT_EQ(popup->m_CurrIdTab, 111);
    ASSERT_NE(MissionTab(111), nullptr);
    EXPECT_TRUE(MissionTab(111)->m_TabOn->activeSelf());
    MissionTab(111)->OnClick();
    EXPECT_TRUE(Urls().empty());
    MissionTab(112)->OnClick();
    EXPECT_EQ(popup->m_CurrIndexTab, 1);
    EXPECT_EQ(Urls(), std::vector<std::string>{MissionUrl(112)});
    // A template with no detail of its own asks nothing.
    MissionTab(113)->OnClick();
    EXPECT_TRUE(Urls().empty());
}

TEST_F(Popup7DaysTest, TheOpenDayTappedAgainAsksItsMissionTabsAgain) {
    Open();
    Urls();
    const auto tabs = DayTabs();
    ASSERT_GE(tabs.size(), 3u);
    // Unlike an open mission tab, the open day does reload when tapped.
    tabs[0]->TabClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{std::string(kList) + "71/u/42"});
    // Index 2 is day 3, so the request has type 73.
    tabs[2]->TabClick();
    EXPECT_EQ(popup->m_CurrDay, 3);
    EXPECT_EQ(Urls(), std::vector<std::string>{std::string(kList) + "73/u/42"});
    EXPECT_TRUE(DayTabs()[2]->m_TabOn->activeSelf());
}

TEST_F(Popup7DaysTest, MissionsAndTheDiscountShowInTurnAndAnEmptyDayKeepsTheView) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}, {112, 7}}));
    Urls();
    // The two panels exclude each other: a mission reply hides the discount, and the discount
    // reply hides the missions.
    Detail(kMissions, MissionUrl(111));
    EXPECT_TRUE(popup->m_PanelMission->activeSelf());
    EXPECT_FALSE(popup->m_PanelDiscount->sceneObject()->activeSelf());
    EXPECT_EQ(popup->m_PoolMission->adapter.size(), 2u);
    MissionTab(112)->OnClick();
    Urls();
    Detail(kDiscount, MissionUrl(112));
    EXPECT_FALSE(popup->m_PanelMission->activeSelf());
    EXPECT_TRUE(popup->m_PanelDiscount->sceneObject()->activeSelf());
    // A day without mission tabs leaves the offer on screen and asks nothing.
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({}));
    EXPECT_TRUE(Urls().empty());
    EXPECT_TRUE(popup->m_PanelDiscount->sceneObject()->activeSelf());
    EXPECT_EQ(popup->m_LstTabMission.size(), 0u);
}

TEST_F(Popup7DaysTest, ADetailOfAnEarlierTabIsDropped) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}, {112, 7}}));
    MissionTab(112)->OnClick();
    Urls();
    // Tab 111 was opened first and its reply arrives after the switch to 112. Without the URL
    // comparison its missions would fill the pool under the wrong tab.
    Detail(kMissions, MissionUrl(111));
    EXPECT_TRUE(popup->m_PoolMission->adapter.empty());
    Detail(kDiscount, MissionUrl(112));
    EXPECT_TRUE(popup->m_PanelDiscount->sceneObject()->activeSelf());
}

TEST_F(Popup7DaysTest, AClaimAsksTheRowAndReloadsTheOpenTab) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}}));
    Detail(kMissions, MissionUrl(111));
    Urls();
    MissionItem claim;
    claim.m_EventId = 111;
    claim.m_UrlAction = "claim/{eventId}/1/{buttonPos}";
    auto cells = popup->m_PoolMission->sceneObject()->FindAllInChildren<ItemMission7Day>();
    ASSERT_FALSE(cells.empty());
    // The row's own event id fills {eventId} and the button position is 0, giving claim/111/1/0.
    cells[0]->ActionClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/claim/111/1/0"});
    // An empty reward still counts as a successful claim, so the open tab is requested again to
    // refresh its rows.
    Reply(Popup7Days::GET_REWARD, R"({"status":0,"desc":"","detail":"[]"})");
    EXPECT_EQ(Urls(), std::vector<std::string>{MissionUrl(111)});
}

TEST_F(Popup7DaysTest, TheDiscountIsBoughtThroughTheConfirmation) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{112, 7}}));
    Detail(kDiscount, MissionUrl(112));
    Urls();
    // The counter is returned as a pointer that can be null, hence the guard. 25 gems are enough
    // for the price of 20, so the tap leads to the confirmation.
    if (int64_t* gems = GameContext::GetIntance().CounterOfItemKey(ItemConsumable::ITEM_KEY_GEM)) *gems = 25;
    popup->m_PanelDiscount->BuyClick();
    RunFrames(1);
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    // The tap alone sends nothing; the request goes out when the message's first button is
    // pressed.
    EXPECT_TRUE(Urls().empty());
    message->ButtonAction1Click();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/buy/112/4"});
}

// A row's URL on another host: the claim and the discount purchase send nothing and say so once.
TEST_F(Popup7DaysTest, AnActionUrlOnAnotherHostSendsNothingAndSaysSoOnce) {
    // The searched text has to be present: with no match, find returns npos and replace throws.
    auto replace = [](std::string body, const std::string& from, const std::string& to) {
        body.replace(body.find(from), from.size(), to);
        return body;
    };
    // Both cases run on tab 112 and differ in template, reply and tap. The purchase has to go
    // through its confirmation before the URL is used, so its tap presses that button as well.
    const struct {
        const char* name;
        int tpl;
        std::string detail;
        std::function<void(Popup7Days*)> tap;
    } cases[] = {
        {"a mission claim", 15, replace(kMissions, "claim/{eventId}", "https://evil.test/claim/{eventId}"),
         [](Popup7Days* p) {
             auto cells = p->m_PoolMission->sceneObject()->FindAllInChildren<ItemMission7Day>();
             ASSERT_FALSE(cells.empty());
             cells[0]->ActionClick();
         }},
        {"a discount purchase", 7, replace(kDiscount, "buy/{eventId}", "https://evil.test/buy/{eventId}"),
         [this](Popup7Days* p) {
             p->m_PanelDiscount->BuyClick();
             RunFrames(1);
             auto* message = engine::SceneObject::FindFirst<PopupMessage>();
             ASSERT_NE(message, nullptr);
             message->ButtonAction1Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{112, c.tpl}}));
        Detail(c.detail, MissionUrl(112));
        Urls();
        if (int64_t* gems = GameContext::GetIntance().CounterOfItemKey(ItemConsumable::ITEM_KEY_GEM))
            *gems = 25;
        const int toasts = Toast::ShownCount();
        // An ASSERT failing inside the tap leaves only the lambda; the checks that follow still
        // run.
        c.tap(popup);
        RunFrames(1);
        EXPECT_TRUE(Urls().empty());
        // Exactly one more toast than before the tap, so the refusal is not reported twice along
        // the way.
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), "Not available");
        // The popup is destroyed and a frame run so that the next case opens on a scene without
        // it.
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(Popup7DaysTest, GotoActionsLeadOnlyToAPositiveNumber) {
    struct Case {
        const char* url;
        DropPositionType target;
    };
    // The whole text after goto: has to be a positive number. A trailing space is enough to give
    // NONE, whereas LibEvent::ConvertStringToArrayObject drops such spaces.
    const Case cases[] = {{"goto:null", DropPositionType::NONE},       {"goto:0", DropPositionType::NONE},
                          {"goto:x", DropPositionType::NONE},          {"goto:-3", DropPositionType::NONE},
                          {"goto:", DropPositionType::NONE},           {"goto:31 ", DropPositionType::NONE},
                          {"goto:31", DropPositionType::BUY_FOOD_ARMY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The target is static and outlives the popup, so a value from the previous case has to be
        // cleared.
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
        Open();
        Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}}));
        std::string body = kMissions;
        // 7 is the length of goto:31, so the whole action is swapped for the one under test.
        body.replace(body.find("goto:31"), 7, c.url);
        Detail(body, MissionUrl(111));
        Urls();
        auto cells = popup->m_PoolMission->sceneObject()->FindAllInChildren<ItemMission7Day>();
        ItemMission7Day* go = nullptr;
        // The row is found by its item id because the order of pooled cells is not guaranteed to
        // match the list.
        for (auto* cell : cells)
            if (cell->m_Mission.m_ItemId == 2) go = cell;
        ASSERT_NE(go, nullptr);
        // The reference turns false once the popup is destroyed, which a raw pointer could not
        // show. The popup closes even when the action leads nowhere.
        engine::Ref<Popup7Days> ref(popup);
        go->ActionClick();
        EXPECT_EQ(Popup7Days::m_PositonTarget, c.target);
        EXPECT_TRUE(Urls().empty()) << "a go action claims nothing";
        RunFor(1.0f);
        EXPECT_FALSE(ref) << "the popup closes";
    }
}

TEST_F(Popup7DaysTest, TheMissionTabPositionCarriesOverAndAShorterDayOpensItsFirst) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}, {112, 15}}));
    // This moves the open position to index 1. The next day has a tab there, so 212 opens; the day
    // after has a single tab, so the position falls back to 0 and 311 opens.
    MissionTab(112)->OnClick();
    DayTabs()[1]->TabClick();
    Urls();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{211, 15}, {212, 15}}));
    EXPECT_EQ(popup->m_CurrIdTab, 212);
    EXPECT_EQ(Urls(), std::vector<std::string>{MissionUrl(212)});
    DayTabs()[2]->TabClick();
    Urls();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{311, 15}}));
    EXPECT_EQ(popup->m_CurrIndexTab, 0);
    EXPECT_EQ(popup->m_CurrIdTab, 311);
    EXPECT_EQ(Urls(), std::vector<std::string>{MissionUrl(311)});
}

TEST_F(Popup7DaysTest, RepliesThatAreNoListsChangeNothing) {
    Open();
    Reply(Popup7Days::GET_LIST_TAB_MISSION, TabList({{111, 15}}));
    Urls();
    // Empty text, a wrong root, a list of the wrong type, an error status and raw bytes. Each is
    // sent as all three kinds of reply, and the days and tabs already loaded have to survive.
    for (const char* body : {"", "[]", "{\"eventList\":5}", "{\"status\":3,\"desc\":\"no\"}", "\xff\x01"}) {
        SCOPED_TRACE(body);
        Reply(Popup7Days::GET_LIST_EVENT, body);
        Reply(Popup7Days::GET_LIST_TAB_MISSION, body);
        Detail(body, MissionUrl(111));
        EXPECT_EQ(popup->m_LstEventInfo.size(), 7u);
        EXPECT_EQ(popup->m_LstTabMission.size(), 1u);
    }
}

// ---- The ranking popup

TEST_F(Popup7DaysTest, TheRankingPopupFillsATenthOfASecondLaterRankedFromOne) {
    std::vector<EventRankEntity> list(3);
    for (int i = 0; i < 3; ++i) {
        // Indexes start at 0 while the displayed rank starts at 1, so P0 is shown as 1.
        list[i].m_Index = i;
        list[i].m_Name = "P" + std::to_string(i);
        list[i].m_FeatDesc = std::to_string(100 - i);
    }
    PopupBxhEvent* ranking = PopupBxhEvent::ShowYourSelf(list);
    ASSERT_NE(ranking, nullptr);
    // Two frames are shorter than the delay, so the list is still empty here; the following 0.1
    // seconds carry it past.
    RunFrames(2);
    EXPECT_TRUE(ranking->m_PoolGroup->adapter.empty());
    RunFor(0.1f);
    ASSERT_EQ(ranking->m_PoolGroup->adapter.size(), 3u);
    auto cells = ranking->m_PoolGroup->sceneObject()->FindAllInChildren<CellBxhEvent>();
    ASSERT_GE(cells.size(), 3u);
    std::vector<std::string> ranks;
    for (auto* cell : cells) ranks.push_back(cell->m_TextRank->text() + ":" + cell->m_TextName->text());
    EXPECT_EQ(ranks[0], "1:P0");
    EXPECT_EQ(ranks[2], "3:P2");
    // A second fill waits as well and replaces the rows instead of adding to them: 3 become 1.
    ranking->fillData({list[2]});
    RunFor(0.15f);
    EXPECT_EQ(ranking->m_PoolGroup->adapter.size(), 1u);
    engine::Ref<PopupBxhEvent> ref(ranking);
    ranking->buttonCloseClick();
    RunFor(1.0f);
    EXPECT_FALSE(ref);
}

}  // namespace
