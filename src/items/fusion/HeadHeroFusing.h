#pragma once
// A material picture that flies from its slot to the centre of the fusing stage, fading out on the way,
// and removes itself.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class HeadHeroFusing : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/FusingHero/HeadHeroFusing";
    // The fade lasts the move plus this; the object goes this long after the fade's length.
    static constexpr float kFadeExtra = 0.5f;

    static void RegisterTemplate();

    void SetHero(int heroKey);
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    void SetPosition(engine::Vec2 position);
    void MoveIt(engine::Vec2 toPosition, float duration, float delay);
    engine::Routine DelayMoveIt(engine::Vec2 toPosition, float duration, float delay);
    void FadeOut(float duration);
    engine::Routine DelayDestroy(float delay);
    void UpdateAlpha(float alpha);

    std::vector<engine::Ref<engine::Image>> m_LstImage;
    engine::Ref<engine::Image> m_ImageHeroHead;
};
