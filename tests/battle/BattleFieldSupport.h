/*
 * Assembles the battle field that tests in this folder can act on. Build has to run first, because
 * AddHero and AddPet write through the arena and pool pointers it fills in, and those are null
 * until then. Units are handed to the arena as they are made: heroes go into its hero list, a pet
 * into the reference for its team, and their skills draw on the one shared pool. The free
 * functions at the end write HP and rage changes as effects and pack lists of them into a chain.
 */
#pragma once
// A battle field as loading leaves it, without art: a current scene to run routines on, an arena with
// its two sides and their marker points, the pool, and units standing on team and slot, faced as their
// side faces them.
#include <memory>
#include <string>
#include <vector>

#include "BattleObjectsSupport.h"
#include "BattleUnitSupport.h"
#include "battle/record/BattleEvent.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/replay/BattleArena.h"
#include "battle/sides/BattleSide.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/units/PetRageBar.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonJson.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "frame/base/BaseScene.h"
#include "startup/ClientSortingLayers.h"
#include "state/context/GameContext.h"

namespace battlefield {

// Marker points: team 1's half left of 0, team 2's right of it.
struct Markers {
    // The two marker sets below are filled by position, so the order of these fields is part of
    // their meaning: swapping two of them would compile and quietly move the points.
    engine::Vec2 cast, row1, row2, col1, col2, col3;
};
inline constexpr Markers kLeftMarkers{{-1, 0}, {-2, 0.5f}, {-4, 0.5f}, {-3, 1}, {-3, 0}, {-3, -1}};
// The mirror image of the left set: x changes sign and y stays, so row 1 is at -2 on one side and
// 2 on the other. A change to one set needs the same change in the other to keep the field
// symmetrical.
inline constexpr Markers kRightMarkers{{1, 0}, {2, 0.5f}, {4, 0.5f}, {3, 1}, {3, 0}, {3, -1}};

inline engine::Ref<engine::SceneObject> Marker(const char* name, engine::Vec2 at,
                                               engine::SceneObject* parent) {
    engine::SceneObject* go = engine::SceneObject::Create(name, parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    return engine::Ref<engine::SceneObject>(go);
}

inline BattleSide* MakeSide(const char* name, const Markers& m) {
    engine::SceneObject* go = engine::SceneObject::Create(name);
    auto* side = go->Add<BattleSide>();
    side->m_GoPointCastSkill = Marker("Cast", m.cast, go);
    side->m_GoPointAttackRow1 = Marker("Row1", m.row1, go);
    side->m_GoPointAttackRow2 = Marker("Row2", m.row2, go);
    side->m_GoPointAttackColumn1 = Marker("Column1", m.col1, go);
    side->m_GoPointAttackColumn2 = Marker("Column2", m.col2, go);
    side->m_GoPointAttackColumn3 = Marker("Column3", m.col3, go);
    return side;
}

struct Field {
    BaseScene* scene = nullptr;
    BattleArena* arena = nullptr;
    KvPool* pool = nullptr;

    void Build() {
        battleobjects::RegisterAll();
        scene = engine::SceneObject::Create("Scene")->Add<BaseScene>();
        // The context is shared by whatever runs in the process, so the scene set here replaces
        // the one an earlier Build left.
        GameContext::GetIntance().m_CurrentScene = engine::Ref<BaseScene>(scene);
        pool = battleobjects::MakePool();
        arena = engine::SceneObject::Create("BattleArena")->Add<BattleArena>();
        arena->m_BattleSideLeff = engine::Ref<BattleSide>(MakeSide("SideLeft", kLeftMarkers));
        arena->m_BattleSideRight = engine::Ref<BattleSide>(MakeSide("SideRight", kRightMarkers));
        arena->m_PoolBattleObject = engine::Ref<KvPool>(pool);
    }

    // A unit of the team on the slot at the point, facing as its side faces it (team 1 LEFT), with
    // the skills given; HP 1000 of 1000.
    BattleHero* AddHero(int team, int slot, engine::Vec2 at,
                        std::vector<std::shared_ptr<BaseSkill>> skills = {}) {
        BattleHero* hero = battleunits::MakeHero(pool);
        hero->sceneObject()->SetName("Hero" + std::to_string(team) + "_" + std::to_string(slot));
        // A reference, so the lines below edit the info the hero already holds and not a copy.
        auto& info = *hero->m_HeroBattleInfo;
        info.m_TeamId = team;
        info.m_BattleSlotIndex = slot;
        info.m_Hp = info.m_HpMax = 1000;
        info.m_Rage = 0;
        // Shared pointers are stored, so a test that keeps its own copy looks at the same skill
        // object the hero uses. A null entry is not allowed here, unlike in AddPet.
        for (auto& skill : skills) {
            skill->m_PoolBattleObject = engine::Ref<KvPool>(pool);
            info.m_ListHeroSkill->push_back(skill);
        }
        // Any team number other than 1 counts as the right side.
        hero->SetFacingDirection(team == 1 ? GameDirection::LEFT : GameDirection::RIGHT);
        hero->SetInitPosition(at, true);
        arena->m_LstAllHeroScript.emplace_back(hero);
        return hero;
    }

    // The team's pet with the skill (on the arena's pool) and a rage bar of its own.
    BattlePet* AddPet(int team, std::shared_ptr<BaseSkill> skill) {
        ClientSortingLayers::Define();
        BattlePet::RegisterTemplate();
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(BattlePet::PATH_TEMPLATE));
        go->SetName("Pet_T" + std::to_string(team));
        auto* pet = go->Get<BattlePet>();
        // A stand-alone skeleton of one bone takes the place of art. Idle lasts 1 second and Hit
        // 0.9, so timings in a test can be worked out from these numbers. The data has to be set
        // before Initialize.
        pet->m_SkeletonAnimation->SetSkeletonData(engine::SkeletonJson::Read(
            R"({"bones":[{"name":"root"}],"animations":[{"name":"Idle","duration":1},{"name":"Hit","duration":0.9}]})",
            "Pet"));
        pet->m_SkeletonAnimation->Initialize();
        engine::SceneObject* barGo = engine::SceneObject::CreateUi("PetRageBar" + std::to_string(team));
        auto* slider = engine::SceneObject::CreateUi("Slider", barGo)->Add<engine::Slider>();
        // The bar's object is off while PetRageBar is added and given its slider, so the component
        // is not active at any point without one.
        barGo->SetActive(false);
        auto* bar = barGo->Add<PetRageBar>();
        bar->m_Slider = engine::Ref<engine::Slider>(slider);
        barGo->SetActive(true);
        pet->m_PetRageBar = engine::Ref<PetRageBar>(bar);
        auto info = std::make_shared<PetBattleInfo>();
        info->m_TeamId = team;
        info->m_RageMax = 1000;
        // A pet may have no skill. The pool has to be set before the move on the next line, which
        // leaves this pointer empty.
        if (skill) skill->m_PoolBattleObject = engine::Ref<KvPool>(pool);
        info->m_Skill = std::move(skill);
        // Comes after the skeleton and the rage bar are in place, so the pet has both when the
        // info arrives. The arena then refers to this pet, and a second pet for the same team
        // takes that reference over.
        pet->SetPetInfo(info, 1);
        (team == 1 ? arena->m_GoPet1 : arena->m_GoPet2) = engine::Ref<engine::SceneObject>(go);
        return pet;
    }

    std::vector<BattleHero*> All() const { return arena->AllHeroes(); }
};

// The values are stored as new value first, then change. Neither is worked out from the other, so
// the caller must keep them consistent.
inline HeroBattleEffect Hp(int team, int slot, int64_t newHp, int64_t change) {
    return HeroBattleEffect(team, slot, HeroBattleEffect::EFFECT_ALTER_HP, {newHp, change});
}
// Same order of values as Hp; Rage(1, 0, 400) carries {400, 100}.
inline HeroBattleEffect Rage(int team, int slot, int64_t newRage, int64_t change = 100) {
    return HeroBattleEffect(team, slot, HeroBattleEffect::EFFECT_ALTER_RAGE, {newRage, change});
}

// Each inner list becomes one list of the chain, in the order given, so {{a}, {b, c}} adds two
// lists, the first with one effect and the second with two.
inline BattleChainListEffect Chain(std::vector<std::vector<HeroBattleEffect>> lists) {
    BattleChainListEffect chain;
    for (auto& list : lists) chain.AddListEffect(std::move(list));
    return chain;
}

}  // namespace battlefield
