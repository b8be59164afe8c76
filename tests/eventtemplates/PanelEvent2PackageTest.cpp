// The two-package panel over its template: a detail must hold exactly two packs, each box shows its
// banner, VIP experience, purchases left, price and rewards (cells reused, spare ones hidden), a sold-out
// pack greys its button and refuses the press, and a paid purchase asks for the reward push 1 s later
// and every 2 s until the first 116, which reloads the detail (or gives up after 60 s).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventTestSupport.h"
#include "events/LibEvent.h"
#include "frame/popups/PopupMessage.h"
#include "eventtemplates/SpecialEventTestSupport.h"
#include "eventtemplates/special/BoxPurchasePackage.h"
#include "eventtemplates/special/PanelEvent2Package.h"
#include "platform/PublisherPayment.h"
#include "state/context/Constants.h"

namespace {

using P = PanelEvent2Package;

// ReloadEventDetail asks for this same address again, so one constant serves for the first load
// and for each reload.
constexpr const char* kUrl = "http://ev.test/events/detail/5601?userId=42";

// One pack entry of the detail.
std::string Pack(const std::string& image, const std::string& item, int quantity, int price, int vipExp = 300,
                 const std::string& data = "pack=1&u=42 #x") {
    // Each pack carries a second purchase entry with other values. If the box read it, the limit
    // would show 9 and the reward would be 99 of item 10, so the checks below would notice.
    return R"({"image":")" + image + R"(","packBuyingList":[{"item":")" + item + R"(","quantity":)" +
           std::to_string(quantity) + R"(,"iapProductId":"store.pack.)" + std::to_string(price) + R"(","data":")" +
           data + R"(","vipExp":)" + std::to_string(vipExp) + R"(,"price":)" + std::to_string(price) +
           R"(},{"item":"[3,1,10,99]","quantity":9}]})";
}
// The number of entries passed here is what decides whether the panel accepts the detail, and an
// empty vector gives an empty list.
std::string Detail(const std::vector<std::string>& packs) {
    std::string body = R"({"list":[)";
    for (size_t i = 0; i < packs.size(); ++i) body += (i ? "," : "") + packs[i];
    return body + "]}";
}
// Twelve numbers are three rewards of four numbers each: 5 of item 10, 6 of item 11 and 7 of item
// 12.
constexpr const char* kThree = "[3,1,10,5,3,1,11,6,3,1,12,7]";
constexpr const char* kOne = "[3,1,10,5]";

class PanelEvent2PackageTest : public specialtest::SpecialFixture {
protected:
    // Only store packs 5 and 6 are added, and the last test relies on 8 being unknown. Only the
    // two banner images exist as sprites; tests that name their images "a" and "b" do not look at
    // the banner.
    void SetUp() override {
        SpecialFixture::SetUp();
        eventtest::AddConsumables({10, 11, 12});
        AddStorePacks({5, 6});
        AddSprite(BoxPurchasePackage::kButtonGray);
        AddSprite("Images/Ev/banner_a");
        AddSprite("Images/Ev/banner_b");
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        Constants::level = 5;
    }
    // Removes the global payment before the base fixture goes, so that the next test does not
    // inherit this recorder.
    void TearDown() override {
        platform::PublisherPayment::Set(nullptr);
        SpecialFixture::TearDown();
    }
    // Runs no frames after the answer, so tests that press a button or check its look run 0.2 s
    // themselves. Returns null when the panel did not open.
    P* Ready(const std::string& detail) {
        P* panel = OpenPanel<P>(P::kTemplatePath, 5601, kUrl);
        if (panel) Answer(kUrl, detail);
        return panel;
    }
    // Builds the path from the box itself, so the same helper serves both boxes. The result tells
    // that the click landed, which is also the case for a refused press.
    bool TapBuy(BoxPurchasePackage* box) {
        const bool reached = Click(PathOf(box->sceneObject()) + "/ButtonPurchase");
        RunFrames(1);
        return reached;
    }
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// The cases share one panel and depend on their order: the boxes stay hidden through the bad
// details, the one good detail shows them, and the last bad one must leave them shown with the old
// contents.
TEST_F(PanelEvent2PackageTest, ADetailMustHoldExactlyTwoPacks) {
    const struct {
        std::string body;
        bool shown;
        const char* logged;
    } cases[] = {
        {Detail({Pack("Images/Ev/banner_a", kOne, 2, 5)}), false, "--- Error event data 2"},
        {Detail({}), false, "--- Error event data 2"},
        {Detail({Pack("a", kOne, 1, 5), Pack("b", kOne, 1, 5), Pack("c", kOne, 1, 5)}), false, "--- Error event data 2"},
        {R"({"list":"two"})", false, "--- Error event data 2"},
        {"not json", false, "--- Error event data 2"},
        {Detail({Pack("Images/Ev/banner_a", kThree, 2, 5), Pack("Images/Ev/banner_b", kOne, 1, 6, 0)}), true, nullptr},
        // A later bad detail leaves the boxes as they were.
        {Detail({Pack("x", kOne, 7, 6)}), true, "--- Error event data 2"},
    };
    P* panel = OpenPanel<P>(P::kTemplatePath, 5601, kUrl);
    ASSERT_NE(panel, nullptr);
    // The boxes are hidden before a detail has come, so an unanswered request never shows an empty
    // offer.
    EXPECT_FALSE(panel->m_BoxPackage1->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->m_BoxPackage2->sceneObject()->activeSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The same error line is expected several times, so the log is emptied for each case to be
        // sure that the line found belongs to this one.
        log.Clear();
        const int toasts = Toast::ShownCount();
        panel->ReloadEventDetail();
        ASSERT_EQ(Gets(), std::vector<std::string>{kUrl});
        ASSERT_TRUE(Answer(kUrl, c.body));
        EXPECT_EQ(panel->m_BoxPackage1->sceneObject()->activeSelf(), c.shown);
        EXPECT_EQ(panel->m_BoxPackage2->sceneObject()->activeSelf(), c.shown);
        if (c.logged) {
            // A refused detail gives exactly one toast with a general text, while the precise
            // reason goes to the log.
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "Error in parsing data event!!!");
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged));
        } else {
            EXPECT_EQ(Toast::ShownCount(), toasts);
        }
        // Hidden boxes have not been filled yet, so the contents are read only from the good
        // detail on.
        if (!c.shown) continue;
        // What the good detail put there stays.
        BoxPurchasePackage* a = panel->m_BoxPackage1.get();
        BoxPurchasePackage* b = panel->m_BoxPackage2.get();
        EXPECT_EQ(SpriteOf(a->m_ImageBanner.get()), "banner_a");
        EXPECT_EQ(SpriteOf(b->m_ImageBanner.get()), "banner_b");
        EXPECT_EQ(a->m_TextVipExp->text(), "+300");
        // Zero experience is still written out, as "+0", and does not leave the text empty.
        EXPECT_EQ(b->m_TextVipExp->text(), "+0");
        // In the last case the refused detail says 7; still reading 2 here shows that nothing of
        // it was taken over.
        EXPECT_EQ(a->m_TextLimit->text(), "Limit:2");
        EXPECT_EQ(b->m_TextLimit->text(), "Limit:1");
        EXPECT_EQ(a->m_TextButtonAction->text(), "$5.99");
        EXPECT_EQ(b->m_TextButtonAction->text(), "$6.99");
        EXPECT_EQ(ShownItems(a->m_TfItemContainer.get()).size(), 3u);
        EXPECT_EQ(ShownItems(b->m_TfItemContainer.get()).size(), 1u);
        EXPECT_EQ(a->m_PackageDetail.m_IapData, "pack=1&u=42 #x") << "only the first purchase entry is read";
    }
}

