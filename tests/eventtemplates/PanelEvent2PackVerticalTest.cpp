// The pack-list panel over its template: each pack of the detail fills its view (banner, VIP
// experience, price of the store pack its key names, purchases left, name, rewards in the left cells for
// the first pack and the right ones for the others), the buy buttons are styled by what is left, a press
// buys the pack's own product with its extra information escaped, a sold-out pack only toasts, and a paid
// purchase polls for the reward until the first 116, which reloads the detail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventTestSupport.h"
#include "events/LibEvent.h"
#include "eventtemplates/SpecialEventTestSupport.h"
#include "eventtemplates/special/PanelEvent2PackVertical.h"
#include "platform/PublisherPayment.h"
#include "state/context/Constants.h"

namespace {

using P = PanelEvent2PackVertical;

// Serves as the address handed to OpenPanel, the key replies are matched on and the value Gets()
// is compared with, so the event id in it is kept equal to the 5602 that Ready passes.
constexpr const char* kUrl = "http://ev.test/events/detail/5602?userId=42";

// Builds one entry of the detail's list. The price is used twice, as the number and as the end of
// iapProductId, so 5 gives the key "store.pack.5", which leads to store pack 5. The texts are
// pasted in unescaped, so a title or data with a quote or backslash would break the JSON.
std::string Pack(int id, const std::string& title, const std::string& item, int quantity, int price, int vipExp,
                 const std::string& data = "d=1") {
    return R"({"image":"Images/Ev/pack_)" + std::to_string(id) + R"(","title":")" + title +
           R"(","desc":"about","imgType":"t","packBuyingList":[{"id":)" + std::to_string(id) + R"(,"item":")" + item +
           R"(","quantity":)" + std::to_string(quantity) + R"(,"price":)" + std::to_string(price) +
           R"(,"vipExp":)" + std::to_string(vipExp) + R"(,"data":")" + data + R"(","iapProductId":"store.pack.)" +
           std::to_string(price) + R"("}]})";
}
// Joins the entries with a comma before each one but the first; no packs at all still gives valid
// JSON with an empty list.
std::string Detail(const std::vector<std::string>& packs) {
    std::string body = R"({"list":[)";
    for (size_t i = 0; i < packs.size(); ++i) body += (i ? "," : "") + packs[i];
    return body + "]}";
}
// Turns 0-255 channels into the engine's 0-1 floats with full alpha. Dividing by 255.f matters:
// 109 becomes about 0.43, where integer division would give 0.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

