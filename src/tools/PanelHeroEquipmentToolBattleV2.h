#pragma once
// The equipment tab of the tool hero panel: the four equipment slots, the artifact and amulet slots whose
// pickers make the choice that the save button hands to the panel, and a box of saved artifact-amulet
// pairs (SlotAA) filled from the tool workspace.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/items/ItemModel.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class DataCacheToServe;
class HeroModel;
class HeroSlotArtifact;
class HeroSlotEquipment;
class HeroSlotStone;
class ItemEquipment;
class SlotAA;

class PanelHeroEquipmentToolBattleV2 : public MonoEventHandler {
public:
    static constexpr int HERO_LEVEL_UNLOCK_STONE = 40;
    static constexpr int kSavedSlots = 4;
    // artifact key, amulet id, amulet effect, amulet index
    using SaveCallback = std::function<void(int, int, int, int)>;

    // The tab's widgets under the node being built, this component added.
    static void BuildTab(engine::TreeBuilder& b);

    void Awake() override;
    void Start() override;
    void LoadHeroItemsAndStone(std::shared_ptr<HeroModel> hero);
    void SetCallBackSaveButton(SaveCallback cb) { callback = std::move(cb); }
    void ButtonSave();
    void ButtonUnequipClick();
    void OnSlotEquipmentClick(HeroSlotEquipment* slot);
    void OnSlotArtifactClick(HeroSlotArtifact* slot);
    void ShowAllAmulet();
    HeroSlotEquipment* GetSlotEquipment(EquipmentType type) const;
    // Fills the saved-slot widgets from the workspace's slot records, by position.
    void InitDataCached(std::shared_ptr<DataCacheToServe> data);
    void ButtonOnOffBoxQuickAA();

    std::vector<engine::Ref<HeroSlotEquipment>> m_LstSlotEquipment;
    engine::Ref<HeroSlotArtifact> m_SlotArtifact;
    engine::Ref<HeroSlotStone> m_SlotStone;
    std::shared_ptr<HeroModel> m_HeroModel;
    int64_t m_CurrentHeroId = -1;
    int artifactID = -1;
    int amuletID = -1;
    int amuletEffect = -1;
    int amuletIndex = -1;
    std::vector<std::shared_ptr<ItemEquipment>> lstItemEquipment;
    engine::Ref<engine::SceneObject> m_BoxQuickPickAmuletAndArtifact;
    std::shared_ptr<DataCacheToServe> m_DataCachedAA;
    std::vector<engine::Ref<SlotAA>> m_ListSlotAA;
    int selected = 1;
    SaveCallback callback;

protected:
    // The slots, artifact, amulet and the save and unequip buttons, shared by both tabs.
    static void BuildSlots(engine::TreeBuilder& b);
};

// The older tool panel's tab: no saved slots and no workspace; a quick-equip button and a way to make
// the slots unclickable.
class PanelHeroEquipmentToolBattle : public PanelHeroEquipmentToolBattleV2 {
public:
    static void BuildTab(engine::TreeBuilder& b);

    void ButtonQuickEquipClick();
    void DisableSlotEquipment();
};
