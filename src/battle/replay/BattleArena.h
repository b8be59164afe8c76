#pragma once
// The replay driver of the battle scene, as far as the actions, their generation and the skills reach
// it: the units and pets of the running battle, the two sides with their marker points, the battle
// camera and the pool. m_Instance is the arena of the running scene. Loading, the replay loop and the
// scene's controls build on this.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actions/BattleAction.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class BattleData;
class BattleEvent;
class HeroBattleEffect;
class ActionRepeatTimer;
class BattleTestConfig;
class BoxAuraInBattle;
class PanelDebugPoint;
class PetRageBar;
class PlayVideo;
class BattlePointDetail;
class BattleResultInfo;
class BattleHero;
class BattleSide;
class CameraController;
class FollowingCameraInfo;
class HeroFieldInfo;
class KvPool;
class BattlePet;
class ShakeCameraInfo;

class BattleArena : public engine::Behaviour {
public:
    // Set when the arena starts, cleared when it goes.
    static BattleArena* m_Instance;

    std::vector<engine::Ref<engine::SceneObject>> m_LstGoHero1;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoHero2;
    engine::Ref<engine::SceneObject> m_GoPet1;
    engine::Ref<engine::SceneObject> m_GoPet2;
    engine::Ref<CameraController> m_CameraController;
    engine::Ref<BattleSide> m_BattleSideLeff;
    engine::Ref<BattleSide> m_BattleSideRight;
    // Team 1 then team 2, kept in drawing order.
    std::vector<engine::Ref<BattleHero>> m_LstAllHeroScript;
    engine::Ref<KvPool> m_PoolBattleObject;

    BattleArena();
    ~BattleArena() override;

    void Awake() override;
    // Takes the player's levels and fits the camera; runs before the scene's start loads the battle.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The main camera shows the field from the left marker to its mirror, and never less than 3
    // units above and below its centre.
    void AdjustCameraToFitBattleField();
    // Every slot's centre back on the field's plane (depth 0).
    void InitBattleField();

    // The first unit on that team and slot, or null.
    BattleHero* GetHeroScript(const HeroFieldInfo& info) const;
    // Every unit on one of the slots, once, in the arena's (drawing) order.
    std::vector<BattleHero*> GetListHeroScript(const std::vector<HeroFieldInfo>& infos) const;
    std::vector<BattleHero*> AllHeroes() const;
    // The pet of team 1 for 1, of team 2 for any other id; null (logged) when there is none.
    BattlePet* GetPetScript(int teamId) const;

    // The attacker's own half: the left side's cast point for RIGHT, the right side's for LEFT.
    engine::Vec2 GetPointCastSkill(GameDirection side) const;
    // The half the attacker faces: the left side's points for LEFT, the right side's for RIGHT.
    engine::Vec2 GetPointAttackRow1(GameDirection side) const;
    engine::Vec2 GetPointAttackRow2(GameDirection side) const;
    engine::Vec2 GetPointAttackColumn1(GameDirection side) const;
    engine::Vec2 GetPointAttackColumn2(GameDirection side) const;
    engine::Vec2 GetPointAttackColumn3(GameDirection side) const;

    // The world position of the left side for RIGHT, of the right side otherwise.
    engine::Vec3 GetHeroFieldPosition(GameDirection side) const;
    // Logs every unit's team and slot.
    void PrintHeroFieldInfo() const;
    // To the skill-video layer.
    void PlaySkillVideo(const PlayVideo& playVideo) const;

    // Highest unit first, given the orders 1, 101, 201 ...
    void SortOrderAllHeroes();

