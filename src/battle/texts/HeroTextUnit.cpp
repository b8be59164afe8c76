/*
 * Adapts a BattleHero to the FloatingTextUnit interface, holding it by Ref so that the methods can
 * test whether it still exists. Without a hero they return zeros or false, or do nothing. Slot 0
 * or position (0, 0) may therefore be real or a fallback, and HasBattleInfo tells which.
 */
#include "battle/texts/HeroTextUnit.h"

#include "battle/record/HeroBattleInfo.h"
#include "battle/units/BattleHero.h"

HeroTextUnit::HeroTextUnit(BattleHero* hero) : m_Hero(hero) {}

std::shared_ptr<FloatingTextUnit> HeroTextUnit::Of(BattleHero* hero) {
    return std::make_shared<HeroTextUnit>(hero);
}

bool HeroTextUnit::HasBattleInfo() const { return m_Hero && m_Hero->m_HeroBattleInfo != nullptr; }
int HeroTextUnit::Slot() const { return HasBattleInfo() ? m_Hero->m_HeroBattleInfo->m_BattleSlotIndex : 0; }
int HeroTextUnit::Team() const { return HasBattleInfo() ? m_Hero->m_HeroBattleInfo->m_TeamId : 0; }
// The facing value RIGHT (the mirrored art): the unit's own IsFacingRight reads the other way round.
bool HeroTextUnit::IsFacingRight() const {
    return m_Hero && m_Hero->GetFacingDirection() == GameDirection::RIGHT;
}

engine::Vec3 HeroTextUnit::GetPosition() const {
    if (!m_Hero) return {0, 0, 0};
    engine::Vec2 p = m_Hero->GetPosition();
    // The hero's position is flat; z is filled with 0 because the canvas conversion takes a Vec3.
    return {p.x, p.y, 0};
}

engine::Vec3 HeroTextUnit::GetPointHeathBar() const {
    if (!m_Hero) return {0, 0, 0};
    engine::Vec2 p = m_Hero->GetPointHeathBar();
    return {p.x, p.y, 0};
}

engine::Vec2 HeroTextUnit::GetHeroSize() const { return m_Hero ? m_Hero->GetHeroSize() : engine::Vec2{0, 0}; }

void HeroTextUnit::PlayAniHurt() {
    if (m_Hero) m_Hero->PlayAniHurt();
}
