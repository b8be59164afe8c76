#pragma once
// The arena hub: one box per arena with its state and a live countdown, a description of each arena,
// the way into each arena scene and into last season's top lists, and the tutorial hand on the arena
// buttons. It asks the state of all arenas at once (327) and keeps the arena descriptions the server
// sends as one JSON text (96 "arena_inform") in MiscData for the whole run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class ActionRepeatTimer;

class ArenaScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "ArenaScene";
    static constexpr const char* kLayoutPath = "Prefabs/Arena/ArenaScene";
    static constexpr const char* kHelpKey = "arena_inform";
    static constexpr const char* kNotOpenKey = "MSG_ARENA_SCENE_NOT_OPEN";
    // The red dot of the crystal crown, cleared when the player enters it.
    static constexpr int kCrystalRedDotId = 19;
    // Cleared campaign levels the arenas need.
    static constexpr int kCrystalLevel = 28;
    static constexpr int kTrialLevel = 120;

    // All-stars stages.
    static constexpr int GROUP_STAGE = 1;
    static constexpr int ROUND_16 = 2;
    static constexpr int COMMING_SOON = 3;

    // The five boxes, in the order of the arrays below.
    enum Box { CRYSTAL = 0, CRYSTAL_NEWBIE = 1, TRIAL = 2, TRIAL_NEWBIE = 3, ALL_STARS = 4, BOX_COUNT = 5 };

    static void RegisterScene();

    ArenaScene();
    ~ArenaScene() override;

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void OnButtonDonDauClick();
    void OnButtonDonDauNewbieClick();
    void OnButtonLienDauClick();
    void OnButtonLienDauNewbieClick();
    void OnButtonVoDauClick();
    void ButtonBackClick();
    void ButtonTopLastCrystalClick();
    void ButtonTopLastTrialClick();

    // Box visibility, captions, times, last-season buttons and descriptions from the states.
    void ShowStatus();
    // The five descriptions from MiscData.
    void ShowDescriptions();
    // One second: every positive countdown drops by 1, then the time texts are rewritten.
    void CountdownTick();

    int m_CountdownCrystal = 0;
    int m_StatusTrial = 1;
    int m_CountdownTrial = 0;
    int m_StatusCrystalNewbie = -1;
    int m_CountdownCrystalNewbie = 0;
    int m_StatusTrialNewbie = -1;
    int m_CountdownTrialNewbie = 0;
    // The status reply does not carry them.
    int m_StatusAllStars = 1;
    int m_CountdownAllStars = 0;
    bool m_DataLoaded = false;
    std::unique_ptr<ActionRepeatTimer> m_TimerCountdown;

    std::array<engine::Ref<engine::SceneObject>, BOX_COUNT> m_GoBox;
    std::array<engine::Ref<engine::Button>, BOX_COUNT> m_Button;
    std::array<engine::Ref<engine::Text>, BOX_COUNT> m_TextCaption;
    std::array<engine::Ref<engine::Text>, BOX_COUNT> m_TextTime;
    std::array<engine::Ref<engine::Text>, BOX_COUNT> m_TextDesc;
    // Last season's top lists of the four point arenas (only the two normal ones are shown).
    std::array<engine::Ref<engine::SceneObject>, TRIAL_NEWBIE + 1> m_GoButtonTopLast;
    engine::Ref<engine::SceneObject> m_GoRedDotLeague;

private:
    void OnHelpText(const engine::Bytes* data);
    void OnStatus(const engine::Bytes* data);
    void ShowTimes();
    std::array<int*, BOX_COUNT> Countdowns();

    std::shared_ptr<TutorialAction> m_PendingTutorial;
};
