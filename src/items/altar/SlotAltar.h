#pragma once
// One slot of the altar: the head of the hero placed in it (or none), its burn effect, and the call
// that tells the altar the player emptied it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class HeroHeadClickable;
class HeroModel;
class SpineObject;

class SlotAltar : public engine::Behaviour {
public:
    static constexpr const char* kBurnSpine = "Spine/Misc/Altar_hero";
    static constexpr const char* kBurnAnimation = "Fade";

    void Start() override;
    // Shows the head with the hero (no health bar), or hides it for none.
    void SetHeroModel(std::shared_ptr<HeroModel> hero);
    void PlayBurnEffect();
    // The burn skeleton into m_SpineBurn, once.
    void LoadBurnEffect();
    bool BurnEffectLoaded() const;
    void DisableClick();
    void OnHeadClick();

    engine::Ref<HeroHeadClickable> m_GoHeroHead;
    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<SpineObject> m_SpineBurn;
    std::function<void(int64_t)> m_RemoveHeroFromAltarCb;
};
