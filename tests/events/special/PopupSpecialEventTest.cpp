// The special event popup over the real network controller and a scripted transport: its tabs of list 4,
// the detail it takes (and the late ones it drops), the panels of templates 9, 14 and 206, refreshes into
// the same panel, the check-in claim and the packs' cells, price, payment and poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/ButtonTabEvent.h"
#include "events/CfgSpecialEvent.h"
#include "events/EventPanelTestSupport.h"
#include "events/special/PopupSpecialEvent.h"
#include "events/special/SpecialEventPanels.h"
#include "events/travel/PanelTravelEvent.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/GameItem.h"

namespace {

// The list address as the popup should ask for it: the template that SetUp installs, with {type}
// filled as 4 and {userId} as 42. Open compares against it exactly.
constexpr const char* kList = "http://ev.test/events/type/4/u/42";

struct Entry {
    int id;
    int tpl;
};
// Builds a list reply with one event per entry, in the order given. The urlNext stays relative and
// keeps its {eventId} mark, so the popup has to fill it and put the host in front: entry 32
// becomes DetailUrl(32). The 3725 seconds of timeRemain are what the countdown text is checked
// against.
std::string ListBody(const std::vector<Entry>& entries) {
    std::string body = R"({"status":0,"eventList":[)";
    for (size_t i = 0; i < entries.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(entries[i].id) +
                R"(,"template":)" + std::to_string(entries[i].tpl) +
                R"(,"name":"S","timeRemain":3725,"image":"",)"
                R"("urlNext":"d/{eventId}","group":""})";
    return body + "]}";
}
// Serves both as the request expected from a tab and as the address a scripted detail reply comes
// from, so it must agree with the urlNext written by ListBody.
std::string DetailUrl(int id) { return "http://ev.test/d/" + std::to_string(id); }

// Each pair is a day's button label and its claim address, and ids count from 1. The tests use
// three kinds of day: a label with an address can be claimed, "Claimed" without an address is
// done, and two empty strings are a day that is neither. The reward is a string holding a list,
// not a JSON array.
std::string CheckinBody(const std::vector<std::pair<std::string, std::string>>& days) {
    std::string body = R"({"status":0,"image":"","loginTickRewardList":[)";
    for (size_t i = 0; i < days.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) +
                R"(,"reward":"[1,100]",)" + R"("buttonLabel":")" + days[i].first + R"(","urlNext":")" +
                days[i].second + R"(","countdown":0})";
    return body + "]}";
}

// Makes a reply with a single pack. Each reward is a pair of numbers, so rewards = 3 gives the
// item string "[1,100,1,101,1,102]" and three cells. A quantity of 0 makes the pack sold out. The
// data field holds '=' and '&' so that its escaping shows in the payment order.
std::string PackBody(int rewards, int quantity = 3) {
    std::string items = "[";
    for (int k = 0; k < rewards; ++k) items += std::string(k ? "," : "") + "1," + std::to_string(100 + k);
    items += "]";
    return R"({"status":0,"image":"","packBuyingList":[{"id":1,"quantity":)" + std::to_string(quantity) +
           R"(,"price":99,"vipExp":"50","data":"u=42&p=1","item":")" + items + R"("}]})";
}

