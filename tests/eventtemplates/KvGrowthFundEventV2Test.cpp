// The growth-fund panel over its templates: the list of funds and the tab bar, each fund's tiers (the
// buy button while on sale, the status and the done marks once bought), rows reused or hidden across
// funds, the bar of a tier (a threshold of 0 is full), the purchase with the escaped order data, and
// the reload of the current fund after a purchase, a tab change or a 116.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "eventtemplates/KvPassTestSupport.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "requests/DataSender.h"

namespace {

using P = KvGrowthFundEventV2;
using Cell = KvCellGrowthFundEventV2;

// The list is asked for under the event's own id, 5452; the funds in it have ids of their own.
const std::string kListUrl = "http://ev.test/events/detail/5452?userId=77";
// The "urlNext" from List after filling: {eventId} takes the id of the fund, not that of the event
// that holds the list.
std::string FundUrl(int id) {
    return "http://ev.test/events/kvpass/fund/" + std::to_string(id) + "?userId=77";
}

// Every fund gets the same URL template and differs only in its id, so the URL asked shows which
// fund was picked. No funds give a valid empty array.
std::string List(std::vector<int> funds) {
    std::string list;
    for (int id : funds)
        list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) +
                R"(,"urlNext":"events/kvpass/fund/{eventId}?userId={userId}"})";
    return R"({"eventList":[)" + list + "]}";
}
struct Tier {
    int sum, threshold;
};
// Builds the detail of one fund. onSale sets the label and "quUrlNext" together: "Buy" with a
// filled URL, or "Bought" with an empty one. "data" holds =, & and a blank on purpose, so that
// missing escaping shows in the order. Each tier's reward describes two items, the number the tier
// test expects in a row.
std::string Fund(const std::vector<Tier>& tiers, bool onSale, const std::string& product = "kestrow.fund.5") {
    std::string rows;
    int id = 0;
    for (const Tier& t : tiers) {
        ++id;
        rows += std::string(rows.empty() ? "" : ",") + R"({"id":)" + std::to_string(id) +
                R"(,"thresholdDesc":"Level )" + std::to_string(t.threshold) + R"(","sumDesc":")" +
                std::to_string(t.sum) + "/" + std::to_string(t.threshold) + R"(","threshold":)" +
                std::to_string(t.threshold) + R"(,"sum":)" + std::to_string(t.sum) +
                R"(,"reward":"[3,1,10,2,3,1,11,1]"})";
    }
    return R"({"image":"Images/Ev/fund","imgTxt":"","quButtonLabel":")" +
           std::string(onSale ? "Buy" : "Bought") + R"(","quUrlNext":")" + (onSale ? "buy" : "") +
           R"(","data":"fund=1&x=a b","iapProductId":")" + product + R"(","accumulatedRewardList":[)" + rows +
           "]}";
}

class KvGrowthFundEventV2Test : public kvpasstest::PassFixture {
protected:
    P* OpenPanel(std::vector<std::string>* urls = nullptr) {
        return Open<P>(P::kTemplatePath, 5452, 114, urls);
    }
    // A panel whose list names these funds, with the first fund's detail asked.
    P* OpenWith(std::vector<int> funds) {
        // Collecting the URLs here leaves the list empty for the test, so a later call of Urls
        // shows only what the test itself set off. What was asked on the way is kept in lastUrls.
        P* panel = OpenPanel();
        if (!panel) return nullptr;
        Reply(P::SV_LOAD_EVENT_DETAIL(), List(std::move(funds)));
        lastUrls = Urls();
        return panel;
    }
    // Hidden rows are included by default, because reuse can only be checked when rows that are
    // out of sight are seen too.
    static std::vector<Cell*> Rows(P* panel, bool includeHidden = true) {
        return Live<Cell>(panel->m_TfScrollContent.get(), includeHidden);
    }
    static std::vector<Cell*> Shown(P* panel) {
        std::vector<Cell*> out;
        for (Cell* c : Rows(panel))
            if (c->sceneObject()->activeSelf()) out.push_back(c);
        return out;
    }
    // Returns null for no banner and also for more than one, so a result that is not null proves
    // there is exactly one.
    static KvBannerGrowthFund* Banner(P* panel) {
        auto banners = Live<KvBannerGrowthFund>(panel->m_TfScrollContent.get());
        return banners.size() == 1 ? banners[0] : nullptr;
    }
    std::vector<std::string> lastUrls;
};

