#pragma once
// The reward panels of the event host built from their templates over the request fixture: a panel made
// under the test canvas with its headline, the detail reply fed as the service's, and readers of what
// the cells show.
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventPanelTestSupport.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"

namespace kvrewardtest {

class RewardFixture : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        EventUtils::RegisterTemplate();
        RevealTemplates::RegisterAll();
        KvEventTemplates::RegisterRewardPanels();
        GameContext::GetIntance().m_UserId = 77;
        GameContext::GetIntance().m_Session = "s3cr3t-session";
        // The two consumables the rewards of the tests name.
        for (int key : {10, 11}) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            DbManager::GetInstance().m_ListItemConsumable.push_back(item);
        }
    }

    // A panel of the template at path with a headline of that event and template; its detail request is
    // read back into detailUrls.
    template <class T>
    T* Open(const char* path, int eventId, int templateId, std::vector<std::string>* detailUrls = nullptr) {
        auto info = std::make_unique<KvEventHeadlineInfo>();
        info->m_EventId = eventId;
        info->m_TemplateId = templateId;
        info->m_UrlNext = "events/detail/{eventId}?userId={userId}";
        T* panel = Make<T>(path);
        if (!panel) return nullptr;
        panel->SetEventInfo(info.get());
        headlines.push_back(std::move(info));
        RunFrames(1);
        std::vector<std::string> urls;
        SentIds(&urls);
        if (detailUrls) *detailUrls = urls;
        return panel;
    }

    // The sent GETs since the last look.
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }

    // The live item cells under an object, and how many of them carry the done mark.
    static std::vector<GameItem*> Items(const engine::SceneObject* root) {
        std::vector<GameItem*> out;
        if (!root) return out;
        for (GameItem* item : root->FindAllInChildren<GameItem>(true))
            if (!item->sceneObject()->IsDestroying()) out.push_back(item);
        return out;
    }
    static int DoneMarks(const engine::SceneObject* root) {
        int n = 0;
        for (GameItem* item : Items(root)) n += item->m_GroupDoneEvent && item->m_GroupDoneEvent->activeSelf();
        return n;
    }
    static bool RevealOpen() {
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            if (!popup->sceneObject()->IsDestroying()) return true;
        return false;
    }
    static std::string MessageText() {
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>())
            if (!box->sceneObject()->IsDestroying() && box->m_TextMessage) return box->m_TextMessage->text();
        return "";
    }
    static void CloseAll() {
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(box->sceneObject());
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>()) engine::Destroy(popup->sceneObject());
    }

    std::vector<std::unique_ptr<KvEventHeadlineInfo>> headlines;
};

}  // namespace kvrewardtest