// Tests drive the popup as a server would: Open answers the list request, Detail answers the
// request of one tab, and Urls tells what was sent in between. The popup pointer is set by Open
// and is not cleared when a test destroys the popup, so it must not be used again until the next
// Open.
class PopupSpecialEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        HttpEventLoader::URL_EVENT_LIST = "http://ev.test/events/type/{type}/u/{userId}";
        UseWords({{"LBL_END", "Ends"},
                  {"MISC_2_LBL_DAY_2", "Day"},
                  {"MSG_EVENT_SCENE_NO_EVENT", "No event"},
                  {"MSG_EVENT_SCENE_EVENT_INCOMPATIBLE", "Update the game"}});
        // The config must be in DbManager before the popup opens; the title "Festival" and the
        // pack panel's left heading "Left" are later read back from the widgets.
        auto cfg = std::make_shared<CfgSpecialEvent>();
        cfg->m_TitleEvent = "Festival";
        cfg->m_Info = {"Left", "Right"};
        DbManager::GetInstance().cfgSpecialEvent = cfg;
        PopupSpecialEvent::RegisterTemplates();
        canvas->SetName("Canvas");
    }
    // Leaves the popup with its list loaded but with the first tab's detail request, if there is
    // one, still unread and unanswered. Tests that look at later traffic therefore call Urls()
    // first to take that request out.
    PopupSpecialEvent* Open(const std::vector<Entry>& entries) {
        popup = PopupSpecialEvent::ShowUp();
        EXPECT_NE(popup, nullptr);
        // The list must be the only request pending here, so a test that opens the popup twice has
        // to drain its old requests before the second Open.
        EXPECT_EQ(Urls(), std::vector<std::string>{kList});
        Reply(PopupSpecialEvent::GET_LIST_EVENT, ListBody(entries));
        return popup;
    }
    // Reading takes the requests out of the record, so a bare Urls() call in a test discards
    // earlier traffic and the next call reports only what came after.
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // Searches by event id and not by position, since filtered entries shift the positions. The
    // result is null when the event got no tab, and most callers use it unchecked, so they must
    // ask for an id that is listed.
    ButtonTabEvent* Tab(int id) {
        for (auto* tab : popup->m_GoScrollTabContent->sceneObject()->FindAllInChildren<ButtonTabEvent>())
            if (tab->m_EventId == id) return tab;
        return nullptr;
    }
    // Counting the children of the content shows whether a new panel replaced the old one or was
    // stacked beside it.
    int Panels() { return popup->m_PanelContent->childCount(); }
    // Answers as the given tab's address, which need not be that of the open tab. That is how a
    // late reply is played.
    void Detail(int id, const std::string& body) {
        Reply(PopupSpecialEvent::TAB_CLICK_EVENT, body, DetailUrl(id));
    }

    PopupSpecialEvent* popup = nullptr;
};

// Events 1926 and 1928 are left out for their ids, as templates 9 and 14 do get tabs in other
// tests, while 31 is left out for its template 106. The two that remain keep the order of the
// list.
TEST_F(PopupSpecialEventTest, BreakIdsAndTheCheckInTemplateNeverBecomeTabs) {
    Open({{1926, 9}, {31, 106}, {32, 206}, {33, 14}, {1928, 14}});
    ASSERT_EQ(popup->m_LstEventInfo.size(), 2u);
    EXPECT_EQ(popup->m_LstEventInfo[0]->m_EventId, 32);
    EXPECT_EQ(popup->m_LstEventInfo[1]->m_EventId, 33);
    EXPECT_EQ(popup->m_TitleEvent->text(), "Festival");
    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, hence 01:02:05.
    EXPECT_EQ(popup->m_TimeCountDown->text(), "01:02:05 <color=\"ffffff\">Ends</color>");
    // The first event left after filtering opens without a click, and only its detail is asked
    // for; 33 waits until its tab is pressed.
    EXPECT_EQ(Urls(), std::vector<std::string>{DetailUrl(32)});
    ASSERT_NE(Tab(32), nullptr);
    EXPECT_TRUE(Tab(32)->m_TabOn->activeSelf());
}

TEST_F(PopupSpecialEventTest, TheOpenTabSendsNothingAndAnotherLoadsItsPanel) {
    Open({{32, 206}, {33, 14}, {34, 9}});
    Detail(32, CheckinBody({{"Claim", "c/{eventId}/{buttonPos}"}}));
    ASSERT_EQ(Panels(), 1);
    EXPECT_NE(popup->goPanelEvent->Get<PanelSpecialCheckin>(), nullptr);
    // Takes out the request made on opening, so that an empty result after the click proves the
    // open tab sent nothing.
    Urls();
    Tab(32)->OnClick();
    EXPECT_TRUE(Urls().empty());
    Tab(33)->OnClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{DetailUrl(33)});
    EXPECT_TRUE(Tab(33)->m_TabOn->activeSelf());
    EXPECT_FALSE(Tab(32)->m_TabOn->activeSelf());
    // The detail of template 14 is itself a list of events, and each entry becomes a trip of the
    // travel panel: one entry here, one trip below.
    Detail(33, R"({"status":0,"image":"","eventList":[{"id":5,"template":14,"image":"","urlNext":"t"}]})");
    // One frame runs before the count, so that a check-in panel whose removal waits for the end of
    // the frame is not counted.
    RunFrames(1);
    ASSERT_EQ(Panels(), 1);
    auto* travel = popup->goPanelEvent->Get<PanelTravelEvent>();
    ASSERT_NE(travel, nullptr);
    ASSERT_TRUE(travel->m_EventData);
    EXPECT_EQ(travel->m_EventData->m_LstTrips.size(), 1u);
}