// Fills the first box with three rewards and then with one, to pin down that cells are kept for
// reuse.
TEST_F(PanelEvent2PackageTest, ThreeRewardsThenOneHidesTwoCells) {
    P* panel = Ready(Detail({Pack("a", kThree, 1, 5), Pack("b", kOne, 1, 6)}));
    ASSERT_NE(panel, nullptr);
    engine::SceneObject* row = panel->m_BoxPackage1->m_TfItemContainer.get();
    const std::vector<GameItem*> cells = ShownItems(row);
    ASSERT_EQ(cells.size(), 3u);
    for (GameItem* cell : cells) EXPECT_FLOAT_EQ(cell->sceneObject()->transform()->localScale().x, 0.8f);
    panel->ReloadEventDetail();
    // Drops the reload request that was just sent; the answer below serves it.
    Gets();
    Answer(kUrl, Detail({Pack("a", kOne, 1, 5), Pack("b", kOne, 1, 6)}));
    EXPECT_EQ(ShownItems(row).size(), 1u);
    EXPECT_EQ(AllItems(row), 3u) << "the spare cells are hidden, not destroyed";
    // The same cell object as before shows the remaining reward, so the first cell was refilled
    // and not replaced.
    EXPECT_EQ(ShownItems(row)[0], cells[0]);
}

