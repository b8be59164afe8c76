/*
 * Moves the town's main layer from pointer input, while the other layers and the birds work out
 * their own positions. A press stops the current motion, the drag start records pointer and layer
 * positions, and each drag step places the layer relative to them. The release turns the drag's
 * average speed into a slowing glide, which Update advances. InitData has to run first, because it
 * creates the movement handler and measures the canvas by which pointer positions are scaled.
 */
#include "home/ParallaxLayerMng.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/base/CanvasHelper.h"
#include "frame/utils/Utils.h"
#include "startup/HandTutorial.h"

// Empty until a manager's Start has run; a manager started later replaces it.
engine::Ref<ParallaxLayerMng> ParallaxLayerMng::Instance;

void ParallaxLayer::Awake() {
    if (!m_TransformLayer) m_TransformLayer = engine::Ref<engine::Transform>(transform());
    if (m_TransformMain) m_InitPosOfMainLayer = m_TransformMain->anchoredPosition();
    if (m_TransformLayer) m_InitPosOfLayer = m_TransformLayer->anchoredPosition();
}

// Scales the main layer's total travel since Awake and adds it to this layer's own start, so no
// error builds up between frames. With a factor of 0.5, a main layer gone from 0 to -200 moves a
// layer that began at 100 to 0.
void ParallaxLayer::Follow() {
    if (!m_TransformMain || !m_TransformLayer) return;
    const engine::Vec2 main = m_TransformMain->anchoredPosition();
    m_TransformLayer->SetAnchoredPosition(
        {(main.x - m_InitPosOfMainLayer.x) * m_SpeedFactor + m_InitPosOfLayer.x,
         (main.y - m_InitPosOfMainLayer.y) * m_SpeedFactor + m_InitPosOfLayer.y});
}

void ParallaxLayerMng::Start() {
    Instance = engine::Ref<ParallaxLayerMng>(this);
    InitData();
}

void ParallaxLayerMng::InitData() {
    mSizeCanvas = CanvasHelper::GetCanvasSize(engine::SceneObject::Find("Canvas"));
    mSizeScroll = transform()->rect().size();
    m_LengthContent = mSizeScroll.x + kContentExtra;
    if (!m_TransformLayerMain) return;
    m_MovementHandler = std::make_unique<MovementHandler>(m_TransformLayerMain.get());
    m_MovementHandler->SetLimitedHorizontal(-kContentExtra, 0, true);
    // The vertical range is one unit tall and ends at the layer's present y, so a repeated call
    // takes its limits from wherever the layer then stands.
    const float y = m_TransformLayerMain->anchoredPosition().y;
    m_MovementHandler->SetLimitedVertical(y - 1, y);
}

void ParallaxLayerMng::Update() {
    if (m_MovementHandler) m_MovementHandler->UpdateMovement(engine::Time::deltaTime());
}

bool ParallaxLayerMng::CanScroll() const { return m_EnableScroll && m_LengthContent >= mSizeScroll.x; }

void ParallaxLayerMng::OnPointerDown(const engine::PointerEvent&) {
    if (m_MovementHandler) m_MovementHandler->Stop();
}

// Recorded even while scrolling is off, so a drag during which it is switched on still has a valid
// start.
void ParallaxLayerMng::OnBeginDrag(const engine::PointerEvent& e) {
    mPointBeginDrag = ConvertMousePointerToCanvasPosition(e.position);
    mPosContentBeginDrag = GetLayerMainPosition();
    mTimeStartDrag = engine::Time::time();
}

void ParallaxLayerMng::OnDrag(const engine::PointerEvent& e) {
    if (!CanScroll() || !m_MovementHandler) return;
    const engine::Vec2 at = ConvertMousePointerToCanvasPosition(e.position);
    m_MovementHandler->SetPosistion(
        {mPosContentBeginDrag.x + at.x - mPointBeginDrag.x, mPosContentBeginDrag.y});
}

void ParallaxLayerMng::OnEndDrag(const engine::PointerEvent& e) {
    if (!CanScroll() || !m_MovementHandler) return;
    const engine::Vec2 at = ConvertMousePointerToCanvasPosition(e.position);
    const float elapsed = engine::Time::time() - mTimeStartDrag;
    const float moved = at.x - mPointBeginDrag.x;
    // A release in the same instant as the press counts as the fastest glide in its direction.
    float speed = elapsed > 0 ? moved / elapsed : (moved > 0 ? kMaxSpeed : (moved < 0 ? -kMaxSpeed : 0.f));
    speed = std::clamp(speed, -kMaxSpeed, kMaxSpeed);
    // The deceleration cancels the speed in exactly kGlideSeconds. A drag of 360 units in 0.5 s
    // gives 720 units per second and -900 per second squared, which reaches zero after 0.8 s.
    m_MovementHandler->SetVelocity({speed, 0}, {speed / -kGlideSeconds, 0});
}

engine::Vec2 ParallaxLayerMng::GetLayerMainPosition() const {
    return m_TransformLayerMain ? m_TransformLayerMain->anchoredPosition() : engine::Vec2();
}

void ParallaxLayerMng::SetLayerMainPosition(engine::Vec2 pos) {
    if (m_TransformLayerMain) m_TransformLayerMain->SetAnchoredPosition(pos);
}

