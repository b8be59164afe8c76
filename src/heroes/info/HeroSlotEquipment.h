#pragma once
// One equipment slot of the equipment tab (weapon, armour, shoes or accessory): the worn piece's cell
// and a red dot lit when the bag holds a better piece for the hero.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "state/items/ItemModel.h"
#include "state/models/HeroClass.h"

namespace engine {
class SceneObject;
}
class ItemEquipment;
class ItemEquipmentUI;

class HeroSlotEquipment : public engine::Behaviour {
public:
    static constexpr float kCheckInterval = 0.9f;
    static constexpr int kNotChecked = -99;

    HeroSlotEquipment();

    void Start() override;
    void Update() override;

    // Only for a hero of the inventory; for another the cell hides and nothing else changes.
    void SetItemEquipment(int64_t heroId, std::shared_ptr<ItemEquipment> item);
    void SetSlotClickCallback(std::function<void(HeroSlotEquipment*)> cb) { m_OnClickCb = std::move(cb); }
    void OnSlotClick();
    // Lights the dots when an unworn piece of the slot's type suits the hero better (checked once per
    // worn key until the slot is set again); a worn piece of the hero's class keeps them off.
    void CheckBetterItem();

    EquipmentType m_EquipmentType = EquipmentType::ARMOR;
    engine::Ref<ItemEquipmentUI> m_EquipmentUI;
    engine::Ref<engine::SceneObject> m_GoItemEquipment;
    engine::Ref<engine::SceneObject> m_GoNotification;
    engine::Ref<engine::SceneObject> m_GoNotificationTabManager;  // may be absent
    std::shared_ptr<ItemEquipment> m_ItemEquipment;
    int64_t m_HeroId = -1;
    HeroClass m_HeroClazz = HeroClass::UNKNOWN;
    std::function<void(HeroSlotEquipment*)> m_OnClickCb;
    ActionRepeatTimer m_TimerCheckBetterItem;
    int m_ItemKeyCheckedForBetter = kNotChecked;

private:
    void SetDots(bool on);
};
