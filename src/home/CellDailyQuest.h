#pragma once
// One row of the daily quests: description, progress, rewards, the claim button (308) and the go-to
// button that takes the player where the quest is done.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class DailyQuestInfo;

class CellDailyQuest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellDailyQuest";
    // Quest kinds.
    static constexpr int DAILY_QUEST_COMPLETED_ALL = 0;
    static constexpr int DAILY_QUEST_ARENA = 1;
    static constexpr int DAILY_QUEST_CAMPAIGN = 2;
    static constexpr int DAILY_QUEST_LUCKY_SPIN = 3;
    static constexpr int DAILY_QUEST_SUMMON_BASIC = 111;
    static constexpr int DAILY_QUEST_SUMMON_HEROIC = 112;
    static constexpr int DAILY_QUEST_TARVEN = 113;
    static constexpr int DAILY_QUEST_FRIEND_HEART = 114;
    static constexpr int DAILY_QUEST_SMITH = 115;
    static constexpr int DAILY_QUEST_EVENT_RAID = 118;
    static constexpr int DAILY_QUEST_QUICK_REWARD = 119;
    // The tutorial whose step the campaign row of the tutorial serves.
    static constexpr int TUTORIAL_DAILY_QUEST_CAMPAIGN = 29;
    // The mastering popup the go-to closes before leaving.
    static constexpr const char* kMasteringPopupName = "PopupMasteringHero(Clone)";

    static void RegisterTemplate();

    void SetData(std::shared_ptr<const DailyQuestInfo> questInfo);
    void ButtonClaimClick();
    void ButtonGoToClick();

    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Text> m_TextClaim;
    engine::Ref<engine::Slider> m_SliderProgress;
    engine::Ref<engine::SceneObject> m_ButtonClaim;
    engine::Ref<engine::SceneObject> m_ButtonGoTo;
    engine::Ref<engine::SceneObject> m_GoCheck;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoReward;
    std::shared_ptr<const DailyQuestInfo> m_QuestInfo;

private:
    static void CloseMasteringPopup();
};
