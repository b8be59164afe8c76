#pragma once
// A self-contained form of the idle show: hero figures run on a turning ground wheel while a boss runs
// in, then they trade attacks for ten overlapping turns and rest for good. It starts by itself with hero
// key 2 against a boss of campaign stage 1 when a scene contains it; nothing in the client does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/record/BattleEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

class AutoGround;
class CampaignLevelInfo;
class HeroCampaignControl;
class HeroModel;
class KvPool;

class AutoCampaignBattle : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/CampaignNew/AutoCampaignBattle";
    static constexpr const char* PATH_HERO_EFFECT = "Prefabs/CampaignNew/SpineHeroEffect";
    static constexpr int STATE_MOVE_TO_NEXT_BOSS = 1;
    static constexpr int STATE_REST_BEFORE_FIGHT = 2;
    static constexpr int STATE_FIGHT_BOSS = 3;
    static constexpr int STATE_REST_AFTER_FIGHT = 4;
    static constexpr float DISTANCE_HERO = 1.5f;
    static constexpr float TIME_SCALE_FACTOR = 1.5f;
    static constexpr float HERO_SPEED = 5.f / 3;
    static constexpr float TIME_REST = 1.5f;
    static constexpr int NUM_TURN = 10;

    static void Build(engine::TreeBuilder& b, const std::string& path);
    // kTemplatePath with the figure and wheel templates it loads.
    static void RegisterTemplates();

    static engine::Ref<AutoCampaignBattle> m_Instance;

    int m_AutoState = -1;
    std::vector<engine::Ref<HeroCampaignControl>> m_LstGoAutoHero;
    engine::Ref<HeroCampaignControl> m_GoAutoBoss;
    engine::Ref<engine::SceneObject> m_TransformGroupHero;
    engine::Ref<engine::SceneObject> m_GoPointHeroStart;
    engine::Ref<engine::SceneObject> m_GoPointEnemy;
    engine::Ref<engine::SceneObject> m_GoPointEnemySpawn;
    engine::Ref<AutoGround> m_AutoGround;
    float m_Speed = 10;
    std::vector<BattleAutoEvent> m_LstBattleEvent;
    engine::Ref<KvPool> m_PoolObject;
    float m_DistanceHeroAndBoss = 0;
    engine::Vec2 m_PointHeroAutoNow{};
    bool m_BattleFinished = false;
    float m_CountTimeRest = 0;
    std::vector<std::shared_ptr<HeroModel>> m_LstBossModel;
    float m_SpeedBossRun = 0;
    float step = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetListAutoHero(const std::vector<int>& lstAutoHeroKey);
    void StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);
    std::shared_ptr<HeroModel> GetRandomCampaignBoss() const;
    void SortHeroBeforeAnBattleAction();
    void MoveToNextBoss();
    void ProcessStopSpin();
    void GenAutoBattleEvent();
    // 0.4 of an animation time up to 2.65 s, 0.5 above.
    static float GetTimeDelayAnim(float timeAnim);
    void BossDropLoot() {}
    void ProcessStateRestAfterFight() {}
    void MoveToRestBeforeFightState();
    void MoveToRestAfterFightState();
    void ProcessStateBattle();
    void ProcessStateRestBeforeFight();

private:
    engine::Routine DelayInitPlayerHeroes(std::vector<int> lstAutoHeroKey);
    engine::Routine DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);
    engine::Routine LoopToBattleAct(int numTurn);
    engine::Routine ActBattle();
    void ProcessStateMoveToNextBoss();
    HeroCampaignControl* MakeFigure(const std::string& name, int heroKey, engine::Vec3 at, bool faceRight);
};
