// The pack value panel over its templates: what a pack's cell shows for its purchases left, the
// purchases left merged by id from later details (new packs wait for the next opening), the purchase
// through the publisher's payment with its escaped data, the reload and the bonus poll it starts, and
// the replies the panel leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvPackTestSupport.h"
#include "eventtemplates/packs/KvCellPackValue.h"
#include "eventtemplates/packs/KvPackValueEvent.h"
#include "frame/ScreenBoxes.h"
#include "net/NetTestSupport.h"

namespace {

using P = KvPackValueEvent;
constexpr const char* kDetailUrl = "http://ev.test/events/detail/5501?userId=77";

class KvPackValueEventTest : public kvpacktest::PackFixture {
protected:
    P* OpenPanel(std::vector<std::string>* urls = nullptr) {
        return Open<P>(P::kTemplatePath, 5501, 9, urls);
    }
    static std::string Limit(const KvCellPackValue* cell) {
        return cell->m_TextNumbBuy->sceneObject()->activeSelf() ? cell->m_TextNumbBuy->text() : "(hidden)";
    }
    static engine::SceneObject* BuyButton(const KvCellPackValue* cell) {
        return cell->m_TextAction->sceneObject()->parent();
    }
};

TEST_F(KvPackValueEventTest, OpeningAsksForTheEventsDetail) {
    std::vector<std::string> urls;
    OpenPanel(&urls);
    EXPECT_EQ(urls, std::vector<std::string>{kDetailUrl});
}

// A pack's reward items (their wrappers, as the row lays them out) keep their size and stand side by
// side inside its reward row.
TEST_F(KvPackValueEventTest, APacksRewardItemsLieWithinItsRewardRow) {
    P* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 3, 20, 200)}));
    RunFrames(2);
    const auto cells = panel->Cells();
    ASSERT_EQ(cells.size(), 1u);
    const screenboxes::Box row = screenboxes::BoxOf(*cells[0]->m_ScrollRect->sceneObject());
    std::vector<screenboxes::Box> items;
    for (GameItem* cell : Items(cells[0]->sceneObject())) {
        engine::SceneObject* item = cell->sceneObject()->parent();  // the wrapper the row lays out
        const screenboxes::Box box = screenboxes::BoxOf(*item);
        EXPECT_TRUE(box.left >= row.left - 0.5f && box.right <= row.right + 0.5f &&
                    box.bottom >= row.bottom - 0.5f && box.top <= row.top + 0.5f)
            << item->path() << " " << box << " outside the row " << row;
        items.push_back(box);
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_GT(items[0].right - items[0].left, 1.f) << "an item keeps its size";
    EXPECT_FALSE(screenboxes::Overlap(items[0], items[1]));
}

TEST_F(KvPackValueEventTest, ACellShowsItsLimitOnlyFromZeroOnAndASoldOutPackOnlyToasts) {
    const struct {
        int quantity;
        const char* limit;
        bool pays;
    } cases[] = {{-1, "(hidden)", true}, {0, "Limit: 0", false}, {3, "Limit: 3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        P* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, c.quantity, 20, 200)}));
        const auto cells = panel->Cells();
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(Limit(cells[0]), c.limit);
        EXPECT_EQ(cells[0]->m_TextVipExp->text(), "200");
        EXPECT_EQ(cells[0]->m_TextAction->text(), "$19.99");
        EXPECT_EQ(Items(cells[0]->sceneObject()).size(), 2u);
        payment->calls.clear();
        const int toasts = Toast::ShownCount();
        Press(BuyButton(cells[0]));
        EXPECT_EQ(payment->calls.size(), c.pays ? 1u : 0u);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.pays ? 0 : 1);
        if (!c.pays) {
            EXPECT_EQ(Toast::LastText(), "Out of stock");
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvPackValueEventTest, LaterDetailsBringOnlyThePurchasesLeftOfThePacksShown) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 3, 20), Pack(2, -1, 5)}, "Read me"));
    ASSERT_EQ(panel->Cells().size(), 2u);
    auto banners = panel->m_TfScrollContent->FindAllInChildren<KvBannerEvent>(true);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->_strHelp, "Read me");
    EXPECT_TRUE(banners[0]->m_GoButtonHelp->activeSelf());

    // Pack 1 bought once: 2 left; a new pack 7 and a new price for pack 2 wait for the next opening;
    // of two entries with one id, the last counts.
    Reply(P::SV_LOAD_EVENT_DETAIL(),
          Detail({Pack(7, 5, 20), Pack(2, 9, 15), Pack(1, 1, 20), Pack(1, 2, 20)}, "Another text"));
    const auto cells = panel->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(Limit(cells[0]), "Limit: 2");
    EXPECT_EQ(Limit(cells[1]), "Limit: 9");
    EXPECT_EQ(cells[1]->m_TextAction->text(), "$4.99");
    EXPECT_EQ(panel->m_TfScrollContent->FindAllInChildren<KvBannerEvent>(true).size(), 1u);
    EXPECT_EQ(panel->Packs().size(), 2u);

    // A pack missing from a reply keeps its count.
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(2, 0, 5)}));
    EXPECT_EQ(Limit(panel->Cells()[0]), "Limit: 2");
    EXPECT_EQ(Limit(panel->Cells()[1]), "Limit: 0");
}

