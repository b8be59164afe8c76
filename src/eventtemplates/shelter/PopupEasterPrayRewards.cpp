/*
 * Shows the random rewards of each statue in a popup with one tab per statue. ShowUp creates the
 * popup and hands it the event data, LoadEventData builds the tabs, and OnTabActive refills the
 * shared grid for the chosen one. A tab's id is its statue's index in m_ListStatueData, which
 * links the three steps.
 */
#include "eventtemplates/shelter/PopupEasterPrayRewards.h"

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "shop/TabShop.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

// Gives null if the prefab or its component cannot be had. Despite its name, statueIdActive is
// used as a list index.
PopupEasterPrayRewards* PopupEasterPrayRewards::ShowUp(std::shared_ptr<KvEasterPrayEventData> eventData,
                                                       int statueIdActive) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    auto* popup = go ? go->Get<PopupEasterPrayRewards>() : nullptr;
    if (popup) popup->LoadEventData(std::move(eventData), statueIdActive);
    return popup;
}

void PopupEasterPrayRewards::Awake() {
    BasePopup::Awake();
    if (!m_PoolRewards) return;
    // Set once, before data arrives, since it tells the pool how to fill a cell. Items that are
    // not a ModelObject are skipped.
    m_PoolRewards->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        const auto* model = item.As<ModelObject>();
        if (!cell || !model) return;
        go->SetActive(true);
        cell->SetItem(*model, false);
    });
}

void PopupEasterPrayRewards::LoadEventData(std::shared_ptr<KvEasterPrayEventData> eventData, int indexActive) {
    _eventData = std::move(eventData);
    if (!_eventData) return;
    // The callback tests this reference on each click before using the popup.
    engine::Ref<PopupEasterPrayRewards> self(this);
    if (m_TabManager)
        m_TabManager->m_TabClickCb = [self](int id) {
            if (self) self->OnTabActive(id);
        };
    std::vector<engine::Ref<TabButton>> buttons;
    const int count = static_cast<int>(_eventData->m_ListStatueData.size());
    // Without a tab prefab or container no tabs are made, but the rewards are still loaded below.
    for (int i = 0; i < count && m_GoPrefabTabButton && m_TfTabContainer; ++i) {
        engine::SceneObject* go = engine::Instantiate(*m_GoPrefabTabButton, m_TfTabContainer.get());
        go->SetName("Tab" + std::to_string(i));
        go->SetActive(true);
        if (auto* face = go->Get<TabShop>()) face->SetTabTitle(_eventData->m_ListStatueData[static_cast<size_t>(i)].m_Name);
        if (auto* button = go->Get<TabButton>()) {
            button->m_ButtonTabId = i;
            buttons.emplace_back(button);
        }
    }
    // An index outside the list falls back to the first tab: with three statues, both -1 and 3
    // give 0.
    const int active = indexActive >= 0 && indexActive < count ? indexActive : 0;
    if (m_TabManager) {
        m_TabManager->SetListButtonTab(buttons);
        m_TabManager->SetTabActive(active);
    }
    // Fills the grid even when there is no tab manager. For an empty list, OnTabActive rejects
    // index 0 and returns.
    OnTabActive(active);
}

void PopupEasterPrayRewards::OnTabActive(int buttonTabId) {
    if (!_eventData || buttonTabId < 0 || buttonTabId >= static_cast<int>(_eventData->m_ListStatueData.size()))
        return;
    auto preview =
        BonusModel::ParseBonusPreview(_eventData->m_ListStatueData[static_cast<size_t>(buttonTabId)].m_ListDataRandomReward);
    // A reward list that gives no preview becomes an empty list, so the previous tab's rewards are
    // replaced and do not linger.
    const auto models = preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{};
    if (m_PoolRewards) m_PoolRewards->setAdapter(std::vector<PoolItem>(models.begin(), models.end()), true);
}

void PopupEasterPrayRewards::ButtonCloseClick() { ClosePopup(); }
