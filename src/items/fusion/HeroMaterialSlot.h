#pragma once
// One hero material requirement of a screen that consumes heroes: the required picture (grey until
// full), the placed/required counter and a tap opening the hero picker on the heroes that may go in.
// The slot only collects hero ids; its owner reads them, sends the request and clears the slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ActionRepeatTimer;
class FusingHeroSlotData;
class HeroModel;
class HeroStars;

class HeroMaterialSlot : public engine::Behaviour {
public:
    // Answers the ids placed in the owner's other slots, for the slot of that index.
    using DelegateGetListHeroId = std::function<std::vector<int64_t>(int currentSlotIdx)>;
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    // The slot's widgets on b (the slot's root; path is b's path from the template root, "" for the
    // root): the slot itself, its button (calling OnClick), pictures, counter, stars, name tag and plus.
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void Awake() override;
    void Update() override;

    void SetFusingSlotData(const FusingHeroSlotData* slotData);
    void SetHeroMaterial(std::shared_ptr<HeroModel> hm, int numberRequire);
    void SetHeroMaterial(int heroStar, HeroFaction faction, int numberRequire);
    void SetListHeroIdMaterial(const std::vector<int64_t>& lstHeroId);
    bool IsHeroFillInMetTheRequirement() const;
    void ClearFillData();
    void ClearSlot();
    void SetHeroToActiveHeadImage(int heroKey);
    void OnClick();
    void OnListHeroesSelected(const HeroList& heroes);
    void SetNumberFillIn(int numFillIn, int numRequire);
    void CheckToShowIconPlus();
    // The heroes OnClick offers: the whole list narrowed by the requirement, less the other slots' ids.
    HeroList GetCandidates() const;

    engine::Ref<engine::Image> m_ImageHeroHead;
    engine::Ref<engine::Image> m_ImageHeroHeadBw;
    engine::Ref<engine::Text> m_TextHeroKey;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<engine::Image> m_ImageFaction;
    engine::Ref<HeroStars> m_HeroStars;
    int m_NumHeroRequire = 3;
    int m_HeroKeyRequire = -1;
    int m_SlotIndex = -1;
    engine::Ref<engine::SceneObject> m_GoNameTag;   // may be absent
    engine::Ref<engine::Text> m_TextHeroName;       // may be absent
    engine::Ref<engine::SceneObject> m_GoIconPlus;  // may be absent
    bool m_ShowNameTag = false;
    bool m_AllowEdit = true;
    std::vector<int64_t> m_LstMaterialHeroId;
    DelegateGetListHeroId m_FunctionGetListHeroIdNeedFilter;
    std::function<void()> m_HeroMaterialPickDoneCb;
    std::shared_ptr<HeroModel> m_HeroModelRequire;
    std::shared_ptr<ActionRepeatTimer> m_ActionCheckFillIn;
    int64_t heroKey = -1;
};