TEST_F(KvPackValueEventTest, APurchasePaysWithEscapedDataThenReloadsAndPollsUntilA116) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 3, 20, 0, "[2,120]", "user=42&pack=9 {sessionId}")}));
    Urls();
    Press(BuyButton(panel->Cells()[0]));
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.20");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "user%3D42%26pack%3D9%20%7BsessionId%7D");
    EXPECT_TRUE(log.Contains("-------- Purchase product: kestrow.pack.20"));
    EXPECT_TRUE(Urls().empty()) << "nothing is asked before the payment answers";

    payment->calls[0].callback(true, {});
    RunFrames(1);
    EXPECT_EQ(Urls(), std::vector<std::string>{kDetailUrl});
    EXPECT_TRUE(panel->NeedCheckForBonus());
    RunFor(2.1f);
    EXPECT_EQ(SentIds(), std::vector<int>{KvGameEventBehavior::kUpdateBonusAction});

    // The 116 ends the poll and reloads.
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(KvGameEventBehavior::kUpdateBonusAction, {}));
    RunFrames(1);
    EXPECT_FALSE(panel->NeedCheckForBonus());
    EXPECT_EQ(Urls(), std::vector<std::string>{kDetailUrl});
    RunFor(4.1f);
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(KvPackValueEventTest, AFailedPaymentChangesNothingAndAPackWithoutAProductStartsNone) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 3, 20), Pack(2, 3, 77)}));
    Urls();
    const auto cells = panel->Cells();
    Press(BuyButton(cells[0]));
    ASSERT_EQ(payment->calls.size(), 1u);
    payment->calls[0].callback(false, {});
    RunFor(2.1f);
    EXPECT_FALSE(panel->NeedCheckForBonus());
    std::vector<std::string> urls;
    EXPECT_TRUE(SentIds(&urls).empty());
    EXPECT_TRUE(urls.empty());

    // Price 77 names no store pack: no caption, and its button starts no payment.
    EXPECT_EQ(cells[1]->m_TextAction->text(), "");
    EXPECT_TRUE(log.Contains("-------- NOT FOUND PACK PRODUCT ID: 77"));
    Press(BuyButton(cells[1]));
    EXPECT_EQ(payment->calls.size(), 1u);
}

TEST_F(KvPackValueEventTest, RepliesThatAreNoDetailOfTheWebServiceAreLeftAlone) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 3, 20)}));
    for (const char* bad : {"[]", "oops", "\"text\""}) {
        Reply(P::SV_LOAD_EVENT_DETAIL(), bad);
        ASSERT_EQ(panel->Cells().size(), 1u) << bad;
        EXPECT_EQ(Limit(panel->Cells()[0]), "Limit: 3") << bad;
    }
    // A game action of the detail's number is no detail.
    const std::string body = Detail({Pack(1, 0, 20)});
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(P::SV_LOAD_EVENT_DETAIL(), engine::Bytes(body.begin(), body.end())));
    RunFrames(1);
    EXPECT_EQ(Limit(panel->Cells()[0]), "Limit: 3");
    // Packs that are no objects or lack numbers read leniently.
    P* other = Open<P>(P::kTemplatePath, 5509, 9);
    Reply(P::SV_LOAD_EVENT_DETAIL(), R"({"packBuyingList":[7,{"id":"3","quantity":"x","item":[2,5]}]})");
    ASSERT_EQ(other->Cells().size(), 2u);
    EXPECT_EQ(Limit(other->Cells()[1]), "Limit: 0");
    EXPECT_TRUE(Items(other->Cells()[1]->sceneObject()).empty());
}

}  // namespace
