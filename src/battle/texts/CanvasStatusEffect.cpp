/*
 * Shows a given sprite at a canvas point, and from Start onward relies on the end of its
 * template's animation to return it to the pool.
 */
#include "battle/texts/CanvasStatusEffect.h"

#include "battle/texts/CanvasTextEffect.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void CanvasStatusEffect::Awake() {
    // A picture that is already assigned is kept; the search is the fallback.
    if (!m_ImageStatus) m_ImageStatus = sceneObject()->FindInChildren<engine::Image>(true);
}

void CanvasStatusEffect::Start() { ReturnToPoolWhenAnimationEnds(*this, m_AnimatorListener); }

void CanvasStatusEffect::SetPosition(engine::Vec2 canvasPoint) {
    transform()->SetAnchoredPosition(canvasPoint);
}

void CanvasStatusEffect::SetImageSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_ImageStatus) m_ImageStatus->SetSprite(std::move(sprite));
}
