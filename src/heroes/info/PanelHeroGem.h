#pragma once
// The gem tab: four gem slots from level 100, the class-filtered picker, auto-equip and unequip-all.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/models/HeroClass.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine
class HeroModel;
class HeroSlotGem;
class ItemGem;
enum class SlotGem : int;

class PanelHeroGem : public MonoEventHandler {
public:
    static constexpr int kLevelUnlockGem = 100;
    using GemList = std::vector<std::shared_ptr<ItemGem>>;

    // Builds the tab's widgets under the object being built and adds this component to it; the hero
    // screen's template calls it for the tab's content object.
    static void BuildTab(engine::TreeBuilder& b);

    void LoadHeroGem(std::shared_ptr<HeroModel> model);

    void Start() override;
    void OnSlotGemClick(HeroSlotGem* slot, int slotIndex);
    void ButtonQuickEquipClick();
    void ButtonUnEquipClick();
    HeroSlotGem* GetSlotGem(SlotGem type) const;

    // The inventory's gem of that id; null when the inventory has none (a worn gem it lacks shows as
    // an empty slot).
    static std::shared_ptr<ItemGem> FindGem(int64_t gemId);
    // A gem the player may put on: an unused copy, and no hero of the inventory wears it.
    static bool IsGemFree(const ItemGem& gem);
    // The free gems of the class, from the inventory's last to its first, highest quality first.
    static GemList FreeGemsOfClass(HeroClass heroClass);

    engine::Ref<engine::SceneObject> m_BoxInfor;
    engine::Ref<engine::SceneObject> m_BoxNone;
    std::vector<engine::Ref<HeroSlotGem>> m_LstSlotGem;
    std::shared_ptr<HeroModel> m_HeroModel;
    int64_t m_CurrentHeroId = -1;
    GemList m_LstItemHeroEquiped;
};
