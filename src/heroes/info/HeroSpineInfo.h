#pragma once
// The picture block of the hero screen: the hero's gene-dressed cat skeleton, name, faction, NFT badge
// and stars, the awakening effect and the rising and falling stat labels.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Template;
class Text;
class TreeBuilder;
}  // namespace engine
class HeroModel;
class HeroStars;
class SpineObject;

class HeroSpineInfo : public engine::Behaviour {
public:
    static constexpr float POINT_SLIDE_SPACING = 25;
    static constexpr const char* kPointUpPath = "Prefabs/HeroInfo/HeroPointSlideUp";
    static constexpr const char* kPointDownPath = "Prefabs/HeroInfo/HeroPointSlideDown";
    static constexpr const char* kEffectAwakenPath = "Spine/HeroInfo/EffectAwaken";
    static constexpr const char* kNftSprite = "icon_nft_md";

    // Builds the block on node b at path (from the template root, "A/B"); also registers the two label
    // templates.
    static void Build(engine::TreeBuilder& b, const std::string& path);
    static void RegisterTemplates();

    void LoadSpineHero(const HeroModel& hm);
    void LoadStarHero(const HeroModel& hm);
    void ShowPointSlideUp(const std::vector<std::string>& texts);
    void ShowPointSlideDown(const std::vector<std::string>& texts);
    void ShowEffectHeroAwake();
    void ShowEffectHeroLevelUp() {}
    void OnHeroClick() {}

    std::shared_ptr<const engine::Template> m_PrefabPointUp;
    std::shared_ptr<const engine::Template> m_PrefabPointDown;
    engine::Ref<SpineObject> m_EffectAwaken;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<HeroStars> m_HeroStars;
    engine::Ref<engine::SceneObject> m_PointAnchor;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Image> m_ImageNFT;
    int m_CurrentHeroKey = -1;

private:
    // One label per text from the anchor, stepping by step after (rising) or before (falling) each.
    void ShowPointSlide(const std::shared_ptr<const engine::Template>& prefab,
                        const std::vector<std::string>& texts, float step);
};
