// The special-event popup in process over real HTTP against the stand-in server, logged in through its
// account service and opened by a script with PopupSpecialEvent2.ShowUp(11): the list (6008) gives one
// tab per listed event in the service's order, the twin-pack panel shows its two boxes (6003), the pack
// shelf its views (6005), the scripted sleigh its built-in panel without a request, and a pack bought
// there is paid, told to the store, polled for (116) and reloaded with one purchase fewer; from the same
// list a feast exchange (6007) updates its row in place, one spin (6002) stops on the server's slot and
// shows the reveal, and the roll-call tab takes its own detail (6002 too). No line the client logs holds
// the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "EventServiceKvFeast.h"
#include "InProcessClient.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/BoxPurchasePackage.h"
#include "eventtemplates/special/PanelEvent2PackVertical.h"
#include "eventtemplates/special/PanelEvent2Package.h"
#include "eventtemplates/special/PopupSpecialEvent2.h"
#include "eventtemplates/special/ScriptExtendBaseEventUseForLua.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "eventtemplates/special/daily/RollCallEventData.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "eventtemplates/special/feast/PanelEventMiniGame.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/CacheManager.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/settings/SettingsTemplates.h"
#include "frame/widgets/TabManager.h"
#include "home/Home2Scene.h"
#include "home/PanelHomeMenu.h"
#include "lua/LuaBehaviour.h"
#include "lua/LuaEnv.h"
#include "platform/PublisherPayment.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "startup/PopupTextInput.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"

namespace {

class SpecialEvent2E2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        PopupBuyItem::RegisterTemplate();
        PopupTextInput::RegisterTemplate();
        PanelHomeMenu::RegisterTemplate();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterAll();
        Home2Scene::RegisterScene();
        CacheManager::Instance().ClearCache();
        session = e2e::LogInForEvents(server.port(), server.url(), "special-e2e");
        ASSERT_FALSE(session.empty());
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        platform::PublisherPayment::Set(nullptr);
        UiFixture::TearDown();
    }
    // The special-event web requests (6001 to 6008) the client logged, in order.
    std::vector<int> WebRequests() const {
        return e2e::LoggedWebRequests(log, [](int id) { return id >= 6001 && id <= 6008; });
    }
    size_t Requested(int serviceId) const {
        const std::vector<int> ids = WebRequests();
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), serviceId));
    }
    PopupSpecialEvent2* OpenByScript() {
        engine::SceneManager::LoadScene(Home2Scene::kSceneName);
        RunFrames(2);
        if (!LuaBehaviour::luaEnv()->Run("PopupSpecialEvent2.ShowUp(11)", "special")) return nullptr;
        return engine::SceneObject::FindFirst<PopupSpecialEvent2>();
    }
    static PopupShowBonusEffect* Reveal() {
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            if (!popup->sceneObject()->IsDestroying()) return popup;
        return nullptr;
    }
    template <class T>
    static T* PanelOf(PopupSpecialEvent2* popup, int eventId) {
        auto it = popup->m_DictGoEvent.find(eventId);
        return it == popup->m_DictGoEvent.end() || !it->second ? nullptr : it->second->Get<T>();
    }

    e2e::StandInServer server;
    std::string session;
};

