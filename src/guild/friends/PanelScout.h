#pragma once
// The scouting tab of the friends popup: the scout status, the player's boss and its reward.
// Three states: a countdown before the next scouting, ready to scout, or a boss (alive: attack;
// dead: claim). The boss changes only through a scout status (439), asked each time the tab is filled.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class Animator;
class SceneObject;
class Slider;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;
class CanvasHero;
class LineupData;

class PanelScout : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Friend/PanelScout";
    static constexpr const char* kHelpKey = "help_friend_boss";
    static constexpr const char* kSearchState = "search";
    static constexpr float kBlockSeconds = 2.f;
    static constexpr float kSearchSeconds = 1.8f;
    static constexpr int kNoLevelLimit = 999;

    // What a scout status (439) holds: with one vector only the wait before the next scouting; with
    // two or more, the boss and its reward preview.
    struct ScoutStatus {
        int vectors = 0;
        int64_t waitSeconds = 0;
        int stamina = 0;
        int limitLevelAtkBoss = kNoLevelLimit;
        std::shared_ptr<LineupData> boss;
        std::vector<int64_t> reward;
    };
    // Null when the bytes are not a ListCommonVector.
    static std::unique_ptr<ScoutStatus> ReadScoutStatus(const engine::Bytes* data);

    static void RegisterTemplate();
    // Forgets the shown boss and asks for the scout status.
    void FillData();
    void ActionClick();
    void HelpClick();

    void Awake() override;
    void Update() override;
    // 439 the scout status, 443 the boss battle, 444 the scouting's reward, 446 the smash's reward.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    TimeStruct timeRefresh;
    std::shared_ptr<LineupData> _bossLineup;
    int limitLevelAtkBoss = kNoLevelLimit;
    std::shared_ptr<BonusModel> bonusKillBoss;

    engine::Ref<engine::Animator> m_SearchIcon;
    engine::Ref<engine::SceneObject> m_GroupCountdown;
    engine::Ref<engine::Text> m_TextCountdown;
    engine::Ref<engine::SceneObject> m_ButtonAct;
    engine::Ref<engine::SceneObject> m_GreyButtonAct;
    engine::Ref<engine::Text> m_TextAct;
    engine::Ref<CanvasHero> m_HeroPicture;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<engine::Text> m_TextPercentHp;
    engine::Ref<engine::SceneObject> m_GroupReward;
    engine::Ref<engine::SceneObject> m_RewardContainer;

private:
    void ShowStatus(const ScoutStatus& status);
    void ShowBoss();
    void ShowReward();
    void ShowCountdownOver();
    void HideAll();
    void Scout();
    void OpenAttackPopup();
    DataSender* Sender();

    bool m_Searching = false;
    // The text key the action button shows: what a press does.
    const char* m_ActionKey = "MSG_TITLE_SCOUT";
};
