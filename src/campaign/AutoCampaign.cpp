/*
 * Runs a looping battle show as a small state machine. InitPlayerHeroesRoutine fills team 1 and
 * StartFightingBossRoutine adds the boss and enters the first rest, which sets the loop going.
 * From then on Update moves it on: rest after the fight, new boss, rest before the fight, fight.
 * The fight itself runs in the coroutine LoopToBattleAct, which reports back to Update through
 * m_BattleFinished. Units are made once and kept; between fights the boss unit is reset and given
 * a new model.
 */
#include "campaign/AutoCampaign.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/actions/BaGenerator.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/units/BattleHero.h"
#include "campaign/CampaignShowTemplates.h"
#include "campaign/PanelLootDrop.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "formation/ModePlay.h"
#include "frame/base/CanvasHelper.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpineWorldObject.h"
#include "modes/tower/TowerChatDialog.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

engine::Ref<AutoCampaign> AutoCampaign::m_Instance;

using CampaignShowTemplates::Join;

namespace {

// A missing object counts as the origin, so a show without a boss spot still places its boss, at
// (0, 0) of the group.
engine::Vec2 LocalXY(const engine::Ref<engine::SceneObject>& go) {
    if (!go) return {0, 0};
    const engine::Vec3 p = go->transform()->localPosition();
    return {p.x, p.y};
}

}  // namespace

void AutoCampaign::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<AutoCampaign>();
    b.Child("GroupHero", [](engine::TreeBuilder& g) {
        // Heroes on the left in a wedge, the boss facing them.
        const engine::Vec3 spots[MAX_HERO] = {{-2.5f, 0, 0}, {-4, 1.2f, 0}, {-4, -1.2f, 0}};
        for (int i = 0; i < MAX_HERO; ++i) {
            g.Child("PointHero" + std::to_string(i),
                    [&spots, i](engine::TreeBuilder& p) { p.Position(spots[i]); });
        }
        g.Child("PointBoss", [](engine::TreeBuilder& p) { p.Position({2.5f, 0, 0}); });
    });
    b.Child("Pool", [&path](engine::TreeBuilder& p) {
        p.Add<KvPool>();
        p.Child("Container", [](engine::TreeBuilder&) {});
        p.Child("Rest", [](engine::TreeBuilder&) {});
        p.Ref(&KvPool::m_TransformContainer, Join(path, "Pool/Container"));
        p.Ref(&KvPool::m_TransformPool, Join(path, "Pool/Rest"));
    });
    b.Child("Background", [](engine::TreeBuilder& bg) {
        bg.Position({0, 0, 10});
        bg.Add<engine::SpriteRenderer>();
    });
    // The bubble sits on a canvas of its own, so it maps world points wherever the show is placed.
    b.Child("CanvasChat", [&path](engine::TreeBuilder& c) {
        c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        c.Add<engine::Canvas>([](engine::Canvas& canvas) {
            canvas.SetOverrideSorting(true);
            canvas.SetReferenceResolution({1136, 640});
            canvas.SetMatch(1);
        });
        c.Child("DialogChat", [&path](engine::TreeBuilder& d) {
            d.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 90});
            // Its builder appends its children's names to the path as given.
            TowerChatDialog::Build(d, Join(path, "CanvasChat/DialogChat") + "/");
            if (!d.object()->Get<TowerChatDialog>()) d.Add<TowerChatDialog>();
        });
    });
    b.Ref(&AutoCampaign::m_TransformGroupHero, Join(path, "GroupHero"))
        .Ref(&AutoCampaign::m_TfPointBoss, Join(path, "GroupHero/PointBoss"))
        .Ref(&AutoCampaign::m_PoolObject, Join(path, "Pool"))
        .Ref(&AutoCampaign::m_BgrSpriteRenderer, Join(path, "Background"))
        .Ref(&AutoCampaign::m_GoDialogChat, Join(path, "CanvasChat/DialogChat"));
    // Spots are linked in index order, since a hero's position in m_LstHero1 picks its spot in
    // this list.
    for (int i = 0; i < MAX_HERO; ++i) {
        b.Link(Join(path, "GroupHero/PointHero" + std::to_string(i)),
               [show = b.object()](engine::SceneObject* spot) {
                   auto* self = show->Get<AutoCampaign>();
                   if (!self) return false;
                   self->m_ListTfPointHero.emplace_back(spot);
                   return true;
               });
    }
}

