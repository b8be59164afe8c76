#pragma once
// One loot coin: thrown with a launch speed, it falls under gravity, bounces on its floor with 0.6 of
// its horizontal and 0.7 of its vertical launch speed, stops once the horizontal one drops below 30, and
// then flies to the collect point and back into its panel's pool.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/timers/ValueUpdater.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

enum class ItemLoot : int;
class PanelLootDrop;

class ItemLootDrop : public engine::Behaviour {
public:
    static constexpr float BOUNCE_X = 0.6f;
    static constexpr float BOUNCE_Y = 0.7f;
    static constexpr float MIN_BOUNCE_VX = 30;

    engine::Transform* m_Transform = nullptr;  // the coin's own rectangle
    float m_GravityAcceleration = -1200;
    float m_Vx = 0;
    float m_Vy = 0;
    float m_CurrentX = 0;
    float m_CurrentY = 0;
    float m_InitVx = 0;
    float m_InitVy = 0;
    float m_YGround = 1;
    engine::Vec2 m_PointCollect{};
    engine::Ref<engine::Image> m_ImageItem;
    ValueUpdater m_ScaleUpdater;
    bool m_EnableFlyToCollectPoint = true;
    // The panel whose pool takes the coin back.
    engine::Ref<PanelLootDrop> m_Panel;

    void Awake() override;
    void Update() override;

    // Position set, scale back to 1.
    void SetPosition(engine::Vec2 pos);
    void InitItem(ItemLoot mItems);
    void BlashOut(float yGround, engine::Vec2 velocity, engine::Vec2 pointCollect);
    void MakeBounceUp(engine::Vec2 vInit);
    void ScaleChanged(float scale);
    void DelayMoveToCollectPoint();

private:
    engine::Routine MoveToCollectPoint();
};
