#pragma once
// What the floating texts and the kill-streak banner need of a battle unit. The unit's own object answers for
// its liveness: once it is gone, HasBattleInfo is false and the rest is not asked.
#include "engine/Types.h"

class FloatingTextUnit {
public:
    virtual ~FloatingTextUnit() = default;
    virtual bool HasBattleInfo() const = 0;
    virtual int Slot() const = 0;
    virtual int Team() const = 0;
    // Facing value RIGHT: the art mirrored, looking toward -x.
    virtual bool IsFacingRight() const = 0;
    // World positions.
    virtual engine::Vec3 GetPosition() const = 0;
    virtual engine::Vec3 GetPointHeathBar() const = 0;
    // Width and height in world units.
    virtual engine::Vec2 GetHeroSize() const = 0;
    // Refused by a dead unit.
    virtual void PlayAniHurt() = 0;
};