void AutoCampaign::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Build(b, "");
        // The loot panel on the canvas the show's coins are measured against.
        b.Child("Canvas", [](engine::TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            c.Add<engine::Canvas>([](engine::Canvas& canvas) {
                canvas.SetReferenceResolution({1136, 640});
                canvas.SetMatch(1);
            });
            c.Child("PanelLootDrop",
                    [](engine::TreeBuilder& p) { PanelLootDrop::Build(p, "Canvas/PanelLootDrop"); });
        });
    });
}

// Keeps the bubble hidden until the first rest shows it.
void AutoCampaign::Awake() {
    if (TowerChatDialog* chat = m_GoDialogChat.get()) chat->sceneObject()->SetActive(false);
}

void AutoCampaign::Start() {
    m_Instance = engine::Ref<AutoCampaign>(this);
    // The spots serve as coordinates; their transforms can still be read while they are inactive.
    for (const auto& spot : m_ListTfPointHero)
        if (spot) spot->SetActive(false);
    if (m_TfPointBoss) m_TfPointBoss->SetActive(false);
    LoadBackground();
}

void AutoCampaign::OnDestroy() {
    // Another show may have started and registered itself in the meantime, so clear the reference
    // just when it is still this one.
    if (m_Instance.get() == this) m_Instance = {};
}

// Scales the picture to cover the camera's view without distorting it. The larger of the two
// ratios is used, so one side fits exactly and the other may run over the edge. With an
// orthographic size of 5 on a 1136 x 640 screen the view is 17.75 x 10; a 16 x 8 picture has
// ratios of about 1.11 and 1.25, takes 1.25 and becomes 20 x 10.
void AutoCampaign::LoadBackground() {
    engine::SpriteRenderer* renderer = m_BgrSpriteRenderer.get();
    if (!renderer) return;
    auto sprite = ResourceHelper::LoadBattleModeBackground(ModePlay::MODE_CAMPAIGN);
    renderer->SetSprite(sprite);
    engine::Camera* camera = engine::Camera::Main();
    // The sprite is already set here, so without a camera it still shows, at its present scale.
    // The height check guards the division below.
    if (!sprite || !camera || engine::Screen::height() <= 0) return;
    const engine::Vec2 picture = sprite->worldSize();
    if (picture.x <= 0 || picture.y <= 0) return;
    const float viewHeight = 2 * camera->orthographicSize();
    const float viewWidth = viewHeight * static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
    const float scale = std::max(viewWidth / picture.x, viewHeight / picture.y);
    renderer->transform()->SetLocalScale({scale, scale, 1});
}

BattleHero* AutoCampaign::GetHeroScript(int teamId, int heroIndex) const {
    const auto& list = teamId == 1 ? m_LstHero1 : m_LstHero2;
    // Must come before the index is corrected: falling back to 0 needs at least one entry.
    if (list.empty()) return nullptr;
    if (heroIndex < 0 || heroIndex >= static_cast<int>(list.size())) heroIndex = 0;
    return list[static_cast<size_t>(heroIndex)].get();
}

void AutoCampaign::SetListAutoHero(const std::vector<int64_t>& lstAutoHeroKey) {
    DelayInitPlayerHeroes(lstAutoHeroKey);
}

void AutoCampaign::StartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    DelayStartFightingBoss(std::move(levelInfo));
}

