#pragma once
// The label over a hero figure: stars, faction, level, name, the HP bar and the wild mark.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class HeroModel;
class HeroStars;

class HeroDetail : public engine::Behaviour {
public:
    engine::Ref<HeroStars> m_heroStar;
    engine::Ref<engine::Image> m_faction;
    engine::Ref<engine::Image> m_Wild;  // may be absent
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Slider> m_slider;
    bool showHeroStar = true;
    bool showLevel = true;
    bool showName = true;
    bool showFaction = true;

    // Also rebuilds the hero's skill id list from its weapon, hat, tail and eye genes; a gene without
    // a body-part skill row is skipped.
    void SetHeroDetail(HeroModel& hero, bool showHp);
    void SetPercent(float value);
};
