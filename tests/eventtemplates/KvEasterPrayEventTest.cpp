// The Easter pray panel: the detail it reads, the carousel's turns and taps on a driven clock, the
// buttons each statue's URLs allow, the price check before an action and the rewards popup's tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/LogCapture.h"
#include "events/EventTestSupport.h"
#include "eventtemplates/KvShelterTestSupport.h"
#include "eventtemplates/shelter/KvBoxEasterStatues.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "eventtemplates/shelter/KvEasterStatue.h"
#include "eventtemplates/shelter/PopupEasterPrayRewards.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/TabManager.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr int kEventId = 5302;

// Builds one statue of the detail. The urls argument is a raw piece of JSON that starts with its
// own comma, since it is pasted straight after the limit. An empty current means the statue has no
// current reward.
std::string StatueJson(const std::string& name, const std::string& urls, const std::string& current = "") {
    return R"({"name": ")" + name +
           R"(", "image": "", "randomRewards": ["[1,5000]", "[2,20]"], "currentReward": ")" + current +
           R"(", "exchangeCost": "[3,1,67,2]", "limitDesc": "1/3", "limit": 3)" + urls + "}";
}
// The three URL sets decide which buttons a statue offers: all three, unlock only, or none. The
// {sessionId} mark is filled in when the request is sent.
const std::string kAll =
    R"(, "activateUrl": "e/0/on?s={sessionId}", "refreshUrl": "e/0/roll?s={sessionId}", "exchangeUrl": "e/0/take?s={sessionId}")";
const std::string kActivateOnly =
    R"(, "activateUrl": "e/1/on?s={sessionId}", "refreshUrl": "", "exchangeUrl": "")";
const std::string kNone = R"(, "activateUrl": "", "refreshUrl": "", "exchangeUrl": "")";

// The items list holds 66, 68 and 67 in that order, so that a test can tell the last item from the
// second one. Unlocking costs 2 of item 66 and a refresh 1 of it.
std::string DetailJson(const std::vector<std::string>& statues) {
    std::string list;
    for (const auto& s : statues) list += (list.empty() ? "" : ",") + s;
    return R"({"image": "", "desc": "Pray well.", "activateCost": "[3,1,66,2]", "refreshCost": "[3,1,66,1]",
              "items": [{"id": "[3,1,66,1]"}, {"id": "[3,1,68,1]"}, {"id": "[3,1,67,1]"}], "list": [)" +
           list + "]}";
}
// The statues differ in their URLs, so the buttons on show also tell which statue is in front.
std::string ThreeStatues() {
    return DetailJson(
        {StatueJson("Dawn", kAll), StatueJson("Noon", kActivateOnly), StatueJson("Dusk", kNone)});
}

class KvEasterPrayEventTest : public kvtest::ShelterFixture {
protected:
    // The amounts owned are set before the panel opens: 5 of item 66, 1 of item 67 and none given
    // for 68. The price checks and the number texts rely on them. When an ASSERT fails here, gtest
    // skips the test body, so the tests can use panel, box and the three statues without checking
    // them again.
    void SetUp() override {
        ShelterFixture::SetUp();
        eventtest::AddConsumables({66, 67, 68});
        PlayerInventory::GetInstance().SetItemConsumable(66, 5);
        PlayerInventory::GetInstance().SetItemConsumable(67, 1);
        panel = Open<KvEasterPrayEvent>(KvEasterPrayEvent::kTemplatePath, kEventId);
        ASSERT_NE(panel, nullptr);
        // Takes the opening's request out of the record, so that SentUrls in a test returns only
        // what the test itself caused.
        SentIds(&sentOnOpen);
        box = panel->m_BoxStatues.get();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->m_ListStatue.size(), 3u);
    }
    void Detail(const std::string& body) { Reply(KvEasterPrayEvent::SV_LOAD_EVENT_DETAIL(), body); }
    // Reading also empties the record, so a second call returns only what was sent since the
    // first.
    std::vector<std::string> SentUrls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // Gives -1 when the selected statue is not in the list, which includes the case where none is
    // selected.
    int SelectedIndex() const {
        for (size_t i = 0; i < box->m_ListStatue.size(); ++i)
            if (box->m_ListStatue[i].get() == box->Selected()) return static_cast<int>(i);
        return -1;
    }
    // The order is unlock, refresh, exchange, as in the lists the tests compare with.
    std::vector<bool> Buttons() const {
        return {panel->m_GoButtonActive->activeSelf(), panel->m_GoButtonRefresh->activeSelf(),
                panel->m_GoButtonExchange->activeSelf()};
    }

    KvEasterPrayEvent* panel = nullptr;
    KvBoxEasterStatues* box = nullptr;
    std::vector<std::string> sentOnOpen;
};

