#pragma once
// The home quest panel: a server-driven chain of guided goals, one at a time. It asks the status (261),
// shows the quest, its first reward and its progress, leads to the quest's feature and collects (262).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class HeroModel;
class Home2Scene;
class HomeQuest;

class PanelHome2Quest : public MonoEventHandler {
public:
    static constexpr int SV_QUEST_STATUS = 261;
    static constexpr int SV_QUEST_GET_REWARD = 262;
    static constexpr int levelQuestTutorial = 10;
    static constexpr const char* kTutorialCompleteKey = "TutorialComplete";
    static constexpr const char* kProgressFormat = "Progress: {0}/{1}";
    static constexpr const char* kProgressFormatVi = "Hoàn thành: {0}/{1}";

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void RequestQuestStatus();
    void ButtonCollectClick();
    void ButtonGoToClick();

    // The description arguments of a quest: "{a}-{b}" stage texts for campaign quests, else the numbers.
    static std::vector<std::string> DescriptionArguments(const HomeQuest& quest);
    // The kind-2 hero search: the hero whose screen opens and whether the hand goes on the level-up
    // button (else on the tier-up one); no hero when nothing opens.
    struct HeroPick {
        std::shared_ptr<HeroModel> hero;
        bool levelUp = true;
    };
    static HeroPick FindHeroForQuest(const HomeQuest& quest,
                                     const std::vector<std::shared_ptr<HeroModel>>& heroes);

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::SceneObject> m_GoRewardHolder;
    engine::Ref<GameItem> m_GameItemReward;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextProgress;
    engine::Ref<Home2Scene> homeScene;
    engine::Ref<engine::SceneObject> m_EffectCompleted;
    std::shared_ptr<HomeQuest> m_CurrentQuest;
    int64_t m_Status = 0;
    bool m_ShowPanel = true;

private:
    void OnQuestStatus(const std::vector<int64_t>& values);
    void OnRewardCollected(const std::vector<int64_t>& values);
    void ShowReward(const HomeQuest& quest);
    void GoToHeroQuest(const HomeQuest& quest);
};
