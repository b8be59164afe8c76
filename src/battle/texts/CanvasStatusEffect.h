#pragma once
// A pooled status picture on the battle canvas; its motion belongs to its template, and it goes back
// to the pool when the template's animation ends.
#include <memory>

#include "battle/screens/MonoPoolItem.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class AnimatorListener;

class CanvasStatusEffect : public MonoPoolItem {
public:
    engine::Ref<AnimatorListener> m_AnimatorListener;
    engine::Ref<engine::Image> m_ImageStatus;

    void Awake() override;
    void Start() override;
    void SetPosition(engine::Vec2 canvasPoint);
    void SetImageSprite(std::shared_ptr<const engine::Sprite> sprite);
};