// The look and the press follow separate rules. A count of 0 or below greys the button, but only
// exactly 0 is refused: -1 is grey and still goes to payment, with 1 and 3 coloured and buyable.
TEST_F(PanelEvent2PackageTest, ASoldOutPackGreysItsButtonAndRefusesThePress) {
    const struct {
        int quantity;
        bool grey;
        bool pays;
    } cases[] = {{0, true, false}, {-1, true, true}, {1, false, true}, {3, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        // One recorder serves all the cases, so the calls of the case before must go or the count
        // would be off.
        payment->calls.clear();
        P* panel = Ready(Detail({Pack("a", kOne, c.quantity, 5), Pack("b", kOne, 1, 6)}));
        ASSERT_NE(panel, nullptr);
        RunFor(0.2f);
        BoxPurchasePackage* box = panel->m_BoxPackage1.get();
        // Comparing the two booleans checks both directions: the grey sprite must be there for 0
        // and -1, and must be absent for 1 and 3.
        EXPECT_EQ(SpriteOf(box->m_ImageButtonPurchase.get()) == "button_gray", c.grey);
        const engine::Color grey{58 / 255.f, 58 / 255.f, 58 / 255.f, 1};
        EXPECT_EQ(box->m_TextButtonAction->color() == grey, c.grey);
        const int toasts = Toast::ShownCount();
        ASSERT_TRUE(TapBuy(box));
        EXPECT_EQ(payment->calls.size(), c.pays ? 1u : 0u);
        if (!c.pays) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), "Out of stock");
        }
        // The panel is destroyed and a frame run before the next case opens its own, so the click
        // path cannot lead to the old panel.
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// The second box is pressed, so the product and data recorded must be those of pack 6 and not of
// the first pack.
TEST_F(PanelEvent2PackageTest, APaidPurchasePollsForTheRewardUntilTheFirst116ThenReloads) {
    // The data holds a {sessionId} placeholder on purpose: it must reach the payment escaped but
    // not filled in, with its braces as %7B and %7D.
    P* panel = Ready(Detail({Pack("a", kOne, 2, 5), Pack("b", kOne, 1, 6, 300, "p=6&s={sessionId}")}));
    ASSERT_NE(panel, nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(TapBuy(panel->m_BoxPackage2.get()));
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "zentu.pack.6");
    // Checked against the helper and then against the literal text, so a change in the helper's
    // escaping is noticed as well.
    EXPECT_EQ(payment->calls[0].order.extraInfo, LibEvent::PaymentExtraInfo("p=6&s={sessionId}"));
    EXPECT_EQ(payment->calls[0].order.extraInfo, "p%3D6%26s%3D%7BsessionId%7D");
    EXPECT_EQ(SentActions(116), 0) << "nothing before the payment answers";
    payment->calls[0].callback(true, {});
    // The checks fall at 0.9, 1.1, 2.9 and 3.2 s after the payment, just around the asks due at 1
    // s and 3 s. Each reading of SentActions starts the count again, so the expected values are 0,
    // 1, 0, 1.
    RunFor(0.9f);
    EXPECT_EQ(SentActions(116), 0);
    RunFor(0.2f);
    EXPECT_EQ(SentActions(116), 1) << "the first ask 1 s after the payment";
    RunFor(1.8f);
    EXPECT_EQ(SentActions(116), 0);
    RunFor(0.3f);
    EXPECT_EQ(SentActions(116), 1) << "the next 2 s later";
    // Asking for the reward does not reload anything by itself; the detail is requested only once
    // the 116 reply is in.
    EXPECT_TRUE(Gets().empty());
    GameReply(116);
    EXPECT_EQ(Gets(), std::vector<std::string>{kUrl}) << "the reward came: the detail is reloaded";
    RunFor(10.f);
    EXPECT_EQ(SentActions(116), 0) << "the poll ended";
    // A later 116 pushed for another reason reloads nothing.
    GameReply(116);
    EXPECT_TRUE(Gets().empty());
}

TEST_F(PanelEvent2PackageTest, APollWithoutARewardEndsAfterAMinuteAndAFailedPaymentStartsNone) {
    P* panel = Ready(Detail({Pack("a", kOne, 2, 5), Pack("b", kOne, 1, 6)}));
    ASSERT_NE(panel, nullptr);
    RunFor(0.2f);
    ASSERT_TRUE(TapBuy(panel->m_BoxPackage1.get()));
    ASSERT_EQ(payment->calls.size(), 1u);
    // A failed payment must leave the box usable: the same button is pressed again below and gives
    // the second call.
    payment->calls[0].callback(false, {});
    RunFor(5.f);
    EXPECT_EQ(SentActions(116), 0) << "no poll after a failed payment";
    // The payment's own message box is closed.
    for (auto* box : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(box->sceneObject());
    RunFrames(1);

    ASSERT_TRUE(TapBuy(panel->m_BoxPackage1.get()));
    ASSERT_EQ(payment->calls.size(), 2u);
    payment->calls[1].callback(true, {});
    int asked = 0;
    // Steps of one second add up to 70 s, well past the limit of 60 s. The asks at 1, 3, 5 and so
    // on up to 59 s make 30, and the rest of the loop must add none.
    for (int s = 0; s < 70; ++s) {
        RunFor(1.f);
        asked += SentActions(116);
    }
    EXPECT_EQ(asked, 30) << "every 2 s from 1 s until 60 s";
    // The poll belongs to the box that was pressed, and this flag shows that it stopped itself
    // without a reply.
    EXPECT_TRUE(panel->m_BoxPackage1->m_Poll.stopUpdateBonus);
}

// The key "store.pack.8" names no store pack. The count is 2, so the press is not refused for
// being sold out; it ends because there is no product to order.
TEST_F(PanelEvent2PackageTest, AStorePackMissingFromTheStoreBuysNothing) {
    P* panel = Ready(Detail({Pack("a", kOne, 2, 8), Pack("b", kOne, 1, 6)}));
    ASSERT_NE(panel, nullptr);
    RunFor(0.2f);
    EXPECT_EQ(panel->m_BoxPackage1->m_TextButtonAction->text(), "") << "no price for an unknown pack";
    ASSERT_TRUE(TapBuy(panel->m_BoxPackage1.get()));
    EXPECT_TRUE(payment->calls.empty());
}

}  // namespace
