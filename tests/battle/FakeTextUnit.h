/*
 * Answers the unit queries from public fields, so a test can change a unit between calls, and
 * counts the hurt animations asked for instead of playing them.
 */
#pragma once
// A battle unit as the floating texts and the kill-streak banner see it.
#include "battle/texts/FloatingTextUnit.h"

class FakeUnit : public FloatingTextUnit {
public:
    FakeUnit(int team, int slot, bool facingRight = false)
        : team(team), slot(slot), facingRight(facingRight) {}
    bool HasBattleInfo() const override { return hasInfo; }
    int Slot() const override { return slot; }
    int Team() const override { return team; }
    bool IsFacingRight() const override { return facingRight; }
    engine::Vec3 GetPosition() const override { return position; }
    engine::Vec3 GetPointHeathBar() const override { return position + engine::Vec3{0, 1, 0}; }
    // Height 2: a picture raised by half the unit stands 1 above its position.
    engine::Vec2 GetHeroSize() const override { return {1, 2}; }
    void PlayAniHurt() override { ++hurts; }

    int team, slot;
    bool facingRight;
    bool hasInfo = true;
    engine::Vec3 position{0, 0, 0};
    int hurts = 0;
};
