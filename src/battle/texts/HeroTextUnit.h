#pragma once
// A battle unit as its floating texts and kill-streak banner see it; reads as without battle info
// once the unit is gone.
#include <memory>

#include "battle/texts/FloatingTextUnit.h"
#include "engine/Ref.h"

class BattleHero;

class HeroTextUnit : public FloatingTextUnit {
public:
    explicit HeroTextUnit(BattleHero* hero);
    static std::shared_ptr<FloatingTextUnit> Of(BattleHero* hero);

    bool HasBattleInfo() const override;
    int Slot() const override;
    int Team() const override;
    bool IsFacingRight() const override;
    engine::Vec3 GetPosition() const override;
    engine::Vec3 GetPointHeathBar() const override;
    engine::Vec2 GetHeroSize() const override;
    void PlayAniHurt() override;

private:
    engine::Ref<BattleHero> m_Hero;
};
