// The feast exchange panel: its detail, the counters of its currencies, a row's exchange sent at once
// or after the quantity popup, the reload that updates the shown rows in place, and the replies it
// takes only for its own requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/SpecialPanelTestSupport.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"

namespace {

// Event 5621 appears here and again in OpenWith, both as the id and in the part of the address
// that is answered; the three must agree.
const std::string kDetailUrl = "http://ev.test/events/detail/5621?userId=42";

// One exchange row as a test describes it; Detail turns it into JSON.
struct Row {
    int id;
    // Exchanges left. Unless sumDesc is set, it also gives the limit text: 2 is shown as "2/5".
    int remain;
    // A 1 makes the button send at once, while other values, 0 included, open the quantity popup
    // first.
    int quantity;
    // By default one exchange costs 2 of item 10, so 100 coins pay for 50 exchanges.
    std::string from = "[3,1,10,2]";
    std::string sumDesc = "";
};

// itemId lists the currencies for the counters, separated by semicolons. Each row's urlNext keeps
// {eventId}, {times} and {sessionId} as they are, because filling them in is the panel's work and
// is what SwapUrl checks.
std::string Detail(const std::vector<Row>& rows, const std::string& itemId = "[3,1,10,1];[3,1,11,1];[3,1,12,1]") {
    std::string list;
    for (const Row& r : rows) {
        const std::string sum = r.sumDesc.empty() ? std::to_string(r.remain) + "/5" : r.sumDesc;
        list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(r.id) + R"(,"fromItem":")" +
                r.from + R"(","toItem":"[3,1,11,1]","quantity":)" + std::to_string(r.quantity) +
                R"(,"sumDesc":")" + sum + R"(","buttonLabel":"Swap","remain":)" + std::to_string(r.remain) +
                R"(,"urlNext":"feast/swap/{eventId}/)" + std::to_string(r.id) + R"(?times={times}&s={sessionId}"})";
    }
    return R"({"image":"feast/banner","title":"Spring feast","desc":"Trade coins","itemId":")" + itemId +
           R"(","list":[)" + list + "]}";
}

// The session in its escaped form. The value holds an "&" and the literal text {sessionId}, so it
// shows that the session is escaped and that braces coming from a filled-in value are not replaced
// a second time.
const std::string kEscapedSession = "s3cr%26t%7BsessionId%7D";

// The address expected after filling in. The event part is 0 because rows carry no event id of
// their own: row 3 exchanged once gives "feast/swap/0/3?times=1" followed by the session.
std::string SwapUrl(int row, int times) {
    return "http://ev.test/feast/swap/0/" + std::to_string(row) + "?times=" + std::to_string(times) +
           "&s=" + kEscapedSession;
}

class PanelEventFeastTest : public specialtest::SpecialPanelFixture {
protected:
    // Opening must send exactly one request, the detail, which is then answered by a part of its
    // address. The panel is returned unchecked, so callers assert on it.
    PanelEventFeast* OpenWith(const std::string& detail) {
        auto* panel = Open<PanelEventFeast>(5621, kDetailUrl);
        EXPECT_EQ(Pending(), std::vector<std::string>{kDetailUrl});
        Answer("/events/detail/5621", detail);
        return panel;
    }
    // The pool may hold no object for an index, for example for a row outside the visible part,
    // and the result is then null.
    static CellEventFeast* CellOf(PanelEventFeast* panel, int index) {
        engine::SceneObject* go = panel->m_PoolItem->getGameObject(index);
        return go ? go->Get<CellEventFeast>() : nullptr;
    }
};

TEST_F(PanelEventFeastTest, TheDetailShowsTitleHelpRowsAndCurrencyCounts) {
    // The counts are set before the panel opens, since the counters are read right after the
    // detail. Item 12 is left unset and must show as 0.
    PlayerInventory::GetInstance().SetNumberItemConsumable(10, 40);
    PlayerInventory::GetInstance().SetNumberItemConsumable(11, 7);
    // Row 2 is paid with 3 of item 10 and 1 of item 11; these two paid items are what makes its
    // plus mark appear.
    auto* panel = OpenWith(Detail({{1, 2, 1}, {2, 4, 5, "[3,1,10,3,3,1,11,1]"}}));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_TextTiltle->text(), "Spring feast");
    EXPECT_EQ(panel->m_DescHelp, "Trade coins");
    ASSERT_EQ(panel->listItem.size(), 2u);
    EXPECT_EQ(panel->listItem[1].m_quantity, 5);
    // Rows carry no event id of their own.
    EXPECT_EQ(panel->listItem[0].m_EventID, 0);
    ASSERT_EQ(panel->m_Coin.size(), 3u);
    EXPECT_EQ(panel->m_Coin[0].m_textIndexCoin->text(), "40");
    EXPECT_EQ(panel->m_Coin[1].m_textIndexCoin->text(), "7");
    EXPECT_EQ(panel->m_Coin[2].m_textIndexCoin->text(), "0");
    CellEventFeast* one = CellOf(panel, 0);
    CellEventFeast* two = CellOf(panel, 1);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->m_TextLimit->text(), "2/5");
    // The plus mark sits between several paid items only.
    EXPECT_FALSE(one->m_ImgPlus->activeSelf());
    EXPECT_TRUE(two->m_ImgPlus->activeSelf());
    panel->HelpClick();
    RunFrames(1);
    EXPECT_FALSE(engine::SceneObject::FindAll<PopupHelp>().empty());
}

