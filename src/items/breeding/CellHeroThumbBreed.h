#pragma once
// One cell of the breeding picker: the hero's thumb and its status (family of a chosen parent,
// newborn, or its breed count against the maximum), and the parent rules checked on a click.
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
class CellHeroThumb;
class HeroModel;

class CellHeroThumbBreed : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Breed/CellHeroThumbBreed";
    static constexpr const char* kGreyMaterial = "Shaders/Mat_GreyScale_1";
    static constexpr const char* kNoneMaterial = "None";

    static void RegisterTemplate();
    // True when hero is parent's parent or child. Heroes sharing a parent are not family.
    static bool IsFamily(const HeroModel& hero, const HeroModel* parent);
    // Family of either chosen parent (StaticData's pair).
    static bool IsFamilyOfChosen(const HeroModel& hero);
    // The hero's age in whole days.
    static int64_t AgeDays(const HeroModel& hero);

    void SetData(std::shared_ptr<HeroModel> hero);
    void SetClickCallback(std::function<void(std::shared_ptr<HeroModel>)> cb) { m_ClickCb = std::move(cb); }
    void OnClickHeroCalback();

    engine::Ref<CellHeroThumb> m_CellHeroThumb;
    engine::Ref<engine::Image> m_ImgStatus;
    engine::Ref<engine::Text> m_TextStatus;
    engine::Ref<engine::SceneObject> m_GoStamina;
    int m_NumNewbornCheck = 6;
    std::shared_ptr<HeroModel> m_HeroModel;
    std::function<void(std::shared_ptr<HeroModel>)> m_ClickCb;
    // The status sprite of the last fill ("btngray" or "btn-yellow").
    std::string m_StatusSprite;

private:
    void SetGrey(bool grey);
};
