#pragma once
// The home menu's boxes and rows through the real network controller: a logged-in session (user 42)
// over a scripted transport, the templates the boxes and their popups use, the scenes their go-to
// buttons lead to, and helpers to make replies and read the rows as a player sees them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupFriendController.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "startup/PopupEventRaid.h"
#include "state/DbFixture.h"
#include "state/cells/GameItem.h"
#include "state/context/StaticData.h"

namespace hometest {

struct Row {
    std::vector<int64_t> numbers;
    std::vector<std::string> texts = {};
};

inline pbdson::CommonVector Vector(const Row& row) {
    pbdson::CommonVector v;
    v.aLong() = row.numbers;
    v.aString() = row.texts;
    return v;
}

inline engine::Bytes ListBytes(const std::vector<Row>& rows) {
    pbdson::ListCommonVector list;
    for (const Row& row : rows) list.aVector().push_back(Vector(row));
    return NetworkController::Selialize(list);
}

inline engine::Bytes VectorBytes(const Row& row) { return NetworkController::Selialize(Vector(row)); }

inline bool RedDot(int id) { return NotificationManager::Instance().ContainsNotifyId(id); }

class HomeFixture : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        GameItem::RegisterTemplate();
        PopupEventRaid::RegisterTemplate();
        PopupFriendController::RegisterTemplate();
        StaticData::m_LastCampaignLevelId = 300;
        // Gold and gems, the rewards the rows show.
        dbfixture::AddConsumable(1000, "Gem");
        dbfixture::AddConsumable(1001, "Gold");
    }

    // The server takes every batch with an answer no screen waits for; the replies a test wants come
    // through Deliver. Scenes hide their waiting cover once a batch is answered.
    void AcceptEveryBatch() {
        // Built by hand: GCC 12 at -O1 (the sanitizer build) warns falsely on the helper's empty
        // optional payload being moved.
        pbdson::PbAction accepted;
        accepted.set_actionId(0);
        engine::Bytes bytes = nettest::ResponseBytes({accepted});
        http->QueueReply("http://game.test/i/", 200, std::string(bytes.begin(), bytes.end()), 0);
    }
    engine::SceneObject* Show(const char* templatePath) {
        return Utils::LoadPrefabAndInstantiate(templatePath, canvas);
    }
    bool ActiveAt(engine::SceneObject* root, const std::string& path) const {
        engine::SceneObject* o = root->FindChild(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(engine::SceneObject* root, const std::string& path) const {
        engine::SceneObject* o = root->FindChild(path);
        auto* t = o ? o->Get<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    float SliderAt(engine::SceneObject* root, const std::string& path) const {
        engine::SceneObject* o = root->FindChild(path);
        auto* s = o ? o->Get<engine::Slider>() : nullptr;
        return s ? s->value() : -1.f;
    }
    // Reward slots shown, from "Reward0" on.
    int RewardsShown(engine::SceneObject* row) const {
        int shown = 0;
        for (int i = 0; row->FindChild("Reward" + std::to_string(i)); ++i)
            if (ActiveAt(row, "Reward" + std::to_string(i))) ++shown;
        return shown;
    }
    // Ids of the game actions sent so far.
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& s : SentActions()) ids.push_back(s.id);
        return ids;
    }
    int CountSent(int id) const {
        int n = 0;
        for (int sent : SentIds()) n += sent == id;
        return n;
    }
};

}  // namespace hometest
