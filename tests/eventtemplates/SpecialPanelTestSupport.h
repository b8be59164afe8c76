#pragma once
// The special-event panels built from their templates over the request fixture: a panel made under
// the test canvas and told its event and detail URL as the popup does, and the service's answers given
// through the scripted transport, so every reply reaches the panels as the server link hands it out.
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/testing/ScriptedHttp.h"
#include "events/EventPanelTestSupport.h"
#include "events/EventUtils.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/KvEventTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "state/items/PlayerInventory.h"

namespace specialtest {

class SpecialPanelFixture : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        EventUtils::RegisterTemplate();
        RevealTemplates::RegisterAll();
        KvEventTemplates::RegisterFeastPanels();
        GameContext::GetIntance().m_Session = "s3cr&t{sessionId}";
        eventtest::AddConsumables({10, 11, 12});
        AddSprite(CellEventFeast::kButtonOn);
        AddSprite(CellEventFeast::kButtonGrey);
    }

    template <class P>
    P* Open(int eventId, const std::string& url) {
        P* panel = Make<P>(P::kTemplatePath);
        if (!panel) return nullptr;
        panel->GetEventId(eventId);
        panel->LoadEventDetail(url);
        return panel;
    }

    // The GETs sent and not yet answered, oldest first.
    std::vector<std::string> Pending() {
        RunFrames(1);
        std::vector<std::string> urls;
        for (size_t i : http->Pending()) urls.push_back(http->At(i).url);
        return urls;
    }
    // Answers the oldest pending GET whose URL holds part (a test failure when none does).
    void Answer(const std::string& part, const std::string& body) {
        RunFrames(1);
        for (size_t i : http->Pending())
            if (http->At(i).url.find(part) != std::string::npos) {
                http->Reply(i, 200, body);
                RunFrames(3);
                return;
            }
        ADD_FAILURE() << "no pending request for " << part;
    }
    void Fail(const std::string& part) {
        RunFrames(1);
        for (size_t i : http->Pending())
            if (http->At(i).url.find(part) != std::string::npos) {
                http->Fail(i);
                RunFrames(3);
                return;
            }
        ADD_FAILURE() << "no pending request for " << part;
    }
    static bool RevealOpen() {
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            if (!popup->sceneObject()->IsDestroying()) return true;
        return false;
    }
    static PopupShowBonusEffect* Reveal() {
        for (auto* popup : engine::SceneObject::FindAll<PopupShowBonusEffect>())
            if (!popup->sceneObject()->IsDestroying()) return popup;
        return nullptr;
    }
    static PopupBuyItem* BuyPopup() {
        for (auto* popup : engine::SceneObject::FindAll<PopupBuyItem>())
            if (!popup->sceneObject()->IsDestroying()) return popup;
        return nullptr;
    }
    static int64_t Owned(int key) { return PlayerInventory::GetInstance().GetNumberItemConsumable(key); }
};

}  // namespace specialtest