// Tab 34 is pressed while the detail of 32 is still on its way. The reply for 32 then matches no
// open tab and builds nothing, and the later one for 34 still gets its panel.
TEST_F(PopupSpecialEventTest, ALateDetailOfAnEarlierTabIsDropped) {
    Open({{32, 206}, {34, 9}});
    Tab(34)->OnClick();
    Urls();
    Detail(32, CheckinBody({{"Claim", "c"}}));
    EXPECT_EQ(Panels(), 0);
    Detail(34, PackBody(2));
    ASSERT_EQ(Panels(), 1);
    EXPECT_NE(popup->goPanelEvent->Get<PanelSpecialPack>(), nullptr);
}

TEST_F(PopupSpecialEventTest, APushOf116ReloadsTheOpenTabIntoTheSamePanel) {
    Open({{34, 9}});
    Detail(34, PackBody(3));
    // Kept to compare identity: a refresh has to fill this very object, not build an equal one in
    // its place.
    engine::SceneObject* panel = popup->goPanelEvent.get();
    Urls();
    // A bonus push and a purchase check both start the same refresh, and an empty body is enough
    // for either. The flag is up from that reply until the detail arrives, and the detail is asked
    // for again without reloading the list.
    for (int id : {DataSender::UPDATE_BONUS, PopupSpecialEvent::VERIFY_IAP}) {
        SCOPED_TRACE(id);
        Reply(id, "");
        EXPECT_TRUE(popup->isRefresh);
        EXPECT_EQ(Urls(), std::vector<std::string>{DetailUrl(34)});
        Detail(34, PackBody(3));
        EXPECT_FALSE(popup->isRefresh);
        EXPECT_EQ(popup->goPanelEvent.get(), panel);
        EXPECT_EQ(Panels(), 1);
        // The reward cells are reused, never doubled.
        EXPECT_EQ(panel->Get<PanelSpecialPack>()->m_TfRewards[0]->childCount(), 3);
    }
    // A refresh with fewer rewards hides the cells left over.
    popup->RefreshEvent();
    // One reward after three: the cells stay as children, so childCount() cannot tell how many are
    // visible, and the active ones are added up instead.
    Detail(34, PackBody(1));
    auto* pack = panel->Get<PanelSpecialPack>();
    int shown = 0;
    for (int i = 0; i < pack->m_TfRewards[0]->childCount(); ++i)
        shown += pack->m_TfRewards[0]->GetChild(i)->activeSelf();
    EXPECT_EQ(shown, 1);
}