TEST_F(SpecialEvent2E2ETest, AScriptOpensTheListAndEveryTabShowsItsPanel) {
    PopupSpecialEvent2* popup = OpenByScript();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] {
        auto* twin = PanelOf<PanelEvent2Package>(popup, 5601);
        return twin && twin->m_BoxPackage2 && twin->m_BoxPackage2->sceneObject()->activeSelf();
    }));
    EXPECT_EQ(WebRequests(), (std::vector<int>{6008, 6003}));
    std::vector<int> tabs;
    for (const auto& e : popup->m_ListEventInfo) tabs.push_back(e.m_EventId);
    ASSERT_GE(tabs.size(), 4u);
    EXPECT_EQ(std::vector<int>(tabs.begin(), tabs.begin() + 3), (std::vector<int>{5601, 5602, 5603}));
    EXPECT_EQ(tabs.back(), 5002);
    EXPECT_EQ(popup->m_TfTabContainer->childCount(), static_cast<int>(tabs.size()));
    EXPECT_EQ(popup->m_TextTitle->text(), "Twin packs");
    auto* twin = PanelOf<PanelEvent2Package>(popup, 5601);
    EXPECT_EQ(twin->m_BoxPackage1->m_TextVipExp->text(), "+60");
    EXPECT_EQ(twin->m_BoxPackage2->m_TextVipExp->text(), "+300");
    EXPECT_TRUE(twin->m_BoxPackage1->m_TextLimit->text().ends_with(":3"));

    popup->m_TabManager->OnTabClick(5602);
    ASSERT_TRUE(Pump([&] {
        auto* shelf = PanelOf<PanelEvent2PackVertical>(popup, 5602);
        return shelf && shelf->m_ListData.size() == 2;
    }));
    auto* shelf = PanelOf<PanelEvent2PackVertical>(popup, 5602);
    EXPECT_EQ(shelf->listPack[0].m_TextNamePack->text(), "Frost pack");
    EXPECT_EQ(shelf->listPack[1].m_TextLimit->text(), "Hạn mua: 0");
    EXPECT_FALSE(popup->m_DictGoEvent.at(5601)->activeSelf());

    popup->m_TabManager->OnTabClick(5603);
    RunFrames(3);
    ASSERT_NE(PanelOf<ScriptExtendBaseEventUseForLua>(popup, 5603), nullptr);
    EXPECT_NE(PanelOf<LuaBehaviour>(popup, 5603), nullptr);
    EXPECT_EQ(WebRequests(), (std::vector<int>{6008, 6003, 6005})) << "the scripted panel asks nothing";

    // Back to the twin packs: the same panel, resumed, nothing asked again.
    popup->m_TabManager->OnTabClick(5601);
    RunFrames(3);
    EXPECT_EQ(PanelOf<PanelEvent2Package>(popup, 5601), twin);
    EXPECT_TRUE(log.Contains("------ Event resume: Event_5601"));
    EXPECT_EQ(Requested(6003), 1u);
}

TEST_F(SpecialEvent2E2ETest, APackBoughtInTheTwinPacksIsPolledForAndReloaded) {
    auto iap = std::make_shared<ItemIAPModel>();
    iap->productID = "kestrow.pack.5";
    iap->m_StrLocalizedPrice = "$4.99";
    DbManager::GetInstance().m_ListItemIAP.push_back(iap);
    DbManager::GetInstance().m_PrefixPackProductId = "kestrow.pack";
    DbManager::GetInstance().m_ListActiveIapProducts = {"kestrow.pack.5"};
    auto payment = std::make_shared<platform::RecordingPublisherPayment>();
    platform::PublisherPayment::Set(payment);
    PopupSpecialEvent2* popup = OpenByScript();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] {
        auto* twin = PanelOf<PanelEvent2Package>(popup, 5601);
        return twin && twin->m_BoxPackage1 && twin->m_BoxPackage1->sceneObject()->activeSelf();
    }));
    BoxPurchasePackage* box = PanelOf<PanelEvent2Package>(popup, 5601)->m_BoxPackage1.get();
    EXPECT_EQ(box->m_TextButtonAction->text(), "$4.99");
    box->BuyPack();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.5");
    EXPECT_EQ(payment->calls[0].order.extraInfo, "pack%3D1%26event%3D5601");
    httplib::Client store("127.0.0.1", server.port());
    auto told =
        store.Put("/_store/notice/42?productId=kestrow.pack.5&transactionId=special-1", "", "text/plain");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->status, 204);
    payment->calls[0].callback(true, {});
    ASSERT_TRUE(Pump([&] { return Requested(6003) == 2 && !box->m_Poll.IsPolling(); }));
    const std::vector<int> asked = e2e::AskedActions(server.port());
    EXPECT_GE(std::count(asked.begin(), asked.end(), DataSender::UPDATE_BONUS), 1);
    // The reloaded detail shows one purchase fewer.
    ASSERT_TRUE(Pump([&] { return box->m_PackageDetail.m_NumberPurchaseLeft == 2; }));
    EXPECT_TRUE(box->m_TextLimit->text().ends_with(":2"));
}

