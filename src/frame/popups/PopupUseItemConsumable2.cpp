/*
 * Shows a consumable item with the owned and needed amounts and a button that runs the caller's
 * action. ShowUp opens the dialog and Init stores the key, the need and the callback before
 * ShowCount draws the amounts. Each click on the button runs the callback, counts again and closes
 * the popup once enough is owned, so the player can repeat the action until the need is met. The
 * owned amount is read afresh from PlayerInventory each time and not kept here.
 */
#include "frame/popups/PopupUseItemConsumable2.h"

#include <utility>

#include "content/DbManager.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

PopupUseItemConsumable2* PopupUseItemConsumable2::ShowUp(int itemKey, int numItemNeed,
                                                         const std::string& textTitle,
                                                         const std::string& actTitle, Callback actionCb) {
    PopupUseItemConsumable2* popup = ShowPopup<PopupUseItemConsumable2>(kTemplatePath);
    if (popup) popup->Init(itemKey, numItemNeed, textTitle, actTitle, std::move(actionCb));
    return popup;
}

void PopupUseItemConsumable2::Init(int itemKey, int numItemNeed, const std::string& textTitle,
                                   const std::string& actTitle, Callback actionCb) {
    m_Cb = std::move(actionCb);
    m_ItemKey = itemKey;
    m_NumItemNeed = numItemNeed;
    if (m_TextTitle) m_TextTitle->SetText(textTitle);
    if (m_TextAction) m_TextAction->SetText(actTitle);
    if (m_GameItem)
        m_GameItem->SetItem(ModelObject(DbManager::GetInstance().GetItemConsumable(itemKey)), false);
    // Comes after the key and the need are stored, as the count is read and coloured by them.
    ShowCount();
}

void PopupUseItemConsumable2::SetData(int itemKey, int numItemNeed, const std::string& textTitle,
                                      const std::string& actTitle, Callback actionCb) {
    // Does the same as Init, so an open popup can be given another item, need and callback.
    Init(itemKey, numItemNeed, textTitle, actTitle, std::move(actionCb));
}

int64_t PopupUseItemConsumable2::ShowCount() {
    const int64_t owned = PlayerInventory::GetInstance().GetNumberItemConsumable(m_ItemKey);
    if (m_Text) {
        m_Text->SetText(std::to_string(owned) + "/" + std::to_string(m_NumItemNeed));
        // Exactly enough already counts as enough: with a need of 5, owning 4 is red and 5 is
        // green.
        m_Text->SetColor(owned < m_NumItemNeed ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
    }
    // Returned even when there is no text to draw, because Action decides by it whether to close.
    return owned;
}

void PopupUseItemConsumable2::Action() {
    // Runs before the count, so that items it adds before returning are included in the check
    // below.
    if (m_Cb) m_Cb();
    // Redraws the amounts in either case; with a need of 5, a click that leaves 3 owned keeps the
    // popup open showing "3/5". Without a callback the click still counts, and closes if enough is
    // owned.
    if (ShowCount() >= m_NumItemNeed) ClosePopup();
}

void PopupUseItemConsumable2::RegisterTemplate() {
    using namespace DialogTemplates;
    // The paths bound first must match the names built second; TextAction is a child of the
    // button, so its path runs through ButtonAction.
    RegisterDialog<PopupUseItemConsumable2>(
        kTemplatePath, {560, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupUseItemConsumable2::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupUseItemConsumable2::m_GameItem, "Content/GameItem")
                .Ref(&PopupUseItemConsumable2::m_Text, "Content/Text")
                .Ref(&PopupUseItemConsumable2::m_TextAction, "Content/ButtonAction/TextAction");
            FrameTemplates::BindClick(b, "Content/ButtonAction", &PopupUseItemConsumable2::Action);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupUseItemConsumable2::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 170}, {500, 44}, 30);
            c.Child("GameItem", [](engine::TreeBuilder& cell) {
                cell.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {100, 100});
                cell.Add<GameItem>();
            });
            TextChild(c, "Text", {0, -30}, {300, 40}, 26);
            ButtonChild(c, "ButtonAction", {0, -140}, {220, 72}, "TextAction");
            ButtonChild(c, "ButtonClose", {250, 180}, {56, 56});
        });
}
