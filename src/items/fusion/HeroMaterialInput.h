/*
 * Declares a widget that holds a requirement and the hero ids chosen for it, and reports each
 * change of that choice through a callback. The owner calls SetHeroRequirement first; until then
 * taps do nothing and the requirement counts as unmet.
 */
#pragma once
// A hero material widget whose requirement is a HeroMaterialRequirement (key, or faction, class and
// star); otherwise as HeroMaterialSlot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "items/fusion/HeroMaterialRequirement.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ActionRepeatTimer;
class HeroModel;
class HeroStars;

class HeroMaterialInput : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/FusingHero/HeroMaterialInput";
    using DelegateGetListHeroId = std::function<std::vector<int64_t>()>;
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    static void RegisterTemplate();
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void Awake() override;
    void Update() override;

    void SetHeroRequirement(const HeroMaterialRequirement& req);
    bool IsHeroFillInMetTheRequirement() const;
    void ClearFillData();
    void SetListHeroIdMaterial(const std::vector<int64_t>& lstHeroId);
    void SetNumberFillIn(int numFillIn, int numRequire);
    void SetHeroToActiveHeadImage(int heroKey);
    void CheckToShowIconPlus();
    void OnClick();
    void OnListHeroesSelected(const HeroList& heroes);
    HeroList GetCandidates() const;

    engine::Ref<engine::Image> m_ImageHeroHead;
    engine::Ref<engine::Image> m_ImageHeroHeadBw;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<engine::Image> m_ImageClazz;
    engine::Ref<HeroStars> m_HeroStars;
    engine::Ref<engine::SceneObject> m_GoIconPlus;
    // When false, taps are ignored; the setters still work.
    bool m_AllowEdit = true;
    std::vector<int64_t> m_LstInsertedMaterialHeroId;
    // Gives ids to leave out of the candidates, asked anew at each tap; when empty, nothing is
    // left out.
    DelegateGetListHeroId m_FunctionGetListHeroIdNeedFilter;
    // Called at the end of each accepted pick, partial ones included, but not on clearing.
    std::function<void()> m_HeroMaterialPickDoneCb;
    std::shared_ptr<ActionRepeatTimer> m_ActionCheckFillIn;
    // Needed because the default requirement matches any hero: without this flag an unset widget
    // would offer the whole list.
    bool m_HasRequirement = false;
    HeroMaterialRequirement _matRequirement;
};
