#pragma once
// One challenge row of the event-raid list: its index, the battle button or the campaign level that
// opens it, and its reward cells. The world map's tutorial reaches its battle button and the callback
// that hands over the line-up popup the row opened.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "modes/RaidChallengeInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class PopupFormationDynamic;

class CellRaidChallenge : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellRaidChallenge";
    // The turns of the last sweep sent.
    static int NumberSmashLastSelected;

    static void RegisterTemplate();

    void SetData(const RaidChallengeInfo& raidInfo);
    void OnBattleClick();
    // Runs the row's callback with the line-up popup it opened.
    void ShowPopupFormation(PopupFormationDynamic* popup) {
        if (m_ShowPopupFormationCb) m_ShowPopupFormationCb(popup);
    }

    engine::Ref<engine::Text> m_TextIndex;
    engine::Ref<engine::SceneObject> m_GoButtonBattle;
    engine::Ref<engine::SceneObject> m_GoGroupLocked;
    engine::Ref<engine::SceneObject> m_GoGroupBattle;
    engine::Ref<engine::Text> m_TextLocked;
    RaidChallengeInfo m_RaidInfo;
    std::function<void(const RaidChallengeInfo&)> callback;
    // The reward cells, made under m_TfRewards as the rewards need them.
    std::vector<engine::Ref<engine::SceneObject>> m_LstGameItemReward;
    engine::Ref<engine::SceneObject> m_TfRewards;
    std::function<void(PopupFormationDynamic*)> m_ShowPopupFormationCb;
};