class PanelEvent2PackVerticalTest : public specialtest::SpecialFixture {
protected:
    // The base fixture is set up first. Items 10 to 12 and store packs 5 and 6 are the ones the
    // packs of these tests refer to. The recording payment stands in for the real one: a press is
    // only noted in calls, and the test decides through the callback how the payment ends.
    void SetUp() override {
        SpecialFixture::SetUp();
        eventtest::AddConsumables({10, 11, 12});
        AddStorePacks({5, 6});
        AddSprite(P::kButtonGray);
        AddSprite(P::kButtonOn);
        AddSprite("Images/Ev/pack_1");
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        Constants::level = 5;
    }
    // The payment is held globally, so it is taken out again before the base fixture is torn down;
    // otherwise a later test would still pay into this recorder.
    void TearDown() override {
        platform::PublisherPayment::Set(nullptr);
        SpecialFixture::TearDown();
    }
    // Opens the panel, answers its detail request and runs 0.2 s before the caller looks or
    // clicks. Returns null when the panel did not open, so callers assert on the result first.
    P* Ready(const std::string& detail) {
        P* panel = OpenPanel<P>(P::kTemplatePath, 5602, kUrl);
        if (panel) Answer(kUrl, detail);
        RunFor(0.2f);
        return panel;
    }
    // Clicks through the scene path, so it depends on the template's object names, with view
    // counted from 0. The result says only that the click landed, not that something was bought: a
    // sold-out pack's button also returns true.
    bool TapBuy(P* panel, int view) {
        const bool reached = Click(PathOf(panel->sceneObject()) + "/Pack" + std::to_string(view) + "/ButtonPurchase");
        RunFrames(1);
        return reached;
    }
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// Rewards are written as runs of four numbers, the third being the item id and the fourth the
// amount, so the first pack's eight numbers make two cells and the second pack's four make one.
TEST_F(PanelEvent2PackVerticalTest, EveryPackFillsItsView) {
    P* panel = Ready(Detail({Pack(1, "Starter", "[3,1,10,5,3,1,11,6]", 2, 5, 300),
                             Pack(2, "Grand", "[3,1,12,7]", 0, 6, 1200)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->listPack.size(), 2u);
    ASSERT_EQ(panel->m_ListData.size(), 2u);
    EXPECT_EQ(panel->m_ListData[1].m_Pack.m_Id, 2);
    EXPECT_EQ(panel->m_ListData[1].m_Pack.m_Item, (std::vector<int64_t>{3, 1, 12, 7}));
    const DefineDataPackInView& first = panel->listPack[0];
    const DefineDataPackInView& second = panel->listPack[1];
    EXPECT_EQ(SpriteOf(first.m_ImageBanner.get()), "pack_1");
    EXPECT_EQ(first.m_TextVipExp->text(), "+300");
    EXPECT_EQ(second.m_TextVipExp->text(), "+1200");
    // The detail says 5 and 6, but the button shows the store pack's own price, found through
    // iapProductId.
    EXPECT_EQ(first.m_TextButtonAction->text(), "$5.99");
    EXPECT_EQ(second.m_TextButtonAction->text(), "$6.99");
    EXPECT_EQ(first.m_TextLimit->text(), "Hạn mua: 2");
    EXPECT_EQ(second.m_TextLimit->text(), "Hạn mua: 0");
    EXPECT_EQ(first.m_TextNamePack->text(), "Starter");
    EXPECT_EQ(second.m_TextNamePack->text(), "Grand");
    EXPECT_EQ(ShownItems(first.m_TfItemContainer.get()).size(), 2u);
    EXPECT_EQ(ShownItems(second.m_TfItemContainer.get()).size(), 1u);
    // The cells are split by the pack's place in the list: the two of the first pack go to the
    // left list, the one of the second pack to the right list.
    EXPECT_EQ(panel->m_ListGoGameItemLeft.size(), 2u);
    EXPECT_EQ(panel->m_ListGoGameItemRight.size(), 1u);

    // Pack 0 has 2 purchases left and gets the yellow look, pack 1 has 0 and gets the grey one.
    const struct {
        size_t view;
        const char* sprite;
        engine::Color text;
        bool outline;
    } looks[] = {{0, "btn_yellow_md", Rgb(109, 57, 1), true}, {1, "button_gray", Rgb(50, 50, 50), false}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.view);
        const DefineDataPackInView& view = panel->listPack[look.view];
        EXPECT_EQ(SpriteOf(view.m_ImageButtonPurchase.get()), look.sprite);
        EXPECT_EQ(view.m_TextButtonAction->color(), look.text);
        // The outline component is there in both looks and is only switched off for the grey one,
        // so its colour is checked just where it is enabled.
        auto* outline = view.m_TextButtonAction->sceneObject()->Get<engine::Outline>();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->enabled(), look.outline);
        if (look.outline) {
            EXPECT_EQ(outline->effectColor(), Rgb(216, 183, 75));
        }
    }
}

// The sold-out pack is pressed first, while calls is still empty, so the single call seen later
// can only come from the pack that has purchases left.
TEST_F(PanelEvent2PackVerticalTest, APressBuysThePacksOwnProductAndASoldOutOneOnlyToasts) {
    P* panel = Ready(Detail({Pack(1, "Starter", "[3,1,10,5]", 2, 5, 300, "a=1&b=2"),
                             Pack(2, "Grand", "[3,1,12,7]", 0, 6, 1200)}));
    ASSERT_NE(panel, nullptr);
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(TapBuy(panel, 1));
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "Out of stock");
    ASSERT_TRUE(TapBuy(panel, 0));
    ASSERT_EQ(payment->calls.size(), 1u);
    // The order carries the product id of the store pack, not the "store.pack.5" key written in
    // the detail.
    EXPECT_EQ(payment->calls[0].order.productId, "zentu.pack.5");
    // "=" becomes %3D and "&" becomes %26, so "a=1&b=2" travels as one value and is not split into
    // parameters.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "a%3D1%26b%3D2");
    // A view without a pack buys nothing.
    panel->BuyPack(2);
    panel->BuyPack(-1);
    // With two views, index 2 is one past the end and -1 lies before the start; both are refused,
    // so the count stays at 1.
    EXPECT_EQ(payment->calls.size(), 1u);
}

