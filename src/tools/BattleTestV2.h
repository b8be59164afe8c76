#pragma once
// The second battle test scene ("BattleTestV2"): both sides built from one line of text that gives every
// hero's picture genes and statistics, sent to the developer test game server (87) and replayed from its
// battle record. The line-ups sent last come back at the next start. Reached by its scene name only;
// its requests go only over the developer channel's test game server.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"

namespace engine {
class InputField;
class SceneObject;
}  // namespace engine
class PopupFormationTestV2;
class SkillInfo;

class BattleTestV2 : public BaseScene {
public:
    static constexpr const char* kSceneName = "BattleTestV2";
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/BattleTestV2";
    static constexpr const char* kToastNoTeam1 = "Chua chon doi hinh TEAM 1";
    static constexpr const char* kToastNoTeam2 = "Chua chon doi hinh TEAM 2";
    static constexpr const char* kToastEmptyText = "Error!";
    static constexpr const char* kToastFilled = "OK rồi đánh nhau thôi!";
    static constexpr int kTeamSize = 6;

    static void RegisterTemplate();
    static void RegisterScene();
    // The help text of the team text format.
    static std::string HelpText();
    static engine::Ref<BattleTestV2> Instance;

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void battle();
    void loadLogin();
    void ShowPanelSkillDesc(const SkillInfo& skillInfo);
    void HidePanelSkillDesc();
    void OnClickRemoveAllHero();
    // Both teams filled from the text of m_InputSetInforHero.
    void SaveDataHero();
    void OnHelpClick();

    engine::Ref<PopupFormationTestV2> mFormation1;
    engine::Ref<PopupFormationTestV2> mFormation2;
    engine::Ref<engine::SceneObject> m_GoSkillDesc;
    engine::Ref<engine::InputField> m_InputSetInforHero;

private:
    engine::Routine RestoreLineUps();
};
