// The shelter mission and Easter pray panels of the event host in process over real HTTP against the
// stand-in server, logged in through its account service: two heroes handed to a shelter offer leave
// the inventory and the kept player, the reward is booked and the board reloads; a statue unlocked
// after its confirmation comes back unlocked in the refreshed detail. No line the client logs holds
// the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "InProcessClient.h"
#include "StandInServer.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/shelter/KvBoxEasterStatues.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/pickers/HeroPickerTemplates.h"
#include "items/fusion/HeroMaterialInput.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Json = nlohmann::json;

// Plays two panels through calls to their click handlers and checks each change on both sides, in
// the client's state and at the server. SetUp logs in over HTTP, takes the event addresses from
// the reply and points the client's context and network controller at the server; Open then makes
// a panel with a hand-filled headline. The tests count the web requests in the client's log
// through Requested: one detail load belongs to the opening, and a second shows that the panel
// reloaded after the action.
class KvShelterEasterE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        PopupMessage::RegisterTemplate();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroMaterialInput::RegisterTemplate();
        HeroPickerTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterShelterPanels();
        eventtest::AddConsumables({11, 12, 14, 15, 66, 67});
        httplib::Client account("127.0.0.1", server.port());
        auto login = account.Get("/loginInstant?udid=kv-shelter-e2e&checksum=c");
        ASSERT_TRUE(login);
        const Json reply = Json::parse(login->body);
        // A reply without the field gives an empty session, and the assertion below ends the
        // set-up there, before anything is sent with it.
        session = reply.value("sessionId", "");
        ASSERT_FALSE(session.empty());
        // The event addresses come from the login reply, as they have to lead to this server's own
        // port.
        HttpEventLoader::URL_BASE = reply.value("apiEventRoot", "");
        HttpEventLoader::URL_EVENT_LIST = reply.value("apiEventListUrl", "");
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = session;
        // Requests sent through the data sender go to this controller's address, so it is set
        // before a panel is opened.
        context.dataSender->m_NetworkController->m_UrlGameServer = server.url();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // Makes the panel under the canvas and passes it the fixture's headline by address; null when
    // the prefab or the component is missing. The ids are not looked up in an event list here, so
    // each caller supplies the template id that goes with its event.
    template <class T>
    T* Open(const char* path, int eventId, int templateId) {
        headline.m_EventId = eventId;
        headline.m_TemplateId = templateId;
        headline.m_UrlNext = "events/detail/{eventId}?userId={userId}&serverId={serverId}";
        headline.m_TimeLeftInSec = 600;
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, canvas);
        T* panel = go ? go->Get<T>() : nullptr;
        if (panel) panel->SetEventInfo(&headline);
        return panel;
    }
    // Counts the requests of one service in the client's log since the test began, so the figures
    // are totals and not differences.
    size_t Requested(int serviceId) const {
        return e2e::LoggedWebRequests(log, [serviceId](int id) { return id == serviceId; }).size();
    }

    e2e::StandInServer server;
    std::string session;
    engine::SceneObject* canvas = nullptr;
    KvEventHeadlineInfo headline;
};

TEST_F(KvShelterEasterE2ETest, TwoHeroesHandedToAnOfferLeaveTheCollectionAndTheKeptPlayer) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // Only the client's inventory is filled here: 1004 gets 4 stars and 1013 gets 5. The server
    // has its own record of the player, which the last request of this test asks about.
    for (int64_t id : {1004, 1013}) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = id == 1004 ? 4 : 5;
        inventory.AddHeroModel(hero);
    }
    auto* panel = Open<KvShelterMissionEvent>(KvShelterMissionEvent::kTemplatePath, 5301, 12);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return panel->_listExchangeHeroElement.size() == 4; }));
    EXPECT_TRUE(panel->m_GoContent->activeSelf());
    EXPECT_EQ(panel->_totalPage, 2);
    const int64_t gold = GameContext::GetIntance().m_Gold;

    panel->ExchangeHeroClick(panel->_listExchangeHeroElement[0]);
    // A frame is run before the popup is looked for and its inputs are read.
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupShelterExchangeHero>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_listHeroMaterialInput.size(), 1u);
    // Both heroes go into the offer's single input, in place of picking them by hand.
    popup->_listHeroMaterialInput[0]->SetListHeroIdMaterial({1004, 1013});
    popup->ButtonSubmitClick();
    // Waits for both effects, the hero gone and the second detail load, since either may be seen
    // first. The checks below then look at a settled state.
    ASSERT_TRUE(Pump([&] {
        return !inventory.GetHeroModelById(1004) && Requested(KvShelterMissionEvent::SV_LOAD_EVENT_DETAIL()) == 2;
    }));
    EXPECT_FALSE(inventory.GetHeroModelById(1013));
    EXPECT_EQ(Requested(KvShelterMissionEvent::SV_EXCHANGE_HERO()), 1u);
    EXPECT_GT(GameContext::GetIntance().m_Gold, gold) << "the reward booked";

    // The stand-in player gave them up as well: the same heroes again are refused.
    httplib::Client client("127.0.0.1", server.port());
    // The items value decodes to [5,1004,5,1013], the two heroes already handed over. It is sent
    // straight to the server, past the panel, so the answer rests on the server's record and not
    // on the client's emptied inventory.
    auto again = client.Get("/events/shelter/5301/1?items=%5B5%2C1004%2C5%2C1013%5D&sessionId=" + session);
    ASSERT_TRUE(again);
    EXPECT_EQ(Json::parse(again->body)["status"], 2);
}

TEST_F(KvShelterEasterE2ETest, AStatueUnlockedAfterItsConfirmationComesBackUnlocked) {
    // Five of item 66 are put in the inventory before the panel opens, so that it finds them when
    // it builds its view.
    PlayerInventory::GetInstance().SetItemConsumable(66, 5);
    auto* panel = Open<KvEasterPrayEvent>(KvEasterPrayEvent::kTemplatePath, 5302, 16);
    ASSERT_NE(panel, nullptr);
    // Both the event data and a chosen statue are needed: the buttons checked next depend on the
    // statue's state.
    ASSERT_TRUE(Pump([&] { return panel->_eventData && panel->_currentStatueData; }));
    EXPECT_TRUE(panel->m_GoButtonActive->activeSelf());
    EXPECT_FALSE(panel->m_GoButtonRefresh->activeSelf()) << "a locked statue cannot be refreshed";
    panel->ButtonActiveClick();
    RunFrames(1);
    // The click only opens a confirmation; the unlock goes on from the box's first button.
    auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(confirm, nullptr);
    confirm->ButtonAction1Click();
    // The second detail load alone isn't enough: the wait also needs the current statue to have
    // lost its m_ActiveUrl, which is how an unlocked one is told here. The pointer is tested
    // before it is read.
    ASSERT_TRUE(Pump([&] { return Requested(KvEasterPrayEvent::SV_LOAD_EVENT_DETAIL()) == 2 && panel->_currentStatueData &&
                                  panel->_currentStatueData->m_ActiveUrl.empty(); }));
    // One confirmation must send exactly one unlock request, even though the panel loaded its
    // detail twice.
    EXPECT_EQ(Requested(KvEasterPrayEvent::SV_ACTIVE_STATUE()), 1u);
    // The buttons have changed places: unlocking is no longer offered, while refresh, hidden at
    // the start, and exchange now are.
    EXPECT_FALSE(panel->m_GoButtonActive->activeSelf());
    EXPECT_TRUE(panel->m_GoButtonRefresh->activeSelf());
    EXPECT_TRUE(panel->m_GoButtonExchange->activeSelf());
}

}  // namespace
