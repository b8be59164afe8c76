/*
 * Fills one exchange offer and keeps the copy of it that a tap on the action button hands to the
 * owner. The number of received pieces decides the path: as many as there are output slots are
 * shown and selected at once, while more make the slots open a popup of sets. A set picked there
 * comes back through EquipmentSetSelected, which fills the slots. Both paths store the chosen
 * numbers in m_ListDataPlayerSelected of the kept copy, and OnActionClick passes that copy on.
 */
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"

#include <memory>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "eventtemplates/exchange/KvEquipmentSlot.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"

using namespace KvExchangeSupport;

namespace {

// Keeps the order of the list, since pieces are matched to slots by position.
std::vector<std::shared_ptr<ItemEquipment>> EquipmentOf(const std::vector<ModelObject>& models) {
    std::vector<std::shared_ptr<ItemEquipment>> out;
    for (const ModelObject& model : models)
        if (auto equipment = model.As<ItemEquipment>()) out.push_back(std::move(equipment));
    return out;
}

std::string Amount(int64_t number) { return UIText::StringColor(std::to_string(number), kColorEnough); }

// Shows the pieces in the slots (one each, in order) with their amounts.
void FillSlots(const std::vector<engine::Ref<KvEquipmentSlot>>& slots,
               const std::vector<std::shared_ptr<ItemEquipment>>& pieces) {
    // A null slot is skipped without shifting the rest: the third piece still goes to the third
    // slot. Both callers check first that the counts are equal.
    for (size_t i = 0; i < slots.size() && i < pieces.size(); ++i)
        if (slots[i]) slots[i]->SetItemEquipment(pieces[i], Amount(pieces[i]->m_Number));
}

}  // namespace

void KvCellEquipmentExchange::SetCellData(const KvEquipmentExchangeElement& element) {
    _equipExchangeElm = element;
    const std::vector<ModelObject> required = DisplayModels(element.m_ListDataRequirement);
    const std::vector<ModelObject> rewards = DisplayModels(element.m_ListDataReward);
    SetText(m_TextLimit.get(), Tr("LBL_LIMIT_BUY") + ": " + std::to_string(element.m_NumberRemain));
    SetText(m_TextAction.get(), element.m_ActionName);

    std::vector<std::shared_ptr<ItemEquipment>> pieces;
    std::vector<std::shared_ptr<ItemConsumable>> consumables;
    // Each kind keeps its own order, so the first consumable is the first price even when
    // equipment stands before it in the list.
    for (const ModelObject& model : required) {
        if (auto equipment = model.As<ItemEquipment>())
            pieces.push_back(std::move(equipment));
        else if (auto consumable = model.As<ItemConsumable>())
            consumables.push_back(std::move(consumable));
    }
    // Each input slot takes exactly one piece. On a mismatch the row stops here, before prices,
    // output slots or a selection are set.
    if (pieces.size() != m_ListSlotInput.size()) {
        engine::Debug::LogError("----------- Data invalid!");
        return;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!m_ListSlotInput[i]) continue;
        const int64_t owned = PlayerInventory::GetInstance().CountItemEquipment(pieces[i]->m_ItemKey);
        const int64_t needed = pieces[i]->m_Number;
        // Owning 1 of 3 shows "1/3" in the short colour; 3 of 3 already counts as enough.
        m_ListSlotInput[i]->SetItemEquipment(
            pieces[i], UIText::StringColor(std::to_string(owned) + "/" + std::to_string(needed),
                                           owned < needed ? kColorShort : kColorEnough));
    }
    // Both prices are filled as a pair, and the size test keeps the two indexes below in range.
    if (consumables.size() >= 2) {
        engine::Text* texts[] = {m_TextInputConsume1.get(), m_TextInputConsume2.get()};
        engine::Image* icons[] = {m_IconInputConsume1.get(), m_IconInputConsume2.get()};
        for (size_t i = 0; i < 2; ++i) {
            const auto& price = consumables[i];
            if (icons[i]) icons[i]->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
            const std::string amount = Utils::FormatM(price->m_Number, false);
            // An affordable price stays uncoloured, so the text keeps its own colour; only a
            // shortage is marked.
            SetText(texts[i], BonusModel::CheckNumberItemEnough(ModelObject(price))
                                  ? amount
                                  : UIText::StringColor(amount, kColorShort));
        }
    }

    const std::vector<std::shared_ptr<ItemEquipment>> received = EquipmentOf(rewards);
    if (received.size() == m_ListSlotOutput.size()) {
        FillSlots(m_ListSlotOutput, received);
        // The cell may have shown an offer with a choice before; an old callback left here would
        // open the popup with that offer's sets.
        for (const auto& slot : m_ListSlotOutput)
            if (slot) slot->m_SlotClickCb = nullptr;
        // There is nothing to choose, so the whole reward counts as the selection and the offer is
        // ready to send.
        _equipExchangeElm.m_ListDataPlayerSelected = element.m_ListDataReward;
        return;
    }
    if (received.size() < m_ListSlotOutput.size()) return;
    // More pieces than slots: a choice of sets, made in the popup before the exchange.
    std::vector<KvEvent::EquipmentSetData> sets =
        KvEvent::EquipmentSetData::SplitSets(element.m_ListDataReward);
    engine::Ref<KvCellEquipmentExchange> self(this);
    for (const auto& slot : m_ListSlotOutput) {
        if (!slot) continue;
        // Removes pieces of an earlier offer, so an empty slot tells the player that a set is
        // still to be picked.
        slot->ClearEquipmentFillIn();
        // The sets are captured by value because the local list ends with SetCellData, long before
        // a tap. The cell itself is held by a reference that is tested again when a set is picked,
        // as it may be gone by then.
        slot->m_SlotClickCb = [self, sets] {
            PopupSelectEquipmentSet* popup = PopupSelectEquipmentSet::ShowUp(sets);
            if (!popup) return;
            popup->m_EquipmentSetPickedCb = [self](const KvEvent::EquipmentSetData& set) {
                if (self) self->EquipmentSetSelected(set);
            };
        };
    }
}

void KvCellEquipmentExchange::EquipmentSetSelected(const KvEvent::EquipmentSetData& set) {
    // Twelve numbers are four records, but records that are no equipment are dropped from the
    // models. With four slots, a set left with three pieces is refused, and slots and selection
    // stay as they were.
    if (set.GetListItemEquipment().size() != m_ListSlotOutput.size()) return;
    FillSlots(m_ListSlotOutput, set.GetListItemEquipment());
    // The set's raw numbers are stored, not its models, in the same form as the whole reward in
    // SetCellData.
    _equipExchangeElm.m_ListDataPlayerSelected = set.m_ListSetData;
}

void KvCellEquipmentExchange::OnActionClick() {
    if (m_ItemActionClickCb) m_ItemActionClickCb(_equipExchangeElm);
}
