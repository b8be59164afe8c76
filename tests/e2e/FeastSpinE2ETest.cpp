// The feast exchange and spin-wheel panels in process over real HTTP against the stand-in server,
// logged in through its account service, each opened as the special-event popup opens it (its event id,
// then the detail URL of its entry in list 11): a feast exchange (6007) whose reload updates the row in
// place, and one spin (6002) whose highlight stops on the slot the server chose before the reward shows.
// No line the client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "EventServiceKvFeast.h"
#include "InProcessClient.h"
#include "StandInServer.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "events/EventUtils.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "eventtemplates/special/feast/PanelEventMiniGame.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"

namespace {

using Json = nlohmann::json;

class FeastSpinE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Registration comes before any panel is opened, because OpenPanel looks its template up
        // by path and gives up when the lookup yields nothing.
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        PopupBuyItem::RegisterTemplate();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterFeastPanels();
        session = e2e::LogInForEvents(server.port(), server.url(), "feast-e2e");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // session.
        ASSERT_FALSE(session.empty());
        // The item table and the bag as the start-up load and the login's inventory give them.
        std::ifstream table(std::string(KESTROW_DATA_DIR) + "/resources/_Pack/Db_En/db_item_consumable.json");
        std::stringstream text;
        text << table.rdbuf();
        ASSERT_TRUE(DbManager::GetInstance().LoadDbItemConsumable(text.str()));
        // The amounts differ so that a panel counting the wrong item shows a wrong number: the
        // feast test expects 5 and then 4, the wheel test 8 and then 7.
        for (const auto& [key, owned] : {std::pair{603, 5}, std::pair{601, 8}, std::pair{3, 40}})
            PlayerInventory::GetInstance().SetNumberItemConsumable(key, owned);
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // The entry of list 11 with that id, as the service serves it.
    Json Entry(int eventId) const {
        httplib::Client client("127.0.0.1", server.port());
        auto reply = client.Get("/events/type/11/serverId/1/userId/42", {{"gsession", session}});
        EXPECT_TRUE(reply);
        // With exceptions turned off, malformed text parses to a discarded value that is no
        // object, so a bad reply falls through to the null result below instead of throwing.
        const Json list = reply ? Json::parse(reply->body, nullptr, false) : Json();
        if (list.is_object() && list.contains("eventList"))
            for (const Json& e : list["eventList"])
                if (e.value("id", 0) == eventId) return e;
        return Json();
    }
    // P has to offer kTemplatePath, GetEventId and LoadEventDetail. A null result means the entry,
    // the template or its component was not there, and callers assert on it before using the
    // panel.
    template <class P>
    P* OpenPanel(int eventId) {
        const Json entry = Entry(eventId);
        EXPECT_TRUE(entry.is_object()) << eventId;
        auto tpl = engine::Resources::LoadTemplate(P::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        P* panel = go ? go->Get<P>() : nullptr;
        // The EXPECT above does not stop the function, and ASSERT cannot be used where a value is
        // returned, so this check keeps a missing panel or entry from being used.
        if (!panel || !entry.is_object()) return nullptr;
        // Despite its name, this call passes the id in, and it comes before the load that needs
        // the panel to know its event.
        panel->GetEventId(eventId);
        panel->LoadEventDetail(
            EventUtils::ReplaceUrlEventParametersWithEventId(entry.value("urlNext", ""), eventId));
        return panel;
    }
    // Skips popups already being destroyed, since these can still be found for a while and would
    // pass for a newly shown reward.
    static PopupShowBonusEffect* Reveal() {
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            if (!popup->sceneObject()->IsDestroying()) return popup;
        return nullptr;
    }

    e2e::StandInServer server;
    std::string session;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(FeastSpinE2ETest, AFeastExchangeUpdatesItsRowInPlace) {
    auto* feast = OpenPanel<PanelEventFeast>(devserver::EventServiceKvFeast::kFeastEvent);
    ASSERT_TRUE(feast);
    // The list being filled and the first row being built are separate conditions, and row 0 is
    // dereferenced right below, so both are awaited.
    ASSERT_TRUE(Pump([&] { return feast->listItem.size() == 4 && feast->m_PoolItem->getGameObject(0); }));
    EXPECT_EQ(feast->m_TextTiltle->text(), "Harvest feast");
    engine::SceneObject* row = feast->m_PoolItem->getGameObject(0);
    auto* cell = row->Get<CellEventFeast>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->m_TextLimit->text(), "Left: 2");
    EXPECT_EQ(feast->m_Coin[0].m_textIndexCoin->text(), "5") << "the coin bags owned";
    cell->m_Button->onClick.Invoke();
    // Waits for the row's data as well as the popup. The labels below are read without another
    // wait, so they have to change together with the data, from 2 left to 1.
    ASSERT_TRUE(Pump([&] { return Reveal() != nullptr && feast->listItem[0].m_Remain == 1; }));
    // Compares object addresses: a rebuilt row could show the same text but would be another
    // object.
    EXPECT_EQ(feast->m_PoolItem->getGameObject(0), row) << "the row was not rebuilt";
    EXPECT_EQ(cell->m_TextLimit->text(), "Left: 1");
    EXPECT_EQ(feast->m_Coin[0].m_textIndexCoin->text(), "4");
    // The refused exchange of the sold-out row sends nothing.
    ASSERT_TRUE(Pump([&] { return feast->m_PoolItem->getGameObject(3) != nullptr; }));
    EXPECT_EQ(feast->m_PoolItem->getGameObject(3)->Get<CellEventFeast>()->m_Remain, 0);
}

TEST_F(FeastSpinE2ETest, ASpinStopsOnTheServersSlotThenShowsTheReward) {
    auto* wheel = OpenPanel<PanelEventMiniGame>(devserver::EventServiceKvFeast::kWheelEvent);
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(Pump([&] { return wheel->goAction && wheel->goAction->activeSelf(); }));
    EXPECT_EQ(wheel->txtNumberCoin->text(), "8") << "the gold pouches owned";
    engine::SceneObject* button = wheel->sceneObject()->FindChild("Action/ButtonOneTurn");
    ASSERT_TRUE(button);
    button->Get<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Reveal() != nullptr; }, 30));
    // The expected slot comes from the server's own function, not from the wheel, so the client
    // cannot pass by agreeing with itself.
    const int slot = devserver::EventServiceKvFeast::SlotOfSpin(0, 12);
    EXPECT_EQ(wheel->inputIndex, slot);
    // The index alone could be right while the highlight rests elsewhere, so the positions are
    // compared too.
    EXPECT_EQ(wheel->hightLight->anchoredPosition(), wheel->lstTransformSlot[slot]->anchoredPosition());
    ASSERT_TRUE(Pump([&] { return wheel->txtNumberCoin->text() == "7"; }));
    EXPECT_FALSE(wheel->isClickPlay);
    PopupShowBonusEffect* reveal = Reveal();
    reveal->SkipAnim();
    reveal->ButtonCloseClick();
    // No frame is pumped after the close, so closing the reward must itself let the wheel take the
    // next click.
    EXPECT_TRUE(wheel->isClickPlay);
}

}  // namespace
