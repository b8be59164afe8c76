// The event host's accumulated-reward and gift-code panels in process over real HTTP against the
// stand-in server, logged in through its account service, each opened on its event of the cool list:
// a ready tier claimed once (the reward booked, the reload showing it received), a tier refused with
// the server's text, and gift codes typed with blanks and small letters (good once, then used; a code
// holding URL characters redeemed as one value). No line the client logs holds the session.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "InProcessClient.h"
#include "PlayerState.h"
#include "StandInServer.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/reward/KvAccumulatedEvent.h"
#include "eventtemplates/reward/KvCellAccumulated.h"
#include "eventtemplates/reward/KvGiftCodeEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

using Json = nlohmann::json;

// Opens reward panels from the event list the server really sends and checks both what they show
// and what reaches the player's purse. SetUp logs in, copies the sample player's gold and gems
// into the client's context and fetches the list; Open looks an event up in it, fills the shared
// headline and hands it to a new panel. The tests then click or type, pump frames until the reply
// shows as a cell, a toast or a message box, and compare the purse with the amounts noted before.
class KvRewardPanelsE2ETest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterRewardPanels();
        session = e2e::LogInForEvents(server.port(), server.url(), "kv-reward-e2e");
        ASSERT_FALSE(session.empty());
        // The client starts from the sample player's purse, as the server does.
        std::string error;
        auto sample = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(sample, nullptr) << error;
        GameContext::GetIntance().m_Gold = sample->Gold();
        GameContext::GetIntance().m_Gem = sample->Gem();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        // The cool list as the host reads it.
        httplib::Client client("127.0.0.1", server.port());
        std::string path = HttpEventLoader::GetUrlListEvents(2);
        // The client is already bound to host and port, so only the path from "/events/" on is
        // kept. If that part were absent, find would give npos and substr would throw
        // std::out_of_range.
        path = path.substr(path.find("/events/"));
        auto res = client.Get(path.c_str(), {{"gsession", session}});
        ASSERT_TRUE(res);
        // With exceptions turned off, a body that isn't JSON gives a discarded value, which the
        // is_object check below turns into a test failure.
        list = Json::parse(res->body, nullptr, false);
        ASSERT_TRUE(list.is_object());
    }
    void TearDown() override {
        e2e::ExpectNoLineHolds(log, session);
        UiFixture::TearDown();
    }
    // The listed event's headline and its panel made under the canvas.
    template <class T>
    T* Open(const char* path, int eventId) {
        for (const Json& e : list["eventList"])
            if (e.value("id", 0) == eventId) {
                headline.m_EventId = eventId;
                headline.m_TemplateId = e.value("template", 0);
                headline.m_UrlNext = e.value("urlNext", "");
            }
        // The headline is written only when the id is found in the list, so this catches a missing
        // event. It doesn't stop the call: the panel is still made, with whatever the headline
        // held before.
        EXPECT_EQ(headline.m_EventId, eventId) << "the cool list holds the event";
        auto tpl = engine::Resources::LoadTemplate(path);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        T* panel = go ? go->Get<T>() : nullptr;
        // The panel is given the address of the fixture's own headline, so a second Open in one
        // test would change it under the first panel.
        if (panel) panel->SetEventInfo(&headline);
        return panel;
    }
    // Text of the first message box that isn't being destroyed, or an empty string when there is
    // none. Boxes already closed are passed over, so their old text can't satisfy a later wait.
    static std::string Message() {
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>())
            if (!box->sceneObject()->IsDestroying() && box->m_TextMessage) return box->m_TextMessage->text();
        return "";
    }
    static void CloseMessages() {
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(box->sceneObject());
    }
    // The tier cells in the order the search finds them, without those being destroyed, since a
    // reload replaces the cells and old and new could otherwise be counted together.
    static std::vector<KvCellAccumulatedProgress*> Cells(KvAccumulatedEvent* panel) {
        std::vector<KvCellAccumulatedProgress*> out;
        for (auto* cell : panel->m_TfScrollContent->FindAllInChildren<KvCellAccumulatedProgress>(true))
            if (!cell->sceneObject()->IsDestroying()) out.push_back(cell);
        return out;
    }

    e2e::StandInServer server;
    std::string session;
    engine::SceneObject* canvas = nullptr;
    Json list;
    KvEventHeadlineInfo headline;
};

