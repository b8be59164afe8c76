#pragma once
// The town home's button panels: the bottom bar (campaign, heroes, bag, monsters, guild, shop,
// support), the left group (mail, friends, chat, feedback from the hub's left group, plus the check-in
// gift placed by the screen's shape) and the top-right group (event, rank, endowment, sale-off).
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "home/PanelHome2Groups.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class ActionRepeatTimer;

class PanelHomeBottom : public engine::Behaviour {
public:
    static constexpr float kBagCheckInterval = 0.5f;
    static constexpr int kMonsterCampaignGate = 150;
    static constexpr int kGuildCampaignGate = 61;

    PanelHomeBottom();
    ~PanelHomeBottom() override;

    void Start() override;
    void Update() override;

    void ButtonCampaignClick();
    void ButtonHeroesClick();
    void ButtonBagClick();
    void ButtonMonsterClick();
    void ButtonGuildClick();
    void ButtonIAPClick();
    void ButtonSupportClick();

    void SetUpForTutorial(int tutorialId);
    void SetUpForNewFeatureOpen(int featureId);
    void TurnOffForTutorial();
    void LoadHandTutorialOnButtonHero();
    void LoadHandTutorialOnButtonBag();
    void LoadHandNewFeatureOnButtonGuild();
    void LoadHandNewFeatureOnButtonMonster();

    engine::Ref<engine::SceneObject> m_GroupButton;
    std::vector<engine::Ref<engine::Button>> m_LstGoButton;
    engine::Ref<engine::Button> m_GoButtonHero;
    engine::Ref<engine::Button> m_GoButtonBag;
    engine::Ref<engine::Button> m_GoButtonMonster;
    engine::Ref<engine::Button> m_GoButtonGuild;
    engine::Ref<engine::SceneObject> m_PointHandButtonHero;
    engine::Ref<engine::SceneObject> m_PointHandButtonBag;
    engine::Ref<engine::SceneObject> m_PointHandButtonMonster;
    engine::Ref<engine::SceneObject> m_PointHandButtonGuild;
    engine::Ref<engine::SceneObject> m_GoNotifyBag;
    bool m_OnTutorial = false;
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckBag;

private:
    // Every button off, then only this one on.
    void OnlyUsable(const engine::Ref<engine::Button>& button);
};

// The hub's left group with the check-in gift; the gift sits at the tablet anchor on screens no wider
// than 1034/768, else at the phone anchor.
class PanelHomeLeft : public PanelHome2Left {
public:
    static constexpr float kTabletAspect = 1034.f / 768.f;

    void Start() override;
    void CheckinClick();

    engine::Ref<engine::SceneObject> m_GoPointGiftPhone;
    engine::Ref<engine::SceneObject> m_GoPointGiftTablet;
    engine::Ref<engine::SceneObject> m_GoButtonGift;
};

class PanelHomeTopRight : public engine::Behaviour {
public:
    static constexpr int kTutorialSaleOff = 20000;
    static constexpr int kEndowTab = 2;

    void ButtonEventClick();
    void ButtonRankClick();
    void ButtonEndowClick();
    void SetUpForTutorial(int tutorialId);
    void TurnOffForTutorial();

    engine::Ref<engine::SceneObject> m_GoNotifyEvent;
    engine::Ref<engine::SceneObject> m_GoNotifyEndow;
    std::vector<engine::Ref<engine::Button>> m_LstGoButton;
    engine::Ref<engine::Button> m_GoButtonEvent;
    engine::Ref<engine::Button> m_GoButtonSafeOff;
    engine::Ref<engine::SceneObject> m_GoGroupEventSpecial;
    engine::Ref<engine::SceneObject> m_GoPointHandSaleOff;
    bool m_OnTutorial = false;
};
