#pragma once
// The fold-out side menu of the town home: achievement, daily-quest, event-raid, settings and
// community-group buttons, the tutorial pointers on them, and the group link that tries the secure
// page when the plain one did not take the player out of the game.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class PanelHomeMenu : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PanelHomeMenu";
    static constexpr float kButtonSize = 70;
    static constexpr float kButtonStep = 76;
    static constexpr engine::Vec2 kStripSize{5 * kButtonStep, 80};
    static constexpr engine::Vec2 kDefaultAnchor{1, 1};
    static constexpr engine::Vec2 kDefaultPosition{-10, -250};
    // The community group's page.
    static constexpr const char* kGroupUrl = "http://community.kestrow.example/group";
    static constexpr const char* kGroupUrlSecure = "https://community.kestrow.example/group";
    // Players above this level see the group button.
    static constexpr int kGroupMinLevelExclusive = 19;
    static constexpr int TUTORIAL_ACHIEVEMENT = 18;
    static constexpr int TUTORIAL_QUEST_1 = 28;
    static constexpr int TUTORIAL_QUEST_2 = 31;
    static constexpr float kFoldSeconds = 0.1f;
    static constexpr int kHandDarkLevel = 2;
    static void RegisterTemplate();

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void ShowMenu();
    void HideMenu();
    void TurnOffForTutorial();
    void SetUpForTutorial(int tutorialId);
    void LoadHandTutorialOnButtonAchievement();
    void LoadHandTutorialOnButtonDailyQuest();
    void LoadHandTutorialOnButtonEventRaid();
    void ButtonEventRaidClick();
    void ButtonAchievementClick();
    void ButtonQuestClick();
    void ButtonSettingClick();
    void ButtonFbClick();

    engine::Ref<engine::SceneObject> m_GroupMenu;
    engine::Ref<engine::SceneObject> m_GoPointHandAchivement;
    engine::Ref<engine::SceneObject> m_GoPointHandDailyQuest;
    engine::Ref<engine::SceneObject> m_GoPointHandRaid;
    engine::Ref<engine::Button> m_ButtonAchievement;
    engine::Ref<engine::Button> m_ButtonQuest;
    engine::Ref<engine::Button> m_ButtonEventRaid;
    engine::Ref<engine::Button> m_ButtonGroupFb;
    std::vector<engine::Ref<engine::Button>> m_LstGoButton;
    // The application was paused since the group link was opened.
    bool m_LeftAppForFb = false;

private:
    engine::Routine OpenGroupPage();
    void Fold(float from, float to);
};