TEST_F(KvEasterPrayEventTest, TheDetailRequestGoesOutAndTheContentWaitsForIt) {
    EXPECT_EQ(sentOnOpen, (std::vector<std::string>{"http://ev.test/events/detail/5302?userId=42"}));
    EXPECT_FALSE(panel->m_GoContent->activeSelf());
    // The button labels are there before any detail has arrived, so they do not depend on the
    // server's data.
    EXPECT_EQ(panel->m_TextActionActive->text(), "Unlock");
    EXPECT_EQ(panel->m_TextActionRefresh->text(), "Refresh");
    EXPECT_EQ(panel->m_TextActionExchange->text(), "Change");
    Detail("[]");
    EXPECT_FALSE(panel->m_GoContent->activeSelf()) << "a detail that is no object changes nothing";
    Detail(ThreeStatues());
    EXPECT_TRUE(panel->m_GoContent->activeSelf());
}

// Fields of the wrong type must read as empty instead of failing. The bodies put the wrong type
// first at the top level, then in the list entries, then in the fields of a statue. The last one
// names three statues, as many as the carousel holds, so it also gets past the count check.
TEST_F(KvEasterPrayEventTest, OddlyTypedDetailsReadAsEmptyValues) {
    const char* bodies[] = {
        R"({"items": {"id": 1}, "list": "three", "activateCost": [3,1,66,1]})",
        R"({"items": [1, null, {"id": 5}], "list": [1, 2, 3]})",
        R"({"list": [{"name": 5, "randomRewards": "[1,5]", "currentReward": [1], "activateUrl": 7}, {}, {}]})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // The parser is checked alone first, and then the same body goes through the panel, where
        // the buttons and taps have to cope with the empty values.
        const auto data = KvEasterPrayEvent::ParseEventDetail(body);
        EXPECT_FALSE(data->m_ItemConsumeCostActive) << "a real array in place of the text reads as nothing";
        for (const auto& statue : data->m_ListStatueData) {
            EXPECT_TRUE(statue.m_ActiveUrl.empty());
            EXPECT_TRUE(statue.m_ListDataRandomReward.empty());
        }
        Detail(body);
        panel->ButtonActiveClick();
        panel->ButtonRefreshClick();
        panel->ButtonExchangeClick();
        box->ShiftRight();
        for (const auto& statue : box->m_ListStatue) statue->OnClick();
        // One second outlasts a turn of half a second, so the carousel is at rest again when the
        // next body arrives.
        RunFor(1);
        EXPECT_TRUE(SentUrls().empty()) << "no URL, no request";
    }
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
}

// Only the ends of the items list count as materials: 66 is first and 67 last, and 68 between them
// is passed over. In a cost text such as [3,1,66,2] the third number is the item's key and the
// fourth the amount, so the unlock cost is 2.
TEST_F(KvEasterPrayEventTest, TheFirstItemIsMaterialOneAndTheLastMaterialTwo) {
    const auto data = KvEasterPrayEvent::ParseEventDetail(ThreeStatues());
    ASSERT_TRUE(data->m_ItemConsumeMaterial1);
    ASSERT_TRUE(data->m_ItemConsumeMaterial2);
    EXPECT_EQ(data->m_ItemConsumeMaterial1->m_ItemKey, 66);
    EXPECT_EQ(data->m_ItemConsumeMaterial2->m_ItemKey, 67);
    ASSERT_TRUE(data->m_ItemConsumeCostActive);
    EXPECT_EQ(data->m_ItemConsumeCostActive->GetNumber(), 2);
    ASSERT_EQ(data->m_ListStatueData.size(), 3u);
    // The JSON gives the statues no id, so this is the position in the list, counted from 0.
    EXPECT_EQ(data->m_ListStatueData[2].m_StatueId, 2);
    // The two texts [1,5000] and [2,20] are joined into one flat list, in their order.
    EXPECT_EQ(data->m_ListStatueData[0].m_ListDataRandomReward, (std::vector<int64_t>{1, 5000, 2, 20}));
    EXPECT_EQ(data->m_ListStatueData[0].m_ListDataExchangeCost, (std::vector<int64_t>{3, 1, 67, 2}));
    Detail(ThreeStatues());
    // These two texts show what the player owns, as set in SetUp; the two below show what an
    // action costs.
    EXPECT_EQ(panel->m_TextNumberItem1->text(), "5");
    EXPECT_EQ(panel->m_TextNumberItem2->text(), "1");
    EXPECT_EQ(panel->m_TextItemActiveCost->text(), "2");
    EXPECT_EQ(panel->m_TextItemRefreshCost->text(), "1");
}

