#pragma once
// The special-event popup and its panels on a 1136 x 640 screen over a scripted event service: the
// popup's and panels' templates, probe panels that record what the popup tells them, the GETs sent and
// their answers through the real server link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/ScriptedHttp.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/MapTempateEventWithPrefab.h"
#include "eventtemplates/special/PopupSpecialEvent2.h"
#include "eventtemplates/special/SpEventPanelBase.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace specialtest {

// What the probe panels were told, in order, as "<panel> <call> <argument>".
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A panel that records the popup's calls and asks for its detail under its service id; it keeps the
// bodies of the replies it took as its own.
class ProbePanel : public SpEventPanelBase {
public:
    void GetEventId(int eventId) override { Calls().push_back(Name() + " GetEventId " + std::to_string(eventId)); }
    void LoadEventDetail(const std::string& url) override {
        Calls().push_back(Name() + " LoadEventDetail " + url);
        Ask(m_DetailId, url);
    }
    void OnEventResume() override {
        SpEventPanelBase::OnEventResume();
        Calls().push_back(Name() + " OnEventResume");
    }
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override {
        SpEventPanelBase::ProcessKEvent(serviceId, data);
        if (serviceId == SpEventPanelBase::kNetworkFailure) {
            const int failed = FailedServiceId(data);
            if (IsMyReply(failed)) failures.push_back(failed);
            return;
        }
        if (IsMyReply(serviceId)) taken.push_back(std::to_string(serviceId) + ":" + std::string(data->begin(), data->end()));
    }
    void Ask(int serviceId, const std::string& url) { Send(serviceId, url); }
    std::string Name() const { return sceneObject() ? sceneObject()->name() : std::string("?"); }

    int m_DetailId = 0;
    std::vector<std::string> taken;
    std::vector<int> failures;
};

// A probe panel template at path asking its detail under detailId.
inline void RegisterProbe(const std::string& path, int detailId) {
    engine::Templates::Register(path, [detailId](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<ProbePanel>([detailId](ProbePanel& p) { p.m_DetailId = detailId; });
    });
}