TEST_F(KvRewardPanelsE2ETest, AReadyTierPaysOnceAndShowsReceivedAndAnotherIsRefused) {
    auto* panel = Open<KvAccumulatedEvent>(KvAccumulatedEvent::kTemplatePath, 5101);
    ASSERT_NE(panel, nullptr);
    // The tests go by position: 0 is ready to claim, 2 will be refused, 3 has no action and 4 is
    // already received.
    ASSERT_TRUE(Pump([&] { return Cells(panel).size() == 5; }));
    auto cells = Cells(panel);
    EXPECT_TRUE(cells[0]->m_GoButtonAction->activeSelf());
    EXPECT_FALSE(cells[3]->m_GoButtonAction->activeSelf()) << "a tier without an action has no button";
    EXPECT_EQ(cells[4]->m_TextStatus->text(), "Received");
    const int64_t gold = GameContext::GetIntance().m_Gold;
    cells[0]->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    // The reload after the claim shows the tier received.
    ASSERT_TRUE(Pump([&] {
        auto now = Cells(panel);
        // The first cell must be another object than before the click, which proves that the list
        // was rebuilt from a reload and not just relabelled. The size is checked first so that
        // now[0] exists.
        return now.size() == 5 && now[0] != cells[0] && now[0]->m_TextStatus->text() == "Received";
    }));
    EXPECT_EQ(GameContext::GetIntance().m_Gold - gold, 500);
    // The old pointers belong to cells the reload replaced, so they are fetched again before the
    // next click.
    cells = Cells(panel);
    EXPECT_FALSE(cells[0]->m_GoButtonAction->activeSelf());
    cells[2]->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return Message() == "Spend 60 more gems first"; }));
    // Measured from before the first claim: the 500 of that tier is still the whole gain, so the
    // refused tier paid nothing.
    EXPECT_EQ(GameContext::GetIntance().m_Gold - gold, 500);
}

TEST_F(KvRewardPanelsE2ETest, GiftCodesTypedLooselyAreGoodOnceThenUsedAndUrlCharactersStayInTheCode) {
    auto* panel = Open<KvGiftCodeEvent>(KvGiftCodeEvent::kTemplatePath, 5102);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return panel->m_GroupGiftCode->activeSelf(); }));
    // The cases run in order against one server and build on each other: "  kvwelcome " pays 100
    // gems, then "KVWELCOME" is the same code once blanks and case are evened out, and is refused
    // as used. The characters in "a&b/c?d#e" would each split a URL if sent raw. The message is
    // compared only where toast is null.
    const struct {
        const char* typed;
        const char* toast;    // nullptr: none
        const char* message;  // "" none
        int64_t gems, gold;
    } cases[] = {
        {"  kvwelcome ", "Gift code redeemed: 100 diamonds", "", 100, 0},
        {"KVWELCOME", nullptr, "This gift code has been used", 0, 0},
        {"a&b/c?d#e", "Gift code redeemed: 300 gold", "", 0, 300},
        {"spent2026", nullptr, "This gift code has been used", 0, 0},
        {"no such code", nullptr, "This gift code does not exist", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const GameContext& context = GameContext::GetIntance();
        // Copies taken before the redeem; context is a reference and shows the new amounts
        // afterwards, so the differences below are this case's gain alone.
        const int64_t gems = context.m_Gem, gold = context.m_Gold;
        const int toasts = Toast::ShownCount();
        panel->m_InputGiftCode->SetText(c.typed);
        panel->OnButtonActionClick();
        if (c.toast) {
            // Waits on the count and not on the text, because LastText may still hold the toast of
            // an earlier case.
            ASSERT_TRUE(Pump([&] { return Toast::ShownCount() > toasts; }));
            EXPECT_EQ(Toast::LastText(), c.toast);
        } else {
            ASSERT_TRUE(Pump([&] { return Message() == c.message; }));
            // A refusal must come as a message box only, with no toast beside it.
            EXPECT_EQ(Toast::ShownCount(), toasts);
        }
        EXPECT_EQ(context.m_Gem - gems, c.gems);
        EXPECT_EQ(context.m_Gold - gold, c.gold);
        // The second and fourth cases expect the same text; a box left open from the second would
        // end the fourth's wait before its reply came.
        CloseMessages();
        RunFrames(1);
    }
}

}  // namespace
