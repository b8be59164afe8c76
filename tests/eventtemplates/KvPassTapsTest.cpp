// The campaign-pass and growth-fund panels on a 1136 x 640 screen, tapped where a player taps: in a
// detail area like the host's, a premium reward's lock tells the player to buy, the banner's price
// button and a tier's buy button start the payment, and the second tab asks for the second fund.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/ScriptedHttp.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/FeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/items/ItemConsumable.h"

namespace {

// Prefix of the scene paths given to Click. It repeats the "EventDetail" name and the Canvas
// parent chosen in SetUp, so the three must change together.
constexpr const char* kArea = "Canvas/EventDetail/";

// Each test loads a panel into the area made in SetUp, hands it a detail reply directly and taps
// by scene path. The results are read from the recording payment, the scripted HTTP and the last
// toast.
class KvPassTapsTest : public FeedbackFixture {
protected:
    // The base fixture goes first, because the area is created under its canvas. The templates are
    // registered here, before any test calls Load.
    void SetUp() override {
        FeedbackFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvBannerEvent::RegisterTemplate();
        KvEventTemplates::RegisterPassPanels();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        HttpEventLoader::URL_BASE = "http://ev.test/";
        DbManager& db = DbManager::GetInstance();
        // The only store product is kestrow.pack.15, while the replies in the tests name
        // kestrow.pass.15 and kestrow.fund.15. Both tests still expect a payment, so the pack
        // prefix and the active list below belong to the setup they rely on.
        auto iap = std::make_shared<ItemIAPModel>();
        iap->productID = "kestrow.pack.15";
        iap->m_StrLocalizedPrice = "$15";
        db.m_ListItemIAP.push_back(iap);
        db.m_PrefixPackProductId = "kestrow.pack";
        db.m_ListActiveIapProducts = {"kestrow.pack.15"};
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        // The host's detail area: right of the headline list, below the tabs.
        area = engine::SceneObject::CreateUi("EventDetail", canvas);
        // The anchors stretch the area over the whole canvas and the offsets then inset it: 300
        // left, 20 bottom, 20 right, 110 top. On 1136 x 640 that leaves 816 x 510 for the panel.
        area->transform()->SetAnchorMin({0, 0});
        area->transform()->SetAnchorMax({1, 1});
        area->transform()->SetOffsetMin({300, 20});
        area->transform()->SetOffsetMax({-20, -110});
    }
    void TearDown() override {
        // The publisher payment is global, so it is unset before the next test. The HTTP script is
        // released last, after the base fixture has torn down its own state.
        platform::PublisherPayment::Set(nullptr);
        FeedbackFixture::TearDown();
        http.reset();
    }
    // Instantiates P's own template under the area and runs one frame before looking for the
    // component. A missing template or component gives null, which the callers assert on.
    template <class P>
    P* Load() {
        auto tpl = engine::Resources::LoadTemplate(P::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, area) : nullptr;
        RunFrames(1);
        return go ? go->Get<P>() : nullptr;
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
    engine::SceneObject* area = nullptr;
};

TEST_F(KvPassTapsTest, ALockTellsThePlayerToBuyAndTheBannersPriceStartsThePayment) {
    // The toast is compared with its English text, so the global language is switched for this
    // test and put back at its end.
    const Language before = Constants::DEFAULT_LANGUAGE;
    Constants::DEFAULT_LANGUAGE = Language::EN;
    auto* panel = Load<KvDauDanhTrangEvent>();
    ASSERT_NE(panel, nullptr);
    // With sum 1 against threshold 2 the tier is not reached. reward1 is an empty list, and
    // reward2 holds the premium reward whose lock is tapped.
    panel->SetDataEvent(KvDauDanhTrangEvent::ParseEventDetail(
        R"({"quUrlNext":"buy","iapProductId":"kestrow.pass.15","data":"a b","list":[)"
        R"({"id":1,"thresholdDesc":"Win","threshold":2,"sum":1,"reward1":"[]","reward2":"[2,50]"}]})"));
    RunFrames(2);
    const std::string content = std::string(kArea) + "KvDauDanhTrangEvent(Clone)/Scroll/Viewport/Content/";
    ASSERT_TRUE(Click(content + "KvCellDauDanhTrangReward(Clone)/ScrollRewards/Viewport/Content/"
                                "KvDauDanhTrangItem(Clone)/Lock"));
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Buy package to unlock");
    // Tapping the lock must not pay by itself; this also proves that the single call counted below
    // comes from the banner.
    EXPECT_TRUE(payment->calls.empty());
    // The toast goes before the next tap; the banner's button lies above the row, not under it.
    RunFor(5);
    ASSERT_TRUE(Click(content + "KvBannerEvent(Clone)/ButtonAction"));
    ASSERT_EQ(payment->calls.size(), 1u);
    // The reply's data "a b" reaches the order percent-escaped, with the space as %20 and not as a
    // plus sign.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "a%20b");
    Constants::DEFAULT_LANGUAGE = before;
}

TEST_F(KvPassTapsTest, ATiersBuyButtonPaysAndTheSecondTabAsksForTheSecondFund) {
    auto* panel = Load<KvGrowthFundEventV2>();
    ASSERT_NE(panel, nullptr);
    // Both funds share one URL pattern, so only the id paired with it tells them apart: the second
    // tab must fill {eventId} with 5454.
    panel->_listSubEventInfo = {{"fund/{eventId}", 5453}, {"fund/{eventId}", 5454}};
    panel->ParseSubEventDetail(
        R"({"quButtonLabel":"Buy","quUrlNext":"buy","iapProductId":"kestrow.fund.15","data":"f=1",)"
        R"("accumulatedRewardList":[{"id":1,"thresholdDesc":"Level 5","threshold":5,"sum":1,"reward":"[2,50]"}]})");
    RunFrames(2);
    const std::string content = std::string(kArea) + "KvGrowthFundEventV2(Clone)/Scroll/Viewport/Content/";
    ASSERT_TRUE(Click(content + "KvCellGrowthFundEventV2(Clone)/ButtonAction"));
    ASSERT_EQ(payment->calls.size(), 1u);
    // The equals sign of "f=1" is escaped too, so the data travels as one value.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "f%3D1");
    // Earlier steps may have sent requests, so the count is taken just before the tap. It then
    // doubles as the index of the new request: with 2 sent before, the new one is At(2).
    const size_t before = http->Count();
    ASSERT_TRUE(Click(content + "KvBannerGrowthFund(Clone)/GroupTab/TabBar/Tab2"));
    RunFrames(1);
    EXPECT_EQ(panel->_currentTabIdx, KvBannerGrowthFund::TAB_2);
    ASSERT_EQ(http->Count(), before + 1);
    EXPECT_EQ(http->At(before).url, "http://ev.test/fund/5454");
}

}  // namespace
