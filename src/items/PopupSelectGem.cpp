/*
 * Shows the caller's gems in a pooled grid and narrows them by two tab bars. Start wires the bars
 * and the cell binder and starts a coroutine that is given the unfiltered list; a tab press comes
 * back through OnTabActive, which rebuilds lstGemFilterNew and gives the pool a new adapter. Gems
 * are passed as shared pointers, so the filter result refers to the caller's own objects.
 */
#include "items/PopupSelectGem.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Text.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "items/ItemPickers.h"
#include "items/ItemTemplates.h"
#include "state/cells/ItemGemUI.h"
#include "state/items/ItemGem.h"

// With a null lstGem the popup keeps the empty list it was built with, so OnTabActive still has a
// list to walk.
PopupSelectGem* PopupSelectGem::ShowUp(std::shared_ptr<List> lstGem) {
    auto* popup = ShowPopup<PopupSelectGem>(kTemplatePath);
    if (popup && lstGem) popup->m_LstItemGem = std::move(lstGem);
    return popup;
}

void PopupSelectGem::Start() {
    BasePopup::Start();
    // Both bars report to the same OnTabActive, so each gets its own m_TabId to tell them apart.
    // They begin at -1, which goes with the unfiltered defaults of the two sort fields.
    for (auto [tab, id] : {std::pair{m_TabSortingGemType.get(), TAB_GEM_TYPE_SORT},
                           std::pair{m_TabSortingGemQuality.get(), TAB_GEM_QUALITY_SORT}}) {
        if (!tab) continue;
        tab->m_TabId = id;
        tab->m_Listener = static_cast<ITabListener*>(this);
        tab->SetTabActive(-1);
        tab->m_AllowAllTabOff = true;
    }
    engine::Ref<PopupSelectGem> self(this);
    if (m_PoolGem)
        m_PoolGem->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* cell = go ? go->Get<ItemGemUI>() : nullptr;
            const auto* gem = data.As<std::shared_ptr<ItemGem>>();
            if (!cell || !gem) return;
            cell->SetItemGem(*gem);
            cell->SetScale(0.9f, 0.9f, 0.9f);
            cell->SetClickCallback([self](std::shared_ptr<ItemGem> item) {
                if (self) self->OnItemClick(std::move(item));
            });
        });
    StartCoroutine(ItemPickers::ShowListLater(m_PoolGem, m_GroupItems, m_GroupNoItems, m_LstItemGem));
}

// A press changes one filter and leaves the other, then filters again from the full m_LstItemGem,
// so the choices combine: type 3 with quality 2 keeps gems that match both.
void PopupSelectGem::OnTabActive(int tabId, int buttonTabId) {
    m_CurrentTabId = buttonTabId;
    if (tabId == TAB_GEM_QUALITY_SORT) {
        // 9999 stands for any quality, since the loop below tests quality only up to 9998; button
        // 4 gives 4, while 0, -1 or 6 give 9999.
        sortByGemQuality = buttonTabId >= 1 && buttonTabId <= kQualities ? buttonTabId : 9999;
    } else if (tabId == TAB_GEM_TYPE_SORT) {
        sortBySetGemType = buttonTabId;
        const int set = buttonTabId >= 1 && buttonTabId <= kSetTypes ? buttonTabId : -1;
        if (m_TxtTitle) m_TxtTitle->SetText(DbManager::GetInstance().GetSetGemNameById(set));
    }
    lstGemFilterNew.clear();
    for (const auto& gem : *m_LstItemGem) {
        if (!gem) continue;
        if (sortBySetGemType > 0 && gem->m_SetType != sortBySetGemType) continue;
        if (sortByGemQuality <= 9998 && static_cast<int>(gem->m_Quality) != sortByGemQuality) continue;
        lstGemFilterNew.push_back(gem);
    }
    if (m_PoolGem)
        m_PoolGem->setAdapter(std::vector<PoolItem>(lstGemFilterNew.begin(), lstGemFilterNew.end()), true);
    engine::Debug::Log("------------ Gem Count All: " + std::to_string(m_LstItemGem->size()));
    engine::Debug::Log("------------ Gem Count After Sort: " + std::to_string(lstGemFilterNew.size()));
}

void PopupSelectGem::OnItemClick(std::shared_ptr<ItemGem> item) {
    if (!item) return;
    engine::Debug::Log("------ Click on item: Name: " + item->m_ItemName +
                       " - Set ID: " + std::to_string(item->m_SetType));
    ItemPickers::Offer(this, item, "------- Use item");
}

void PopupSelectGem::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

void PopupSelectGem::RegisterTemplate() {
    ItemTemplates::RegisterPicker<PopupSelectGem>(
        kTemplatePath, &PopupSelectGem::m_PoolGem, ItemTemplates::kGemCellPath,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            // Without content the lambda binds fields to paths; with content it builds the
            // children those paths name, so a renamed child must change in both branches.
            if (!content) {
                b.Ref(&PopupSelectGem::m_TabSortingGemType, "Content/TabType")
                    .Ref(&PopupSelectGem::m_TabSortingGemQuality, "Content/TabQuality")
                    .Ref(&PopupSelectGem::m_TxtTitle, "Content/TextTitle");
                return;
            }
            DialogTemplates::TextChild(*content, "TextTitle", {0, 270}, {500, 44}, 28);
            // Both rows on one line of smaller tabs, between the title and the grid.
            ItemTemplates::GemFilterBars(*content, "Content/TabType", "Content/TabQuality", {-105, 212},
                                         {295, 212}, 36);
        });
}