void ParallaxLayerMng::SetInitPosition() { SetLayerMainPosition({0, GetLayerMainPosition().y}); }

// Writes the position directly, without going through the movement handler, and keeps y. An empty
// anchor still moves the town but shows no hand.
void ParallaxLayerMng::JumpTo(float x, const engine::Ref<engine::SceneObject>& anchor) {
    SetLayerMainPosition({x, GetLayerMainPosition().y});
    if (!anchor) return;
    engine::Button* button = anchor->Get<engine::Button>();
    if (!button) button = anchor->Add<engine::Button>();
    HandTutorial::LoadHand(button, 0, 1, 2, {}, false);
}

void ParallaxLayerMng::ScrollToSummonHouse() { JumpTo(-2300, m_GoPointHandSummonHouse); }
void ParallaxLayerMng::ScrollToCampaignHouse() { JumpTo(-610, m_GoPointHandCampaignHouse); }
void ParallaxLayerMng::ScrollToAltarHouse() { JumpTo(-730, m_GoPointHandAltarHouse); }
void ParallaxLayerMng::ScrollToTower() { JumpTo(-1685, m_GoPointHandTower); }
void ParallaxLayerMng::ScrollToArena() { JumpTo(-1443, m_GoPointHandArena); }
void ParallaxLayerMng::ScrollToDungeon() { JumpTo(-610, m_GoPointHandDungeon); }
void ParallaxLayerMng::ScrollToIsland() { JumpTo(-1100, m_GoPointHandIsland); }
void ParallaxLayerMng::ScrollToTarven() { JumpTo(-1100, m_GoPointHandTarven); }
void ParallaxLayerMng::ScrollToBraveTrial() { JumpTo(-2520, m_GoPointHandBrave); }

namespace {
void ClearChildren(const engine::Ref<engine::SceneObject>& anchor) {
    if (!anchor) return;
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = anchor->childCount() - 1; i >= 0; --i) engine::Destroy(anchor->GetChild(i));
}
}  // namespace

void ParallaxLayerMng::ClearHandOnArena() { ClearChildren(m_GoPointHandArena); }
void ParallaxLayerMng::ClearHandOnAspendDungeon() { ClearChildren(m_GoPointHandDungeon); }
void ParallaxLayerMng::ClearHandOnBraveTrial() { ClearChildren(m_GoPointHandBrave); }

// Maps a screen point to canvas units measured from the canvas centre. On a 1280 by 720 canvas, a
// point at viewport (0.75, 0.5) becomes (320, 0).
engine::Vec2 ParallaxLayerMng::ConvertMousePointerToCanvasPosition(engine::Vec2 screenPoint) const {
    engine::Vec2 viewport;
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vec3 v = camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
        viewport = {v.x, v.y};
    } else {
        viewport = {screenPoint.x / static_cast<float>(engine::Screen::width()),
                    screenPoint.y / static_cast<float>(engine::Screen::height())};
    }
    return {(viewport.x - 0.5f) * mSizeCanvas.x, (viewport.y - 0.5f) * mSizeCanvas.y};
}

void SwiftBird::InitBird(engine::Vec2 initPosition, float distanceFly) {
    if (!m_Transform) m_Transform = engine::Ref<engine::Transform>(transform());
    m_Transform->SetAnchoredPosition(initPosition);
    m_InitPosition = initPosition;
    m_DistanceFly = distanceFly;
    // A flight of 800 divided by 4 gives a base leg of 200, which NextLeg then stretches or
    // shrinks by its own random factor.
    m_DistanceSwitchY = distanceFly / static_cast<float>(Utils::RandomInt(4, 8));
    NextLeg();
}

// Picks the next turning point, alternately above and below the starting height. The end of the
// flight is tested only here, so the bird may pass the full distance by part of a leg before it
// goes.
void SwiftBird::NextLeg() {
    if (!m_Transform) return;
    const engine::Vec2 p = m_Transform->anchoredPosition();
    if (p.x > m_InitPosition.x + m_DistanceFly) {
        m_Vx = m_Vy = 0;
        engine::Destroy(sceneObject());
        return;
    }
    const float h = Utils::RandomFloat(20, 40);
    const float s = Utils::RandomFloat(0.8f, 1.4f);
    const float offset = m_Up ? h : -h;
    m_Up = !m_Up;
    m_Vx = m_BirdSpeed;
    const float legLength = m_DistanceSwitchY * s;
    m_NextPosition = {p.x + legLength, m_InitPosition.y + offset};
    // Vertical speed is the height difference over the leg's duration, so both axes arrive
    // together: a leg of 151 at 30.2 lasts 5 s, and a climb of 30 then needs 6 per second.
    m_Vy = (m_NextPosition.y - p.y) / (legLength / m_BirdSpeed);
}

void SwiftBird::Update() {
    // Zero speeds mean the bird has not been launched by InitBird or has ended its flight.
    if (m_Vx == 0 || m_Vy == 0 || !m_Transform) return;
    const float dt = engine::Time::deltaTime();
    engine::Vec2 p = m_Transform->anchoredPosition();
    p.x += m_Vx * dt;
    p.y += m_Vy * dt;
    m_Transform->SetAnchoredPosition(p);
    if (p.x > m_NextPosition.x) NextLeg();
}
