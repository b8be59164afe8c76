#pragma once
// A potion standing on a slot (support, healing or revive): shadow, picture and effect object, a spawn
// effect when it appears and a fade when it goes.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "modes/labyrinth/MFSlotObjectSortable.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class MFPotion : public engine::Behaviour, public MFSlotObjectSortable {
public:
    static constexpr float kDestroySeconds = 1.0f;

    engine::Vec2 GetMFObjectPosition() const override;
    // Shadow n, picture n + 1, effect n + 2.
    void SetMFObjectSortingOrder(int sortingOrder) override;
    // Hides the content, fades and goes 1 s later.
    void DestroySlotObject(bool characterStepInTo) override;
    void PlayEffectSpawn();
    void PlayEffectDestroy();

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::SpriteRenderer> m_Meshrender;
    engine::Ref<engine::SpriteRenderer> m_SpriteShadow;
    engine::Ref<engine::SpriteRenderer> m_SpineEffect;
    // The effect last played on the effect object ("Cast" or "Fade"), empty before.
    std::string m_PlayedEffect;
};
