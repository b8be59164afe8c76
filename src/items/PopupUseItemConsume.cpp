/*
 * Lets the player pick how many of one consumable to use and passes that number on. ShowUp opens
 * the popup and SetData fills in the cell, the title, the limit and the starting number. Plus,
 * minus and typing go through ItemNumberField with m_Limit; the use button reads the field back,
 * then calls cbUse if one is set or otherwise sends the request to the server.
 */
#include "items/PopupUseItemConsume.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "items/ItemNumberField.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemConsumable.h"

PopupUseItemConsume* PopupUseItemConsume::ShowUp(std::shared_ptr<ItemConsumable> item) {
    return ShowUp(std::move(item), {});
}

PopupUseItemConsume* PopupUseItemConsume::ShowUp(std::shared_ptr<ItemConsumable> item,
                                                 std::function<void(int)> cbuse) {
    auto* popup = ShowPopup<PopupUseItemConsume>(kTemplatePath);
    if (popup) popup->SetData(std::move(item), std::move(cbuse));
    return popup;
}

void PopupUseItemConsume::Start() {
    BasePopup::Start();
    ItemTemplates::BindNumberField(m_InputNumberItem.get(), this, &PopupUseItemConsume::NumberItemChanged);
    if (m_ItemConsumeUI)
        m_ItemConsumeUI->SetClickCallback([](std::shared_ptr<ItemConsumable> item) {
            PopupItemInfo::ShowUp(std::move(item), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
        });
}

void PopupUseItemConsume::SetData(std::shared_ptr<ItemConsumable> item, std::function<void(int)> callback) {
    m_ItemConsume = std::move(item);
    cbUse = std::move(callback);
    // Without an item the cell, title and limit stay as they were, and ButtonSummonClick sends
    // nothing.
    if (!m_ItemConsume) return;
    if (m_ItemConsumeUI) m_ItemConsumeUI->SetItemConsumable(m_ItemConsume);
    if (m_TextTitle) m_TextTitle->SetText(m_ItemConsume->m_ItemName);
    // Worked out first, because the starting number below may be taken from it; the plus, minus
    // and edit handlers use it too.
    m_Limit = ItemNumberField::ToLimit(m_ItemConsume->m_Number);
    SetItemNumber(m_ItemConsume->m_TypeConsume == ItemConsumable::TYPE_CONSUME_CHOOSE_ONE ? valueDefault
                                                                                          : m_Limit);
}

void PopupUseItemConsume::SetItemNumber(int64_t number) {
    ItemNumberField::Set(m_InputNumberItem.get(), number);
}

// m_CloseClickCb runs after the base has closed the popup, and after a use as well as a plain
// close, since ButtonSummonClick ends here too.
void PopupUseItemConsume::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_CloseClickCb) m_CloseClickCb();
}

void PopupUseItemConsume::ButtonPlusClick() { ItemNumberField::Plus(m_InputNumberItem.get(), m_Limit); }
void PopupUseItemConsume::ButtonMinusClick() { ItemNumberField::Minus(m_InputNumberItem.get(), m_Limit); }
void PopupUseItemConsume::NumberItemChanged() { ItemNumberField::OnEdit(m_InputNumberItem.get(), m_Limit); }

void PopupUseItemConsume::ButtonSummonClick() {
    const int number = ItemNumberField::ReadOrZero(m_InputNumberItem.get());
    if (number < 1) {
        Toast::ShowToast("Invalid number");
        return;
    }
    if (!m_ItemConsume) return;
    engine::Debug::Log("------- sent data to summon: 1/" + std::to_string(m_ItemConsume->m_ItemKey) +
                       " number:" + std::to_string(number));
    // A caller's callback takes the place of the request: with cbUse set, nothing is sent from
    // here.
    if (cbUse)
        cbUse(number);
    else if (m_DataSender)
        m_DataSender->ItemConsumableUsed(m_ItemConsume->m_ItemKey, number);
    ClosePopup();
}

void PopupUseItemConsume::RegisterTemplate() {
    ItemTemplates::RegisterAmountPopup<PopupUseItemConsume>(
        kTemplatePath, "ButtonUse", "LBL_USE", &PopupUseItemConsume::ButtonSummonClick,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            // A null content means the cell field is to be linked on b; otherwise the cell itself
            // is built inside content.
            if (!content) {
                b.Ref(&PopupUseItemConsume::m_ItemConsumeUI, "Content/ItemConsumable");
                return;
            }
            content->Child("ItemConsumable", [](engine::TreeBuilder& cell) {
                ItemCellTemplates::BuildConsumableView(cell, "Content/ItemConsumable");
                DialogTemplates::Centred(cell, {0, 90}, {120, 120});
            });
        });
}
