/*
 * Plays a slide-in in two passes: the targets are first displaced towards the anchor side, then
 * each gets a tween along the same axis. Start runs this for the object or its children without
 * delay, PlayAnimationUI for lstUI with a short one. The end point comes from m_posEnd alone, not
 * from where a target stood before.
 */
#include "frame/texts/STranslateController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {

// Delay before the objects of PlayAnimationUI slide in.
constexpr float kPlayDelay = 0.1f;

// With isChild set and no children the list is empty, so nothing moves.
std::vector<engine::SceneObject*> Targets(engine::SceneObject* self, bool isChild) {
    if (!isChild) return {self};
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < self->childCount(); ++i) children.push_back(self->GetChild(i));
    return children;
}

}  // namespace

void STranslateController::Start() { MakeTranslate(m_offset, m_duration, m_ease, m_isChild); }

void STranslateController::MakeTranslate(int offset, float duration, engine::Ease ease, bool isChild) {
    const auto targets = Targets(sceneObject(), isChild);
    for (engine::SceneObject* target : targets) SetStartPos(target, offset);
    for (engine::SceneObject* target : targets) MoveUI(target, duration, ease, 0);
}

// Works from the present position, so repeated calls add up. With an offset of 50, an object at
// (10, 20) goes to (10, 70) for TOP and to (-40, 20) for LEFT.
void STranslateController::SetStartPos(engine::SceneObject* object, int offset) {
    if (!object || !object->transform()->IsRect()) return;
    engine::Transform* rt = object->transform();
    engine::Vec2 p = rt->anchoredPosition();
    auto d = static_cast<float>(offset);
    switch (m_anchorType) {
        case AnchorType::LEFT:
            p.x -= d;
            break;
        case AnchorType::RIGHT:
            p.x += d;
            break;
        case AnchorType::TOP:
            p.y += d;
            break;
        case AnchorType::BOTTOM:
            p.y -= d;
            break;
        default:
            return;
    }
    rt->SetAnchoredPosition(p);
}

void STranslateController::MoveUI(engine::SceneObject* object, float duration, engine::Ease ease,
                                  float delay) {
    if (!object || !m_posEnd) return;
    // Read once, when the tween starts; only the coordinate on the sliding axis is used, so
    // targets keep their own place on the other axis.
    engine::Vec3 end = m_posEnd->transform()->position();
    switch (m_anchorType) {
        case AnchorType::LEFT:
        case AnchorType::RIGHT:
            m_tween = engine::tween::MoveX(object->transform(), end.x, duration);
            break;
        case AnchorType::TOP:
        case AnchorType::BOTTOM:
            m_tween = engine::tween::MoveY(object->transform(), end.y, duration);
            break;
        default:
            return;
    }
    m_tween.SetEase(ease).SetDelay(delay);
}

void STranslateController::PlayAnimationUI() {
    for (auto& ui : lstUI) SetStartPos(ui.get(), m_offset);
    for (auto& ui : lstUI) MoveUI(ui.get(), m_duration, m_ease, kPlayDelay);
}

std::unique_ptr<engine::Component> STranslateController::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<STranslateController>(*this);
    // The member-wise copy also took over the original's tween handle; a copy starts with none of
    // its own. The references below are passed through the map for the same reason: they still
    // name the original's objects.
    copy->m_tween = {};
    map.Remap(copy->m_posEnd);
    for (auto& ui : copy->lstUI) map.Remap(ui);
    return copy;
}
