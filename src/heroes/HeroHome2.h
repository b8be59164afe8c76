#pragma once
// One hero standing on the home and guild screens: figure, faction, level, stars and name; a click on
// the figure reports the hero.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class CanvasHero;
class HeroModel;
class HeroStars;

class HeroHome2 : public MonoEventHandler {
public:
    using ClickCallback = std::function<void(std::shared_ptr<HeroModel>)>;

    engine::Ref<engine::SceneObject> m_GroupHero;
    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<HeroStars> m_HeroStar;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextHeroName;
    std::shared_ptr<HeroModel> m_HeroModel;
    ClickCallback m_HeroHomeClickCb;

    void LoadHero(std::shared_ptr<HeroModel> heroModel);
    void SetHeroScaleHome(float scale);
    void HideHero();
    void HideFaction();
    void HideName();
    void HideLevel();
};
