/*
 * Lets the player pick one equipment set from a flat list of numbers. The list is cut into
 * fixed-size sets, each shown as a pooled row, and a row click moves the selection and submits the
 * rows again. Nothing is reported until SelectClick, which passes the chosen index and numbers to
 * m_ItemSelectedCb and closes the picker.
 */
#include "events/panels/PopupSelectMaterial.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "events/cells/EventItemCells.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/TweenPopup.h"
#include "frame/utils/UtilsScene.h"

namespace {
// One set row: its position in the list and its numbers.
struct SetRow {
    int index;
    std::vector<int64_t> set;
    bool operator==(const SetRow&) const = default;
};
}  // namespace

// The result callback is not set here: the caller puts it on the returned picker, which is null
// when the prefab could not be made. Without a callback, SelectClick just closes.
PopupSelectMaterial* PopupSelectMaterial::ShowUpSetItem(const std::vector<int64_t>& listItem,
                                                        int currIndexSelect) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* picker = go ? go->Get<PopupSelectMaterial>() : nullptr;
    if (picker) picker->FillSets(listItem, currIndexSelect);
    return picker;
}

std::vector<std::vector<int64_t>> PopupSelectMaterial::CutSets(const std::vector<int64_t>& listItem) {
    std::vector<std::vector<int64_t>> sets;
    // With 30 numbers, sets start at 0 and 12; at 24 the end would be 36, so the last 6 are left
    // out. Adding to at, not subtracting from size(), keeps a list shorter than 12 from wrapping
    // the unsigned value.
    for (size_t at = 0; at + kSetSize <= listItem.size(); at += kSetSize)
        sets.emplace_back(listItem.begin() + static_cast<std::ptrdiff_t>(at),
                          listItem.begin() + static_cast<std::ptrdiff_t>(at + kSetSize));
    return sets;
}

void PopupSelectMaterial::FillSets(const std::vector<int64_t>& listItem, int currIndexSelect) {
    currItemSelected = currIndexSelect;
    listSet = CutSets(listItem);
    // Cleared first so that a refill with an index out of range, such as -1 for no choice, keeps
    // no numbers from an earlier list.
    listItemSelected.clear();
    if (currItemSelected >= 0 && currItemSelected < static_cast<int>(listSet.size()))
        listItemSelected = listSet[static_cast<size_t>(currItemSelected)];
    if (m_GroupNoItems) m_GroupNoItems->SetActive(listSet.empty());
    if (listSet.empty()) return;
    engine::Debug::Log("list_set==" + std::to_string(listSet.size()));
    if (m_PoolSetMaterial) {
        engine::Ref<PopupSelectMaterial> self(this);
        m_PoolSetMaterial->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<ItemSetEquip>() : nullptr;
            const auto* row = item.As<SetRow>();
            if (!self || !cell || !row) return;
            go->SetActive(true);
            // The mark is worked out when the row is drawn, from the picker's current index, so
            // SetRow needs no selected flag.
            cell->FillData(row->index, row->set, row->index == self->currItemSelected);
            const int index = row->index;
            cell->itemClickCB = [self, index](const std::vector<int64_t>&) {
                if (self) self->SelectSet(index);
            };
        });
    }
    ShowSets(true);
}

void PopupSelectMaterial::ShowSets(bool toFirst) {
    if (!m_PoolSetMaterial) return;
    std::vector<PoolItem> items;
    for (size_t i = 0; i < listSet.size(); ++i) items.emplace_back(SetRow{static_cast<int>(i), listSet[i]});
    m_PoolSetMaterial->setAdapter(items, toFirst);
}

void PopupSelectMaterial::SelectSet(int index) {
    if (index < 0 || index >= static_cast<int>(listSet.size())) return;
    listItemSelected = listSet[static_cast<size_t>(index)];
    currItemSelected = index;
    // Submits the rows again so the mark can move, without sending the list back to its first row.
    ShowSets(false);
}

void PopupSelectMaterial::SelectClick() {
    if (m_ItemSelectedCb && currItemSelected >= 0 && !listItemSelected.empty()) {
        // Braces make a vector of one element, the index; parentheses would make that many zeros.
        // Choosing set 1 gives 13 values: 1, then its 12 numbers.
        std::vector<int64_t> chosen{currItemSelected};
        chosen.insert(chosen.end(), listItemSelected.begin(), listItemSelected.end());
        m_ItemSelectedCb(chosen);
    }
    if (m_Tween)
        m_Tween->onHide();
    else
        engine::Destroy(sceneObject());
}
