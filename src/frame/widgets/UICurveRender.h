#pragma once
// A dotted quadratic Bézier curve on the canvas, B(t) = P1·(1 - t)² + PC·2t(1 - t) + P2·t²: dots
// named "Dot" (an image of m_SpriteDot, m_SizeDot square) are laid about m_GapLength apart, from the
// start up to but not including the end point, at most MAX_DOTS of them. Drawing again adds dots.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

class UICurveRender : public engine::Behaviour {
public:
    static constexpr const char* PATH_TEMPLATE = "Prefabs/_UI/UICurveRender";
    static constexpr int MAX_DOTS = 101;

    // The built-in template at PATH_TEMPLATE (the app at start, tests in their set-up).
    static void RegisterTemplate();
    // One made from the template under parent; null when it is missing (logged).
    static UICurveRender* InstanceOne(engine::SceneObject* parent);

    void SetConfig(float gapLength, float sizeDot, std::shared_ptr<const engine::Sprite> spriteDot);
    // Stores the three points and draws.
    void DrawCurve(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 pC);
    // Dots at t = 0, step, 2·step, … while t < 1: step 1/n for n = length / gap cut to a whole number,
    // 1/3 when n is below 4 (or the gap is not positive).
    void DrawCurve();
    // The sum of straight distances between curve points 0.01 apart in t.
    float CalculateCurveLength() const;
    // One new dot, a child of this object, at the curve's start.
    engine::SceneObject* GenDot();
    static float Pow2(float value) { return value * value; }
    static float LengthLine(float x1, float y1, float x2, float y2);

    engine::Vec2 m_Point1;
    engine::Vec2 m_Point2;
    engine::Vec2 m_PointControl;
    float m_GapLength = 0;
    float m_SizeDot = 0;
    std::shared_ptr<const engine::Sprite> m_SpriteDot;

private:
    engine::Vec2 PointAt(float t) const;
};
