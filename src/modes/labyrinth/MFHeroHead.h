#pragma once
// A labyrinth hero's head with its health bar and effects ("Heal", "Help", "Wing").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/timers/ValueUpdater.h"
#include "modes/labyrinth/MFHeroInfo.h"

namespace engine {
class Slider;
class TreeBuilder;
}  // namespace engine
class HeroHeadUI;
class SpineObject;

class MFHeroHead : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Vuzivadida/MFHeroHead";
    static constexpr const char* kEffectSpine = "Spine/Vuzivadida/HeroHeadEffect";
    // How long a bar takes to reach its new value.
    static constexpr float kBarSeconds = 1.f;

    static void RegisterTemplate();
    // Each whole pair (hero id, health percentage) of numbers in order; an odd last number is ignored.
    static void ForEachHpPair(const std::vector<int64_t>& numbers,
                              const std::function<void(int64_t heroId, int64_t percent)>& fn);
    // Node b (at its path from the template root) as a head of that size.
    static void Build(engine::TreeBuilder& b, const std::string& at, float size);

    void Awake() override;
    void Update() override;

    void SetHero(std::shared_ptr<MFHeroInfo> mfHeroInfo);
    bool IsContainHeroId(int64_t heroId) const;
    void PlayEffectHealing(float newHpPercent);
    void PlayEffectRevine(float newHpPercent);
    // Plays "Wing" once.
    void PlayEffectAddSupport();
    void SetNullHero();
    void OnClick();

    engine::Ref<HeroHeadUI> m_HeroHeadUI;
    engine::Ref<engine::Slider> m_SliderHp;
    engine::Ref<SpineObject> m_SpineEff;
    ValueUpdater _valueUpdateHp;
    std::function<void(int64_t)> m_ClickCb;
    std::shared_ptr<MFHeroInfo> m_MfHeroInfo;

    // The bar's value, 0 without a bar.
    float HpValue() const;

private:
    void SetHp(float rate);
    void PlayEffect(const char* name);
};