TEST_F(SpecialEvent2E2ETest, TheFeastTheWheelAndTheRollCallFromTheSameList) {
    // The item table and the bag as the start-up load and the login's inventory give them.
    std::ifstream table(std::string(KESTROW_DATA_DIR) + "/resources/_Pack/Db_En/db_item_consumable.json");
    std::stringstream text;
    text << table.rdbuf();
    ASSERT_TRUE(DbManager::GetInstance().LoadDbItemConsumable(text.str()));
    for (const auto& [key, owned] : {std::pair{603, 5}, std::pair{601, 8}, std::pair{3, 40}})
        PlayerInventory::GetInstance().SetNumberItemConsumable(key, owned);
    PopupSpecialEvent2* popup = OpenByScript();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Pump([&] { return !popup->m_ListEventInfo.empty(); }));

    // The feast: a row of one exchange per press, updated in place.
    popup->m_TabManager->OnTabClick(5621);
    ASSERT_TRUE(Pump([&] {
        auto* feast = PanelOf<PanelEventFeast>(popup, 5621);
        return feast && !feast->listItem.empty() && feast->m_PoolItem->getGameObject(0);
    }));
    auto* feast = PanelOf<PanelEventFeast>(popup, 5621);
    engine::SceneObject* row = feast->m_PoolItem->getGameObject(0);
    auto* cell = row->Get<CellEventFeast>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_TextLimit->text(), "Left: 2");
    cell->m_Button->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Reveal() != nullptr && feast->listItem[0].m_Remain == 1; }));
    EXPECT_EQ(Requested(6007), 1u);
    EXPECT_EQ(feast->m_PoolItem->getGameObject(0), row) << "the row was not rebuilt";
    EXPECT_EQ(cell->m_TextLimit->text(), "Left: 1");
    Reveal()->SkipAnim();
    Reveal()->ButtonCloseClick();
    RunFrames(2);

    // The wheel: one spin stops on the slot the server chose, then the reveal.
    popup->m_TabManager->OnTabClick(5622);
    ASSERT_TRUE(Pump([&] {
        auto* wheel = PanelOf<PanelEventMiniGame>(popup, 5622);
        return wheel && wheel->goAction && wheel->goAction->activeSelf();
    }));
    auto* wheel = PanelOf<PanelEventMiniGame>(popup, 5622);
    const size_t spins = Requested(6002);
    wheel->OnOneTurnClick();
    ASSERT_TRUE(Pump([&] { return Reveal() != nullptr; }, 30));
    EXPECT_EQ(Requested(6002), spins + 1);
    // The first spin of the run stops on the slot the stand-in gives its first spin.
    EXPECT_EQ(wheel->inputIndex, devserver::EventServiceKvFeast::SlotOfSpin(0, 12));
    ASSERT_LT(static_cast<size_t>(wheel->inputIndex), wheel->lstTransformSlot.size());
    EXPECT_EQ(wheel->hightLight->anchoredPosition(),
              wheel->lstTransformSlot[wheel->inputIndex]->anchoredPosition());
    Reveal()->SkipAnim();
    Reveal()->ButtonCloseClick();
    EXPECT_TRUE(wheel->isClickPlay);
    const int stoppedOn = wheel->inputIndex;

    // The roll call asks its detail under the spin's id: only it takes the reply.
    popup->m_TabManager->OnTabClick(5643);
    ASSERT_TRUE(Pump([&] {
        auto* roll = PanelOf<PanelEventRollCall>(popup, 5643);
        return roll && roll->m_EventData != nullptr;
    }));
    EXPECT_EQ(Requested(6002), spins + 2);
    RunFrames(5);
    EXPECT_EQ(Reveal(), nullptr) << "the wheel took no roll-call detail as a spin";
    EXPECT_EQ(wheel->inputIndex, stoppedOn);
    EXPECT_TRUE(wheel->isClickPlay);
    EXPECT_FALSE(popup->m_DictGoEvent.at(5622)->activeSelf());
    EXPECT_TRUE(popup->m_DictGoEvent.at(5643)->activeSelf());
}

}  // namespace
