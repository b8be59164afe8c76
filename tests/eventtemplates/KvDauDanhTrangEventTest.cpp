// The campaign-pass panel over its templates: the milestone of each row (a count with its bar, or a
// campaign stage), the locks and ticks of the two tracks by the purchase state, the lock's toast, and
// the pass purchase: the payment with the escaped order data, the poll, the action button gone at
// once and the reload 1.5 s later that refreshes the rows in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvPassTestSupport.h"
#include "eventtemplates/host/KvEventScene.h"
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvDauDanhTrangItem.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/popups/Toast.h"
#include "net/NetTestSupport.h"
#include "requests/DataSender.h"
#include "state/context/Constants.h"

namespace {

using P = KvDauDanhTrangEvent;
using Cell = KvCellDauDanhTrangReward;
using Item = KvDauDanhTrangItem;

// A reward travels as array text with four numbers to an item here, so this one gives one item and
// kTwoItems gives two. A row built with the default arguments therefore shows three items, the
// free one first.
constexpr const char* kOneItem = "[3,1,10,2]";
constexpr const char* kTwoItems = "[3,1,10,2,3,1,11,1]";
// The request for the panel's detail. It is expected on opening and again after a paid purchase,
// so both tests compare with this one text; 5451 is the id that OpenPanel passes.
const std::string kDetailUrl = "http://ev.test/events/detail/5451?userId=77";

// Builds one entry of the detail's list. The rewards go in between quotes, because the panel reads
// them as array text and not as a JSON array. The title is not escaped, so it must hold no quote
// or backslash.
std::string Row(int id, const std::string& title, int sum, int threshold,
                const std::string& reward1 = kOneItem, bool received1 = false,
                const std::string& reward2 = kTwoItems, bool received2 = false) {
    return R"({"id":)" + std::to_string(id) + R"(,"thresholdDesc":")" + title + R"(","sum":)" +
           std::to_string(sum) + R"(,"threshold":)" + std::to_string(threshold) + R"(,"reward1":")" +
           reward1 + R"(","received1":)" + (received1 ? "true" : "false") + R"(,"reward2":")" + reward2 +
           R"(","received2":)" + (received2 ? "true" : "false") + "}";
}
// Builds a whole detail. A non-empty quUrlNext means the pass can still be bought and the premium
// track is locked; an empty one opens the track. The product decides whether the banner has an
// action button. The data text holds an equals sign, an ampersand and a space on purpose, so that
// the purchase test can see the escaping.
std::string Detail(const std::vector<std::string>& rows, const std::string& quUrlNext = "buy/{eventId}",
                   const std::string& product = "kestrow.pass.15") {
    std::string list;
    // The comma goes before an entry once the list holds something, so an empty vector gives an
    // empty JSON list, which the row count test relies on.
    for (const auto& r : rows) list += (list.empty() ? "" : ",") + r;
    return R"({"image":"Images/Ev/pass","imgTxt":"","quUrlNext":")" + quUrlNext +
           R"(","price":15,"data":"user=77&pass=1 a","iapProductId":")" + product + R"(","list":[)" + list +
           "]}";
}

class KvDauDanhTrangEventTest : public kvpasstest::PassFixture {
protected:
    // With urls given, the requests sent while opening are put there and no longer show up in a
    // later Urls() call.
    P* OpenPanel(std::vector<std::string>* urls = nullptr) {
        return Open<P>(P::kTemplatePath, 5451, 17, urls);
    }
    static std::vector<Cell*> Rows(P* panel) { return Live<Cell>(panel->m_TfScrollContent.get()); }
    // The order matters to the tests: index 0 is the free reward, and the premium rewards come
    // after it.
    static std::vector<Item*> Items(Cell* cell) { return Live<Item>(cell->m_TfRewards.get()); }
    // The banner lives in the same scroll content as the rows. Two banners give nullptr just as
    // none does, so a reload that added a second one would fail the test.
    static KvBannerEvent* Banner(P* panel) {
        auto banners = Live<KvBannerEvent>(panel->m_TfScrollContent.get());
        return banners.size() == 1 ? banners[0] : nullptr;
    }
    // False means either a hidden button or no single banner. A test that expects false has to
    // check the banner first, or it cannot tell the two apart.
    static bool ActionShown(P* panel) {
        KvBannerEvent* banner = Banner(panel);
        return banner && banner->m_GoButtonAction->activeSelf();
    }
};

