#pragma once
// What the shelter and Easter panel tests share: the panel fixture of the event tests with the
// templates these panels open, and a headline the panel is given.
#include <string>

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "events/EventPanelTestSupport.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "items/fusion/HeroMaterialInput.h"

namespace kvtest {

class ShelterFixture : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        CanvasHeroPrefab::RegisterTemplate();
        HeroMaterialInput::RegisterTemplate();
        PopupSelectHero::RegisterTemplate();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterShelterPanels();
        GameContext::GetIntance().m_Session = "s3cr3t";
        UseWords({{"MSG_CHOOSE_MATERIAL", "Choose the materials"},
                  {"LBL_TITLE_REWARD", "Reward"},
                  {"LBL_END", "Ends in"},
                  {"LBL_REFRESH", "Refresh"},
                  {"LBL_UNLOCK", "Unlock"},
                  {"LBL_CHANGE", "Change"},
                  {"MSG_DESC_UNLOCK", "Unlock this statue?"},
                  {"MSG_DESC_REFRESH", "Refresh this statue?"},
                  {"MSG_EXCHANGE_ITEM", "Exchange?"},
                  {"ACTION_ACCEPT", "Accept"},
                  {"ACTION_NO", "No"},
                  {"LBL_CLOSE", "Close"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"}});
    }

    // The panel of the template at path, given the headline, one frame run (its start), requests read.
    template <class T>
    T* Open(const std::string& path, int eventId) {
        headline.m_EventId = eventId;
        headline.m_TemplateId = 12;
        headline.m_UrlNext = "events/detail/{eventId}?userId={userId}";
        headline.m_TimeLeftInSec = 3661;
        T* panel = Make<T>(path);
        if (panel) panel->SetEventInfo(&headline);
        return panel;
    }

    KvEventHeadlineInfo headline;
};

}  // namespace kvtest
