#pragma once
// What the exchange and shop lists of the lunar tabs share: binding their rows, merging a reload in
// place after an exchange (so the list keeps its scroll position), and sending a row's exchange.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "eventtemplates/DefineDataType2.h"
#include "events/LibEvent.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace LunarListRows {

// Binds list to the panel's pool; after an exchange (CheckReLoad) the fresh rows' texts and remaining
// counts go into the shown rows instead and only the visible cells are filled again.
template <class Cell, class Panel>
void Show(Panel& panel, const std::vector<DefineDataType2>& list) {
    if (!panel.m_PoolGroup) return;
    engine::Ref<Panel> self(&panel);
    panel.m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const auto* row = item.As<DefineDataType2>();
        auto* cell = go ? go->Get<Cell>() : nullptr;
        if (!self || !row || !cell) return;
        cell->m_TabItemClick = [self](int id) {
            if (self) self->OnTabItemClick(id);
        };
        // The shown row, so a merge reaches the cell.
        for (const DefineDataType2& shown : self->listItem)
            if (shown.m_Id == row->m_Id) return cell->SetData(shown);
        cell->SetData(*row);
    });
    if (!panel.CheckReLoad) {
        panel.listItem = list;
        panel.m_PoolGroup->setAdapter(std::vector<PoolItem>(panel.listItem.begin(), panel.listItem.end()), true);
        return;
    }
    for (DefineDataType2& shown : panel.listItem)
        for (const DefineDataType2& fresh : list)
            if (fresh.m_Id == shown.m_Id) {
                shown.m_SumDesc = fresh.m_SumDesc;
                shown.m_ButtonLabel = fresh.m_ButtonLabel;
                shown.m_Remain = fresh.m_Remain;
                break;
            }
    panel.m_PoolGroup->reloadDataToVisibleCell();
    panel.CheckReLoad = false;
}

// Sends the exchange of the shown row id to service; the reply reloads the list in place.
template <class Panel>
void Exchange(Panel& panel, int id, int service) {
    for (const DefineDataType2& row : panel.listItem) {
        if (row.m_Id != id) continue;
        panel.CheckReLoad = true;
        const std::string url =
            LibEvent::ConvertUrlAllEvents(row.m_UrlNext, std::to_string(row.m_EventID), "1", "", "", "", "");
        const auto& sender = GameContext::GetIntance().dataSender;
        NetworkController* net = sender ? sender->m_NetworkController.get() : nullptr;
        if (net && !url.empty()) net->SendHttpRequest(service, url);
        return;
    }
}

// The tab asks for its data again each time its list panel says so (after an exchange's reply); the
// listener's id, 0 without a panel.
template <class Tab>
engine::Event<>::Id Listen(Tab& tab) {
    if (!tab.m_GoPanelShowList) return 0;
    engine::Ref<Tab> self(&tab);
    return tab.m_GoPanelShowList->EventRequestData.AddListener([self] {
        if (self) self->RequestData();
    });
}

}  // namespace LunarListRows
