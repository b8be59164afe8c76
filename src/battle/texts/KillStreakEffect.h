#pragma once
// The kill-streak banner above a unit: a streak label and the unit's head, which pops in, slides and
// fades; the banner then destroys itself, about 1.4 s of game time after PlayStreak.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine
class AlphaController;
class FloatingTextUnit;
class SpineObject;
class TranslateController;

class KillStreakEffect : public engine::Behaviour {
public:
    static constexpr const char* PATH_TEMPLATE = "Prefabs/Battle/KillStreakEffect";
    // The label's skeleton, with one animation per label "1" to "6".
    static constexpr const char* PATH_SPINE_STREAK = "Spine/Battle/KillStreak";
    static constexpr float EFFECT_DURATION = 1.5f;

    static void RegisterTemplate();
    // Null, and nothing made, without a canvas.
    static KillStreakEffect* ShowUp(std::shared_ptr<FloatingTextUnit> battleHero);

    void SetBattleHero(std::shared_ptr<FloatingTextUnit> battleHero);
    void PlayStreak(int heroKey, int streak);
    void LateUpdate() override;

    engine::Ref<SpineObject> m_SpineStreak;
    engine::Ref<TranslateController> m_TranslateHead;
    engine::Ref<AlphaController> m_AlphaHead;
    engine::Ref<engine::SceneObject> m_GoHead;
    engine::Ref<engine::Image> m_ImageHeroHead;

private:
    void FollowHero();

    std::shared_ptr<FloatingTextUnit> _battleHero;
};
