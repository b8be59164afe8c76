#pragma once
// What the event header, cell, slot and panel tests share: a request fixture whose sent URLs and
// actions can be read back, a web reply fed to the handlers as the server link would, and the
// templates the widgets open.
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "events/EventTestSupport.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/EventPanelTemplates.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "net/NetTestSupport.h"
#include "requests/RequestTestSupport.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace eventtest {

class PanelFixture : public requesttest::RequestFixture {
public:
    void SetUp() override {
        RequestFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        Toast::RegisterTemplate();
        PopupMessage::RegisterTemplate();
        PopupHelp::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        GameContext::GetIntance().m_UrlBase = "http://ev.test/";
        UseWords({{"MSG_YOU_HAVE_RUN_OUT_OF_BUY", "Sold out"},
                  {"LBL_CLOSE", "Close"},
                  {"LBL_LIMIT", "Limit"},
                  {"LBL_LIMIT_BUY", "Limit"},
                  {"LBL_OUT_OF_STOCK", "Out of stock"},
                  {"MSG_NOT_ENOUGHT_DIAMOND", "Not enough gems"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"},
                  {"MSG_ERROR_LOAD_EVENT", "Cannot load"},
                  {EventPanelSupport::kRefusedActionKey, "Not available"},
                  {"MSG_CLAIMED_REWARD", "Claimed"},
                  {"LBL_PRICE_OLD", "Old price"},
                  {"MISC_2_PANEL_DAU_DANH_TRANG_MSG_UPGRADE", "Buy the pack"}});
        EventPanelTemplates::RegisterAll();
        canvas = engine::SceneObject::CreateUi("Canvas");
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

    // An object made from the template at path under the test canvas, and its T.
    template <class T>
    T* Make(const std::string& path) {
        auto tpl = engine::Resources::LoadTemplate(path);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, canvas) : nullptr;
        return go ? go->Get<T>() : nullptr;
    }

    // A web-service reply (to url) dispatched to the handlers with the next frame.
    void Reply(int id, const std::string& body, const std::string& url = "") {
        engine::Bytes bytes(body.begin(), body.end());
        sender->m_NetworkController->QueueReceivedAction(nettest::Action(id, bytes),
                                                         NetworkController::ReplyLink::WebService, url);
        RunFrames(1);
    }
    // An event centre in the scene with one selected event, so a reload shows as its refresh flag (kept
    // until the detail it asks again comes back).
    PopupGameEvents* Host() {
        auto* host = engine::SceneObject::CreateUi("EventHost")->Add<PopupGameEvents>();
        RunFrames(1);
        host->m_LstEventInfo = {std::make_shared<GameEventInfo>(5, GameEventInfo::EVENT_LOGIN_7_DAYS, "Login",
                                                                100, "", "detail/{eventId}", "", "")};
        host->m_CurrentEventId = 5;
        host->isRefresh = false;
        return host;
    }

    // The ids of the game actions and the URLs of the GETs sent since the last look.
    std::vector<int> SentIds(std::vector<std::string>* urls = nullptr) {
        requesttest::SentRequests sent = Flush();
        std::vector<int> ids;
        for (const auto& a : sent.actions) ids.push_back(a.actionId());
        if (urls) *urls = sent.urls;
        return ids;
    }

    engine::SceneObject* canvas = nullptr;
};

}  // namespace eventtest
