#pragma once
// The guild-war scene: the war status (2100) and both guilds' registered members (2103), the status
// box, the fixed map of one side with the switch to the other, the log, history, reward and help
// buttons, and the replay of an attack (2105).
#include <memory>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/base/BaseScene.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class BoxWarStatus;
class ScrollWarMapNew;

class GuildWarScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "GuildWarScene";
    static constexpr const char* kLayoutPath = "Prefabs/Guild/GuildWarScene";
    static constexpr int NUM_ATTACK_PER_MEMBER = 1;
    static constexpr int WAR_ON_PREPARE = 1;
    static constexpr int WAR_ON_BATTLE = 2;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSwitchSeconds = 1.7f;
    static constexpr const char* kHelpKey = "guild_war";

    // Set when the scene starts; the bases reach the scene through it.
    static engine::Ref<GuildWarScene> Instance;
    // When set at the arrival of the war status, the scene clears it and opens its war log.
    static bool m_ShowWarLogAfterLoadData;

    static void RegisterScene();

    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    bool IsWarOnBattle() const { return m_WarStatus == WAR_ON_BATTLE; }
    void ShowNavigateToAlly();
    void ShowNavigateToEnemy();

    void ButtonToAllyClick();
    void ButtonToEnemyClick();
    void ButtonBackClick();
    void ButtonWarLogClick();
    void ButtonWarHistoryClick();
    void ButtonWarRewardClick();
    void ButtonHelpClick();

    int m_WarStatus = WAR_ON_PREPARE;
    GuildWarData m_WarData;
    bool m_HasLoadWarMap = false;

    engine::Ref<BoxWarStatus> m_BoxStatus;
    engine::Ref<engine::SceneObject> m_TopGroup;
    engine::Ref<engine::SceneObject> m_ActionGroup;
    engine::Vec2 m_TopGroupShown{};
    engine::Vec2 m_ActionGroupShown{};
    engine::Vec2 m_TopGroupHidden{0, 420};
    engine::Vec2 m_ActionGroupHidden{0, -420};
    engine::Ref<engine::SceneObject> m_ButtonToAlly;
    engine::Ref<engine::SceneObject> m_ButtonToEnemy;
    engine::Ref<engine::SceneObject> m_ButtonWarLog;
    engine::Ref<engine::SceneObject> m_SpineOject;
    engine::Ref<ScrollWarMapNew> m_ScrollWarMapNew;

private:
    void OnStatus(const engine::Bytes* data);
    void OnMembers(const engine::Bytes* data);
    void OnAttack(const engine::Bytes* data);
    void LoadWarMap();
    void RefreshWarMap();
    void SwitchSide(bool toEnemy);
    static void Slide(const engine::Ref<engine::SceneObject>& group, engine::Vec2 to);
};
