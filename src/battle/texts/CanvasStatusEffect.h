#pragma once
// A pooled status picture on the battle canvas; its motion belongs to its template.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CanvasStatusEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_ImageStatus;

    void Awake() override;
    void SetPosition(engine::Vec2 canvasPoint);
    void SetImageSprite(std::shared_ptr<const engine::Sprite> sprite);
};
