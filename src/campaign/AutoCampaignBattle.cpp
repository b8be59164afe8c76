/*
 * Plays the idle show as a small state machine stepped by Update. Start queues two coroutines, one
 * for the heroes and one for the boss; the boss routine later calls MoveToNextBoss, which starts
 * the run and the wheel. The wheel's stop callback, not the boss's arrival, ends the run and
 * starts the turns. The turn loop raises m_BattleFinished, and Update reads that flag to enter the
 * final rest. Figures and objects are held through engine::Ref and tested before use, since a
 * coroutine or callback can run after one of them is gone.
 */
#include "campaign/AutoCampaignBattle.h"

#include <cmath>
#include <memory>
#include <utility>

#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "campaign/AutoCampaign.h"
#include "campaign/AutoGround.h"
#include "campaign/CampaignShowTemplates.h"
#include "campaign/HeroCampaignControl.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/SpineWorldObject.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"

engine::Ref<AutoCampaignBattle> AutoCampaignBattle::m_Instance;

using CampaignShowTemplates::Join;

namespace {

std::string Text(engine::Vec3 p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

// A missing marker yields the origin, so figures are still placed when a reference was not wired.
engine::Vec3 WorldOf(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->transform()->position() : engine::Vec3{};
}

}  // namespace

// The Ref paths must match the child names given above them; path is the prefix for a tree nested
// in another, and RegisterTemplates passes an empty one.
void AutoCampaignBattle::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<AutoCampaignBattle>();
    b.Child("GroupHero", [](engine::TreeBuilder&) {});
    b.Child("PointHeroStart", [](engine::TreeBuilder& p) { p.Position({-2, 0, 0}); });
    b.Child("PointEnemy", [](engine::TreeBuilder& p) { p.Position({2, 0, 0}); });
    b.Child("PointEnemySpawn", [](engine::TreeBuilder& p) { p.Position({8, 0, 0}); });
    b.Child("AutoGround", [](engine::TreeBuilder& g) {
        // The wheel's pivot lies 6.5 below the root. ItemGround hangs its picture 6 above the
        // pivot, so the segment at the top is drawn at -6.5 + 6 = -0.5, just under the figures'
        // feet line at y 0.
        g.Position({0, -6.5f, 0});
        g.Add<AutoGround>([](AutoGround& ground) {
            // Set here because AutoGround is added directly and not through its own template;
            // without it InitGround makes no segments.
            ground.m_PrefabItemGround = engine::Resources::LoadTemplate(ItemGround::kTemplatePath);
        });
    });
    b.Child("Pool", [](engine::TreeBuilder& p) { p.Add<KvPool>(); });
    b.Ref(&AutoCampaignBattle::m_TransformGroupHero, Join(path, "GroupHero"))
        .Ref(&AutoCampaignBattle::m_GoPointHeroStart, Join(path, "PointHeroStart"))
        .Ref(&AutoCampaignBattle::m_GoPointEnemy, Join(path, "PointEnemy"))
        .Ref(&AutoCampaignBattle::m_GoPointEnemySpawn, Join(path, "PointEnemySpawn"))
        .Ref(&AutoCampaignBattle::m_AutoGround, Join(path, "AutoGround"))
        .Ref(&AutoCampaignBattle::m_PoolObject, Join(path, "Pool"));
}

// The figure and segment templates have to be registered too: MakeFigure loads the first by path
// and Build loads the second.
void AutoCampaignBattle::RegisterTemplates() {
    HeroCampaignControl::RegisterTemplate();
    AutoGround::RegisterTemplates();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { Build(b, ""); });
}

