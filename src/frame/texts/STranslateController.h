#pragma once
// Slides a UI object (or each of its direct children) in when it starts: it jumps m_offset units
// towards m_anchorType's side, then tweens its world x (LEFT, RIGHT) or y (TOP, BOTTOM) to that of
// m_posEnd. Other anchor types neither move nor tween.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "frame/widgets/AnchorType.h"

namespace engine {
class SceneObject;
}

class STranslateController : public engine::Behaviour {
public:
    // Set in the template. m_posEnd's world position is the destination.
    engine::Ref<engine::SceneObject> m_posEnd;
    AnchorType m_anchorType = AnchorType::TOP;
    // Start displacement in UI units.
    int m_offset = 0;
    engine::Ease m_ease = engine::Ease::Linear;
    float m_duration = 0.3f;
    // Not read.
    float m_delay = 0;
    // Move the direct children instead of the object itself.
    bool m_isChild = false;
    // The last tween started.
    engine::Tween m_tween;
    // The objects PlayAnimationUI slides in.
    std::vector<engine::Ref<engine::SceneObject>> lstUI;

    void Start() override;
    void MakeTranslate(int offset, float duration, engine::Ease ease, bool isChild);
    // Moves the object's anchored position offset units towards the anchor side; objects without a
    // layout rectangle stay.
    void SetStartPos(engine::SceneObject* object, int offset);
    void MoveUI(engine::SceneObject* object, float duration, engine::Ease ease, float delay);
    // Every object of lstUI slides in together after 0.1 s.
    void PlayAnimationUI();

    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
};
