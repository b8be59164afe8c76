#pragma once
// One hero slot of the blessing panel: the hero going in, or the unknown hero that comes out.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class CanvasHero;
class HeroModel;
class HeroStars;

class HeroReplace : public engine::Behaviour {
public:
    static constexpr float kPictureScale = 1.4f;

    // The slot's widgets under b, whose path from the template root is path.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetHeroModel(std::shared_ptr<HeroModel> hm);
    void SetReplacementInfo(HeroFaction faction, int heroStar, int level);
    void SetEmpty();
    void ButtonDetailClick();
    void OnClick();

    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Text> m_TextHeroName;
    engine::Ref<HeroStars> m_HeroStars;
    engine::Ref<engine::SceneObject> m_GoButtonDetail;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::SceneObject> m_TransformFaction;
    std::function<void()> m_ClickCallback;
    std::shared_ptr<HeroModel> m_HeroModel;

private:
    void ShowLevel(int level);
    void ShowFaction(HeroFaction faction);
    void ShowPicture(bool on);
    void Rebuild();
};

// Kept with the blessing panel; it has no behaviour of its own.
class SummonReplaceScene : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_PanelHero;
};
