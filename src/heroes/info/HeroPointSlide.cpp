/*
 * Moves a label by m_Move while fading it out, then destroys its scene object.
 */
#include "heroes/info/HeroPointSlide.h"

#include "engine/Ease.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void HeroPointSlide::SetStringPoint(const std::string& text) {
    if (m_TextPoint) m_TextPoint->SetText(text);
}

void HeroPointSlide::Start() {
    engine::Transform* t = transform();
    // The callback holds a Ref and tests it, because the label may be gone before the motion ends.
    engine::Ref<HeroPointSlide> self(this);
    // The target is relative: from y 100 with m_Move 60 it ends at 160.
    engine::tween::LocalMoveY(t, t->localPosition().y + m_Move, m_Seconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->AnimationDone();
        });
    if (m_TextPoint) {
        m_TextPoint->SetAlpha(1);
        engine::tween::Fade(m_TextPoint.get(), 0, m_Seconds).SetEase(engine::Ease::InQuad);
    }
}

void HeroPointSlide::AnimationDone() { engine::Destroy(sceneObject()); }
