/*
 * Fills one row with a set of equipment and reports that set when the row or one of its pieces is
 * tapped. SetCellData keeps a copy of the set, from which the id and the tap are served. A tap
 * does not tick the row: it only calls m_SelectCb, and the mark changes through SetCheck.
 */
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"

using namespace KvExchangeSupport;

namespace {

struct ClassLabel {
    HeroClass heroClass;
    const char* key;
};
// SUPPORT is labelled with the priest key. A class missing from this table gets the bare set name
// from GetNameSet.
constexpr ClassLabel kClassLabels[] = {
    {HeroClass::ASSASSIN, "LBL_ASSASSIN"}, {HeroClass::MAGE, "LBL_MAGE"},
    {HeroClass::RANGER, "LBL_RANGER"},     {HeroClass::SUPPORT, "LBL_PRIEST"},
    {HeroClass::WARRIOR, "LBL_WARRIOR"},
};

}  // namespace

void CellEquipmentSetSelect::SetCellData(const KvEvent::EquipmentSetData& set) {
    _equipSetData = set;
    const auto& pieces = set.GetListItemEquipment();
    // Pieces and slots are paired by index, so their counts must agree. Ruling out an empty list
    // also keeps pieces.front() valid further down.
    if (pieces.empty() || pieces.size() != m_ListEquipmentUI.size()) {
        engine::Debug::Log("-------- Number item fillin not match " + std::to_string(pieces.size()) + "/" +
                           std::to_string(m_ListEquipmentUI.size()));
        return;
    }
    engine::Ref<CellEquipmentSetSelect> self(this);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!m_ListEquipmentUI[i]) continue;
        m_ListEquipmentUI[i]->SetItemEquipment(pieces[i], true);
        // A tap on a piece chooses the row too.
        m_ListEquipmentUI[i]->SetClickCallback([self](std::shared_ptr<ItemEquipment>) {
            if (self) self->OnClick();
        });
    }
    SetText(m_TextSetName.get(),
            GetNameSet(pieces.front() ? pieces.front()->GetDedicatedHeroClass() : HeroClass::UNKNOWN));
}

std::string CellEquipmentSetSelect::GetNameSet(HeroClass heroClass) {
    std::string name = Tr("LBL_EVENT_SCENE_SET_EQUIP");
    for (const ClassLabel& label : kClassLabels)
        if (label.heroClass == heroClass) return name + " " + Tr(label.key);
    return name;
}

// -1 cannot clash with a real set from SplitSets, whose ids start at 0.
int CellEquipmentSetSelect::GetEquipmentSetId() const { return _equipSetData ? _equipSetData->m_SetId : -1; }

void CellEquipmentSetSelect::SetCheck(bool on) {
    // Set without notifying, so marking a row from code does not set off the toggle's change
    // handler.
    if (m_ToggleCheck) m_ToggleCheck->SetIsOnWithoutNotify(on);
}

void CellEquipmentSetSelect::OnClick() {
    if (m_SelectCb && _equipSetData) m_SelectCb(*_equipSetData);
}