// Two requests follow each other: the list on opening, then the first fund in it. The banner
// appears only with the reply to the second.
TEST_F(KvGrowthFundEventV2Test, TheListAsksForTheFirstFundAndTheTabBarShowsOnlyForTwo) {
    const struct {
        std::vector<int> funds;
        bool tabs;
    } cases[] = {{{5453}, false}, {{5453, 5454}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.funds.size());
        std::vector<std::string> urls;
        P* panel = OpenPanel(&urls);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(urls, std::vector<std::string>{kListUrl});
        Reply(P::SV_LOAD_EVENT_DETAIL(), List(c.funds));
        EXPECT_EQ(Urls(), std::vector<std::string>{FundUrl(5453)});
        EXPECT_TRUE(log.Contains("------ URL next: events/kvpass/fund/{eventId}?userId={userId}"));
        EXPECT_EQ(Banner(panel), nullptr) << "the banner comes with the first fund";
        Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 2}}, true));
        KvBannerGrowthFund* banner = Banner(panel);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->m_GroupTab->activeSelf(), c.tabs);
        EXPECT_EQ(banner->m_TabMng->m_CurrentTabIdActive, KvBannerGrowthFund::TAB_1);
        // Both tab buttons exist even with a single fund; only the group around them is hidden.
        ASSERT_EQ(banner->m_TabMng->m_LstButtonTab.size(), 2u);
        EXPECT_TRUE(banner->m_TabMng->m_LstButtonTab[0]->m_IsOn);
        EXPECT_FALSE(banner->m_TabMng->m_LstButtonTab[1]->m_IsOn);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// The bar is sum divided by threshold, held to 1: 3/10 gives 0.3 and 30/10 gives 1. A threshold of
// 0 must not be divided by and counts as reached. Done marks need both the purchase and the sum:
// 10 of 10 marks the two reward items, 9 of 10 marks none.
TEST_F(KvGrowthFundEventV2Test, TiersShowTheBuyButtonOnSaleAndTheStatusAndDoneMarksOnceBought) {
    const struct {
        const char* name;
        bool onSale;
        int sum, threshold;
        bool button;
        const char* status;
        int doneMarks;
        float bar;
    } cases[] = {
        {"on sale, reached", true, 30, 10, true, "", 0, 1.0f},
        {"on sale, not reached", true, 3, 10, true, "", 0, 0.3f},
        {"bought, reached", false, 10, 10, false, "Bought", 2, 1.0f},
        {"bought, past it", false, 30, 10, false, "Bought", 2, 1.0f},
        {"bought, not reached", false, 9, 10, false, "Bought", 0, 0.9f},
        {"bought, threshold 0 is a full bar", false, 0, 0, false, "Bought", 2, 1.0f},
        {"on sale, threshold 0 is a full bar", true, 0, 0, true, "", 0, 1.0f},
    };
    P* panel = OpenWith({5453});
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same panel takes every case, so the button, status and marks left by one case must
        // be undone by the next.
        Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{c.sum, c.threshold}}, c.onSale));
        const auto rows = Shown(panel);
        ASSERT_EQ(rows.size(), 1u);
        Cell* cell = rows[0];
        EXPECT_EQ(cell->m_TextTitle->text(), "Level " + std::to_string(c.threshold));
        EXPECT_EQ(cell->m_TextProgress->text(), std::to_string(c.sum) + "/" + std::to_string(c.threshold));
        EXPECT_FLOAT_EQ(cell->m_SliderProgress->value(), c.bar);
        EXPECT_EQ(cell->m_GoButtonAction->activeSelf(), c.button);
        if (c.button) {
            EXPECT_EQ(cell->m_TextAction->text(), "Buy");
        }
        EXPECT_EQ(cell->m_TextStatus->text(), c.status);
        EXPECT_EQ(Items(cell->sceneObject()).size(), 2u);
        EXPECT_EQ(DoneMarks(cell->sceneObject()), c.doneMarks);
        KvBannerGrowthFund* banner = Banner(panel);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->m_GoButtonAction->activeSelf(), c.onSale);
        if (c.onSale) {
            // The caption is the price found for the product "kestrow.fund.5", not the "Buy" label
            // that the tier's button shows.
            EXPECT_EQ(banner->m_TextAction->text(), "$5");
        }
    }
}

TEST_F(KvGrowthFundEventV2Test, AFundWithFewerTiersHidesTheExtraRowsAndAWiderOneReusesThem) {
    P* panel = OpenWith({5453, 5454});
    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 10}, {1, 20}, {1, 30}}, true));
    const auto three = Rows(panel);
    ASSERT_EQ(three.size(), 3u);
    ASSERT_EQ(Shown(panel).size(), 3u);

    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 50}}, false));
    // The vectors hold pointers, so equality means the very same three rows in the same order, not
    // just three rows again.
    EXPECT_EQ(Rows(panel), three) << "no row destroyed";
    const auto shown = Shown(panel);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], three[0]);
    EXPECT_EQ(shown[0]->m_TextTitle->text(), "Level 50");

    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 1}, {1, 2}, {1, 3}, {1, 4}}, true));
    // Going from one shown row to four brings back the two hidden ones and creates one new row,
    // which comes last.
    const auto four = Rows(panel);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(std::vector<Cell*>(four.begin(), four.begin() + 3), three);
    EXPECT_EQ(Shown(panel).size(), 4u);
    EXPECT_EQ(Live<KvBannerGrowthFund>(panel->m_TfScrollContent.get()).size(), 1u) << "one banner";
}

