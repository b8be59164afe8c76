#include "battle/replay/BattleArena.h"

#include <algorithm>

#include "battle/camera/CameraController.h"
#include "battle/record/BattleEvent.h"
#include "battle/sides/BattleSide.h"
#include "battle/units/BattleHero.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

BattleArena* BattleArena::m_Instance = nullptr;

void BattleArena::Awake() { m_Instance = this; }

void BattleArena::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

BattleHero* BattleArena::GetHeroScript(const HeroFieldInfo& info) const {
    for (const auto& hero : m_LstAllHeroScript) {
        if (hero && hero->CheckIsOnSlotBattleField(info)) return hero.get();
    }
    return nullptr;
}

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

std::vector<BattleHero*> BattleArena::AllHeroes() const {
    std::vector<BattleHero*> out;
    for (const auto& hero : m_LstAllHeroScript) {
        if (hero) out.push_back(hero.get());
    }
    return out;
}

engine::SceneObject* BattleArena::GetPetObject(int teamId) const {
    const auto& pet = teamId == 1 ? m_GoPet1 : m_GoPet2;
    if (!pet) {
        engine::Debug::LogError(teamId == 1 ? "---- Null pet 1" : "---- Null pet 2");
        return nullptr;
    }
    return pet.get();
}

const BattleSide* BattleArena::AttackedSide(GameDirection side) const {
    return side == GameDirection::LEFT ? m_BattleSideLeff.get() : m_BattleSideRight.get();
}

engine::Vec2 BattleArena::GetPointCastSkill(GameDirection side) const {
    const BattleSide* own = side == GameDirection::RIGHT ? m_BattleSideLeff.get() : m_BattleSideRight.get();
    return own ? own->GetPointCastSkill() : engine::Vec2{0, 0};
}

engine::Vec2 BattleArena::GetPointAttackRow1(GameDirection side) const {
    const BattleSide* s = AttackedSide(side);
    return s ? s->GetPointAttackRow1() : engine::Vec2{0, 0};
}

engine::Vec2 BattleArena::GetPointAttackRow2(GameDirection side) const {
    const BattleSide* s = AttackedSide(side);
    return s ? s->GetPointAttackRow2() : engine::Vec2{0, 0};
}

engine::Vec2 BattleArena::GetPointAttackColumn1(GameDirection side) const {
    const BattleSide* s = AttackedSide(side);
    return s ? s->GetPointAttackColumn1() : engine::Vec2{0, 0};
}

engine::Vec2 BattleArena::GetPointAttackColumn2(GameDirection side) const {
    const BattleSide* s = AttackedSide(side);
    return s ? s->GetPointAttackColumn2() : engine::Vec2{0, 0};
}

engine::Vec2 BattleArena::GetPointAttackColumn3(GameDirection side) const {
    const BattleSide* s = AttackedSide(side);
    return s ? s->GetPointAttackColumn3() : engine::Vec2{0, 0};
}

void BattleArena::SortOrderAllHeroes() {
    std::erase_if(m_LstAllHeroScript, [](const engine::Ref<BattleHero>& hero) { return !hero; });
    std::stable_sort(m_LstAllHeroScript.begin(), m_LstAllHeroScript.end(),
                     [](const engine::Ref<BattleHero>& a, const engine::Ref<BattleHero>& b) {
                         return a->GetPosition().y > b->GetPosition().y;
                     });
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