void AutoCampaign::DelayInitPlayerHeroes(const std::vector<int64_t>& lstAutoHeroKey) {
    StartCoroutine(InitPlayerHeroesRoutine(lstAutoHeroKey));
}

void AutoCampaign::DelayStartFightingBoss(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    StartCoroutine(StartFightingBossRoutine(std::move(levelInfo)));
}

// Makes a unit under the hero group, for both teams. Null means the template, the instance or its
// BattleHero was not there; a null model still gives a unit, just without hero info.
BattleHero* AutoCampaign::MakeUnit(const std::shared_ptr<HeroModel>& model, engine::Vec2 localPosition) {
    auto tpl = engine::Resources::LoadTemplate(BattleHero::PATH_TEMPLATE);
    engine::SceneObject* go = tpl ? engine::Instantiate(tpl, m_TransformGroupHero.get()) : nullptr;
    BattleHero* unit = go ? go->Get<BattleHero>() : nullptr;
    if (!unit) return nullptr;
    go->transform()->SetLocalPosition({localPosition.x, localPosition.y, 0});
    // Read after the local position is set, because SetInitPosition is given the world point,
    // which includes wherever the group stands.
    const engine::Vec3 world = go->transform()->position();
    unit->SetInitPosition({world.x, world.y}, false);
    if (model) unit->SetHeroInfo(HeroBattleInfo::Convert(*model));
    unit->SetPoolObject(m_PoolObject.get());
    return unit;
}

// Takes its own copy of the ids, as the caller's vector may not live past the first wait.
engine::Routine AutoCampaign::InitPlayerHeroesRoutine(std::vector<int64_t> lstAutoHeroKey) {
    co_await engine::NextFrame{};
    std::vector<engine::Ref<SpineWorldObject>> effects;
    auto emerge = engine::Resources::LoadTemplate(PATH_HERO_EMERGE);
    for (int64_t heroId : lstAutoHeroKey) {
        // The next free spot is the number of heroes already in the list, not the position of the
        // id. A failed unit therefore leaves no gap, and a second call carries on after the heroes
        // already there and adds none once the spots are full.
        const size_t index = m_LstHero1.size();
        if (index >= m_ListTfPointHero.size()) break;
        const engine::Vec2 spot = LocalXY(m_ListTfPointHero[index]);
        BattleHero* unit = MakeUnit(PlayerInventory::GetInstance().GetHeroModelById(heroId), spot);
        if (!unit) continue;
        engine::Debug::Log("------ Point hero start :" + std::to_string(spot.x) + "," +
                           std::to_string(spot.y));
        if (engine::SceneObject* effect =
                emerge ? engine::Instantiate(emerge, m_TransformGroupHero.get()) : nullptr) {
            effect->transform()->SetLocalPosition({spot.x, spot.y, 0});
            // Held back until PlayEmergeEffects starts all the effects together after the loop.
            effect->SetActive(false);
            effects.emplace_back(effect->Get<SpineWorldObject>());
        }
        m_LstHero1.emplace_back(unit);
    }
    PlayEmergeEffects(effects);
    SoundManager::GetInstance().PlaySound("_Sfx/hero_emerge");
}

void AutoCampaign::PlayEmergeEffects(const std::vector<engine::Ref<SpineWorldObject>>& effects) {
    for (const auto& effect : effects) {
        SpineWorldObject* spine = effect.get();
        // The reference is null when the emerge object carried no SpineWorldObject.
        if (!spine) continue;
        spine->PlayAnimationOnce("Cast", "", true);
        // Without a skeleton nothing would ever end the effect.
        if (!spine->m_SkeletonAnimation || !spine->m_SkeletonAnimation->state())
            engine::Destroy(spine->sceneObject());
    }
}

