#pragma once
// The choice of one equipment set of an exchange offer ("Prefabs/GameEvent/PopupSelectEquipmentSet"):
// one row per set; the select button hands the chosen set to m_EquipmentSetPickedCb and closes, or
// toasts while none is chosen; the close button closes without choosing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/exchange/EquipmentSetData.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class CellEquipmentSetSelect;

class PopupSelectEquipmentSet : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSelectEquipmentSet";

    // Null when the template is missing.
    static PopupSelectEquipmentSet* ShowUp(const std::vector<KvEvent::EquipmentSetData>& sets);

    void LoadData(const std::vector<KvEvent::EquipmentSetData>& sets);
    void EquipmentSetSelected(const KvEvent::EquipmentSetData& set);
    void ButtonCloseClick();
    void ButtonSelectClick();

    std::shared_ptr<const engine::Template> m_PrefabRow;
    engine::Ref<engine::SceneObject> m_RectTfSets;
    std::function<void(const KvEvent::EquipmentSetData&)> m_EquipmentSetPickedCb;
    std::vector<KvEvent::EquipmentSetData> _lstEquipSetData;
    std::vector<engine::Ref<CellEquipmentSetSelect>> _lstGoCell;
    std::optional<KvEvent::EquipmentSetData> _equipSetSelected;
};
