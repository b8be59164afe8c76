/*
 * Puts a side's units and pet in place, answers where skills should aim, and lets a unit be
 * dragged to another slot. SetHeroes ties each unit to the slot named by its battle info and
 * registers the side as its drag listener. OnHeroDrag then makes the slots watch the pointer, each
 * slot updates its own highlight every frame, and OnHeroDrop takes the highlighted slot as the
 * target. The m_GoHero of each slot records who stands there, so a drop must keep it in step with
 * the positions.
 */
#include "battle/sides/BattleSide.h"

#include "battle/record/HeroBattleInfo.h"
#include "battle/sides/BattleSlot.h"
#include "battle/units/BattleHero.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

engine::Vec2 PointOf(const engine::Ref<engine::SceneObject>& marker) {
    if (!marker) return {0, 0};
    engine::Vec3 p = marker->transform()->position();
    return {p.x, p.y};
}

// Gives null for an empty ref as well, so the loops below need just one test per entry.
BattleHero* HeroOf(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->Get<BattleHero>() : nullptr;
}

}  // namespace

void BattleSide::Start() { InitField(); }

void BattleSide::InitField() {
    for (const auto& slot : m_LstBattleSlot) {
        if (slot) slot->SetHighlight(false);
    }
}

engine::Vec2 BattleSide::GetPointCastSkill() const { return PointOf(m_GoPointCastSkill); }
engine::Vec2 BattleSide::GetPointAttackRow1() const { return PointOf(m_GoPointAttackRow1); }
engine::Vec2 BattleSide::GetPointAttackRow2() const { return PointOf(m_GoPointAttackRow2); }
engine::Vec2 BattleSide::GetPointAttackColumn1() const { return PointOf(m_GoPointAttackColumn1); }
engine::Vec2 BattleSide::GetPointAttackColumn2() const { return PointOf(m_GoPointAttackColumn2); }
engine::Vec2 BattleSide::GetPointAttackColumn3() const { return PointOf(m_GoPointAttackColumn3); }

void BattleSide::SetHeroPlaceHolderVisibility(bool visible) {
    for (const auto& slot : m_LstBattleSlot) {
        if (slot) slot->sceneObject()->SetActive(visible);
    }
}

// Reads m_Side, so SetHeroes has to store the new side before it asks for a facing. A side of
// RIGHT yields units that face LEFT.
GameDirection BattleSide::UnitFacing() const {
    return m_Side == GameDirection::RIGHT ? GameDirection::LEFT : GameDirection::RIGHT;
}

void BattleSide::SetHeroes(GameDirection side, std::vector<engine::Ref<engine::SceneObject>> heroes,
                           engine::Ref<engine::SceneObject> pet) {
    m_Side = side;
    m_LstGoHero = std::move(heroes);
    m_GoBattlePet = pet;
    for (const auto& go : m_LstGoHero) {
        BattleHero* hero = HeroOf(go);
        if (!hero) continue;
        hero->m_HeroDragDropListener = this;
        hero->SetFacingDirection(UnitFacing());
        // A unit without battle info gets -1 and fails the range test below. With six slots,
        // indices 0 to 5 pass and 6 is skipped. Listener and facing are already set by then, so an
        // unplaced unit has them too.
        int slotIndex = hero->m_HeroBattleInfo ? hero->m_HeroBattleInfo->m_BattleSlotIndex : -1;
        if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstBattleSlot.size())) continue;
        BattleSlot* slot = m_LstBattleSlot[slotIndex].get();
        if (!slot) continue;
        slot->m_GoHero = go;
        hero->SetInitPosition(slot->GetPositionCenter(), true);
    }
    if (pet) {
        // The pet unit hides and faces itself; here it only stands at its point.
        engine::Vec2 point = PointOf(m_GoPointPet);
        // Without a pet marker PointOf gives (0, 0), so the pet then stands at the world origin.
        pet->transform()->SetPosition({point.x, point.y, 0});
    }
}

BattleHero* BattleSide::GetSelectedHero() const {
    for (const auto& go : m_LstGoHero) {
        BattleHero* hero = HeroOf(go);
        if (hero && hero->m_IsSelected) return hero;
    }
    return nullptr;
}

// Relies on the highlight and not on the pointer itself, so the answer is as old as the slots'
// last Update. If two slots are lit, the earlier one in the list wins.
BattleSlot* BattleSide::GetBattleSlotMouseIsOver() const {
    for (const auto& slot : m_LstBattleSlot) {
        if (slot && slot->IsHighlighted()) return slot.get();
    }
    return nullptr;
}

void BattleSide::SetDetectDragDropOn(bool on) {
    for (const auto& slot : m_LstBattleSlot) {
        if (slot) slot->SetDetectMouseOverOn(on);
    }
}

void BattleSide::OnHeroDrag(engine::SceneObject*) { SetDetectDragDropOn(true); }

void BattleSide::ClearHeroSelected() {
    for (const auto& go : m_LstGoHero) {
        if (BattleHero* hero = HeroOf(go)) hero->SetSelected(false);
    }
}

void BattleSide::OnHeroDrop(engine::SceneObject* goHero) {
    BattleSlot* source = nullptr;
    for (const auto& slot : m_LstBattleSlot) {
        if (slot && goHero && slot->m_GoHero.get() == goHero) source = slot.get();
    }
    if (!source) {
        engine::Debug::Log("----- ERROR drag drop hero");
        return;
    }
    BattleHero* dragged = goHero->Get<BattleHero>();
    BattleSlot* target = GetBattleSlotMouseIsOver();
    if (target && dragged) {
        // Held before the target is overwritten, because the source slot takes this occupant over.
        // It may be empty, which leaves the source slot empty.
        engine::Ref<engine::SceneObject> previous = target->m_GoHero;
        target->m_GoHero = engine::Ref<engine::SceneObject>(goHero);
        source->m_GoHero = previous;
        dragged->MoveTo(target->GetPositionCenter(), -1);
        dragged->SetInitPosition(target->GetPositionCenter(), false);
        // A drop on the unit's own slot makes other equal to dragged, and the exchange is skipped.
        // Otherwise both trade places: a unit dragged from slot 1 to slot 4 ends with index 4, and
        // the one it displaced with index 1.
        if (BattleHero* other = HeroOf(previous); other && other != dragged) {
            other->MoveTo(source->GetPositionCenter(), -1);
            other->SetInitPosition(source->GetPositionCenter(), false);
            if (dragged->m_HeroBattleInfo && other->m_HeroBattleInfo) {
                std::swap(dragged->m_HeroBattleInfo->m_BattleSlotIndex,
                          other->m_HeroBattleInfo->m_BattleSlotIndex);
            }
        }
    } else if (dragged) {
        // No slot was lit, so the unit goes back to where it came from and the slot records stay
        // as they are.
        dragged->MoveTo(source->GetPositionCenter(), -1);
    }
    // Switching detection off also clears the highlights, so the target has to be read before
    // this.
    SetDetectDragDropOn(false);
}