engine::Routine AutoCampaign::StartFightingBossRoutine(std::shared_ptr<CampaignLevelInfo> levelInfo) {
    co_await engine::WaitForSeconds{0.5f};
    // Kept in the member because GenBossForNextFight draws from the same candidates for each later
    // boss, when the level info is no longer at hand.
    m_LstBossModel = CampaignBossCandidates(levelInfo.get());
    if (BattleHero* boss = MakeUnit(GetRandomCampaignBoss(), LocalXY(m_TfPointBoss))) {
        boss->SetFacingDirection(GameDirection::RIGHT);
        m_LstHero2.emplace_back(boss);
        boss->ShowHero();
    }
    // Done even when no boss could be made. Starting with the rest after a fight shows the bubble
    // at once and means this first boss is already swapped for a newly drawn one before the first
    // fight.
    MoveToRestAfterFightState();
}

std::vector<std::shared_ptr<HeroModel>> AutoCampaign::CampaignBossCandidates(
    const CampaignLevelInfo* levelInfo) {
    std::vector<std::shared_ptr<HeroModel>> candidates;
    if (!levelInfo || levelInfo->lstTeamMonster.empty()) return candidates;
    const DbManager& db = DbManager::GetInstance();
    // A monster id listed twice gives two entries, and so two chances in the draw.
    for (int monsterId : levelInfo->lstTeamMonster.front().m_LstMonsterId) {
        auto monster = db.GetMonsterModelCopy(monsterId);
        if (!monster) continue;
        if (auto hero = db.GetHeroModelCopy(monster->m_HeroLink)) candidates.push_back(std::move(hero));
    }
    return candidates;
}

std::shared_ptr<HeroModel> AutoCampaign::PickCampaignBoss(
    const std::vector<std::shared_ptr<HeroModel>>& candidates) {
    // The empty case has to leave here, since count - 1 would be -1 below. The result can still be
    // null if the database lacks the default hero, so callers check it.
    if (candidates.empty()) {
        engine::Debug::LogError("No boss in campaign. Get default hero");
        return DbManager::GetInstance().GetHeroModelCopy(DEFAULT_BOSS_KEY);
    }
    const int index = Utils::RandomInt(0, static_cast<int>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(index)];
}

std::shared_ptr<HeroModel> AutoCampaign::GetRandomCampaignBoss() const {
    return PickCampaignBoss(m_LstBossModel);
}

// Run before each event, which also takes the previous attacker back down from 10. With three
// heroes and one boss the orders are 1, 2, 3 and 4; if hero 1 acts they become 1, 10, 3 and 4.
// Dead references use up no number.
void AutoCampaign::SortHeroBeforeAnBattleAction(int teamIdAction, int heroAttackIndexAction) {
    int order = 1;
    for (const auto& hero : m_LstHero1)
        if (hero) hero->SetLayerOrder(order++);
    for (const auto& boss : m_LstHero2)
        if (boss) boss->SetLayerOrder(order++);
    if (BattleHero* acting = GetHeroScript(teamIdAction, heroAttackIndexAction)) acting->SetLayerOrder(10);
}

void AutoCampaign::Update() {
    UpdateChatDialogPosition();
    switch (m_AutoState) {
        case STATE_MOVE_TO_NEXT_BOSS:
            ProcessStateMoveToNextBoss();
            break;
        case STATE_REST_BEFORE_FIGHT:
            ProcessStateRestBeforeFight();
            break;
        case STATE_FIGHT_BOSS:
            ProcessStateBattle();
            break;
        case STATE_REST_AFTER_FIGHT:
            ProcessStateRestAfterFight();
            break;
        // Covers the initial -1: nothing advances until StartFightingBossRoutine sets the first
        // state.
        default:
            break;
    }
}

void AutoCampaign::MoveToRestBeforeFightState() {
    m_AutoState = STATE_REST_BEFORE_FIGHT;
    m_CountTimeRest = 0;
}

void AutoCampaign::MoveToRestAfterFightState() {
    m_AutoState = STATE_REST_AFTER_FIGHT;
    ShowDialogChat();
    m_CountTimeRest = 0;
}

