/*
 * Draws a dotted curve by placing small image objects at points computed from three stored points.
 * SetConfig must come before DrawCurve, which reads the gap, dot size and sprite it stored.
 * DrawCurve measures the curve with CalculateCurveLength, turns the length into a step in t, and
 * for each step makes a dot with GenDot and moves it to PointAt.
 */
#include "frame/widgets/UICurveRender.h"

#include <cmath>
#include <utility>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/utils/UtilsScene.h"

namespace {

constexpr int kLengthSteps = 100;  // t in steps of 0.01
constexpr int kMinDots = 4;

}  // namespace

void UICurveRender::RegisterTemplate() {
    engine::Templates::Register(PATH_TEMPLATE, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<UICurveRender>();
    });
}

UICurveRender* UICurveRender::InstanceOne(engine::SceneObject* parent) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PATH_TEMPLATE, parent);
    return go ? go->Get<UICurveRender>() : nullptr;
}

void UICurveRender::SetConfig(float gapLength, float sizeDot,
                              std::shared_ptr<const engine::Sprite> spriteDot) {
    m_GapLength = gapLength;
    m_SizeDot = sizeDot;
    m_SpriteDot = std::move(spriteDot);
}

// The three weights add up to 1 for every t. At t = 0.5 they are 0.25, 0.5 and 0.25, so the
// control point counts twice as much as an end.
engine::Vec2 UICurveRender::PointAt(float t) const {
    const float u = 1 - t;
    return m_Point1 * (u * u) + m_PointControl * (2 * t * u) + m_Point2 * (t * t);
}

float UICurveRender::LengthLine(float x1, float y1, float x2, float y2) {
    return std::sqrt(Pow2(x2 - x1) + Pow2(y2 - y1));
}

float UICurveRender::CalculateCurveLength() const {
    float length = 0;
    engine::Vec2 previous = PointAt(0);
    for (int i = 1; i <= kLengthSteps; ++i) {
        const engine::Vec2 next = PointAt(static_cast<float>(i) / kLengthSteps);
        length += LengthLine(previous.x, previous.y, next.x, next.y);
        previous = next;
    }
    return length;
}

engine::SceneObject* UICurveRender::GenDot() {
    engine::SceneObject* dot = engine::SceneObject::CreateUi("Dot", sceneObject());
    dot->Add<engine::Image>()->SetSprite(m_SpriteDot);
    engine::Transform* rt = dot->transform();
    rt->SetLocalScale({1, 1, 1});
    rt->SetSizeDelta({m_SizeDot, m_SizeDot});
    rt->SetAnchoredPosition(m_Point1);
    return dot;
}

void UICurveRender::DrawCurve(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 pC) {
    m_Point1 = p1;
    m_Point2 = p2;
    m_PointControl = pC;
    DrawCurve();
}

void UICurveRender::DrawCurve() {
    // A length of 110 with a gap of 25 gives 4 gaps and dots at t = 0, 0.25, 0.5 and 0.75. Testing
    // the gap first keeps a zero gap out of the division.
    const float gaps = m_GapLength > 0 ? std::floor(CalculateCurveLength() / m_GapLength) : 0;
    const float step = gaps >= kMinDots ? 1 / gaps : 1.0f / 3;
    // t accumulates the step, so long curves run out of dots before their end.
    int made = 0;
    // With 200 gaps the step is 0.005, so the 101 dots stop at about t = 0.5.
    for (float t = 0; t < 1 && made < MAX_DOTS; t += step, ++made)
        GenDot()->transform()->SetAnchoredPosition(PointAt(t));
}