TEST_F(PanelEvent2PackVerticalTest, APaidPurchasePollsUntilTheFirst116ThenReloads) {
    P* panel = Ready(Detail({Pack(1, "Starter", "[3,1,10,5]", 2, 5, 300), Pack(2, "Grand", "[3,1,12,7]", 1, 6, 0)}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(TapBuy(panel, 1));
    ASSERT_EQ(payment->calls.size(), 1u);
    // Plays a successful payment. The waiting time of the poll counts from here, not from the
    // press.
    payment->calls[0].callback(true, {});
    // 0.9 s and then 0.2 s put the two checks at 0.9 s and 1.1 s, on either side of the first ask
    // at 1 s.
    RunFor(0.9f);
    EXPECT_EQ(SentActions(116), 0);
    RunFor(0.2f);
    EXPECT_EQ(SentActions(116), 1);
    // This reaches 3.1 s and so takes in the ask at 3 s. SentActions counts only what was sent
    // since it was last read, which is why it gives 1 again and not 2.
    RunFor(2.0f);
    EXPECT_EQ(SentActions(116), 1);
    GameReply(116);
    EXPECT_EQ(Gets(), std::vector<std::string>{kUrl});
    // The reloaded detail lowers the second pack from 1 purchase to 0, so the views must be filled
    // anew and the button must turn grey.
    ASSERT_TRUE(Answer(kUrl, Detail({Pack(1, "Starter", "[3,1,10,5]", 2, 5, 300),
                                     Pack(2, "Grand", "[3,1,12,7]", 0, 6, 0)})));
    EXPECT_EQ(panel->listPack[1].m_TextLimit->text(), "Hạn mua: 0");
    EXPECT_EQ(SpriteOf(panel->listPack[1].m_ImageButtonPurchase.get()), "button_gray");
    // Six seconds would hold three more asks if the poll were still running.
    RunFor(6.f);
    EXPECT_EQ(SentActions(116), 0) << "the poll ended";
}

// The bodies go to one panel in turn. The entry with only a title has to be last, because it does
// refill the view and the checks after the loop read what it left there.
TEST_F(PanelEvent2PackVerticalTest, DetailsThatAreNoPackListLeaveTheViews) {
    P* panel = Ready(Detail({Pack(1, "Starter", "[3,1,10,5]", 2, 5, 300)}));
    ASSERT_NE(panel, nullptr);
    const char* bodies[] = {"not json", R"({"list":7})", "[]", R"({"list":[{"title":"bare"}]})"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        panel->LoadEventDetail(kUrl);
        // Reads the request only to drop it, so that it is not counted later.
        Gets();
        ASSERT_TRUE(Answer(kUrl, body));
    }
    // The entry without a purchase reads as an empty pack: nothing left, no price.
    ASSERT_EQ(panel->m_ListData.size(), 1u);
    EXPECT_EQ(panel->listPack[0].m_TextNamePack->text(), "bare");
    EXPECT_EQ(panel->listPack[0].m_TextLimit->text(), "Hạn mua: 0");
    // Without a purchase entry there is no product key, so no store pack is found and the price
    // stays empty instead of showing 0.
    EXPECT_EQ(panel->listPack[0].m_TextButtonAction->text(), "");
    EXPECT_TRUE(ShownItems(panel->listPack[0].m_TfItemContainer.get()).empty());
}

}  // namespace
