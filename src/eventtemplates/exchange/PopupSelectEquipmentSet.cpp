/*
 * Lists equipment sets as rows, remembers the one picked and passes it on when the choice is
 * confirmed. ShowUp opens the popup and fills it through LoadData; a row's callback leads to
 * EquipmentSetSelected, and ButtonSelectClick reads what that stored. The caller sets
 * m_EquipmentSetPickedCb on the popup that ShowUp returns.
 */
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/popups/Toast.h"

using namespace KvExchangeSupport;

PopupSelectEquipmentSet* PopupSelectEquipmentSet::ShowUp(const std::vector<KvEvent::EquipmentSetData>& sets) {
    auto* popup = ShowPopup<PopupSelectEquipmentSet>(kTemplatePath);
    if (popup) popup->LoadData(sets);
    return popup;
}

void PopupSelectEquipmentSet::LoadData(const std::vector<KvEvent::EquipmentSetData>& sets) {
    _lstEquipSetData = sets;
    if (!m_RectTfSets || !m_PrefabRow) return;
    engine::Ref<PopupSelectEquipmentSet> self(this);
    for (const KvEvent::EquipmentSetData& set : _lstEquipSetData) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabRow, m_RectTfSets.get());
        auto* row = go ? go->Get<CellEquipmentSetSelect>() : nullptr;
        if (!row) continue;
        go->SetActive(true);
        row->SetCellData(set);
        // The row passes its set back here, and the popup is tested first because the row's
        // callback holds only a reference to it.
        row->m_SelectCb = [self](const KvEvent::EquipmentSetData& chosen) {
            if (self) self->EquipmentSetSelected(chosen);
        };
        _lstGoCell.emplace_back(row);
    }
}

void PopupSelectEquipmentSet::EquipmentSetSelected(const KvEvent::EquipmentSetData& set) {
    _equipSetSelected = set;
    // Every row is set again, which also unchecks the one picked before. Rows are matched by set
    // id, not by position.
    for (const auto& row : _lstGoCell)
        if (row) row->SetCheck(row->GetEquipmentSetId() == set.m_SetId);
}

void PopupSelectEquipmentSet::ButtonCloseClick() { ClosePopup(); }

void PopupSelectEquipmentSet::ButtonSelectClick() {
    if (!_equipSetSelected) {
        Toast::ShowToast(Tr("MSG_REQUIRE_SELECT_EQUIPMENT_SET"));
        return;
    }
    // The callback may close other screens: keep the choice before it runs.
    const KvEvent::EquipmentSetData chosen = *_equipSetSelected;
    // With no callback set, the popup simply closes.
    if (m_EquipmentSetPickedCb) m_EquipmentSetPickedCb(chosen);
    ClosePopup();
}