class SpecialFixture : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        Calls().clear();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_IdServer = "7";
        context.m_Session = "s3cr3t-session";
        context.m_UrlBase = "http://ev.test/";
        context.dataSender->m_NetworkController->m_UrlGameServer = "http://game.test";
        HttpEventLoader::URL_BASE = "http://ev.test/";
        ItemCellTemplates::RegisterAll();
        Toast::RegisterTemplate();
        EventUtils::RegisterTemplate();
        UseWords({{"LBL_LIMIT_BUY", "Limit"}, {"LBL_OUT_OF_STOCK", "Out of stock"}});
        KvEventTemplates::RegisterSpecialPopup();
    }
    void TearDown() override {
        EXPECT_FALSE(log.Contains("s3cr3t-session")) << "a logged line holds the session";
        FeedbackFixture::TearDown();
        http.reset();
    }

    // The GETs sent since the last look (one frame run first so queued ones leave); the game actions
    // of the batches met on the way are added to gameActions.
    std::vector<std::string> Gets() {
        RunFrames(1);
        std::vector<std::string> urls;
        for (; seen < http->Count(); ++seen) {
            const auto& request = http->At(seen);
            if (request.method == "GET") {
                urls.push_back(request.url);
                continue;
            }
            auto batch = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(request.body);
            if (batch)
                for (const auto& action : batch->actions()) gameActions.push_back(action.actionId());
            // The game server answers the batch with nothing.
            if (!request.answered) http->Reply(seen, 200, nettest::ResponseBytes({}));
        }
        return urls;
    }
    // A game-server push or reply of the action, handed out with the next frame.
    void GameReply(int actionId) {
        GameContext::GetIntance().dataSender->m_NetworkController->QueueReceivedAction(nettest::Action(actionId));
        RunFrames(1);
    }
    // How many times the game action went out since the last look.
    int SentActions(int actionId) {
        Gets();
        int n = 0;
        for (int id : gameActions) n += id == actionId;
        gameActions.clear();
        return n;
    }
    // Answers the oldest open GET of url with body, then runs the frames that hand it out.
    bool Answer(const std::string& url, const std::string& body) {
        const bool found = http->Reply([&](const auto& r) { return r.url == url && !r.answered; }, 200, body);
        RunFrames(2);
        return found;
    }
    // A list reply of the entries given as JSON objects.
    static std::string List(const std::vector<std::string>& entries) {
        std::string body = R"({"eventList":[)";
        for (size_t i = 0; i < entries.size(); ++i) body += (i ? "," : "") + entries[i];
        return body + "]}";
    }
    static std::string Event(int id, int templateId, const std::string& name, long long timeRemain = 3600) {
        return R"({"id":)" + std::to_string(id) + R"(,"template":)" + std::to_string(templateId) +
               R"(,"image":"Images/Ev/icon_)" + std::to_string(id) + R"(","name":")" + name +
               R"(","timeRemain":)" + std::to_string(timeRemain) +
               R"(,"urlNext":"events/detail/{eventId}?userId={userId}&serverId={serverId}"})";
    }
    static std::string DetailUrl(int id) {
        return "http://ev.test/events/detail/" + std::to_string(id) + "?userId=42&serverId=7";
    }
    static constexpr const char* kListUrl = "http://ev.test/events/type/11/serverId/7/userId/42";

    // The popup opened on the group-11 list, answered with body.
    PopupSpecialEvent2* Open(const std::string& body) {
        PopupSpecialEvent2* popup = PopupSpecialEvent2::ShowUp();
        if (!popup) return nullptr;
        const std::vector<std::string> sent = Gets();
        EXPECT_EQ(sent, std::vector<std::string>{kListUrl});
        Answer(kListUrl, body);
        // Past the opening animation, so taps land where the player sees the widgets.
        RunFor(0.5f);
        return popup;
    }
    // The panel made for an event, or null.
    static engine::SceneObject* PanelOf(PopupSpecialEvent2* popup, int eventId) {
        auto it = popup->m_DictGoEvent.find(eventId);
        return it == popup->m_DictGoEvent.end() ? nullptr : it->second.get();
    }

    // A special panel of the template at path under the canvas, told its event and detail URL as the
    // popup tells it; the detail GET is taken off the sent list.
    template <class P>
    P* OpenPanel(const char* path, int eventId, const std::string& url) {
        auto tpl = engine::Resources::LoadTemplate(path);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        P* panel = go ? go->Get<P>() : nullptr;
        if (!panel) return nullptr;
        panel->GetEventId(eventId);
        panel->LoadEventDetail(url);
        EXPECT_EQ(Gets(), std::vector<std::string>{url});
        return panel;
    }
    // Store packs "store.pack.<key>" priced "$<key>.99", each on sale as "zentu.pack.<key>".
    static void AddStorePacks(std::initializer_list<int> keys) {
        DbManager& products = DbManager::GetInstance();
        products.m_PrefixPackProductId = "zentu.pack";
        for (int key : keys) {
            auto p = std::make_shared<ItemIAPModel>();
            p->productID = "store.pack." + std::to_string(key);
            p->m_StrLocalizedPrice = "$" + std::to_string(key) + ".99";
            products.m_ListItemIAP.push_back(p);
            products.m_ListActiveIapProducts.push_back("zentu.pack." + std::to_string(key));
        }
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
    // The shown reward cells under an object.
    static std::vector<GameItem*> ShownItems(const engine::SceneObject* root) {
        std::vector<GameItem*> out;
        if (!root) return out;
        for (GameItem* item : root->FindAllInChildren<GameItem>(true))
            if (item->sceneObject()->activeSelf() && !item->sceneObject()->IsDestroying()) out.push_back(item);
        return out;
    }
    static size_t AllItems(const engine::SceneObject* root) {
        return root ? root->FindAllInChildren<GameItem>(true).size() : 0;
    }

    // The object's path from its root, as Find and Click take it.
    static std::string PathOf(const engine::SceneObject* go) {
        std::string path;
        for (; go; go = go->parent()) path = go->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    std::unique_ptr<engine::testing::ScriptedHttp> http;
    size_t seen = 0;
    std::vector<int> gameActions;
};

}  // namespace specialtest