void AutoCampaignBattle::Start() {
    m_Instance = engine::Ref<AutoCampaignBattle>(this);
    // The markers only carry positions. Hiding them is harmless to WorldOf, which still reads
    // their transforms.
    for (const auto* marker : {&m_GoPointHeroStart, &m_GoPointEnemy, &m_GoPointEnemySpawn})
        if (*marker) (*marker)->SetActive(false);
    // Must be set before the first spin ends, as this callback is the only way from the run into
    // the fight.
    if (AutoGround* ground = m_AutoGround.get()) ground->SetCallbackStop([this] { ProcessStopSpin(); });
    // Both calls only queue coroutines that first wait a frame, so no figure exists yet when Start
    // returns.
    SetListAutoHero({2});
    StartFightingBoss(DbManager::GetInstance().GetCampaignLevelInfo(1));
}

void AutoCampaignBattle::OnDestroy() {
    // Cleared only by the current holder, so a later instance that has replaced this one stays
    // registered.
    if (m_Instance.get() == this) m_Instance = {};
}

void AutoCampaignBattle::SetListAutoHero(const std::vector<int>& lstAutoHeroKey) {
    StartCoroutine(DelayInitPlayerHeroes(lstAutoHeroKey));
}

void AutoCampaignBattle::StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    StartCoroutine(DelayStartFightingBoss(std::move(levelInfo)));
}

// Returns null when the template, the instance or its component is missing; the callers then store
// nothing and the show goes on without that figure. A stored figure is parented to the hero group,
// the boss included.
HeroCampaignControl* AutoCampaignBattle::MakeFigure(const std::string& name, int heroKey, engine::Vec3 at,
                                                    bool faceRight) {
    auto tpl = engine::Resources::LoadTemplate(HeroCampaignControl::kTemplatePath);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, m_TransformGroupHero.get()) : nullptr;
    HeroCampaignControl* figure = go ? go->Get<HeroCampaignControl>() : nullptr;
    if (!figure) return nullptr;
    go->SetName(name);
    figure->InitDataHero(heroKey, at, 1, faceRight);
    return figure;
}

// The keys are taken by value because the coroutine resumes a frame later, when the temporary list
// passed by Start no longer exists.
engine::Routine AutoCampaignBattle::DelayInitPlayerHeroes(std::vector<int> lstAutoHeroKey) {
    co_await engine::NextFrame{};
    engine::Vec3 point = WorldOf(m_GoPointHeroStart);
    engine::Debug::Log("------ Point hero start :" + Text(point));
    auto effectTpl = engine::Resources::LoadTemplate(PATH_HERO_EFFECT);
    std::vector<engine::Ref<SpineWorldObject>> effects;
    for (size_t i = 0; i < lstAutoHeroKey.size(); ++i) {
        auto info = DbBattleHeroes::GetInstance().GetHeroInfo(lstAutoHeroKey[i], true);
        // A key without a battle record is used as it stands.
        const int key = info ? info->m_HeroKey : lstAutoHeroKey[i];
        if (HeroCampaignControl* figure = MakeFigure("Hero_" + std::to_string(i), key, point, true))
            m_LstGoAutoHero.emplace_back(figure);
        // Effects are placed hidden and collected, so that PlayEmergeEffects receives the whole
        // row at once after the loop.
        if (engine::SceneObject* effect =
                effectTpl ? engine::Instantiate(effectTpl, m_TransformGroupHero.get()) : nullptr) {
            effect->transform()->SetPosition(point);
            effect->SetActive(false);
            effects.emplace_back(effect->Get<SpineWorldObject>());
        }
        // Each hero stands 1.5 further left: from a start at -2 the row is -2, -3.5, -5. The point
        // moves even when a figure could not be made, so a hero's place depends only on its index.
        point.x -= DISTANCE_HERO;
    }
    AutoCampaign::PlayEmergeEffects(effects);
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge");
}