TEST_F(KvDauDanhTrangEventTest, OpeningAsksForTheDetailOnce) {
    // The host opens these panels for their templates.
    EXPECT_EQ(KvEventScene::GetPrefabEventDetail(17), P::kTemplatePath);
    EXPECT_EQ(KvEventScene::GetPrefabEventDetail(114), KvGrowthFundEventV2::kTemplatePath);
    std::vector<std::string> urls;
    P* panel = OpenPanel(&urls);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(urls, std::vector<std::string>{kDetailUrl});
    // The opening's own requests were already collected in urls, so anything found here would be a
    // second request.
    EXPECT_TRUE(Urls().empty());
}

// A title that contains camp_event, alone or inside other words, turns the threshold into a stage:
// the tens come first and the last digit second, with 0 read as 10. So 25 gives 2-5, and 20 gives
// 2 and 0, shown as 2-10. Such a row has no count text, but its bar still follows sum and
// threshold: 40 of 30 is a full bar. Other titles show the count, and 3 of 10 fills 0.3.
TEST_F(KvDauDanhTrangEventTest, ARowShowsItsMilestoneAsACountOrACampaignStage) {
    const struct {
        const char* title;
        int sum, threshold;
        const char* shownTitle;
        const char* progress;
        float bar;
    } cases[] = {
        {"camp_event", 0, 7, "Stage 0-7", "", 0.0f},
        {"camp_event", 0, 25, "Stage 2-5", "", 0.0f},
        {"camp_event", 0, 20, "Stage 2-10", "", 0.0f},  // a stage of 0 reads 10
        {"pass camp_event stage", 40, 30, "Stage 3-10", "", 1.0f},
        {"Win battles", 3, 10, "Win battles", "3/10", 0.3f},
        {"Win battles", 10, 10, "Win battles", "10/10", 1.0f},
    };
    P* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // One panel takes all the cases. The row count stays at one, so the same row is refreshed, and
    // a text or bar left over from the case before would be caught, such as the full bar that must
    // fall to 0.3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, c.title, c.sum, c.threshold)}));
        const auto rows = Rows(panel);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->m_TextTitle->text(), c.shownTitle);
        EXPECT_EQ(rows[0]->m_TextProgress->text(), c.progress);
        EXPECT_FLOAT_EQ(rows[0]->m_SliderProgress->value(), c.bar);
    }
}

// A threshold of 0 gives no ratio to show. The first detail sets the bar to 3/10, a value other
// than 0, so that a bar left alone can be told from one reset to empty. The count text is still
// rewritten, to 5/0.
TEST_F(KvDauDanhTrangEventTest, AThresholdOfZeroLeavesTheBarAsItWas) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, "Win battles", 3, 10)}));
    auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0]->m_SliderProgress->value(), 0.3f);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, "Win battles", 5, 0)}));
    rows = Rows(panel);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_TextProgress->text(), "5/0");
    EXPECT_FLOAT_EQ(rows[0]->m_SliderProgress->value(), 0.3f);
}

