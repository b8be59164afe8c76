#pragma once
// The shelter exchange popup: the offer's reward, one hero input per hero requirement and one row per
// consumable. Submitting needs every consumable row sufficient and every input filled; a hero chosen
// for one input is not offered to the others.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroMaterialInput;
class ItemMaterial;

class PopupShelterExchangeHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/PopupShelterExchangeHero";
    static constexpr const char* kItemMaterialPath = "Prefabs/ItemInfo/ItemMaterial";

    static PopupShelterExchangeHero* ShowUp(const KvHeroExchangeElement& element);

    void SetData(const KvHeroExchangeElement& element);
    void ButtonSubmitClick();
    void ButtonCloseClick();
    // The heroes chosen in every input but that one.
    std::vector<int64_t> ChosenElsewhere(const HeroMaterialInput* input) const;

    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::SceneObject> m_TfRequires;
    engine::Ref<engine::Text> m_TitleReward;
    engine::Ref<engine::Text> m_TitleReq;
    engine::Ref<engine::Text> m_ActionLabel;
    std::function<void(const std::vector<int64_t>&)> m_SubmitClickCb;
    std::vector<engine::Ref<HeroMaterialInput>> _listHeroMaterialInput;
    std::vector<engine::Ref<ItemMaterial>> _listItemMaterial;
    bool _hasEnoughItemMaterial = true;
    KvHeroExchangeElement _element;
};
