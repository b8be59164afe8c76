/*
 * Turns a stack of shards into an amount to summon and sends that request. SetData derives how
 * many merges the stack allows and then takes one of two forms, tutorial or normal, where certain
 * keys lose the amount controls. Edits go through ItemNumberField with m_Limit, what the stack
 * allows, while m_LimitMax caps one request and is checked again in ButtonSummonClick. The popup
 * closes right after sending, without waiting for a reply.
 */
#include "items/PopupSummonShard.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "items/ItemNumberField.h"
#include "items/ItemTemplates.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/items/ItemShard.h"

namespace {

void SetInteractable(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (auto* button = go ? go->Get<engine::Button>() : nullptr) button->SetInteractable(on);
}

}  // namespace

PopupSummonShard* PopupSummonShard::ShowUp(std::shared_ptr<ItemShard> itemShard, bool forTutorial) {
    auto* popup = ShowPopup<PopupSummonShard>(kTemplatePath);
    if (popup) popup->SetData(std::move(itemShard), forTutorial);
    return popup;
}

void PopupSummonShard::Start() {
    BasePopup::Start();
    ItemTemplates::BindNumberField(m_InputNumberItem.get(), this, &PopupSummonShard::NumberItemChanged);
}

void PopupSummonShard::SetData(std::shared_ptr<ItemShard> shard, bool forTutorial) {
    m_ItemShard = std::move(shard);
    if (!m_ItemShard) return;
    if (m_ItemShardUI) m_ItemShardUI->SetItemShard(m_ItemShard, true, true);
    if (m_TextTitle) m_TextTitle->SetText(m_ItemShard->m_ItemName);
    const int pieces = ItemNumberField::ToLimit(m_ItemShard->m_Number);
    // Whole merges only: 130 pieces at 50 each give 2, and the 30 left over do not count. A
    // requirement of 0 gives 0 rather than a division by zero.
    m_Limit = m_ItemShard->m_RequireToMerge == 0 ? 0 : pieces / m_ItemShard->m_RequireToMerge;
    // The starting amount respects both bounds: with m_LimitMax at 10, a limit of 25 starts at 10
    // and a limit of 4 at 4.
    SetItemNumber(std::min(m_Limit, m_LimitMax));
    // The tutorial form disables close, minus and plus, sets the amount to 1 and returns before
    // the single-key handling.
    if (forTutorial) {
        SetInteractable(m_GoButtonClose, false);
        SetInteractable(m_GoButtonMinus, false);
        SetInteractable(m_GoButtonPlus, false);
        SetItemNumber(1);
        if (goButtonSummon) HandTutorial::LoadHand(goButtonSummon.get(), 120, -0.5f, 2, {}, true);
        return;
    }
    const bool single = std::find(std::begin(kSingleKeys), std::end(kSingleKeys), m_ItemShard->m_ItemKey) !=
                        std::end(kSingleKeys);
    // Set either way, so a popup given another shard gets its controls back.
    if (m_GoButtonMinus) m_GoButtonMinus->SetActive(!single);
    if (m_GoButtonPlus) m_GoButtonPlus->SetActive(!single);
    if (m_InputNumberItem) m_InputNumberItem->SetInteractable(!single);
    // Replaces the larger starting amount; with a limit of 0 the field keeps the 0 set above.
    if (single && m_Limit > 0) SetItemNumber(1);
}

void PopupSummonShard::SetItemNumber(int64_t number) {
    ItemNumberField::Set(m_InputNumberItem.get(), number);
}

// Can only lower m_Limit: from 7, a call with 3 sets limit and field to 3, and a call with 9
// changes nothing. SetData computes m_Limit afresh, so call this after it.
void PopupSummonShard::SetLimitMax(int maxLimit) {
    if (maxLimit >= m_Limit) return;
    m_Limit = maxLimit;
    SetItemNumber(maxLimit);
}

void PopupSummonShard::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_CloseClickCb) m_CloseClickCb();
}

void PopupSummonShard::ButtonPlusClick() {
    ItemNumberField::Plus(m_InputNumberItem.get(), m_Limit, m_LimitMax);
}
void PopupSummonShard::ButtonMinusClick() { ItemNumberField::Minus(m_InputNumberItem.get(), m_Limit); }
void PopupSummonShard::NumberItemChanged() { ItemNumberField::OnEdit(m_InputNumberItem.get(), m_Limit); }

void PopupSummonShard::ButtonSummonClick() {
    const int number = ItemNumberField::ReadOrZero(m_InputNumberItem.get());
    if (number < 1 || number > m_LimitMax) {
        Toast::ShowToast("Number item to summon must be less than 10!");
        SetItemNumber(m_LimitMax);
        return;
    }
    if (!m_ItemShard) return;
    engine::Debug::Log("------- sent data to summon: " + std::to_string(m_ItemShard->m_ShardType) + "/" +
                       std::to_string(m_ItemShard->m_ItemKey) + " number:" + std::to_string(number));
    if (m_DataSender) m_DataSender->ItemShardSummon(m_ItemShard->m_ShardType, m_ItemShard->m_ItemKey, number);
    ClosePopup();
}

void PopupSummonShard::RegisterTemplate() {
    ItemTemplates::RegisterAmountPopup<PopupSummonShard>(
        kTemplatePath, "ButtonSummon", "LBL_SHARD_SUMMON", &PopupSummonShard::ButtonSummonClick,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            if (!content) {
                b.Ref(&PopupSummonShard::m_ItemShardUI, "Content/ItemShard")
                    .Ref(&PopupSummonShard::goButtonSummon, "Content/ButtonSummon");
                return;
            }
            // Child takes the bare name, while BuildShardView takes the full path that the Ref
            // above uses.
            content->Child("ItemShard", [](engine::TreeBuilder& cell) {
                ItemCellTemplates::BuildShardView(cell, "Content/ItemShard");
                DialogTemplates::Centred(cell, {0, 90}, {120, 120});
            });
        });
}
