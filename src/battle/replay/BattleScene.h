#pragma once
// The scene every battle is watched in: it picks the replay speed, starts the fight music, routes the
// tutorial, shows the controls the record allows and hands the record to the arena. It owns the speed,
// skip and buff-list buttons of a running replay.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BattleArena;
class ButtonBattleSpeed;
class PopupCounter;

class BattleScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "BattleScene";
    static constexpr int LEVEL_ALLOW_X3 = 40;
    static constexpr int LEVEL_ALLOW_X4 = 60;
    static constexpr int LEVEL_ALLOW_SKIP = 70;
    static constexpr int TIME_SCALE_LEVEL_FK = 1;
    // The buff list freezes the replay when it stays open this long (game time).
    static constexpr float kCounterFreezeDelay = 1.1f;

    // Registers "BattleScene": the arena with its round label, the three buttons and the speed marks.
    static void RegisterScene();

    static float MapTimeScaleFromTimeScaleLevel(int level);
    // The level a battle starts at: the stored one as far as the player's level allows it.
    static int TimeScaleLevelAtStart(int storedLevel, int playerLevel);
    // The highest level the player's level allows.
    static int MaxTimeScaleLevel(int playerLevel);

    void Start() override;
    void OnDestroy() override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void ButtonTimeScaleClick();
    void ButtonSkipClick();
    void ButtonCounterClick();
    void ResumeBattle();
    // Developer controls.
    void Update() override;
    void ButtonSkipClickEditor();
    void ButtonTest1Click();
    void ButtonTest2Click();
    void ButtonTest3Click();
    void ButtonTest4Click();
    void ButtonTest5Click();
    void ButtonTest6Click();
    void ButtonPet1Click();
    void ButtonPet2Click();
    void ButtonNextTurnClick();
    void Stop();
    void Resume();
    void LoadStoryMessage(int level);
    void TurnOffAllUI();
    void SetUpUIForTutorial(int tutId);

    engine::Ref<BattleArena> m_BattleArena;
    engine::Ref<ButtonBattleSpeed> m_ButtonBattleSpeed;
    int m_TimeScaleLevel = 1;
    engine::Ref<engine::SceneObject> m_GoButtonX2;
    engine::Ref<engine::SceneObject> m_GoButtonSkip;
    engine::Ref<engine::SceneObject> m_GoButtonRestrain;
    engine::Ref<engine::SceneObject> m_GoHandRestrain;
    engine::Ref<engine::SceneObject> m_GroupTopLeft;
    engine::Ref<engine::SceneObject> m_GroupTopRight;
    engine::Ref<engine::SceneObject> m_GoAura1;
    engine::Ref<engine::SceneObject> m_GoAura2;
    engine::Ref<engine::SceneObject> m_GoGroupButtonTestSkill;
    engine::Ref<engine::SceneObject> m_GoButtonNextTurn;
    engine::Ref<engine::SceneObject> BtnStop;
    engine::Ref<engine::SceneObject> BtnResume;
    engine::Ref<engine::Text> m_TextFps;
    int m_CountFrame = 0;
    float m_CountTime = 0;

private:
    void ApplyLevel(int level);
    engine::Routine FreezeWhileCounterOpen(engine::Ref<PopupCounter> popup);
};
