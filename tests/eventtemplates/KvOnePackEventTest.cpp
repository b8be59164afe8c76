// The one pack panel over its template: hidden until its first detail, refilled by every detail, the
// VIP experience among the first items, a detail without a pack, the sold-out toast, and the purchase
// whose bonus poll ends with a 116 that reloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "eventtemplates/KvPackTestSupport.h"
#include "eventtemplates/packs/KvOnePackEvent.h"
#include "net/NetTestSupport.h"

namespace {

using P = KvOnePackEvent;
// Covers the way from a detail to the panel's content and from a purchase to the reload. The tests
// send several details to one open panel, so they also show that nothing of an earlier detail
// stays behind. Details arrive through Reply, the 116 through the network controller, and the test
// itself calls the callback stored by the recording payment. Urls and SentIds hand over what was
// sent since they were last asked, so the order of these calls matters.
constexpr const char* kDetailUrl = "http://ev.test/events/detail/5502?userId=77";

class KvOnePackEventTest : public kvpacktest::PackFixture {
protected:
    P* OpenPanel() { return Open<P>(P::kTemplatePath, 5502, 109); }
    // The button is reached as the parent of its caption, which ties the tests to that nesting in
    // the template.
    static engine::SceneObject* BuyButton(const P* panel) {
        return panel->m_TextAction->sceneObject()->parent();
    }
};

// "[2,120,1,500]" holds two pairs and so gives two items. Experience of 300 adds a third in front,
// at index 0, while 0 and -5 add none. With an empty item text the experience stands alone. The
// panel is the same throughout, so a count falling from 3 to 2 shows that the row is refilled, not
// extended.
TEST_F(KvOnePackEventTest, TheVipExperienceShowsAmongTheFirstItemsOnlyWhenThePackGivesAny) {
    const struct {
        int vipExp;
        const char* item;
        size_t items;
        int firstVip;
    } cases[] = {
        {0, "[2,120,1,500]", 2, -1},
        {300, "[2,120,1,500]", 3, 0},
        {-5, "[2,120,1,500]", 2, -1},
        {300, "", 1, 0},
    };
    P* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->m_GoContent->activeSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vipExp) + " " + c.item);
        // The panel shows the first pack of the list: limit 2 and $19.99, not the 9 and $4.99 of
        // the second.
        Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 2, 20, c.vipExp, c.item), Pack(2, 9, 5)}));
        EXPECT_TRUE(panel->m_GoContent->activeSelf());
        EXPECT_EQ(Items(panel->m_TfRewards.get()).size(), c.items);
        EXPECT_EQ(FirstVip(panel->m_TfRewards.get()), c.firstVip);
        EXPECT_EQ(panel->m_TextLimit->text(), "Limit: 2");
        EXPECT_EQ(panel->m_TextAction->text(), "$19.99");
        if (c.firstVip >= 0) {
            auto vip =
                Items(panel->m_TfRewards.get())[static_cast<size_t>(c.firstVip)]->m_GameItem.As<ItemVipExp>();
            EXPECT_EQ(vip->m_ExpValue, c.vipExp);
        }
    }
}

// The reward row under the panel's content scrolls the row its items go into, inside its own viewport.
TEST_F(KvOnePackEventTest, TheRewardRowScrollsTheRowItsItemsGoInto) {
    P* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_ScrollRect);
    ASSERT_TRUE(panel->m_TfRewards);
    ASSERT_TRUE(panel->m_ScrollRect->content);
    EXPECT_EQ(panel->m_ScrollRect->content->sceneObject(), panel->m_TfRewards.get());
    ASSERT_TRUE(panel->m_ScrollRect->viewport);
    EXPECT_EQ(panel->m_ScrollRect->viewport->sceneObject(), panel->m_TfRewards->parent());
}

TEST_F(KvOnePackEventTest, ADetailWithoutAPackShowsTheBackgroundAndItsButtonOnlyToasts) {
    AddSprite("Images/Ev/pack");
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 2, 20, 300)}));
    // Two items and the experience must be there first, or the empty row after the next detail
    // would prove nothing.
    ASSERT_EQ(Items(panel->m_TfRewards.get()).size(), 3u);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({}));
    EXPECT_TRUE(panel->m_GoContent->activeSelf());
    EXPECT_EQ(SpriteOf(panel->m_ImageBgr.get()), "pack");
    EXPECT_TRUE(Items(panel->m_TfRewards.get()).empty());
    EXPECT_FALSE(panel->Pack().has_value());
    EXPECT_EQ(panel->m_TextAction->text(), "");
    // A missing list and an empty one must both count as no pack.
    for (const char* detail : {"{}", R"({"packBuyingList":[]})"}) {
        SCOPED_TRACE(detail);
        Reply(P::SV_LOAD_EVENT_DETAIL(), detail);
        // The count runs on over the passes, so only the difference belongs to this press.
        const int toasts = Toast::ShownCount();
        Press(BuyButton(panel));
        EXPECT_EQ(Toast::ShownCount() - toasts, 1);
        EXPECT_EQ(Toast::LastText(), "Out of stock");
        EXPECT_TRUE(payment->calls.empty());
    }
}

TEST_F(KvOnePackEventTest, ASoldOutPackToastsAndAPaidOnePollsUntilTheRewardReloadsIt) {
    P* panel = OpenPanel();
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 0, 20)}));
    const int toasts = Toast::ShownCount();
    Press(BuyButton(panel));
    EXPECT_EQ(Toast::ShownCount() - toasts, 1);
    EXPECT_TRUE(payment->calls.empty());

    // One purchase left is enough to pay. The pack's data goes out percent-encoded, with "=" as
    // %3D and "&" as %26.
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 1, 20, 0, "[2,120]", "event=5502&pack=1")}));
    // Drops the addresses collected so far, so that the check after the payment sees only what the
    // payment caused.
    Urls();
    Press(BuyButton(panel));
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.20");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "event%3D5502%26pack%3D1");
    // Success starts the wait for the bonus but asks for no detail yet, unlike in the pack value
    // panel, which reloads at once.
    payment->calls[0].callback(true, {});
    RunFrames(1);
    EXPECT_TRUE(panel->NeedCheckForBonus());
    EXPECT_TRUE(Urls().empty()) << "the one pack waits for the 116 to reload";
    // Just over two seconds is long enough for one poll and too short for a second.
    RunFor(2.1f);
    EXPECT_EQ(SentIds(), std::vector<int>{KvGameEventBehavior::kUpdateBonusAction});
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(KvGameEventBehavior::kUpdateBonusAction, {}));
    RunFrames(1);
    EXPECT_FALSE(panel->NeedCheckForBonus());
    EXPECT_EQ(Urls(), std::vector<std::string>{kDetailUrl});
    // The reloaded detail refills the content.
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Pack(1, 0, 5, 0, "[2,1,1,2,1,3]")}));
    EXPECT_EQ(panel->m_TextLimit->text(), "Limit: 0");
    EXPECT_EQ(panel->m_TextAction->text(), "$4.99");
    // Three pairs give three items: key 1 comes twice and is not merged, and without experience no
    // cell is added.
    EXPECT_EQ(Items(panel->m_TfRewards.get()).size(), 3u);
}

}  // namespace