engine::Routine AutoCampaignBattle::DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    co_await engine::NextFrame{};
    m_LstBossModel = AutoCampaign::CampaignBossCandidates(levelInfo.get());
    engine::Debug::Log("-------- Num campaign boss " + std::to_string(m_LstBossModel.size()));
    auto boss = GetRandomCampaignBoss();
    // With no candidate to pick from, the default boss key is used, so the run still has an
    // opponent.
    if (HeroCampaignControl* figure =
            MakeFigure("Boss", boss ? boss->m_HeroKey : AutoCampaign::DEFAULT_BOSS_KEY,
                       WorldOf(m_GoPointEnemySpawn), false))
        m_GoAutoBoss = engine::Ref<HeroCampaignControl>(figure);
    // The boss stands at its spawn point for a second; the heroes, made after a single frame's
    // wait, are in the list before MoveToNextBoss tells them to run.
    co_await engine::WaitForSeconds{1};
    MoveToNextBoss();
}

std::shared_ptr<HeroModel> AutoCampaignBattle::GetRandomCampaignBoss() const {
    return AutoCampaign::PickCampaignBoss(m_LstBossModel);
}

// Numbers the heroes from 1 in list order and gives the boss the next number: three heroes take 1,
// 2, 3 and the boss 4. Lost heroes use up no number.
void AutoCampaignBattle::SortHeroBeforeAnBattleAction() {
    int order = 1;
    for (const auto& hero : m_LstGoAutoHero)
        if (hero) hero->SetLayerOrder(order++);
    if (m_GoAutoBoss) m_GoAutoBoss->SetLayerOrder(order);
}

void AutoCampaignBattle::MoveToNextBoss() {
    for (const auto& hero : m_LstGoAutoHero)
        if (hero) hero->PlayAniRun();
    if (m_GoAutoBoss) m_GoAutoBoss->PlayAniRun();
    if (AutoGround* ground = m_AutoGround.get()) ground->StartSpin(m_Speed);
    m_AutoState = STATE_MOVE_TO_NEXT_BOSS;
    // A distance per frame, fixed for the whole run. At a frame time of 1/60 s and speed 10 it is
    // 0.5, so the 6 units from spawn to fighting point take 12 frames, while the wheel needs about
    // 180 for its 30 degrees; the boss waits in place for the rest.
    m_SpeedBossRun = engine::Time::deltaTime() * m_Speed * 3;
}

// The other states have no work per frame, so after the fight the figures are left as they are.
void AutoCampaignBattle::Update() {
    if (m_AutoState == STATE_MOVE_TO_NEXT_BOSS)
        ProcessStateMoveToNextBoss();
    else if (m_AutoState == STATE_FIGHT_BOSS)
        ProcessStateBattle();
}

// Moves the boss in a straight line toward its fighting point and keeps the state unchanged on
// arrival, since ProcessStopSpin makes the change.
void AutoCampaignBattle::ProcessStateMoveToNextBoss() {
    HeroCampaignControl* boss = m_GoAutoBoss.get();
    if (!boss || !m_GoPointEnemy) return;
    const engine::Vec3 at = boss->transform()->position();
    const engine::Vec3 to = m_GoPointEnemy->transform()->position();
    const engine::Vec3 gap{to.x - at.x, to.y - at.y, to.z - at.z};
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    // Landing on the target when less than a step remains prevents overshooting: with 0.3 left and
    // a step of 0.5 the boss stops exactly there. The zero test also keeps the division below from
    // dividing by zero.
    if (distance <= m_SpeedBossRun || distance == 0) {
        boss->transform()->SetPosition(to);
        return;
    }
    const float k = m_SpeedBossRun / distance;
    boss->transform()->SetPosition({at.x + gap.x * k, at.y + gap.y * k, at.z + gap.z * k});
}

// Called from AutoGround::Update once the wheel has turned its full angle.
void AutoCampaignBattle::ProcessStopSpin() {
    engine::Debug::Log("gap");
    for (const auto& hero : m_LstGoAutoHero)
        if (hero) hero->PlayAniIdle();
    if (m_GoAutoBoss) m_GoAutoBoss->PlayAniIdle();
    GenAutoBattleEvent();
}

