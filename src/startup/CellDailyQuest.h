#pragma once
// One daily-quest row: the description, the progress against the goal, and the claim button or the
// check mark by the quest's state. The quests popup fills it with SetData.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "startup/DailyQuestInfo.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
class TreeBuilder;
}  // namespace engine

class CellDailyQuest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellDailyQuest";
    static constexpr int DAILY_QUEST_COMPLETED_ALL = 0;

    static void RegisterTemplate();
    // Builds a cell on node b, which lies at path from its template's root ("" for the root, else
    // ending in "/"): the list's cells and the popup's summary cell share it.
    static void Build(engine::TreeBuilder& b, const std::string& path = "");

    void SetData(const DailyQuestInfo& questInfo);
    // Sends 308 for the row's quest (not for a tutorial row).
    void ButtonClaimClick();

    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::SceneObject> m_GoButtonClaim;
    engine::Ref<engine::Text> m_TextClaim;
    engine::Ref<engine::SceneObject> m_GoButtonGoTo;
    engine::Ref<engine::SceneObject> m_GoCheck;
    DailyQuestInfo m_QuestInfo;
};
