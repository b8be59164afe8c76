#include "frame/widgets/FloatAway.h"

#include "engine/Ease.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void FloatAway::Awake() { m_RestY = transform()->localPosition().y; }

void FloatAway::OnEnable() {
    engine::Transform* t = transform();
    engine::Vec3 at = t->localPosition();
    at.y = m_RestY;
    t->SetLocalPosition(at);
    engine::SceneObject* self = sceneObject();
    auto rise = engine::tween::LocalMoveY(t, m_RestY + m_Rise, m_Seconds).SetEase(engine::Ease::OutQuad);
    if (m_DestroyAtEnd) rise.OnComplete([self] { engine::Destroy(self); });
    if (auto* graphic = self->FindInChildren<engine::Graphic>(true)) {
        graphic->SetAlpha(1);
        engine::tween::Fade(graphic, 0, m_Seconds).SetEase(engine::Ease::InQuad);
    }
}