// A refresh can end without a panel being filled in three ways: the template is unknown and no
// detail is requested, the detail is empty, or its body is an array where an object is expected.
// The flag has to come down in each of them.
TEST_F(PopupSpecialEventTest, ARefreshThatMeetsNoDetailToAskClearsItsFlag) {
    struct Case {
        const char* name;
        int tpl;
        const char* body;  // the detail reply, when one is asked
    } cases[] = {{"an invalid template", 99, nullptr}, {"an empty detail", 9, ""}, {"an error", 9, "[1]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({{34, 9}, {35, c.tpl}});
        Detail(34, PackBody(1));
        Tab(35)->OnClick();
        Urls();
        popup->RefreshEvent();
        // A null body marks the case where no request goes out, so there is nothing to answer.
        if (c.body) Detail(35, c.body);
        EXPECT_FALSE(popup->isRefresh);
        // Requests left unread here would join the next round's list request and break the exact
        // comparison in Open.
        Urls();
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PopupSpecialEventTest, TheCheckInButtonShowsOnlyWithAClaimAndTheDoneMarkOnClaimedDays) {
    Open({{32, 206}});
    Detail(32, CheckinBody({{"Claimed", ""}, {"", ""}, {"Claimed", ""}}));
    auto* checkin = popup->goPanelEvent->Get<PanelSpecialCheckin>();
    ASSERT_NE(checkin, nullptr);
    // No day of this reply has a claim address, so there is nothing for the button to claim.
    EXPECT_FALSE(checkin->m_ButtonCheckIn->activeSelf());
    auto cells = checkin->m_PoolGroup->sceneObject()->FindAllInChildren<ItemSpecialCheckin>();
    ASSERT_EQ(cells.size(), 3u);
    // The sort makes the checks independent of the order in which the cells are found. It compares
    // labels as text, which suits "Day 1" to "Day 3" but would put "Day 10" before "Day 2".
    std::sort(cells.begin(), cells.end(),
              [](auto* a, auto* b) { return a->m_Label->text() < b->m_Label->text(); });
    EXPECT_EQ(cells[0]->m_Label->text(), "Day 1");
    EXPECT_TRUE(cells[0]->m_ImgDone->activeSelf());
    EXPECT_FALSE(cells[1]->m_ImgDone->activeSelf());
    EXPECT_EQ(cells[0]->m_Number->text(), "100");
}

// Days 2 and 3 both have an address, and the earlier one wins. {buttonPos} becomes that day's id
// counted from 1, so the request ends in /32/2.
TEST_F(PopupSpecialEventTest, TheCheckInClaimsTheFirstOpenDayAndRefreshesOnSuccess) {
    Open({{32, 206}});
    Detail(32, CheckinBody({{"Claimed", ""}, {"Claim", "c/{eventId}/{buttonPos}"}, {"Claim", "c/x"}}));
    auto* checkin = popup->goPanelEvent->Get<PanelSpecialCheckin>();
    ASSERT_TRUE(checkin->m_ButtonCheckIn->activeSelf());
    Urls();
    checkin->CheckinClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/c/32/2"});
    Reply(PanelSpecialCheckin::GET_REWARD, R"({"status":3,"desc":"Come back tomorrow"})",
          "http://ev.test/c/32/2");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    // A refusal shows its message but does not reload the detail, unlike the status of 0 further
    // down.
    EXPECT_TRUE(Urls().empty());
    // The second click shows that a refusal leaves the button usable; the successful reply that
    // follows must then reload the tab.
    checkin->CheckinClick();
    Urls();
    Reply(PanelSpecialCheckin::GET_REWARD, R"({"status":0,"desc":"","detail":"[]"})",
          "http://ev.test/c/32/2");
    EXPECT_EQ(Urls(), std::vector<std::string>{DetailUrl(32)});
}

// The status must be present and be the number 0. The value 4294967296 is 2 to the power of 32,
// which would turn into 0 if it were cut to 32 bits and so pass for a success.
TEST_F(PopupSpecialEventTest, ACheckInReplyWithoutAStatusOfZeroIsARefusal) {
    Open({{32, 206}});
    Detail(32, CheckinBody({{"Claim", "c/{eventId}/{buttonPos}"}}));
    auto* checkin = popup->goPanelEvent->Get<PanelSpecialCheckin>();
    for (const char* body : {R"({"desc":"No status","detail":"[]"})", R"({"status":"error","desc":"Error"})",
                             R"({"status":4294967296,"desc":"Far"})", R"({"status":null,"desc":"Null"})"}) {
        SCOPED_TRACE(body);
        checkin->CheckinClick();
        Urls();
        Reply(PanelSpecialCheckin::GET_REWARD, body, "http://ev.test/c/32/1");
        auto* message = engine::SceneObject::FindFirst<PopupMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(Urls().empty()) << "no refresh";
        // The message has to go before the next round, or FindFirst could return this one and hide
        // a missing new message.
        engine::Destroy(message->sceneObject());
        RunFrames(1);
    }
}

// Two rewards fit the view: scrolling is off and the row is pushed right by a positive x. Eight
// are too wide: scrolling is on and x is at most 0, so the row does not start indented.
TEST_F(PopupSpecialEventTest, APackCentresShortRewardsAndScrollsLongOnes) {
    struct Case {
        int rewards;
        bool scrolls;
    } cases[] = {{2, false}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        Open({{34, 9}});
        Detail(34, PackBody(c.rewards));
        auto* pack = popup->goPanelEvent->Get<PanelSpecialPack>();
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->m_TfRewards[0]->childCount(), c.rewards);
        EXPECT_EQ(pack->m_ScrollRect[0]->horizontal(), c.scrolls);
        const float x = pack->m_TfRewards[0]->transform()->anchoredPosition().x;
        if (c.scrolls)
            EXPECT_LE(x, 0.f);
        else
            EXPECT_GT(x, 0.f);
        // The second widget has no pack and is hidden.
        EXPECT_FALSE(pack->m_Buttons[1]->activeSelf());
        EXPECT_EQ(pack->m_TitleLeft->text(), "Left");
        EXPECT_EQ(pack->m_TxtVIPBonus[0]->text(), "+50");
        Urls();
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// Without a matching store item the price of 99 in the reply is not shown as a substitute, and the
// button is disabled.
TEST_F(PopupSpecialEventTest, APackWithoutAStoreItemShowsNoPriceAndBuysNothing) {
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    platform::PublisherPayment::Set(payment);
    Open({{34, 9}});
    Detail(34, PackBody(1));
    auto* pack = popup->goPanelEvent->Get<PanelSpecialPack>();
    EXPECT_EQ(pack->m_TxtCost[0]->text(), "");
    EXPECT_FALSE(pack->m_Buttons[0]->Get<engine::Button>()->interactable());
    // Calling the handler directly goes past the disabled button, so this checks the handler's own
    // guard.
    pack->ButtonActionClick(0);
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No store item"));
    // There is one pack, so index 5 is out of range and must be ignored like a pack that cannot be
    // bought.
    pack->ButtonActionClick(5);
    EXPECT_TRUE(payment->calls.empty());
}

TEST_F(PopupSpecialEventTest, APackIsPaidWithItsEscapedDataAndPollsTheRewardUntil116) {
    auto iap = std::make_shared<ItemIAPModel>();
    // The product id is the prefix set below, a dot and the pack's price of 99, and it is also in
    // the list of active products. The panel then shows the store's localized price.
    iap->productID = "com.kestrow.pack.99";
    iap->m_StrLocalizedPrice = "$0.99";
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    DbManager::GetInstance().m_PrefixPackProductId = "com.kestrow.pack";
    DbManager::GetInstance().m_ListActiveIapProducts = {"com.kestrow.pack.99"};
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    platform::PublisherPayment::Set(payment);
    Open({{34, 9}});
    Detail(34, PackBody(1));
    auto* pack = popup->goPanelEvent->Get<PanelSpecialPack>();
    EXPECT_EQ(pack->m_TxtCost[0]->text(), "$0.99");
    pack->ButtonActionClick(0);
    ASSERT_EQ(payment->calls.size(), 1u);
    // The pack's data "u=42&p=1" with '=' written as %3D and '&' as %26, so it travels as one
    // value.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "u%3D42%26p%3D1");
    Flush();
    payment->calls[0].callback(true, {});
    RunFor(1.1f);
    auto ids = SentIds();
    // Counted by id because other requests may be in the record too. After 1.1 seconds exactly one
    // poll has gone out.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), DataSender::UPDATE_BONUS), 1);
    // This reply ends the poll, and the next 4 seconds must bring no further one. It also
    // refreshes the popup, so the record need not be empty; only this id has to be missing.
    Reply(DataSender::UPDATE_BONUS, "");
    RunFor(4.0f);
    ids = SentIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), DataSender::UPDATE_BONUS), 0);
}

TEST_F(PopupSpecialEventTest, ASoldOutPackToastsAndAnEmptyListLeavesAnEmptyWindow) {
    Open({});
    EXPECT_EQ(Toast::LastText(), "No event");
    EXPECT_TRUE(Urls().empty());
    engine::Destroy(popup->sceneObject());
    RunFrames(1);
    Open({{34, 9}});
    Detail(34, PackBody(1, 0));
    // This test registers no store item, yet the player is told about the stock: a quantity of 0
    // is answered with a toast of its own.
    popup->goPanelEvent->Get<PanelSpecialPack>()->ButtonActionClick(0);
    EXPECT_EQ(Toast::LastText(), "Out of stock");
}

}  // namespace