// Nothing moves in this state; it lasts until the next Update and passes straight on to the rest
// before the fight.
void AutoCampaign::ProcessStateMoveToNextBoss() { MoveToRestBeforeFightState(); }

void AutoCampaign::ProcessStateBattle() {
    // The flag is raised by LoopToBattleAct after its last event has been waited out.
    if (m_BattleFinished) MoveToRestAfterFightState();
}

void AutoCampaign::ProcessStateRestBeforeFight() {
    m_CountTimeRest += engine::Time::deltaTime();
    // GenAutoBattleEvent changes the state at once, so the next Update cannot start a second
    // fight.
    if (m_CountTimeRest > TIME_REST_BEFORE_BATTLE) GenAutoBattleEvent();
}

void AutoCampaign::ProcessStateRestAfterFight() {
    m_CountTimeRest += engine::Time::deltaTime();
    if (m_CountTimeRest > TIME_REST_AFTER_BATTLE) GenBossForNextFight();
}

// Plans a fight as pairs of events, the boss against a hero and then that hero against the boss,
// with the heroes taking turns. Four bouts with three heroes use heroes 0, 1, 2, 0 and give eight
// events. Without heroes the list stays empty and the fight ends with no attack and no boss death.
void AutoCampaign::GenAutoBattleEvent() {
    m_AutoState = STATE_FIGHT_BOSS;
    m_LstBattleEvent.clear();
    m_BeIndex = 0;
    const int bouts = Utils::RandomInt(1, 4);
    const int heroes = static_cast<int>(m_LstHero1.size());
    for (int i = 0; i < bouts && heroes > 0; ++i) {
        const int hero = i % heroes;
        m_LstBattleEvent.emplace_back(2, 0, 1, hero);
        m_LstBattleEvent.emplace_back(1, hero, 2, 0);
    }
    StartCoroutine(LoopToBattleAct());
}

engine::Routine AutoCampaign::LoopToBattleAct() {
    // Still true from the previous fight; left so, ProcessStateBattle would end this one
    // immediately.
    m_BattleFinished = false;
    // A local copy keeps the loop and its references valid across the waits, whatever happens to
    // the member list meanwhile.
    const std::vector<BattleAutoEvent> events = m_LstBattleEvent;
    for (size_t i = 0; i < events.size(); ++i) {
        const BattleAutoEvent& event = events[i];
        m_BeIndex = static_cast<int>(i);
        SortHeroBeforeAnBattleAction(event.m_TeamAttackId, event.m_HeroAttackIndex);
        // An event that yields no chain becomes an empty list, so the loop still steps through it,
        // and the last event can still carry the boss's death.
        BattleAction::ActionList actions =
            BaGenerator().GenChainAction(*this, event).value_or(BattleAction::ActionList{});
        // The death is tied to the last event, not to damage: the boss falls here whatever the
        // attacks did. It is appended before the total is taken so that the wait below covers it.
        if (i + 1 == events.size()) {
            if (BattleHero* boss = GetHeroScript(2, 0)) {
                actions.push_back(std::make_shared<BaWait>(0.1f));
                actions.push_back(std::make_shared<BaDie>(boss, 2.f));
            }
        }
        // Must be computed before the list is moved into the chain's routine on the next line.
        const float total = BattleAction::TotalDuration(actions);
        StartCoroutine(DoChainBatleAction(std::move(actions)));
        // The chain runs in a routine of its own, so this wait is what keeps events apart. A chain
        // of 3 seconds holds the next event back for 3.5.
        co_await engine::WaitForSeconds{total + 0.5f};
    }
    m_BeIndex = static_cast<int>(events.size());
    m_BattleFinished = true;
}

engine::Routine AutoCampaign::PlayChain(BattleAction::ActionList lstBa, std::function<void()> onDie) {
    for (const auto& action : lstBa) {
        if (!action) continue;
        action->PerformAction();
        // Called before the death's duration is waited out, so the loot drops as the boss starts
        // to fall, not after it.
        if (onDie && dynamic_cast<BaDie*>(action.get())) onDie();
        co_await engine::WaitForSeconds{action->m_Duration};
    }
}

