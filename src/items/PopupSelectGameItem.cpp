/*
 * Lets the player pick one entry of a grid and reports its index when OK is tapped. Awake teaches
 * the pool how to fill a cell, LoadItems builds the popup's own row data, and a tap on a cell
 * leads to ItemPickChanged, which moves the mark. ButtonOkClick then calls m_ItemPickedCb with the
 * index and destroys the popup, while closing reports nothing.
 */
#include "items/PopupSelectGameItem.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupShowTickItems.h"
#include "frame/popups/Toast.h"
#include "items/ItemTemplates.h"
#include "state/cells/GameItemTick.h"
#include "state/cells/GameItemTickData.h"

PopupSelectGameItem* PopupSelectGameItem::ShowUp(const List& lstItemObject, int number) {
    auto* popup = ShowPopup<PopupSelectGameItem>(kTemplatePath);
    if (popup) popup->LoadItems(lstItemObject, number);
    return popup;
}

void PopupSelectGameItem::Awake() {
    BasePopup::Awake();
    if (m_PrefabItem) m_PrefabItem->SetActive(false);
    // The callbacks below outlive this call, so they hold a reference they can test instead of a
    // bare this.
    engine::Ref<PopupSelectGameItem> self(this);
    if (m_PoolGrid)
        m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<GameItemTick>() : nullptr;
            const auto* entry = data.As<std::shared_ptr<GameItemTickData>>();
            if (!cell || !entry || !self) return;
            cell->SetItem(*entry, self->number);
            cell->SetClickCb([self](int index) {
                if (self) self->ItemPickChanged(index);
            });
            // The cell's tap offers the entry with the select action.
            if (auto* button = go->Get<engine::Button>()) {
                // The pool can fill the same cell again, so old listeners are dropped first;
                // otherwise one tap would run OnClick several times.
                button->onClick.RemoveAllListeners();
                engine::Ref<GameItemTick> tick(cell);
                button->onClick.AddListener([tick] {
                    if (tick) tick->OnClick();
                });
            }
            go->transform()->SetLocalScale({1, 1, 1});
        });
}

void PopupSelectGameItem::Start() {
    BasePopup::Start();
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
}

void PopupSelectGameItem::LoadItems(const List& lstItemObject, int n) {
    number = n;
    m_LstGameItemTick.clear();
    // Null entries are skipped and use up no index: for A, null, B the rows are A with 0 and B
    // with 1. The callback receives this row index.
    int index = 0;
    for (const auto& entry : lstItemObject) {
        if (!entry) continue;
        // New row objects are made, so marking a pick changes these and not the caller's entries.
        m_LstGameItemTick.push_back(
            std::make_shared<GameItemTickData>(index++, entry->m_ItemObject, entry->m_isOpen, entry->m_log));
    }
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(std::vector<PoolItem>(m_LstGameItemTick.begin(), m_LstGameItemTick.end()),
                               true);
}

void PopupSelectGameItem::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupSelectGameItem::ItemPickChanged(int index) {
    m_ItemIndexPicked = index;
    // Exactly the row with the picked index stays marked, so a new pick clears the earlier one.
    // The visible cells are then reloaded to show it.
    for (const auto& entry : m_LstGameItemTick) entry->m_Picked = entry->m_ItemIndex == index;
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

void PopupSelectGameItem::ButtonOkClick() {
    engine::Debug::Log("---------- Pick item " + std::to_string(m_ItemIndexPicked));
    // A negative index means nothing is picked; the popup stays open so the player can still
    // choose.
    if (m_ItemIndexPicked < 0) {
        Toast::ShowToast("Item not selected yet!");
        return;
    }
    // The callback runs before the popup is destroyed, because it is a member of the popup and
    // needs the index stored there.
    if (m_ItemPickedCb) m_ItemPickedCb(m_ItemIndexPicked);
    engine::DestroyImmediate(sceneObject());
}

void PopupSelectGameItem::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

void PopupSelectGameItem::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupSelectGameItem>(
        kTemplatePath, {820, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSelectGameItem::m_PoolGrid, "Content/ScrollView")
                .Ref(&PopupSelectGameItem::m_GoScrollView, "Content/ScrollView")
                .Ref(&PopupSelectGameItem::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupSelectGameItem::m_PrefabItem, "Content/PrefabItem");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSelectGameItem::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonOk", &PopupSelectGameItem::ButtonOkClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {600, 44}, 28);
            ButtonChild(c, "ButtonClose", {380, 250}, {56, 56});
            ButtonChild(c, "ButtonOk", {0, -230}, {220, 64}, "Text");
            FrameTemplates::BindCaption(c, "Content/ButtonOk/Text", "HERO_BTN_OK");
            ImageChild(c, "PrefabItem", {0, 0}, {100, 100});
            ItemTemplates::BuildItemGrid(c, "Content/ScrollView", {0, 0}, {740, 380},
                                         PopupShowGameItemSpecial::kTickCellPath, 6);
        });
}
