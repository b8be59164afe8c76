#pragma once
// The presentation of one drawn hero: a burst plays, then the hero's skeleton, quality, stars, name,
// faction, class and skills show. The close button stays inert for its first half second.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class CanvasSkeleton;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class HeroModel;
class HeroStars;
class SkillInfo;
class SpineObject;

class PopupSummonHeroes : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupSummonHeroes";
    static constexpr const char* kBurstPath = "Spine/Summoning/SummonBurst";
    static constexpr float kCloseLockSeconds = 0.5f;
    static constexpr int kSkillButtons = 4;

    static PopupSummonHeroes* ShowUp(std::shared_ptr<HeroModel> hm);
    static void RegisterTemplate();

    // The skill i of hero as the presentation shows it: nullopt hides its button (no skill there, or no
    // row); a level-3 skill of a hero of 9 stars or fewer takes the 10-star form's name and description.
    static std::optional<SkillInfo> SkillShown(HeroModel& hero, size_t i,
                                               const std::vector<std::optional<SkillInfo>>& skills);

    void Start() override;
    void Update() override;
    void OnButtonClose();
    // The view filled (the burst's completion calls it; without a burst ShowUp does).
    void ShowHeroInfo();

    engine::Ref<engine::Text> m_TextHeroName;
    engine::Ref<HeroStars> m_HeroStars;
    engine::Ref<SpineObject> m_SpineRank;
    engine::Ref<SpineObject> m_SpineFaction;
    engine::Ref<engine::CanvasSkeleton> m_SkeletonGraphic;
    std::function<void()> m_CloseClickCb;
    std::shared_ptr<HeroModel> hm;
    float tmpTime = 0;
    engine::Ref<engine::CanvasSkeleton> m_aniSum;
    engine::Ref<engine::SceneObject> groupheroInfo;
    engine::Ref<engine::Image> m_ImgClass;    // may be absent
    engine::Ref<engine::Text> m_TextClass;    // may be absent
    engine::Ref<engine::Text> m_TextFaction;  // may be absent
    std::vector<engine::Ref<engine::SceneObject>> m_LstSkillButton;
    engine::Ref<engine::SceneObject> m_GoBoxSkillDesc;

private:
    void Present();
};