TEST_F(KvEasterPrayEventTest, EachStatueShowsTheButtonsOfItsUrls) {
    Detail(ThreeStatues());
    const struct {
        int front;
        std::vector<bool> buttons;  // activate, refresh, exchange
        bool emptyLook;
    } cases[] = {
        {0, {true, true, true}, true}, {2, {false, false, false}, false}, {1, {true, false, false}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        EXPECT_EQ(SelectedIndex(), c.front);
        EXPECT_EQ(Buttons(), c.buttons);
        KvEasterStatue* statue = box->Selected();
        EXPECT_EQ(statue->m_GameItemNull->activeSelf(), c.emptyLook);
        EXPECT_FALSE(statue->m_GameItemExchange->activeSelf()) << "no current reward";
        box->ShiftRight();
        // The wait has to outlast the turn, or the next shift would be ignored and the front
        // statue would be the wrong one.
        RunFor(0.6f);
    }
    EXPECT_EQ(panel->m_TextLimit->text(), "1/3");
}

// A statue whose detail names no figure shows none, and that is no fault to log.
TEST_F(KvEasterPrayEventTest, AStatueNamingNoFigureShowsNoneAndLogsNothing) {
    // The capture starts before the detail arrives, so it sees whatever is logged while the
    // statues are filled.
    engine::testing::LogCapture log;
    Detail(ThreeStatues());
    for (const auto& statue : box->m_ListStatue) {
        // The skeleton itself must exist, so the next check means a hidden figure and not a
        // missing one. The name is shown all the same.
        ASSERT_TRUE(statue->m_StatueSkeleton);
        EXPECT_FALSE(statue->m_StatueSkeleton->sceneObject()->activeSelf());
        EXPECT_FALSE(statue->m_TextName->text().empty());
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(KvEasterPrayEventTest, AStatueWithACurrentRewardShowsItInPlaceOfTheEmptyLook) {
    // Dawn has the same URLs as in the button test, where it shows the empty look. Only the
    // current reward differs, so that alone swaps the two looks.
    Detail(DetailJson(
        {StatueJson("Dawn", kAll, "[3,1,66,1]"), StatueJson("Noon", kNone), StatueJson("Dusk", kNone)}));
    KvEasterStatue* statue = box->m_ListStatue[0].get();
    EXPECT_TRUE(statue->m_GameItemExchange->activeSelf());
    EXPECT_FALSE(statue->m_GameItemNull->activeSelf());
    EXPECT_EQ(statue->m_TextName->text(), "Dawn");
}

TEST_F(KvEasterPrayEventTest, ThreeRightShiftsComeBackToTheStartAndShiftsWaitHalfASecond) {
    Detail(ThreeStatues());
    EXPECT_FLOAT_EQ(box->m_ListStatue[0]->CurrentScale(), 1.1f);
    EXPECT_FLOAT_EQ(box->m_ListStatue[1]->CurrentScale(), 0.7f);
    // The front index runs against the offset: with three statues, offset 1 puts statue 2 in
    // front, offset 2 puts statue 1 there, and the third shift wraps back to 0.
    const struct { int offset, front; } steps[] = {{1, 2}, {2, 1}, {0, 0}};
    for (const auto& s : steps) {
        box->ShiftRight();
        EXPECT_EQ(box->PosOffset(), s.offset);
        EXPECT_EQ(SelectedIndex(), s.front);
        box->ShiftRight();
        box->ShiftLeft();
        EXPECT_EQ(box->PosOffset(), s.offset) << "ignored while the statues move";
        // The two waits bracket the half second: the statues still move after 0.45 s and rest
        // after 0.55 s.
        RunFor(0.45f);
        EXPECT_TRUE(box->OnMoving());
        RunFor(0.1f);
        EXPECT_FALSE(box->OnMoving());
    }
    // Point 0 is the front point. After three shifts statue 0 must stand on it again, at the front
    // scale of 1.1.
    const engine::Vec2 front = box->m_ListGoPoint[0]->transform()->anchoredPosition();
    EXPECT_EQ(box->m_ListStatue[0]->GetPosition().x, front.x);
    EXPECT_FLOAT_EQ(box->m_ListStatue[0]->m_GoRootScale->transform()->localScale().x, 1.1f);
    box->ShiftLeft();
    EXPECT_EQ(box->PosOffset(), 2) << "left from 0 wraps to the last";
}

TEST_F(KvEasterPrayEventTest, ASideTapTurnsAndOpensTheRewardsLaterAndAFrontTapAtOnce) {
    Detail(ThreeStatues());
    KvEasterStatue* side = box->m_ListStatue[1].get();
    // The statue is put at a negative x by hand, and the tap then turns the carousel as a right
    // shift does, from offset 0 to 1. That brings statue 2 to the front, not the tapped statue 1,
    // so the popup has to open on the tab of the statue in front.
    side->transform()->SetAnchoredPosition({-120, 40});
    side->OnClick();
    EXPECT_EQ(box->PosOffset(), 1);
    // The popup comes some time between 0.3 s and 0.5 s after the tap; until then only the turn is
    // under way.
    RunFor(0.3f);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupEasterPrayRewards>(), nullptr);
    RunFor(0.2f);
    auto* popup = engine::SceneObject::FindFirst<PopupEasterPrayRewards>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TabManager->m_CurrentTabIdActive, SelectedIndex()) << "the statue now in front";
    // The first popup has to go, or the search after the front tap would find it and prove
    // nothing. The wait that follows lets the turn end.
    engine::Destroy(popup->sceneObject());
    RunFor(0.5f);

    KvEasterStatue* front = box->Selected();
    front->OnClick();
    RunFrames(1);
    EXPECT_EQ(box->PosOffset(), 1) << "no turn";
    ASSERT_NE(engine::SceneObject::FindFirst<PopupEasterPrayRewards>(), nullptr);
}

TEST_F(KvEasterPrayEventTest, TheRewardsPopupOpensOnTheAskedTabOrTheFirst) {
    Detail(ThreeStatues());
    // With three statues the valid tabs are 0 to 2. Both 5 and -1 lie outside and fall back to tab
    // 0.
    const struct { int asked, shown; } cases[] = {{1, 1}, {2, 2}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        auto* popup = PopupEasterPrayRewards::ShowUp(panel->_eventData, c.asked);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        // The container gets one tab for each of the detail's three statues.
        EXPECT_EQ(popup->m_TfTabContainer->childCount(), 3);
        EXPECT_EQ(popup->m_TabManager->m_CurrentTabIdActive, c.shown);
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvEasterPrayEventTest, ATabShowsItsStatuesPossibleRewards) {
    // Dusk names three rewards where the other two statues name two, so the number of entries in
    // the pool shows which statue's tab is open.
    Detail(DetailJson({StatueJson("Dawn", kAll), StatueJson("Noon", kAll),
                       R"({"name": "Dusk", "randomRewards": ["[3,1,66,1]", "[3,1,67,2]", "[3,1,68,3]"]})"}));
    auto* popup = PopupEasterPrayRewards::ShowUp(panel->_eventData, 0);
    ASSERT_NE(popup, nullptr);
    RunFrames(1);
    // The count is read before the tab click, since the same pool is filled again for the new tab.
    const int first = static_cast<int>(popup->m_PoolRewards->adapter.size());
    popup->m_TabManager->OnTabClick(2);
    EXPECT_EQ(popup->m_TabManager->m_CurrentTabIdActive, 2);
    EXPECT_EQ(static_cast<int>(popup->m_PoolRewards->adapter.size()), 3);
    EXPECT_NE(first, 3) << "the tabs show different statues";
    popup->ButtonCloseClick();
    // The popup is looked for only after a second, which gives the close time to finish.
    RunFor(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupEasterPrayRewards>(), nullptr);
}

TEST_F(KvEasterPrayEventTest, DuringATurnLowerStatuesAreDrawnOverHigherOnes) {
    Detail(ThreeStatues());
    box->ShiftRight();
    RunFor(0.6f);
    // Statue 2 came to the front point (the lowest): it is drawn last.
    std::vector<std::pair<float, int>> byHeight;
    for (const auto& statue : box->m_ListStatue)
        byHeight.emplace_back(statue->GetPosition().y, statue->sceneObject()->siblingIndex());
    // Pairs sort by their first value, so the lowest statue comes first and the highest last. The
    // lowest must have the greater sibling index, as later siblings are drawn over earlier ones.
    std::sort(byHeight.begin(), byHeight.end());
    EXPECT_GT(byHeight[0].second, byHeight[2].second);
    EXPECT_EQ(box->Selected()->sceneObject()->siblingIndex(), box->sceneObject()->childCount() - 1);
}

// The price is checked before the question is asked. The exchange needs 2 of item 67 with 1 owned,
// so it ends in a toast with no popup; the unlock needs 2 of item 66 with 5 owned, so it goes on
// to the confirmation. The request leaves only after the accept.
TEST_F(KvEasterPrayEventTest, AnActionChecksThePriceThenConfirmsThenSendsTheSession) {
    Detail(ThreeStatues());
    // Unlock costs 2 of 66 (5 owned); the exchange 2 of 67 (1 owned).
    panel->ButtonExchangeClick();
    EXPECT_EQ(Toast::LastText(), "Not enough");
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    EXPECT_TRUE(SentUrls().empty());

    panel->ButtonActiveClick();
    RunFrames(1);
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(SentUrls().empty()) << "nothing before the accept";
    EXPECT_EQ(confirm->m_TextMessage->text(), "Unlock this statue?");
    confirm->ButtonAction1Click();
    std::vector<std::string> urls;
    SentIds(&urls);
    // The statue's relative URL has been joined to the server's address, and {sessionId} replaced
    // by the session.
    EXPECT_EQ(urls, (std::vector<std::string>{"http://ev.test/e/0/on?s=s3cr3t"}));
    // The reply carries a status and a text but no statue data, so the panel asks for the whole
    // detail again to show the new state.
    Reply(KvEasterPrayEvent::SV_ACTIVE_STATUE(), R"({"status": 2, "desc": "Already unlocked"})");
    EXPECT_EQ(SentUrls(), (std::vector<std::string>{"http://ev.test/events/detail/5302?userId=42"}));
}

TEST_F(KvEasterPrayEventTest, ALaterDetailRefreshesInPlaceAndKeepsTheTurn) {
    Detail(ThreeStatues());
    box->ShiftRight();
    RunFor(0.6f);
    ASSERT_EQ(SelectedIndex(), 2);
    // Only Dusk changes, from no URLs to all of them, and it is the statue in front. The buttons
    // must follow at once, without another shift, while the offset stays at 1.
    Detail(
        DetailJson({StatueJson("Dawn", kAll), StatueJson("Noon", kActivateOnly), StatueJson("Dusk", kAll)}));
    EXPECT_EQ(box->PosOffset(), 1);
    EXPECT_EQ(SelectedIndex(), 2);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true})) << "the front statue's new URLs";
}

TEST_F(KvEasterPrayEventTest, AStatueCountOtherThanTheCarouselsSelectsNoneAndTheButtonsDoNothing) {
    // Two statues do not fit a carousel of three, so none is selected. The button handlers must
    // then cope with a null selection: no confirmation opens and nothing is sent.
    Detail(DetailJson({StatueJson("Dawn", kAll), StatueJson("Noon", kAll)}));
    EXPECT_EQ(box->Selected(), nullptr);
    panel->ButtonActiveClick();
    panel->ButtonRefreshClick();
    panel->ButtonExchangeClick();
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    EXPECT_TRUE(SentUrls().empty());
}

}  // namespace