// There are three counters. Those without a currency are hidden and the gap is logged, but the
// first stays on even when itemId is empty.
TEST_F(PanelEventFeastTest, FewerCurrenciesThanCountersHideTheRestAndAreLogged) {
    const struct {
        std::string itemId;
        int shown;
    } cases[] = {{"[3,1,10,1];[3,1,11,1];[3,1,12,1]", 3}, {"[3,1,10,1]", 1}, {"", 1}, {"[3,1,10,1];[3,1,11,1]", 2}};
    for (const auto& c : cases) {
        log.Clear();
        auto* panel = OpenWith(Detail({{1, 2, 1}}, c.itemId));
        ASSERT_TRUE(panel);
        int shown = 0;
        // activeSelf() counts as 1 or 0, so the sum is the number of visible counters.
        for (const FeastCoin& coin : panel->m_Coin) shown += coin.m_textIndexCoin->sceneObject()->activeSelf();
        EXPECT_EQ(shown, c.shown) << c.itemId;
        // The error is expected exactly when fewer than three counters are shown, so the complete
        // list must not log it.
        EXPECT_EQ(log.Contains(engine::LogType::Error, "missing in \"itemId\""), c.shown < 3) << c.itemId;
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// Each case opens a fresh panel with one row. Times in the sent address is 1 without the popup,
// and otherwise the number confirmed in it.
TEST_F(PanelEventFeastTest, QuantityOneSendsAtOnceAndOtherRowsAskHowMany) {
    PlayerInventory::GetInstance().SetNumberItemConsumable(10, 100);
    const struct {
        int quantity;
        int chosen;  // 0: no popup expected
        int times;
    } cases[] = {{1, 0, 1}, {5, 3, 3}, {0, 2, 2}};
    for (const auto& c : cases) {
        auto* panel = OpenWith(Detail({{1, 4, c.quantity}}));
        ASSERT_TRUE(panel);
        CellEventFeast* cell = CellOf(panel, 0);
        ASSERT_TRUE(cell);
        cell->m_Button->onClick.Invoke();
        RunFrames(1);
        PopupBuyItem* popup = BuyPopup();
        EXPECT_EQ(popup != nullptr, c.chosen > 0) << c.quantity;
        if (popup) {
            EXPECT_TRUE(Pending().empty()) << "nothing goes out before the count is confirmed";
            // The price for one exchange, 2, is the amount in the row's fromItem, and the total
            // money below is the 100 coins owned.
            EXPECT_EQ(popup->m_UnitPrice, 2);
            EXPECT_EQ(popup->m_TotalMoney, 100);
            // The limit 999 gives way to what the coins held pay for.
            EXPECT_EQ(popup->m_Limit, 50);
            popup->SetNumberPurchase(c.chosen);
            popup->ButtonBuyClick();
        }
        EXPECT_EQ(Pending(), std::vector<std::string>{SwapUrl(1, c.times)}) << c.quantity;
        // The flag is raised by the exchange and marks that the next detail is a reload, to be
        // merged into the shown rows; it drops again once that detail is in.
        EXPECT_TRUE(panel->CheckReLoad);
        // The exchange has to be answered before the detail, because the detail is asked for again
        // only after this reply.
        Answer("/feast/swap/", R"({"status":0,"desc":"","detail":"[3,1,11,1,1]"})");
        Answer("/events/detail/5621", Detail({{1, 3, c.quantity}}));
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// Only row 3 has 2 exchanges left, the others 5, so its change from 2 to 1 and then to 0 can be
// told apart from the rest.
TEST_F(PanelEventFeastTest, AnExchangeUpdatesTheShownRowsInPlace) {
    std::vector<Row> rows;
    for (int id = 1; id <= 8; ++id) rows.push_back({id, id == 3 ? 2 : 5, 1});
    auto* panel = OpenWith(Detail(rows));
    ASSERT_TRUE(panel);
    engine::ScrollView* scroll = panel->m_PoolItem->getScrollRect();
    ASSERT_TRUE(scroll);
    // Scrolls away from the starting position, so that a rebuilt list that jumps back would be
    // noticed.
    scroll->SetNormalizedPosition({0, 0.6f});
    RunFrames(1);
    const engine::Vec2 scrolled = scroll->content->anchoredPosition();
    // The row is looked for by its id among the cells that exist; indexes without a cell are
    // passed over.
    int index = -1;
    for (int i = 0; i < 8; ++i)
        if (CellOf(panel, i) && CellOf(panel, i)->m_id == 3) index = i;
    ASSERT_GE(index, 0) << "row 3 is on screen";
    CellEventFeast* cell = CellOf(panel, index);
    cell->m_Button->onClick.Invoke();
    EXPECT_EQ(Pending(), std::vector<std::string>{SwapUrl(3, 1)});
    Answer("/feast/swap/", R"({"status":0,"desc":"","detail":"[3,1,11,1,1]"})");
    // The reload: row 3 went from 2 to 1, a new row 9 is not added, the others changed nothing.
    std::vector<Row> fresh = rows;
    // Index 2 is row 3, as the ids start at 1.
    fresh[2].remain = 1;
    fresh.push_back({9, 5, 1});
    Answer("/events/detail/5621", Detail(fresh));
    EXPECT_FALSE(panel->CheckReLoad);
    // Still 8 rows: a reload updates rows that are already shown and leaves out the new row 9.
    EXPECT_EQ(panel->listItem.size(), 8u);
    EXPECT_EQ(CellOf(panel, index), cell) << "the cell was not rebuilt";
    EXPECT_EQ(cell->m_Remain, 1);
    EXPECT_EQ(cell->m_TextLimit->text(), "1/5");
    EXPECT_EQ(scroll->content->anchoredPosition(), scrolled) << "the list did not scroll";
    // The last exchange greys the row; a press then only says so.
    cell->m_Button->onClick.Invoke();
    Answer("/feast/swap/", R"({"status":0,"desc":"","detail":"[3,1,11,1,1]"})");
    fresh[2].remain = 0;
    Answer("/events/detail/5621", Detail(fresh));
    // A missing sprite is read as an empty name, so the check fails with a message and does not
    // crash.
    EXPECT_EQ(cell->m_ImgButtonAttack->sprite() ? cell->m_ImgButtonAttack->sprite()->name() : "", "button_gray");
    const int toasts = Toast::ShownCount();
    cell->m_Button->onClick.Invoke();
    // With nothing left, the press gives one toast, and no request may go out.
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_TRUE(Pending().empty());
}

// Only status 0 pays out. The second reply also carries a reward, but its status 2 means that just
// its text is shown, and a reply that cannot be read gives neither reward nor text.
TEST_F(PanelEventFeastTest, AnExchangeReplyShowsItsOutcomeAndReloadsEitherWay) {
    const struct {
        std::string reply;
        bool reveal;
        std::string toast;
        int64_t gained;
    } cases[] = {
        {R"({"status":0,"desc":"","detail":"[3,1,11,4,4]"})", true, "", 4},
        {R"({"status":2,"desc":"Not enough coins","detail":"[3,1,11,4,4]"})", false, "Not enough coins", 0},
        {"not json", false, "", 0},
    };
    for (const auto& c : cases) {
        auto* panel = OpenWith(Detail({{1, 4, 1}}));
        ASSERT_TRUE(panel);
        // The inventory carries over from case to case, so the gain is measured as a difference.
        const int64_t before = Owned(11);
        const int toasts = Toast::ShownCount();
        CellOf(panel, 0)->m_Button->onClick.Invoke();
        Answer("/feast/swap/", c.reply);
        EXPECT_EQ(RevealOpen(), c.reveal) << c.reply;
        EXPECT_EQ(Owned(11) - before, c.gained) << c.reply;
        if (!c.toast.empty()) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        EXPECT_EQ(Pending(), std::vector<std::string>{kDetailUrl}) << "the detail is asked again";
        Answer("/events/detail/5621", Detail({{1, 4, 1}}));
        // A reveal left open would make RevealOpen() true for the next case, which expects none.
        if (auto* reveal = Reveal()) engine::Destroy(reveal->sceneObject());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

}  // namespace
