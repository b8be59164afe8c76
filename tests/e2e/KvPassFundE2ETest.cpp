// The campaign-pass and growth-fund panels in process over real HTTP against the stand-in server,
// logged in through its account service: the pass's rows from event 5451, bought through the recorded
// publisher payment while the store tells the stand-in of the purchase, the reload 1.5 s later that
// opens the premium track and the 116 poll until its reply; the funds of event 5452 behind two tabs,
// the second fund bought from its tier and shown bought while the first stays on sale. No line the
// client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"
#include "eventtemplates/pass/KvDauDanhTrangItem.h"
#include "eventtemplates/pass/KvGrowthFundEventV2.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "net/NetworkController.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

// Drives two event panels by their own buttons and reads the result off their cells. SetUp logs
// in, fills the product lists and installs a recording payment; Open makes a panel under the
// canvas and hands it a headline; each test then clicks and pumps frames until the cells change.
// The test plays both halves of a purchase by hand: Notice tells the server, then the recorded
// callback tells the client. They go in that order because the panel reloads after the callback,
// and the reload has to find the purchase already there.
constexpr const char* kDetail = "events/kvpass/detail/{eventId}?userId={userId}&serverId={serverId}";

class KvPassFundE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterAll();
        // The {0} takes the row's own stage, so a row for 2-5 is titled "Pass stage 2-5".
        UseWords({{"LBL_PASS_CAMPAIGN_STAGE", "Pass stage {0}"}});
        session = e2e::LogInForEvents(server.port(), server.url(), "pass-e2e");
        // A fatal failure here makes googletest skip the test body, though TearDown still runs.
        ASSERT_FALSE(session.empty());
        // The currencies the rewards name, as the start-up load reads them.
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        DbManager& db = DbManager::GetInstance();
        for (const char* id : {"kestrow.pack.12", "kestrow.pack.25", "kestrow.pack.40"}) {
            auto iap = std::make_shared<ItemIAPModel>();
            iap->productID = id;
            // The price is "$" plus what follows the last dot of the id: in "kestrow.pack.12" that
            // dot is at index 12, so the pointer moves on by 13 and the price reads "$12". The
            // tests tell by this text which product a button sells.
            iap->m_StrLocalizedPrice = std::string("$") + (id + std::string(id).rfind('.') + 1);
            db.m_ListItemIAP.push_back(iap);
            db.m_ListActiveIapProducts.push_back(id);
        }
        db.m_PrefixPackProductId = "kestrow.pack";
        // A fresh recorder for each test, so calls counts from zero. It keeps the order and its
        // callback, and nothing is answered until the test invokes that callback.
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        // The payment is set through a static call and would outlast the fixture, so it is taken
        // out before the next test.
        platform::PublisherPayment::Set(nullptr);
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // Loads the template the panel class names, instantiates it under the canvas and gives it the
    // headline. A null comes back when the template, the object or the component is missing, so
    // callers assert on the result before using it.
    template <class P>
    P* Open(int eventId, int templateId) {
        // The panel gets a raw pointer while the fixture keeps the ownership. Another Open in the
        // same test would free the earlier headline.
        headline = std::make_unique<KvEventHeadlineInfo>();
        headline->m_EventId = eventId;
        headline->m_TemplateId = templateId;
        headline->m_UrlNext = kDetail;
        auto tpl = engine::Resources::LoadTemplate(P::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        P* panel = go ? go->Get<P>() : nullptr;
        if (panel) panel->SetEventInfo(headline.get());
        return panel;
    }
    // The store's notice of a purchase to the stand-in (204 when it took it).
    int Notice(const std::string& product, const std::string& transaction) {
        httplib::Client store("127.0.0.1", server.port());
        auto res = store.Put("/_store/notice/42?productId=" + product + "&transactionId=" + transaction, "",
                             "text/plain");
        // -1 stands for no HTTP reply at all, which keeps a failed connection apart from a status
        // the server chose.
        return res ? res->status : -1;
    }
    // Counts how often the server was asked for this action, from the server's own record and not
    // from the client's log.
    size_t Asked(int id) const {
        const std::vector<int> ids = e2e::AskedActions(server.port());
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // Collects the components below root, leaving out those whose object is being destroyed, so
    // that a cell on its way out isn't counted beside its replacement. Hidden ones are included
    // unless shownOnly is set, and that looks at the object's own active flag, not at its
    // parents'. A null root gives an empty list.
    template <class T>
    static std::vector<T*> Live(const engine::SceneObject* root, bool shownOnly = false) {
        std::vector<T*> out;
        if (!root) return out;
        for (T* t : root->FindAllInChildren<T>(true))
            if (!t->sceneObject()->IsDestroying() && (!shownOnly || t->sceneObject()->activeSelf()))
                out.push_back(t);
        return out;
    }
    // One item with its lock showing makes the whole row locked, so !Locked means that no item is
    // locked. A row without items also counts as unlocked.
    static bool Locked(KvCellDauDanhTrangReward* row) {
        for (auto* item : Live<KvDauDanhTrangItem>(row->m_TfRewards.get()))
            if (item->m_GoClickLock->activeSelf()) return true;
        return false;
    }

    // Declared first and so destroyed last, after the other members of this fixture.
    e2e::StandInServer server;
    std::string session;
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
    std::unique_ptr<KvEventHeadlineInfo> headline;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(KvPassFundE2ETest, APassBoughtIsReloadedWithItsPremiumTrackOpenAndThePollEndsAtTheReply) {
    auto* pass = Open<KvDauDanhTrangEvent>(5451, 17);
    ASSERT_NE(pass, nullptr);
    // The rows arrive with the HTTP reply, so frames are pumped until all four exist; the indexes
    // used below rely on that count.
    ASSERT_TRUE(
        Pump([&] { return Live<KvCellDauDanhTrangReward>(pass->m_TfScrollContent.get()).size() == 4; }));
    auto rows = Live<KvCellDauDanhTrangReward>(pass->m_TfScrollContent.get());
    ASSERT_EQ(Live<KvDauDanhTrangItem>(rows[0]->m_TfRewards.get()).size(), 3u) << "gold, then gems and gold";
    EXPECT_EQ(rows[0]->m_TextProgress->text(), "3/3");
    EXPECT_EQ(rows[2]->m_TextTitle->text(), "Pass stage 2-5");
    EXPECT_EQ(rows[3]->m_TextTitle->text(), "Pass stage 3-10");
    for (auto* row : rows) EXPECT_TRUE(Locked(row));
    ASSERT_NE(pass->_bannerEvent.get(), nullptr);
    ASSERT_TRUE(pass->_bannerEvent->m_GoButtonAction->activeSelf());
    EXPECT_EQ(pass->_bannerEvent->m_TextAction->text(), "$12");

    pass->_bannerEvent->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.12");
    // The extra info is percent-encoded as one value: decoded it reads "pass=5451&kind=premium
    // pass".
    EXPECT_EQ(payment->calls[0].order.extraInfo, "pass%3D5451%26kind%3Dpremium%20pass");
    // The server has to take the purchase before the callback below, or the reload could come back
    // with the premium track still locked.
    ASSERT_EQ(Notice("kestrow.pass.12", "pass-e2e-1"), 204);
    payment->calls[0].callback(true, {});
    RunFrames(1);
    // One frame after the callback the buy button is already gone, before the wait for the
    // reloaded rows, and the panel is asking for its bonus.
    EXPECT_FALSE(pass->_bannerEvent->m_GoButtonAction->activeSelf());
    EXPECT_TRUE(pass->NeedCheckForBonus());
    ASSERT_TRUE(Pump([&] { return !Locked(rows[0]); }));
    // Compares pointers: the reload must fill the same four cells, which also keeps the rows used
    // below valid.
    EXPECT_EQ(Live<KvCellDauDanhTrangReward>(pass->m_TfScrollContent.get()), rows) << "refreshed in place";
    for (auto* item : Live<KvDauDanhTrangItem>(rows[0]->m_TfRewards.get()))
        EXPECT_TRUE(item->m_GoTickCollected->activeSelf()) << "3 of 3: both tracks received";
    ASSERT_TRUE(Pump([&] { return !pass->NeedCheckForBonus(); }));
    EXPECT_GE(Asked(116), 1u);
    // Taken once the panel has stopped asking. If the count is the same after RunFor(5), the poll
    // has really ended and was not just between two requests.
    const size_t asked = Asked(116);
    RunFor(5);
    EXPECT_EQ(Asked(116), asked);
}

TEST_F(KvPassFundE2ETest, TheSecondFundBoughtFromItsTierShowsBoughtWhileTheFirstStaysOnSale) {
    auto* fund = Open<KvGrowthFundEventV2>(5452, 114);
    ASSERT_NE(fund, nullptr);
    // Evaluated anew at each call, so it follows the tabs as cells are shown and hidden.
    auto shown = [&] { return Live<KvCellGrowthFundEventV2>(fund->m_TfScrollContent.get(), true); };
    // The banner is waited for along with the cells because the next lines dereference it.
    ASSERT_TRUE(Pump([&] { return shown().size() == 3 && fund->_banner; }));
    EXPECT_TRUE(fund->_banner->m_GroupTab->activeSelf());
    EXPECT_EQ(shown()[0]->m_TextAction->text(), "Buy the fund");
    EXPECT_EQ(fund->_banner->m_TextAction->text(), "$25");

    RunFrames(1);
    // Index 1 is the second tab; its fund has one tier, so the shown cells drop from three to one.
    fund->_banner->m_TabMng->m_LstButtonTab[1]->sceneObject()->Get<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return shown().size() == 1; }));
    // Without shownOnly the count is still three: switching tabs only turns the spare cells off,
    // ready for the way back.
    EXPECT_EQ(Live<KvCellGrowthFundEventV2>(fund->m_TfScrollContent.get()).size(), 3u)
        << "hidden, not destroyed";
    KvCellGrowthFundEventV2* tier = shown()[0];
    EXPECT_EQ(tier->m_TextTitle->text(), "Level 50");
    tier->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    ASSERT_EQ(payment->calls.size(), 1u);
    // Decoded, this is "fund=5454&tier=high levels". The order carries the id 5454 and not the
    // 5452 the panel was opened on.
    EXPECT_EQ(payment->calls[0].order.extraInfo, "fund%3D5454%26tier%3Dhigh%20levels");
    ASSERT_EQ(Notice("kestrow.fund.40", "fund-e2e-1"), 204);
    payment->calls[0].callback(true, {});
    // Read through the pointer taken before the purchase, so the cell has to be updated in place.
    ASSERT_TRUE(Pump([&] { return tier->m_TextStatus->text() == "Bought"; }));
    EXPECT_FALSE(tier->m_GoButtonAction->activeSelf());
    EXPECT_FALSE(fund->_banner->m_GoButtonAction->activeSelf());

    // Back on the first tab all three tiers show again, and their button and the banner's must be
    // unaffected by the other fund's purchase.
    fund->_banner->m_TabMng->m_LstButtonTab[0]->sceneObject()->Get<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return shown().size() == 3; }));
    EXPECT_TRUE(shown()[0]->m_GoButtonAction->activeSelf()) << "the first fund is still on sale";
    EXPECT_TRUE(fund->_banner->m_GoButtonAction->activeSelf());
}

}  // namespace