// Locks and ticks are independent. The lock depends on quUrlNext and touches only the premium
// items, while a tick follows the received flag of its own track, so a premium reward can be
// ticked when the free one is not.
TEST_F(KvDauDanhTrangEventTest, LocksFollowThePurchaseAndTicksWhatWasReceived) {
    const struct {
        const char* name;
        const char* quUrlNext;
        bool received1, received2;
        bool premiumLocked;
    } cases[] = {
        {"locked, nothing received", "buy/{eventId}", false, false, true},
        {"locked, free received", "buy/{eventId}", true, false, true},
        {"open, both received", "", true, true, false},
        {"open, premium received only", "", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P* panel = OpenPanel();
        Reply(P::SV_LOAD_EVENT_DETAIL(),
              Detail({Row(1, "Win", 1, 2, kOneItem, c.received1, kTwoItems, c.received2)}, c.quUrlNext));
        const auto rows = Rows(panel);
        ASSERT_EQ(rows.size(), 1u);
        const auto items = Items(rows[0]);
        ASSERT_EQ(items.size(), 3u) << "one free and two premium rewards";
        EXPECT_FALSE(items[0]->m_GoClickLock->activeSelf()) << "the free track is never locked";
        EXPECT_EQ(items[0]->m_GoTickCollected->activeSelf(), c.received1);
        // Both premium items come from the one reward2 text, so they share a single lock state and
        // the single received2 flag.
        for (size_t i = 1; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->m_GoClickLock->activeSelf(), c.premiumLocked);
            EXPECT_EQ(items[i]->m_GoTickCollected->activeSelf(), c.received2);
        }
        EXPECT_NE(items[0]->m_GameItem.get(), nullptr);
        // The panel is destroyed and a frame run before the next case opens its own, so that no
        // lock or tick carries over.
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvDauDanhTrangEventTest, TappingALockTellsThePlayerToBuyInTheBuildsLanguage) {
    // The language is a global that other tests share, so it is saved here and put back at the
    // end. The ASSERT checks, which can leave the test early, all come before the first change, so
    // the restore is reached.
    const Language before = Constants::DEFAULT_LANGUAGE;
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, "Win", 1, 2)}));
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 1u);
    const auto items = Items(rows[0]);
    ASSERT_EQ(items.size(), 3u);
    const struct {
        Language language;
        const char* toast;
    } cases[] = {{Language::EN, "Buy package to unlock"}, {Language::VI, "Mua gói để mở khóa"}};
    for (const auto& c : cases) {
        // The language changes after the rows were built, so the toast's text has to be chosen at
        // the tap and not when the item is filled.
        Constants::DEFAULT_LANGUAGE = c.language;
        items[2]->m_GoClickLock->Get<engine::Button>()->onClick.Invoke();
        RunFrames(1);
        EXPECT_EQ(Toast::LastText(), c.toast);
    }
    Constants::DEFAULT_LANGUAGE = before;
    EXPECT_TRUE(Urls().empty()) << "a lock asks the server nothing";
    EXPECT_TRUE(payment->calls.empty()) << "nor starts a payment";
}

TEST_F(KvDauDanhTrangEventTest, APaidPassPollsHidesTheButtonAtOnceAndReloadsAfterOneAndAHalfSeconds) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, "Win", 1, 2), Row(2, "camp_event", 0, 12)}));
    const auto rowsBefore = Rows(panel);
    ASSERT_EQ(rowsBefore.size(), 2u);
    KvBannerEvent* banner = Banner(panel);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(ActionShown(panel));
    EXPECT_EQ(banner->m_TextAction->text(), "$15");

    // A failed payment changes nothing.
    banner->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.15");
    // The detail's data reaches the order percent-escaped: the equals sign becomes %3D, the
    // ampersand %26 and the space %20.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "user%3D77%26pass%3D1%20a");
    Pay(false);
    // Three seconds is twice the reload delay, so a reload wrongly started by the failed payment
    // would have been sent by now.
    RunFor(3);
    EXPECT_TRUE(ActionShown(panel));
    EXPECT_FALSE(panel->NeedCheckForBonus());
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), 0);

    banner->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(payment->calls.size(), 2u);
    Pay(true);
    // No reply has arrived yet, so the panel hides the button by itself and does not wait for the
    // reloaded detail.
    EXPECT_FALSE(ActionShown(panel)) << "gone at once";
    EXPECT_TRUE(panel->NeedCheckForBonus());
    // The two runs bracket the delay: nothing is sent after 1.3 s, and the request is out after
    // 1.6 s.
    RunFor(1.3f);
    EXPECT_TRUE(Urls().empty()) << "no reload before 1.5 s";
    RunFor(0.3f);
    EXPECT_EQ(Urls(), std::vector<std::string>{kDetailUrl});
    RunFor(2.1f);
    EXPECT_GE(Sent(DataSender::UPDATE_BONUS), 1) << "the bonus poll runs";

    // The reloaded detail opens the premium track in the same rows.
    Reply(P::SV_LOAD_EVENT_DETAIL(),
          Detail({Row(1, "Win", 2, 2, kOneItem, true, kTwoItems, true), Row(2, "camp_event", 0, 12)}, ""));
    const auto rowsAfter = Rows(panel);
    // The pointers are compared, not the contents. The reload carries two rows like the first
    // detail, and with an equal count the existing cells are filled again instead of being built
    // anew.
    EXPECT_EQ(rowsAfter, rowsBefore) << "refreshed in place";
    EXPECT_EQ(Banner(panel), banner);
    for (Item* item : Items(rowsAfter[0])) {
        EXPECT_FALSE(item->m_GoClickLock->activeSelf());
        EXPECT_TRUE(item->m_GoTickCollected->activeSelf());
    }
    EXPECT_EQ(rowsAfter[0]->m_TextProgress->text(), "2/2");

    // The first 116 ends the poll.
    Reply(DataSender::UPDATE_BONUS, "");
    EXPECT_FALSE(panel->NeedCheckForBonus());
    // Takes out what was sent so far, so that the count below covers only the 4.1 s after the poll
    // has ended.
    SentIds();
    RunFor(4.1f);
    EXPECT_EQ(Sent(DataSender::UPDATE_BONUS), 0);
}

