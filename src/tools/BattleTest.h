#pragma once
// The first battle test scene ("BattleTest"): two teams of static heroes with hand-set statistics, a pet
// and a relic set per side, sent to the developer test game server (88) and replayed from its battle
// record; a stored battle can be replayed by id (93, 97 or 91). The line-ups sent last come back at the
// next start. Its requests go only over the developer channel's test game server.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BaseScene.h"

namespace engine {
class InputField;
class SceneObject;
class Toggle;
}  // namespace engine
class PopupFormationTest;
class SkillInfo;

class BattleTest : public BaseScene {
public:
    static constexpr const char* kSceneName = "BattleTest";
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/BattleTest";
    static constexpr const char* kToastNoTeam1 = "Chua chon doi hinh TEAM 1";
    static constexpr const char* kToastNoTeam2 = "Chua chon doi hinh TEAM 2";
    // Replay kinds of viewReplay: 1 the newer record (93), 2 the old one (97).
    static constexpr int kReplayNew = 1;
    static constexpr int kReplayOld = 2;

    static void RegisterTemplate();
    static void RegisterScene();
    // The scene now started; null when none lives.
    static engine::Ref<BattleTest> Instance;

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void battle();
    void viewReplay();
    void showReplay(bool isShow);
    void changeTeam1();
    void changeTeam2();
    void loadLogin();
    void loadLiveStream();
    void ShowPanelSkillDesc(const SkillInfo& skillInfo);
    void HidePanelSkillDesc();

    engine::Ref<PopupFormationTest> mFormation1;
    engine::Ref<PopupFormationTest> mFormation2;
    engine::Ref<PopupFormationTest> currentFormation;
    engine::Ref<engine::SceneObject> m_GoSkillDesc;
    engine::Ref<engine::SceneObject> poupReplay;
    engine::Ref<engine::InputField> inputBattleId;
    engine::Ref<engine::Toggle> mOldInput;
    engine::Ref<engine::Toggle> mDebug;

private:
    void OnClickShowReplay() { showReplay(true); }
    void OnClickHideReplay() { showReplay(false); }
    // The saved line-ups, pets and relic sets into the editors once they have started.
    engine::Routine RestoreLineUps();
};
