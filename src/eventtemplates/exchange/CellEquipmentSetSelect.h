#pragma once
// One row of the set-choice popup: the set's name (by the class its first piece is made for), its
// pieces with their counts, and a check mark for the chosen set.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/exchange/EquipmentSetData.h"
#include "state/models/HeroClass.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
class ItemEquipmentUI;

class CellEquipmentSetSelect : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/CellEquipmentSetSelect";

    void SetCellData(const KvEvent::EquipmentSetData& set);
    static std::string GetNameSet(HeroClass heroClass);
    int GetEquipmentSetId() const;
    void SetCheck(bool on);
    void OnClick();

    engine::Ref<engine::Text> m_TextSetName;
    engine::Ref<engine::Toggle> m_ToggleCheck;
    std::vector<engine::Ref<ItemEquipmentUI>> m_ListEquipmentUI;
    std::function<void(const KvEvent::EquipmentSetData&)> m_SelectCb;
    std::optional<KvEvent::EquipmentSetData> _equipSetData;
};
