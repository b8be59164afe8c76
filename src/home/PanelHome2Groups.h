/*
 * Declares six panel components of the hub; each exposes public click handlers, and no field is
 * shared between the classes. Three derive from MonoEventHandler and three directly from
 * engine::Behaviour. Of the first three, the bottom-left and bottom-right panels override
 * ProcessKEvent to receive an event id with its raw bytes, while the centre panel keeps the
 * inherited handling. The bottom bar is the one that owns a timer, next to its Update override.
 */
#pragma once
// The home hub's button groups: the bottom bar, the bottom-left and bottom-right groups, the centre,
// the left group and the top-right group. They turn buttons into features, apply the campaign gates
// and keep the bottom-left red dots.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}
class ActionRepeatTimer;
class Home2Scene;

class PanelHome2Bottom : public engine::Behaviour {
public:
    static constexpr float kBagCheckInterval = 0.5f;

    // Constructor and destructor are declared here and not defaulted inline because
    // m_TimerCheckBag is a unique_ptr to a type this header only forward-declares, and deleting it
    // needs the complete type.
    PanelHome2Bottom();
    ~PanelHome2Bottom() override;

    void Start() override;
    void Update() override;

    void ButtonCampaignClick();
    void ButtonHeroesClick();
    void ButtonBagClick();
    void ButtonMonsterClick();
    void ButtonGuildClick();
    void ButtonSummonOrbClick();
    void ButtonFuseClick();
    void ButtonAltarClick();
    void ButtonForgeClick();
    // The four hand hooks have empty bodies, so a caller can invoke them on this bar with no
    // effect.
    void LoadHandTutorialOnButtonHero() {}
    void LoadHandTutorialOnButtonBag() {}
    void LoadHandNewFeatureOnButtonGuild() {}
    void LoadHandNewFeatureOnButtonMonster() {}

    engine::Ref<engine::SceneObject> m_GroupButton;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoButton;
    engine::Ref<engine::SceneObject> m_GoNotifyBag;
    bool m_OnTutorial = false;
    std::unique_ptr<ActionRepeatTimer> m_TimerCheckBag;
    engine::Ref<Home2Scene> homeScene;
    engine::Ref<engine::SceneObject> m_GroupContent;
};

class PanelHome2BottomLeft : public MonoEventHandler {
public:
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonAchievementClick();
    void ButtonChatClick();

    engine::Ref<engine::SceneObject> m_GoIconNotifyFriend;
    bool isCompleteQuest = false;
    bool isInviteFriendHasReward = false;
    bool isCompleteChallenges = false;

private:
    void ReadFriendStatus(const std::vector<int64_t>& values);
};

class PanelHome2BottomRight : public MonoEventHandler {
public:
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonWordClick();
    void ButtonFuseClick();
    void ButtonLandClick();
    void ButtonAltarClick();
    void ButtonForgeClick();

    int m_CurrentQuestId = 0;
    engine::Ref<engine::SceneObject> m_ButtonVillage;
};

class PanelHome2Center : public MonoEventHandler {
public:
    void ButtonLuckySpinClick();
};

class PanelHome2Left : public engine::Behaviour {
public:
    static constexpr int kFeedbackMinLength = 10;

    void ButtonMailClick();
    void ButtonFriendClick();
    void ButtonChatClick();
    void ButtonFeedbackClick();
    void TurnOffForTutorial();

    engine::Ref<engine::SceneObject> m_GoGroupButton;
};

class PanelHome2TopRight : public engine::Behaviour {
public:
    // Both prefixes are incomplete on their own and need the page part appended. The fb scheme
    // opens only where an installed app handles it, while the https address works in a browser.
    static constexpr const char* kAppLinkPrefix = "fb://page/";
    static constexpr const char* kWebLinkPrefix = "https://www.facebook.com/";

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void ButtonMailClick();
    void ButtonFriendClick();
    void ButtonFacebookClick();
    void OnButtonBossClick();

    engine::Ref<engine::SceneObject> btnTest;
    bool _leftApp = false;

private:
    engine::Routine OpenCommunityPage();
};
