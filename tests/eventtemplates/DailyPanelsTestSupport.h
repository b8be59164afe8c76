#pragma once
// The gift-sock, harvest-day and roll-call panels built from their templates on a 1136 x 640 screen
// that takes taps: the GETs a panel sends are read back, replies are handed out by the server link as
// answers to a URL, and the panel's event id and detail URL are given as the special popup gives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/testing/ScriptedHttp.h"
#include "engine/testing/UiTesting.h"
#include "events/EventTestSupport.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/FeedbackTemplates.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace dailytest {

// Two consumables the rewards below name: "[3,1,10,2]" is 2 of item 10, "[3,1,11,5]" 5 of item 11.
constexpr const char* kTwoOf10 = "[3,1,10,2]";
constexpr const char* kFiveOf11 = "[3,1,11,5]";

class DailyPanelFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "s3cr3t-session";
        sender = context.dataSender.get();
        ASSERT_NE(sender, nullptr);
        ASSERT_TRUE(sender->m_NetworkController);
        FeedbackTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        Toast::RegisterTemplate();
        PopupMessage::RegisterTemplate();
        PopupHelp::RegisterTemplate();
        UseWords({{"MISC_2_BUY_TO_UNLOCK", "Buy the pack to unlock"}, {"LBL_HELP", "Help"}, {"LBL_CLOSE", "Close"}});
        eventtest::AddConsumables({10, 11});
        KvEventTemplates::RegisterDailyPanels();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    }
    void TearDown() override {
        UiFixture::TearDown();
        http.reset();
    }

    // A panel of T made under the canvas and told its event and detail URL, as the popup does.
    template <class T>
    T* Open(int eventId, const std::string& url) {
        auto tpl = engine::Resources::LoadTemplate(T::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        T* panel = go ? go->Get<T>() : nullptr;
        if (!panel) return nullptr;
        go->SetName("Event_" + std::to_string(eventId));
        panel->GetEventId(eventId);
        panel->LoadEventDetail(url);
        return panel;
    }

    // The URLs of the GETs sent since the last look (one frame runs).
    std::vector<std::string> Sent() {
        RunFrames(1);
        std::vector<std::string> urls;
        for (; m_Seen < http->Count(); ++m_Seen)
            if (http->At(m_Seen).method == "GET") urls.push_back(http->At(m_Seen).url);
        return urls;
    }

    // A web-service reply under id answering url, handed out with the next frame.
    void Reply(int id, const std::string& body, const std::string& url) {
        engine::Bytes bytes(body.begin(), body.end());
        sender->m_NetworkController->QueueReceivedAction(nettest::Action(id, bytes),
                                                         NetworkController::ReplyLink::WebService, url);
        RunFrames(1);
    }
    // The network failure of a GET under id to url.
    void Fail(int id, const std::string& url) {
        sender->m_NetworkController->QueueReceivedAction(NetworkController::GenNetworkErrorPbAction(id),
                                                         NetworkController::ReplyLink::WebService, url);
        RunFrames(1);
    }

    // A sprite registered at path under its last name part, so an image shows which path it took.
    static void AddSprite(const std::string& path) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(path.substr(path.rfind('/') + 1));
        engine::Resources::Register(path, sprite);
    }
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    static std::string HelpText() {
        for (auto* help : engine::SceneObject::FindAll<PopupHelp>())
            if (!help->sceneObject()->IsDestroying() && help->content_lb) return help->content_lb->text();
        return "";
    }
    static int HelpCount() {
        int n = 0;
        for (auto* help : engine::SceneObject::FindAll<PopupHelp>()) n += !help->sceneObject()->IsDestroying();
        return n;
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    DataSender* sender = nullptr;
    engine::SceneObject* canvas = nullptr;

private:
    size_t m_Seen = 0;
};

}  // namespace dailytest
