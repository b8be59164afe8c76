#pragma once
// One cell of the hero list's grid: the hero's composed thumb, name, level, class, stars, NFT icon
// and faction frames. In the dictionary a cell marks (two overlays) a hero the player does not own at
// that star. Every fill sets each sub-widget, so a reused cell keeps nothing of its last hero.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class HeroModel;
class HeroStars;

class CellHeroThumb : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/CellHeroThumb";
    static constexpr int MODE_HERO_DICTIONARY = 2;

    static void RegisterTemplate();
    // The cell's widgets on b (the cell's root); path is b's path from the template root.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetHeroModel(std::shared_ptr<HeroModel> hm, int mode);
    void SetClickCallback(std::function<void(std::shared_ptr<HeroModel>)> callback) {
        m_ClickCb = std::move(callback);
    }
    void OnClick();
    void OnClickHero();
    void SetCheck(bool check);

    std::shared_ptr<HeroModel> m_HeroModel;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextStamina;  // may be absent
    engine::Ref<engine::Image> m_ImageNFT;
    engine::Ref<engine::Image> m_ImageClass;
    engine::Ref<engine::Image> m_ImageThumb;
    engine::Ref<engine::Image> m_FameCheck;
    engine::Ref<engine::Image> m_FactionCheck;
    engine::Ref<engine::Image> m_ImageFame;
    engine::Ref<engine::Image> m_ImgBorder;
    engine::Ref<HeroStars> m_HeroStar;
    engine::Ref<engine::SceneObject> m_GoTick;  // may be absent
    std::function<void(std::shared_ptr<HeroModel>)> m_ClickCb;
};
