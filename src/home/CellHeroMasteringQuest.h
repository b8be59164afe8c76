/*
 * Keeps a quest next to the widgets that display it, so that the collect click can name the quest
 * last set.
 */
#pragma once
// One quest row of a script-defined hero-mastering screen: title, points, progress, rewards and the
// collect button (273).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine
class HeroMasteringQuestData;

class CellHeroMasteringQuest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/CellHeroMasteringQuest";
    static void RegisterTemplate();

    void SetQuestData(std::shared_ptr<const HeroMasteringQuestData> questData);
    void OnCollectClick();

    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextPoint;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<engine::Slider> m_SliderProgress;
    // Handed to the reward layout together with m_LstGoGameItem.
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::SceneObject> m_ButtonCollect;
    engine::Ref<engine::SceneObject> m_GoCheck;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoGameItem;
    // Read-only for the row, and null until SetQuestData is given a quest; the collect click
    // checks for that.
    std::shared_ptr<const HeroMasteringQuestData> m_QuestData;
};