// The button needs a known product even when quUrlNext is set. Rows are filled by the first detail
// and later refreshed only if the count matches: with two rows on screen, a list of one or none is
// ignored and titles A and B stay, while the banner still takes the new product and shows its
// button.
TEST_F(KvDauDanhTrangEventTest, AnUnknownProductHasNoButtonAndAnotherRowCountLeavesTheRows) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(),
          Detail({Row(1, "A", 1, 2), Row(2, "B", 1, 2)}, "buy", "kestrow.nothing"));
    ASSERT_NE(Banner(panel), nullptr);
    EXPECT_FALSE(ActionShown(panel));
    auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Row(1, "C", 1, 2)}, "buy", "kestrow.pass.5"));
    EXPECT_TRUE(ActionShown(panel)) << "the banner follows every detail";
    EXPECT_EQ(Rows(panel), rows);
    EXPECT_EQ(rows[0]->m_TextTitle->text(), "A");
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({}, "buy", "kestrow.pass.5"));
    EXPECT_EQ(Rows(panel).size(), 2u);
    EXPECT_EQ(rows[1]->m_TextTitle->text(), "B");
}

TEST_F(KvDauDanhTrangEventTest, OnlyTheServicesReplyToItsOwnIdIsRead) {
    P* panel = OpenPanel();
    const std::string detail = Detail({Row(1, "A", 1, 2)});
    // The id and the body are right here and only the link is wrong, so this reply must be dropped
    // for where it came from. The next one has the right link and an id one too high.
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(P::SV_LOAD_EVENT_DETAIL(), engine::Bytes(detail.begin(), detail.end())),
        NetworkController::ReplyLink::GameServer, "");
    RunFrames(1);
    Reply(P::SV_LOAD_EVENT_DETAIL() + 1, detail);
    // An array, broken JSON, a bare string and an empty body: none is an object, so none may build
    // rows or use up the first load.
    for (const char* bad : {"[]", "oops", "\"text\"", ""}) Reply(P::SV_LOAD_EVENT_DETAIL(), bad);
    EXPECT_TRUE(Rows(panel).empty());
    EXPECT_TRUE(panel->_firstLoad) << "nothing read yet";
    // Three entries give two rows, because the text entry is skipped and the object with only a
    // title still counts. The first entry's reward1 is a real array instead of array text, so it
    // yields no item.
    Reply(P::SV_LOAD_EVENT_DETAIL(), R"({"list":[{"id":1,"reward1":[3,1,10,2]},"x",{"thresholdDesc":"B"}]})");
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Items(rows[0]).empty()) << "a reward that is no array text shows nothing";
    EXPECT_EQ(P::SV_LOAD_EVENT_DETAIL(), P::SV_STARTER() + 1);
    // The ids come in blocks of 100 counted from 10100, and the starter id must open a block:
    // 10300 would pass and 10350 would not. The detail's id is the next one after it.
    EXPECT_EQ((P::SV_STARTER() - 10100) % 100, 0);
}

}  // namespace