engine::Routine AutoCampaign::DoChainBatleAction(BattleAction::ActionList lstBa) {
    return PlayChain(std::move(lstBa), [this] { BossDropLoot(); });
}

void AutoCampaign::GenBossForNextFight() {
    // Together with the rest just ended, the bubble stays up for about 6 seconds, until around the
    // start of the next fight.
    DelayHideDialogChat(3);
    m_AutoState = STATE_MOVE_TO_NEXT_BOSS;
    for (const auto& ref : m_LstHero2) {
        BattleHero* boss = ref.get();
        if (!boss) continue;
        // Alive and shown first: a hidden figure cannot start dressing in its new look.
        boss->Reset();
        // No model, not even the default one, leaves the boss without new hero info; the loop goes
        // on all the same.
        if (auto model = GetRandomCampaignBoss()) boss->SetHeroInfo(HeroBattleInfo::Convert(*model));
        boss->SetPoolObject(m_PoolObject.get());
    }
}

void AutoCampaign::BossDropLoot() { DropLootAt(GetHeroScript(2, 0)); }

// Turns the unit's world point into a point on the canvas measured from its centre: pixels become
// a fraction of the screen, then canvas units, less half the canvas. On a 2272 x 1280 screen with
// a 1136 x 640 canvas, pixel (1704, 640) gives 0.75 * 1136 - 568 = 284 across and 0 up.
void AutoCampaign::DropLootAt(BattleHero* unit) {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    engine::Camera* camera = engine::Camera::Main();
    PanelLootDrop* panel = PanelLootDrop::Instance.get();
    if (!unit || !canvas || !camera || !panel || engine::Screen::width() <= 0 ||
        engine::Screen::height() <= 0)
        return;
    const engine::Vec2 world = unit->GetPosition();
    const engine::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vec2 size = CanvasHelper::GetCanvasSize(canvas);
    const engine::Vec2 point{screen.x / static_cast<float>(engine::Screen::width()) * size.x - size.x / 2,
                             screen.y / static_cast<float>(engine::Screen::height()) * size.y - size.y / 2};
    panel->AddLootDrop(point);
}

engine::Vec2 AutoCampaign::ChatPoint() const {
    BattleHero* hero = GetHeroScript(1, 0);
    if (!hero) return {0, 0};
    const engine::Vec2 p = hero->GetPosition();
    // Two world units above the hero's own position.
    return {p.x, p.y + 2};
}

void AutoCampaign::ShowDialogChat() {
    TowerChatDialog* chat = m_GoDialogChat.get();
    if (!chat) return;
    // The bubble's canvas was fitted to the screen, centre at the screen's middle, while the template stood
    // alone; under the scene's canvas that would put it on the top right corner. Centre it on the show.
    if (engine::Transform* canvas = chat->transform()->parent(); canvas && canvas->IsRect()) {
        canvas->SetAnchorMin({0, 0});
        canvas->SetAnchorMax({0, 0});
        canvas->SetAnchoredPosition({0, 0});
    }
    chat->sceneObject()->SetActive(true);
    chat->SetPointChatDialog(ChatPoint(), TowerChatDialog::CHAT_CAMPAIGN);
}

void AutoCampaign::HideDialogChat() {
    if (TowerChatDialog* chat = m_GoDialogChat.get()) chat->sceneObject()->SetActive(false);
}

void AutoCampaign::DelayHideDialogChat(float delay) {
    After(delay, [this] { HideDialogChat(); });
}

void AutoCampaign::UpdateChatDialogPosition() {
    TowerChatDialog* chat = m_GoDialogChat.get();
    // A hidden bubble need not follow the hero, because ShowDialogChat sets its point afresh.
    if (chat && chat->sceneObject()->activeInHierarchy()) chat->UpdatePosition(ChatPoint());
}
