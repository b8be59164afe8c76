#pragma once
// One of the four gem slots of the gem tab: the worn gem's cell and a red dot lit when the slot is
// empty and a free gem of the hero's class is in the bag.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "state/models/HeroClass.h"

namespace engine {
class SceneObject;
}
class ItemGem;
class ItemGemUI;

enum class SlotGem : int { SLOT_1 = 0, SLOT_2 = 1, SLOT_3 = 2, SLOT_4 = 3 };

class HeroSlotGem : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(HeroSlotGem*, int)>;

    void Start() override;

    // For a hero outside the inventory the cell hides and nothing else changes.
    void SetItemGem(int64_t heroId, std::shared_ptr<ItemGem> gem);
    // Called by the slot's button with the server's slot number (m_SlotIndex).
    void OnSlotClick(int slotIndex);
    void SetSlotClickCallback(ClickCallback cb) { m_OnClickCb = std::move(cb); }

    SlotGem m_SlotGem = SlotGem::SLOT_1;
    int m_SlotIndex = 0;  // what the slot's button passes
    engine::Ref<ItemGemUI> m_ItemGemUI;
    engine::Ref<engine::SceneObject> m_GoItemGem;
    engine::Ref<engine::SceneObject> m_GoNotification;
    std::shared_ptr<ItemGem> m_ItemGem;
    ClickCallback m_OnClickCb;
    int64_t m_HeroId = -1;
    HeroClass m_HeroClass = HeroClass::UNKNOWN;
};
