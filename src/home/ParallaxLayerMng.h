#pragma once
// The town's sideways scroller: the main layer follows the finger through its MovementHandler (limits
// -940 to 0, never vertical), glides on release and springs back past its ends; ParallaxLayer makes the
// other layers follow at their own factors. Jumps to a building place the town and the tutorial hand.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "home/MovementHandler.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class ParallaxLayer : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override { Follow(); }
    void Update() override { Follow(); }

    float m_SpeedFactor = 1.f;
    engine::Ref<engine::Transform> m_TransformMain;
    engine::Ref<engine::Transform> m_TransformLayer;
    engine::Vec2 m_InitPosOfLayer;
    engine::Vec2 m_InitPosOfMainLayer;

private:
    void Follow();
};

class ParallaxLayerMng : public engine::Behaviour,
                         public engine::PointerDownReceiver,
                         public engine::DragBeginReceiver,
                         public engine::DragReceiver,
                         public engine::DragEndReceiver {
public:
    static constexpr float kContentExtra = 940.f;
    static constexpr float kMaxSpeed = 1800.f;
    static constexpr float kGlideSeconds = 0.8f;
    static engine::Ref<ParallaxLayerMng> Instance;

    void Start() override;
    void Update() override;
    void InitData();
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;

    void SetScrollEnable(bool enableScroll) { m_EnableScroll = enableScroll; }
    engine::Vec2 GetLayerMainPosition() const;
    void SetLayerMainPosition(engine::Vec2 pos);
    void SetInitPosition();
    void ScrollToSummonHouse();
    void ScrollToCampaignHouse();
    void ScrollToAltarHouse();
    void ScrollToTower();
    void ScrollToArena();
    void ScrollToDungeon();
    void ScrollToIsland();
    void ScrollToTarven();
    void ScrollToBraveTrial();
    void ClearHandOnArena();
    void ClearHandOnAspendDungeon();
    void ClearHandOnBraveTrial();
    engine::Vec2 ConvertMousePointerToCanvasPosition(engine::Vec2 screenPoint) const;

    engine::Ref<engine::SceneObject> m_GoPointHandSummonHouse, m_GoPointHandCampaignHouse,
        m_GoPointHandAltarHouse, m_GoPointHandTower, m_GoPointHandArena, m_GoPointHandTarven,
        m_GoPointHandDungeon, m_GoPointHandIsland, m_GoPointHandBrave;
    engine::Vec2 mSizeCanvas;
    float m_LengthContent = 0;
    engine::Vec2 mSizeScroll;
    engine::Ref<engine::Transform> m_TransformLayerMain;
    std::unique_ptr<MovementHandler> m_MovementHandler;
    engine::Vec2 mPointBeginDrag;
    engine::Vec2 mPosContentBeginDrag;
    float mTimeStartDrag = 0;
    bool m_EnableScroll = true;

private:
    void JumpTo(float x, const engine::Ref<engine::SceneObject>& anchor);
    bool CanScroll() const;
};

// A bird that zigzags to the right across a picture and removes itself at the end of its flight.
class SwiftBird : public engine::Behaviour {
public:
    void Update() override;
    void InitBird(engine::Vec2 initPosition, float distanceFly);

    engine::Vec2 m_InitPosition;
    float m_DistanceFly = 0;
    float m_BirdSpeed = 30.2f;
    engine::Vec2 m_NextPosition;
    engine::Ref<engine::Transform> m_Transform;
    bool m_Up = false;
    float m_Vx = 0, m_Vy = 0;
    float m_DistanceSwitchY = 100;

private:
    void NextLeg();
};
