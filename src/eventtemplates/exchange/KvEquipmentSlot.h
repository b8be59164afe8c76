#pragma once
// One equipment slot of an equipment exchange offer: the piece (a tap opens its detail) and a count
// text. An empty slot hides both; its own tap runs m_SlotClickCb when one is set.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ItemEquipment;
class ItemEquipmentUI;

class KvEquipmentSlot : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvEquipmentSlot";

    void SetItemEquipment(std::shared_ptr<ItemEquipment> item, const std::string& strNumber);
    void ClearEquipmentFillIn();
    void OnSlotClick();

    engine::Ref<engine::SceneObject> m_GoEquipment;
    engine::Ref<engine::Text> m_TextNumber;
    engine::Ref<ItemEquipmentUI> m_ItemEquipment;
    std::function<void()> m_SlotClickCb;
};
