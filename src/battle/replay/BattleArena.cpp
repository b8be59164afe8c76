/*
 * Holds the core of the battle scene's arena: the running instance, the camera fit, lookups of
 * units, pets and marker points, and the drawing order. Start fits the camera once, and Update
 * only ticks the re-sort timer, which does not exist until a battle is loaded. The lookups and the
 * sort share m_LstAllHeroScript, so a sort also changes the order in which the list getters return
 * units. Side lookups turn a facing direction into one of the two BattleSide objects. Missing
 * scene objects are tolerated throughout: a call then gives null or a zero point, or does nothing.
 */
#include "battle/replay/BattleArena.h"

#include <algorithm>
#include <cmath>

#include "battle/camera/CameraController.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/sides/BattleSide.h"
#include "battle/sides/BattleSlot.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/video/CanvasVideo.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "state/context/GameContext.h"

BattleArena* BattleArena::m_Instance = nullptr;

BattleArena::BattleArena() = default;
BattleArena::~BattleArena() = default;

void BattleArena::Awake() { m_Instance = this; }

void BattleArena::Start() {
    m_Instance = this;
    // A renderer assigned beforehand wins; only without one is the arena's own object searched,
    // and bgrRenderer may still be null afterwards.
    if (!bgrRenderer)
        if (auto* own = sceneObject()->Get<engine::SpriteRenderer>())
            bgrRenderer = engine::Ref<engine::SpriteRenderer>(own);
    m_PlayerLevel = GameContext::GetIntance().m_PlayerLevel;
    m_PlayerVipLevel = GameContext::GetIntance().m_LevelVIP;
    AdjustCameraToFitBattleField();
}

void BattleArena::Update() {
    if (m_ActionRepeatSortHero) m_ActionRepeatSortHero->UpdateTimer(engine::Time::deltaTime());
}

// The orthographic size is half the visible height, so the field's full width (twice the marker's
// x) is multiplied by height/width and halved. With the marker at x = -9 on a 1920x1080 screen: 18
// * 0.5625 * 0.5 = 5.0625. With x = -5 the result is 2.8125 and the minimum of 3 applies.
void BattleArena::AdjustCameraToFitBattleField() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !m_GoPointLeftMost) return;
    const float x = m_GoPointLeftMost->transform()->position().x;
    const float ratio =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    const float size = std::max(3.f, std::abs(2 * x) * ratio * 0.5f);
    camera->SetOrthographicSize(size);
    engine::Debug::Log("--------- Size camera to fit battle field = " + std::to_string(size));
}

void BattleArena::InitBattleField() {
    for (const auto* side : {&m_BattleSideLeff, &m_BattleSideRight}) {
        if (!*side) continue;
        for (const auto& slot : (*side)->m_LstBattleSlot)
            if (slot) slot->SetPositionCenter(slot->GetPositionCenter());
    }
}

void BattleArena::OnDestroy() {
    // The check matters when another arena has already registered itself in Awake: the old one
    // going away must not clear the new one's pointer.
    if (m_Instance == this) m_Instance = nullptr;
}

BattleHero* BattleArena::GetHeroScript(const HeroFieldInfo& info) const {
    for (const auto& hero : m_LstAllHeroScript) {
        if (hero && hero->CheckIsOnSlotBattleField(info)) return hero.get();
    }
    return nullptr;
}

// The outer loop runs over the units, not over the infos. That keeps the arena's order and adds a
// unit once even if its slot is listed twice; slots without a unit add nothing.
std::vector<BattleHero*> BattleArena::GetListHeroScript(const std::vector<HeroFieldInfo>& infos) const {
    std::vector<BattleHero*> out;
    for (const auto& hero : m_LstAllHeroScript) {
        if (!hero) continue;
        bool hit = std::any_of(infos.begin(), infos.end(), [&](const HeroFieldInfo& info) {
            return hero->CheckIsOnSlotBattleField(info);
        });
        if (hit) out.push_back(hero.get());
    }
    return out;
}

// Returns a fresh vector, so a caller can keep iterating while SortOrderAllHeroes reorders the
// arena's own list.
std::vector<BattleHero*> BattleArena::AllHeroes() const {
    std::vector<BattleHero*> out;
    for (const auto& hero : m_LstAllHeroScript) {
        if (hero) out.push_back(hero.get());
    }
    return out;
}

BattlePet* BattleArena::GetPetScript(int teamId) const {
    const auto& go = teamId == 1 ? m_GoPet1 : m_GoPet2;
    BattlePet* pet = go ? go->Get<BattlePet>() : nullptr;
    // Also reached when the pet object exists but carries no BattlePet.
    if (!pet) engine::Debug::LogError(teamId == 1 ? "---- Null pet 1" : "---- Null pet 2");
    return pet;
}

