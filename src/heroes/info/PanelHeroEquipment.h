#pragma once
// The equipment tab: four equipment slots, the artifact and stone slots, quick equip and unequip.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/items/ItemModel.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;
class HeroSlotArtifact;
class HeroSlotEquipment;
class HeroSlotStone;
class ItemArtifact;
class ItemEquipment;

class PanelHeroEquipment : public MonoEventHandler {
public:
    static constexpr int HERO_LEVEL_UNLOCK_STONE = 40;
    static constexpr const char* kQuickEquipButton = "ButtonQuickEquip";

    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void LoadHeroItemsAndStone(std::shared_ptr<HeroModel> model);

    void Start() override;
    void ButtonQuickEquipClick();
    void ButtonUnequipClick();
    void OnSlotEquipmentClick(HeroSlotEquipment* slot);
    void OnSlotArtifactClick(HeroSlotArtifact* slot);
    HeroSlotEquipment* GetSlotEquipment(EquipmentType type) const;
    void DisableSlotEquipment();
    void SlotArtifactClick() {}

    // The inventory pieces of the type with an unused copy, other than those of excludedKey, sorted for
    // the picker (the inventory's own objects).
    static std::vector<std::shared_ptr<ItemEquipment>> PickerCandidates(EquipmentType type, int excludedKey);
    // The artifact picker over the unused artifacts; the choice is worn by the hero (202).
    static void PickArtifact(int64_t heroId);

    std::vector<engine::Ref<HeroSlotEquipment>> m_LstSlotEquipment;
    engine::Ref<HeroSlotArtifact> m_SlotArtifact;
    engine::Ref<HeroSlotStone> m_SlotStone;
    std::shared_ptr<HeroModel> m_HeroModel;
    int64_t m_CurrentHeroId = -1;

private:
    void OnArtifactCellClick(const std::shared_ptr<ItemArtifact>& artifact);
};
