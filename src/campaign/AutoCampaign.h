#pragma once
// The idle battle behind the campaign screen: up to three of the player's heroes fight the stage's boss
// in an endless client-only loop (rest, a few random attacks, the boss's death with loot coins, a chat
// bubble, a new boss). It sends nothing. The campaign screen starts the two set-up steps; the rest runs
// from Update.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actions/BattleAction.h"
#include "battle/record/BattleEvent.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TreeBuilder;
}  // namespace engine

class BattleHero;
class CampaignLevelInfo;
class HeroModel;
class KvPool;
class SpineWorldObject;
class TowerChatDialog;

class AutoCampaign : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/AutoCampaign";
    static constexpr const char* PATH_HERO_EMERGE = "Prefabs/Battle/SpineHeroEmerge";
    static constexpr int STATE_MOVE_TO_NEXT_BOSS = 1;
    static constexpr int STATE_REST_BEFORE_FIGHT = 2;
    static constexpr int STATE_FIGHT_BOSS = 3;
    static constexpr int STATE_REST_AFTER_FIGHT = 4;
    static constexpr float TIME_SCALE_FACTOR = 1.5f;
    static constexpr float HERO_SPEED = 5.f / 3;
    static constexpr float TIME_REST_AFTER_BATTLE = 3;
    static constexpr float TIME_REST_BEFORE_BATTLE = 3;
    static constexpr int DEFAULT_BOSS_KEY = 11;
    static constexpr int MAX_HERO = 3;

    // The show's objects under b (the show's root; path is b's path from the template root): the unit
    // group with three hero spots and the boss spot, the effect pool, the background and the bubble.
    static void Build(engine::TreeBuilder& b, const std::string& path);
    // kTemplatePath: the show alone, as a scene places it.
    static void RegisterTemplate();

    // The running show; null once it is gone.
    static engine::Ref<AutoCampaign> m_Instance;

    int m_AutoState = -1;
    // The hero units (team 1) and the boss units (team 2, one in practice).
    std::vector<engine::Ref<BattleHero>> m_LstHero1;
    std::vector<engine::Ref<BattleHero>> m_LstHero2;
    engine::Ref<engine::SceneObject> m_TransformGroupHero;
    std::vector<engine::Ref<engine::SceneObject>> m_ListTfPointHero;
    engine::Ref<engine::SceneObject> m_TfPointBoss;
    std::vector<BattleAutoEvent> m_LstBattleEvent;
    engine::Ref<KvPool> m_PoolObject;
    bool m_BattleFinished = false;
    float m_CountTimeRest = 0;
    std::vector<std::shared_ptr<HeroModel>> m_LstBossModel;
    engine::Ref<TowerChatDialog> m_GoDialogChat;
    engine::Ref<engine::SpriteRenderer> m_BgrSpriteRenderer;
    int m_BeIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Team 1's unit for team id 1, the other team's for any other id; an index outside the list gives
    // the unit at index 0 (null for an empty list).
    BattleHero* GetHeroScript(int teamId, int heroIndex) const;

    // The campaign screen's two set-up steps: the player's heroes with these ids, then the stage's boss.
    void SetListAutoHero(const std::vector<int64_t>& lstAutoHeroKey);
    void StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);
    void DelayInitPlayerHeroes(const std::vector<int64_t>& lstAutoHeroKey);
    void DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo);

    // A candidate drawn with Utils::RandomInt(0, count - 1); none: the static hero of key 11, logged.
    std::shared_ptr<HeroModel> GetRandomCampaignBoss() const;
    // Heroes 1, 2, ... in list order, bosses after them, the acting unit 10.
    void SortHeroBeforeAnBattleAction(int teamIdAction, int heroAttackIndexAction);
    void GenAutoBattleEvent();
    void GenBossForNextFight();
    void BossDropLoot();
    void ShowDialogChat();
    void HideDialogChat();
    void DelayHideDialogChat(float delay);
    void UpdateChatDialogPosition();
    void LoadBackground();

    void MoveToRestBeforeFightState();
    void MoveToRestAfterFightState();
    void ProcessStateMoveToNextBoss();
    void ProcessStateBattle();
    void ProcessStateRestBeforeFight();
    void ProcessStateRestAfterFight();
    void Test() {}

    // Shared with the older show: each action performed and then waited for; onDie right after a death.
    static engine::Routine PlayChain(BattleAction::ActionList lstBa, std::function<void()> onDie);
    // Coins from the unit's place on the canvas named "Canvas"; nothing without the unit, that canvas, a
    // camera or a started loot panel.
    static void DropLootAt(BattleHero* unit);
    // One hero model per monster of the stage's first enemy team (the monster's hero link); missing
    // monsters and links are skipped.
    static std::vector<std::shared_ptr<HeroModel>> CampaignBossCandidates(const CampaignLevelInfo* levelInfo);
    // A candidate drawn with Utils::RandomInt(0, count - 1); none: the static hero of key 11, logged.
    static std::shared_ptr<HeroModel> PickCampaignBoss(
        const std::vector<std::shared_ptr<HeroModel>>& candidates);
    // Each emerge effect plays "Cast" once and goes; one without a skeleton goes at once.
    static void PlayEmergeEffects(const std::vector<engine::Ref<SpineWorldObject>>& effects);

private:
    engine::Routine InitPlayerHeroesRoutine(std::vector<int64_t> lstAutoHeroKey);
    engine::Routine StartFightingBossRoutine(std::shared_ptr<CampaignLevelInfo> levelInfo);
    engine::Routine LoopToBattleAct();
    engine::Routine DoChainBatleAction(BattleAction::ActionList lstBa);
    // The bubble's anchor: above the first hero, or the origin without one.
    engine::Vec2 ChatPoint() const;
    BattleHero* MakeUnit(const std::shared_ptr<HeroModel>& model, engine::Vec2 localPosition);
};
