/*
 * Shows a value as text at a canvas point and returns to the pool through the callback that
 * ReturnToPoolWhenAnimationEnds puts on its listener. Once SetAnchor has been called, Update works
 * out the position again from the stored world point, replacing what SetPosition set before.
 */
#include "battle/texts/CanvasTextEffect.h"

#include "battle/texts/CanvasBattle.h"
#include "battle/units/BlackVeilEffect.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void CanvasTextEffect::Awake() {
    if (!m_TextValue) m_TextValue = sceneObject()->FindInChildren<engine::Text>(true);
}

void CanvasTextEffect::Start() { ReturnToPoolWhenAnimationEnds(*this, m_AnimatorListener); }

void ReturnToPoolWhenAnimationEnds(MonoPoolItem& item, engine::Ref<AnimatorListener>& listener) {
    if (!listener) listener = item.sceneObject()->FindInChildren<AnimatorListener>(true);
    if (!listener) return;
    // The callback runs long after this call, so it holds a Ref and tests it in case the item is
    // gone by then.
    engine::Ref<MonoPoolItem> self(&item);
    listener->m_AnimationDoneCb = [self] {
        if (self) self->PoolThis();
    };
}

void CanvasTextEffect::Update() {
    if (isAnchor) SetPosition(CanvasBattle::ConvertWordPointToCanvasPoint(anchorPos));
}

void CanvasTextEffect::SetPosition(engine::Vec2 canvasPoint) {
    transform()->SetAnchoredPosition(canvasPoint);
}

void CanvasTextEffect::SetTextValue(const std::string& text) {
    if (m_TextValue) m_TextValue->SetText(text);
}

void CanvasTextEffect::SetTextValue(int64_t value) { SetTextValue(std::to_string(value)); }

void CanvasTextEffect::SetTextValue(int64_t value, engine::Color color) {
    SetTextValue(value);
    if (m_TextValue) m_TextValue->SetColor(color);
}

void CanvasTextEffect::SetAnchor(engine::Vec2 worldPoint) {
    isAnchor = true;
    anchorPos = worldPoint;
}