// The reload always goes to the fund of the selected tab. The test moves to the second tab and
// stays on fund 5454, so a reload that fell back to the first fund would show as 5453.
TEST_F(KvGrowthFundEventV2Test, ATabAPurchaseAndEvery116ReloadTheCurrentFund) {
    P* panel = OpenWith({5453, 5454});
    ASSERT_EQ(lastUrls, std::vector<std::string>{FundUrl(5453)});
    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 2}}, true));
    KvBannerGrowthFund* banner = Banner(panel);
    ASSERT_NE(banner, nullptr);
    RunFrames(1);

    // The second tab's press asks for the second fund.
    banner->m_TabMng->m_LstButtonTab[1]->sceneObject()->Get<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(panel->_currentTabIdx, 1);
    EXPECT_EQ(Urls(), std::vector<std::string>{FundUrl(5454)});
    Reply(DataSender::UPDATE_BONUS, "");
    EXPECT_EQ(Urls(), std::vector<std::string>{FundUrl(5454)}) << "a 116 reloads the current fund";

    // A tab with no fund asks nothing.
    panel->OnTabSelect(2);
    // Index 2 is past the two funds. The selection still changes, so the following 116 finds no
    // fund either and asks nothing.
    EXPECT_TRUE(Urls().empty());
    Reply(DataSender::UPDATE_BONUS, "");
    EXPECT_TRUE(Urls().empty());
    // Returns to the second fund and discards the request this causes, so the payments below start
    // with no URL waiting.
    panel->OnTabSelect(1);
    Urls();

    // A tier's button and the banner's pay for the fund with the escaped data; success reloads it.
    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 2}}, true, "kestrow.fund.15"));
    const auto rows = Shown(panel);
    ASSERT_EQ(rows.size(), 1u);
    // The tier's button and the banner's must place the same order. The calls are cleared for
    // each, so exactly one call belongs to each press.
    for (engine::SceneObject* button : {rows[0]->m_GoButtonAction.get(), banner->m_GoButtonAction.get()}) {
        payment->calls.clear();
        button->Get<engine::Button>()->onClick.Invoke();
        ASSERT_EQ(payment->calls.size(), 1u);
        // The order carries another product id than the reply: "kestrow.fund.15" goes into the
        // log, and "kestrow.pack.15" goes to the payment.
        EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.15");
        EXPECT_EQ(payment->calls[0].order.extraInfo, "fund%3D1%26x%3Da%20b");
        EXPECT_TRUE(log.Contains("-------- Purchase product: kestrow.fund.15"));
        Pay(false);
        EXPECT_TRUE(Urls().empty()) << "a failed payment reloads nothing";
        // The failed payment has ended the first order, so the button is pressed again to have one
        // that can succeed.
        button->Get<engine::Button>()->onClick.Invoke();
        Pay(true);
        EXPECT_EQ(Urls(), std::vector<std::string>{FundUrl(5454)});
    }
}

TEST_F(KvGrowthFundEventV2Test, AnUnknownProductGivesAnEmptyCaptionAndBadRepliesChangeNothing) {
    P* panel = OpenWith({5453});
    Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), Fund({{1, 2}, {2, 2}}, true, "kestrow.nothing"));
    KvBannerGrowthFund* banner = Banner(panel);
    ASSERT_NE(banner, nullptr);
    // A product without a known price leaves the button in place and only empties its caption.
    EXPECT_TRUE(banner->m_GoButtonAction->activeSelf());
    EXPECT_EQ(banner->m_TextAction->text(), "");
    // An array, broken text and an empty body are given to both replies. The two rows must
    // survive, and no fund may be requested because of them.
    for (const char* bad : {"[]", "oops", ""}) {
        Reply(P::SV_LOAD_SUB_EVENT_DETAIL(), bad);
        Reply(P::SV_LOAD_EVENT_DETAIL(), bad);
    }
    EXPECT_EQ(Shown(panel).size(), 2u);
    EXPECT_TRUE(Urls().empty()) << "a bad list asks for no fund";
    // An empty list leaves nothing to ask for.
    Reply(P::SV_LOAD_EVENT_DETAIL(), List({}));
    EXPECT_TRUE(Urls().empty());
    Reply(DataSender::UPDATE_BONUS, "");
    EXPECT_TRUE(Urls().empty());
    // Reply ids are counted from the panel's starting id, so this fixes the place of the fund
    // detail among them.
    EXPECT_EQ(P::SV_LOAD_SUB_EVENT_DETAIL(), P::SV_STARTER() + 2);
}

}  // namespace
