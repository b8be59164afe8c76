#pragma once
// One offer of the equipment exchange (template 11): the required pieces with owned/needed counts, two
// consumable prices, and the received pieces. A reward with more pieces than output slots is a choice
// of sets of 12 numbers: the output slots stay empty until the player picks one in the popup, and only
// then has the offer a selection to send.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/exchange/EquipmentSetData.h"
#include "eventtemplates/exchange/KvExchangeData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class KvEquipmentSlot;

class KvCellEquipmentExchange : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellEquipmentExchange";
    static constexpr int kInputSlots = 2;
    static constexpr int kOutputSlots = 4;

    void SetCellData(const KvEquipmentExchangeElement& element);
    void EquipmentSetSelected(const KvEvent::EquipmentSetData& set);
    void OnActionClick();

    std::function<void(const KvEquipmentExchangeElement&)> m_ItemActionClickCb;
    std::vector<engine::Ref<KvEquipmentSlot>> m_ListSlotInput;
    std::vector<engine::Ref<KvEquipmentSlot>> m_ListSlotOutput;
    engine::Ref<engine::Text> m_TextLimit;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_TextInputConsume1;
    engine::Ref<engine::Text> m_TextInputConsume2;
    engine::Ref<engine::Image> m_IconInputConsume1;
    engine::Ref<engine::Image> m_IconInputConsume2;
    KvEquipmentExchangeElement _equipExchangeElm;
};
