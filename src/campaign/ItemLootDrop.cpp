/*
 * Moves a coin by hand, frame by frame. The panel calls SetPosition, InitItem and BlashOut in
 * turn; Update then integrates the flight until m_Vx is 0, the mark of a coin at rest, and a
 * coroutine returns it to the pool. Awake must have run before, as it fills m_Transform.
 */
#include "campaign/ItemLootDrop.h"

#include <cmath>

#include "campaign/PanelLootDrop.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"

void ItemLootDrop::Awake() {
    m_Transform = transform();
    m_ScaleUpdater = ValueUpdater([this](float scale) { ScaleChanged(scale); });
}

void ItemLootDrop::SetPosition(engine::Vec2 pos) {
    m_CurrentX = pos.x;
    m_CurrentY = pos.y;
    m_Transform->SetAnchoredPosition(pos);
    ScaleChanged(1);
}

void ItemLootDrop::InitItem(ItemLoot mItems) {
    engine::Image* image = m_ImageItem.get();
    if (!image) return;
    if (mItems == ItemLoot::CHIP)
        image->SetSprite(Utils::createSprite("Images/Common/icon_spirit"));
    else
        image->SetSprite(Utils::LoadSprite("IconCurrency", "icon_spirit"));
}

void ItemLootDrop::BlashOut(float yGround, engine::Vec2 velocity, engine::Vec2 pointCollect) {
    m_YGround = yGround;
    m_PointCollect = pointCollect;
    MakeBounceUp(velocity);
}

// Keeps the launch speed apart from the current one, because gravity changes m_Vy and the next
// bounce is scaled from the launch values.
void ItemLootDrop::MakeBounceUp(engine::Vec2 vInit) {
    m_InitVx = vInit.x;
    m_InitVy = vInit.y;
    m_Vx = vInit.x;
    m_Vy = vInit.y;
}

void ItemLootDrop::ScaleChanged(float scale) { m_Transform->SetLocalScale({scale, scale, 1}); }

void ItemLootDrop::Update() {
    const float t = engine::Time::deltaTime();
    m_ScaleUpdater.Update(t);
    if (m_Vx == 0) return;
    // Read before gravity is applied; a rising coin is never bounced, even below the floor.
    const bool fallingDown = m_Vy < 0;
    m_CurrentX += m_Vx * t;
    m_CurrentY += m_Vy * t;
    m_Vy += m_GravityAcceleration * t;
    m_Transform->SetAnchoredPosition({m_CurrentX, m_CurrentY});
    if (!fallingDown || m_CurrentY > m_YGround) return;
    const engine::Vec2 next{m_InitVx * BOUNCE_X, m_InitVy * BOUNCE_Y};
    // A launch at 200 goes on with 120, 72 and 43.2; the fourth landing would give 25.92, below
    // 30, so the coin stops.
    if (std::fabs(next.x) < MIN_BOUNCE_VX) {
        m_Vx = 0;
        m_Vy = 0;
        DelayMoveToCollectPoint();
    } else {
        MakeBounceUp(next);
    }
}

void ItemLootDrop::DelayMoveToCollectPoint() { StartCoroutine(MoveToCollectPoint()); }

engine::Routine ItemLootDrop::MoveToCollectPoint() {
    co_await engine::WaitForSeconds{0.3f};
    if (m_EnableFlyToCollectPoint) {
        engine::tween::AnchoredMove(m_Transform, m_PointCollect, 0.75f).SetEase(engine::Ease::OutCirc);
        m_ScaleUpdater.StartUpdater(1, 0.1f, 0.5f);
        // Outlasts the 0.75 second flight by 0.2 seconds, so the coin arrives before it is pooled.
        co_await engine::WaitForSeconds{0.95f};
    }
    m_ScaleUpdater.StopUpdater();
    if (PanelLootDrop* panel = m_Panel.get()) panel->PoolGoLoot(this);
}