void AutoCampaignBattle::GenAutoBattleEvent() {
    m_AutoState = STATE_FIGHT_BOSS;
    m_LstBattleEvent.clear();
    StartCoroutine(LoopToBattleAct(NUM_TURN));
}

// Starts the turns one second apart, so ten turns begin over nine seconds. m_BattleFinished means
// that the last turn has been started, not that its attacks have ended.
engine::Routine AutoCampaignBattle::LoopToBattleAct(int numTurn) {
    SortHeroBeforeAnBattleAction();
    m_BattleFinished = false;
    for (int turn = 1; turn <= numTurn; ++turn) {
        // Turns are not awaited: a slow one overlaps the next.
        StartCoroutine(ActBattle());
        // No wait follows the last turn, so the flag goes up right after it starts.
        if (turn == numTurn) break;
        co_await engine::WaitForSeconds{1};
    }
    m_BattleFinished = true;
}

// One turn: the heroes attack one after another, each waiting for the previous exchange to end.
// The first hero's blow is answered by a hit on that hero; the others end with the boss being hit.
// The list and the boss are copied so that a change to the members during the waits does not
// disturb the loop.
engine::Routine AutoCampaignBattle::ActBattle() {
    const std::vector<engine::Ref<HeroCampaignControl>> heroes = m_LstGoAutoHero;
    const engine::Ref<HeroCampaignControl> boss = m_GoAutoBoss;
    for (size_t i = 0; i < heroes.size(); ++i) {
        HeroCampaignControl* hero = heroes[i].get();
        if (!hero) continue;
        // Shared by the coroutine and the nested callbacks, so whichever finishes last still finds
        // it.
        auto done = std::make_shared<bool>(false);
        const bool first = i == 0;
        const engine::Ref<HeroCampaignControl> hero0 = heroes[0];
        hero->PlayAniAttack([boss, hero0, first, done] {
            engine::Debug::Log("vao==>1");
            // A lost boss ends the exchange here; without setting the flag the coroutine would
            // wait for it forever.
            if (!boss) {
                *done = true;
                return;
            }
            boss->PlayAniHeroBeHit(first, [hero0, first, done] {
                engine::Debug::Log("vao==>2");
                if (!first || !hero0) {
                    *done = true;
                    return;
                }
                hero0->PlayAniHeroBeHit(false, [done] {
                    engine::Debug::Log("vao==>3");
                    *done = true;
                });
            });
        });
        engine::Debug::Log("tiep");
        while (!*done) co_await engine::NextFrame{};
        engine::Debug::Log("tiep");
        co_await engine::WaitForSeconds{0.5f};
    }
    co_await engine::NextFrame{};
}

// For example 2 s gives 0.8 s and 3 s gives 1.5 s.
float AutoCampaignBattle::GetTimeDelayAnim(float timeAnim) {
    return timeAnim <= 2.65f ? 0.4f * timeAnim : 0.5f * timeAnim;
}

void AutoCampaignBattle::MoveToRestBeforeFightState() {
    m_AutoState = STATE_REST_BEFORE_FIGHT;
    m_CountTimeRest = 0;
    for (const auto& hero : m_LstGoAutoHero)
        if (hero) hero->PlayAniIdle();
}

void AutoCampaignBattle::MoveToRestAfterFightState() {
    m_AutoState = STATE_REST_AFTER_FIGHT;
    m_CountTimeRest = 0;
}

// Leaving the fight state here makes this run once per battle, as Update stops calling it.
void AutoCampaignBattle::ProcessStateBattle() {
    if (m_BattleFinished) MoveToRestAfterFightState();
}

void AutoCampaignBattle::ProcessStateRestBeforeFight() {
    m_CountTimeRest += engine::Time::deltaTime();
    if (m_CountTimeRest > TIME_REST) GenAutoBattleEvent();
}