    void DoCameraShaking(const std::vector<std::shared_ptr<ShakeCameraInfo>>& settings) const;
    void DoCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target,
                           const std::vector<std::shared_ptr<FollowingCameraInfo>>& settings) const;

    // ---- The replay loop: events one after another, then the next battle or the result.
    static constexpr int kMaxLoopPasses = 2000;
    static constexpr float kDelayBeforeFirstEvent = 0.7f;
    static constexpr float kDelayFightBanner = 2.f;
    static constexpr float kDelayAfterEvent = 0.2f;
    static constexpr float kDelayAfterBattle = 1.1f;
    static constexpr const char* kBlackVeilPath = "Prefabs/Battle/BattleEffect/BlackVeilEffect";

    // Receives one line per event start, per chain end (every unit's HP and rage) and per battle end,
    // with the game time; replays and their regression tests read the match through it.
    std::function<void(const std::string&)> m_Trace;
    // Trace times count from here.
    double m_TraceStart = 0;

    // Makes an event's action chain; BaGenerator when not set (tests give fixed chains).
    using ChainMaker = std::function<BattleAction::ActionList(BattleArena&, const BattleEvent&)>;
    ChainMaker m_GenChainAction;

    std::vector<std::shared_ptr<BattleData>> m_LstBattleData;
    int m_CurrentBattleIndex = 0;
    std::shared_ptr<BattleData> m_CurrentBattleData;
    std::shared_ptr<BattleResultInfo> m_BattleResultInfo;
    engine::Ref<engine::Text> m_TextRound;
    int m_BeIndex = 0;
    bool m_SkipBattle = false;
    bool m_PauseBattle = false;
    bool m_HasShowPopupNextBattle = false;
    bool m_HasShowPopupBattleEnd = false;
    // The loop of the current battle has been started (each battle starts it once).
    bool m_LoopStarted = false;

    // ---- Skipping, by the mode kept when the record was loaded.
    enum class SkipRule { NONE, ALWAYS, LEVEL_OR_REPLAY, REPLAY_ONLY };
    // The rule of a mode; values outside 0..28 (the -1 of a mode not kept) have none.
    static SkipRule SkipRuleOf(int mode);
    int m_SaveModeToCheckSkip = -1;
    int m_RequireLevelPlayerToSkip = 70;
    int m_PlayerLevel = 0;
    bool m_IsReplay = false;
    std::shared_ptr<BattleTestConfig> _configTest;
    // The skip button: leaves a developer run, or skips the battle when the mode's rule allows it.
    void SkipThisBattle();
    void CheckHeroAnimationTimeScale();

    // ---- Loading: the record taken once, then each battle's units built behind the loading panel.
    // The background list; every entry can be drawn.
    static constexpr int kBackgrounds[] = {1, 1, 2, 2, 3, 3};
    engine::Ref<engine::SceneObject> m_GoHeroesContainer;
    engine::Ref<PetRageBar> m_PetRageBar1;
    engine::Ref<PetRageBar> m_PetRageBar2;
    engine::Ref<engine::SpriteRenderer> bgrRenderer;
    engine::Ref<engine::SceneObject> m_GoPointLeftMost;
    engine::Ref<BoxAuraInBattle> auraNew1;
    engine::Ref<BoxAuraInBattle> auraNew2;
    engine::Ref<PanelDebugPoint> m_PanelDebugPoint;
    // Re-sorts the drawing order every 0.2 s of game time once a battle is loaded.
    std::unique_ptr<ActionRepeatTimer> m_ActionRepeatSortHero;
    int m_PlayerVipLevel = 0;
    bool m_HasShowBoardVs = false;
    int m_BackgroundId = 0;
    // The aura boxes' input: six factions by slot (UNKNOWN where no hero stands) and the count 6 or 0.
    std::vector<int> m_AuraFactions1, m_AuraFactions2;
    int m_AuraCount1 = -1, m_AuraCount2 = -1;
    // The last load's step delay, for the developer panel and tests.
    float m_LoadStepDelay = 0;
    // The speed the replay runs at once loaded; the scene sets it from the player's level.
    float m_TimeScaleAfterLoad = 1;

    void LoadBattle();
    void LoadRandomBackground();

    // ---- Developer controls: made-up skill events on fixed targets, and the battle one event a press.
    int m_SkillEffectTest = 62;
    int m_BattleEventIdx = 0;
    std::vector<HeroBattleEffect> GenListHpLostEff(const std::vector<HeroFieldInfo>& targets,
                                                   bool enableEffect) const;
    std::vector<HeroBattleEffect> GenListDebuffRageEff(const std::vector<HeroFieldInfo>& targets) const;
    std::vector<HeroBattleEffect> AddListBattleVFXEffect(int effectId,
                                                         const std::vector<HeroFieldInfo>& targets,
                                                         bool isDispel) const;
    std::vector<HeroBattleEffect> GenListHpLostToDeathEff(const std::vector<HeroFieldInfo>& targets) const;
    std::vector<HeroBattleEffect> GenListHpLostEffNoBattleEffect(
        const std::vector<HeroFieldInfo>& targets) const;
    std::vector<HeroBattleEffect> GenListRageBuffEff(const std::vector<HeroFieldInfo>& targets) const;
    static bool IsSkillEffectTypeBuffDebuff(int effectId) { return effectId < 20; }
    void TestLeftSkill_1();
    void TestLeftSkill_2();
    void TestLeftSkill_3();
    void TestRightSkill_1();
    void TestRightSkill_2();
    void TestRightSkill_3();
    void TestPet_1();
    void TestPet_2();
    void PlayNextBattleEvent();

    engine::Routine LoopToBattleAct();
    engine::Routine DoChainBatleAction(int skillIndex, BattleAction::ActionList lstBa);
    void CheckToShowBattleResult();
    void ShowPopupBattleEnd(std::shared_ptr<BattlePointDetail> battlePointDetail);
    void ResumeBattleAfterTutorial();
    // Stops what still runs for the previous battle and starts the battle's loop when it may.
    engine::Routine DelayLoadBattle(std::shared_ptr<BattleData> battleData);

private:
    const BattleSide* AttackedSide(GameDirection side) const;
    // The between-battle popup's close step: the next battle or the end of the match.
    void OnBetweenBattlesClosed(bool hasNextBattle);
    // Starts the loop, or ends a battle that has no event.
    void StartLoopOrEnd();
    engine::Routine EndBattleWithoutEvents();
    void Trace(const std::string& what) const;
    void TraceUnits() const;
    // Plays a made-up event of the unit at (team, slot) when there is one.
    void PlayTestEvent(int team, int slot, int skillIndex, std::vector<HeroFieldInfo> targets,
                       std::vector<std::vector<HeroBattleEffect>> chain);
    BattleHero* SelectedHero(bool left) const;
    // The test configuration's control effect; -1 without one.
    int ControlEffectId() const;
};