namespace {

// Takes the getter as a member pointer so that the null check for a side stands in one place;
// without a side the point is the origin.
engine::Vec2 PointOn(const BattleSide* side, engine::Vec2 (BattleSide::*point)() const) {
    return side ? (side->*point)() : engine::Vec2{0, 0};
}

}  // namespace

// Mirror image of the choice in GetPointCastSkill. Team 1 stands on the left and faces RIGHT, so
// for RIGHT the cast point comes from the left side and the attack points from the right side.
const BattleSide* BattleArena::AttackedSide(GameDirection side) const {
    return side == GameDirection::LEFT ? m_BattleSideLeff.get() : m_BattleSideRight.get();
}

engine::Vec2 BattleArena::GetPointCastSkill(GameDirection side) const {
    const BattleSide* own = side == GameDirection::RIGHT ? m_BattleSideLeff.get() : m_BattleSideRight.get();
    return PointOn(own, &BattleSide::GetPointCastSkill);
}

engine::Vec2 BattleArena::GetPointAttackRow1(GameDirection side) const {
    return PointOn(AttackedSide(side), &BattleSide::GetPointAttackRow1);
}

engine::Vec2 BattleArena::GetPointAttackRow2(GameDirection side) const {
    return PointOn(AttackedSide(side), &BattleSide::GetPointAttackRow2);
}

engine::Vec2 BattleArena::GetPointAttackColumn1(GameDirection side) const {
    return PointOn(AttackedSide(side), &BattleSide::GetPointAttackColumn1);
}

engine::Vec2 BattleArena::GetPointAttackColumn2(GameDirection side) const {
    return PointOn(AttackedSide(side), &BattleSide::GetPointAttackColumn2);
}

engine::Vec2 BattleArena::GetPointAttackColumn3(GameDirection side) const {
    return PointOn(AttackedSide(side), &BattleSide::GetPointAttackColumn3);
}

engine::Vec3 BattleArena::GetHeroFieldPosition(GameDirection side) const {
    const BattleSide* half = side == GameDirection::RIGHT ? m_BattleSideLeff.get() : m_BattleSideRight.get();
    return half ? half->sceneObject()->transform()->position() : engine::Vec3{0, 0, 0};
}

void BattleArena::PrintHeroFieldInfo() const {
    engine::Debug::Log("ARENA HERO FIELD");
    for (const auto& hero : m_LstAllHeroScript) {
        if (!hero || !hero->m_HeroBattleInfo) continue;
        engine::Debug::Log("Hero team: " + std::to_string(hero->m_HeroBattleInfo->m_TeamId) + " slot " +
                           std::to_string(hero->m_HeroBattleInfo->m_BattleSlotIndex));
    }
}

void BattleArena::PlaySkillVideo(const PlayVideo& playVideo) const {
    if (CanvasVideo::m_CanvasVideo) CanvasVideo::m_CanvasVideo->AddPlayVideo(playVideo);
}

void BattleArena::SortOrderAllHeroes() {
    // Empty references have to go first, because the comparison and the loop below use each entry
    // without a check.
    std::erase_if(m_LstAllHeroScript, [](const engine::Ref<BattleHero>& hero) { return !hero; });
    // A stable sort keeps units of equal height in their previous order, so they do not swap
    // layers from one re-sort to the next.
    std::stable_sort(m_LstAllHeroScript.begin(), m_LstAllHeroScript.end(),
                     [](const engine::Ref<BattleHero>& a, const engine::Ref<BattleHero>& b) {
                         return a->GetPosition().y > b->GetPosition().y;
                     });
    // Three units at heights 2, 0 and -1.5 get 1, 101 and 201. The step of 100 leaves 99 unused
    // orders between neighbours.
    int order = 1;
    for (const auto& hero : m_LstAllHeroScript) {
        hero->SetLayerOrder(order);
        order += 100;
    }
}

void BattleArena::DoCameraShaking(const std::vector<std::shared_ptr<ShakeCameraInfo>>& settings) const {
    if (m_CameraController) m_CameraController->DoCameraShaking(settings);
}

void BattleArena::DoCameraFollowing(engine::SceneObject* attacker, engine::SceneObject* target,
                                    const std::vector<std::shared_ptr<FollowingCameraInfo>>& settings) const {
    if (m_CameraController) m_CameraController->DoCameraFollowing(attacker, target, settings);
}
