#pragma once
// One enemy island of the raid zone: its camp or ruin, its countdown, the enemy popup with the single
// battle (419) and the sweep (420).
#include <cstdint>
#include <memory>
#include <vector>

#include "campaign/IslandModel.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class FormationEnemyData;
class MonsterModel;
class PopupEnemyInfo;

class IslandController : public engine::Behaviour {
public:
    // The island's widgets on b, which lies at path from the template root (ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetLocked();
    void InitData(const IslandModel& model);
    void IslandClick();
    void SmashAttack();
    void Update() override;
    // The enemy popup's battle button.
    void SingleBattle();
    // The enemy popup's sweep button.
    void SweepClick();

    engine::Ref<engine::SceneObject> m_Ruin;
    engine::Ref<engine::Text> m_TimeCountdown;
    engine::Ref<engine::SceneObject> m_GoCamp;
    std::shared_ptr<IslandModel> islandModel;
    engine::Ref<PopupEnemyInfo> popupEnemyInfo;
    int m_RequirePlayerVip = 7;
    int m_RequireTowerLevel = 5;
    int m_PlayerVipNow = 0;
    int64_t m_MonsterPower = 0;
    std::vector<std::shared_ptr<MonsterModel>> listBoss;

private:
    std::shared_ptr<FormationEnemyData> EnemySide() const;
};
