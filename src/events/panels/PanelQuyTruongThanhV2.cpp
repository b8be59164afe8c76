/*
 * Shows several growth funds behind one row of tabs. Picking a tab requests that fund's status by
 * web service, and the reply is parsed into eventData, from which the background, the pooled
 * reward rows and the buy button are filled. m_IndexTabActive ties the two halves together: it
 * picks the URL to request and decides which reply is still wanted. A claim reply requests the
 * selected tab again, and a purchase takes its price and pack data from the last status read.
 */
#include "events/panels/PanelQuyTruongThanhV2.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventJsonReader.h"
#include "events/GameEventData.h"
#include "events/LibEvent.h"
#include "events/cells/EventCells.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "shop/ItemIAPModel.h"

// Stores the event and builds its tabs without requesting a status, so the rows stay as they are
// until a status reply arrives. A null event leaves the current one in place.
void PanelQuyTruongThanhV2::LoadEventData(std::shared_ptr<DataQuyTruongThanhV2> gameEvent, bool) {
    if (!gameEvent) return;
    m_GameEvent = std::move(gameEvent);
    BuildTabs();
}

void PanelQuyTruongThanhV2::BuildTabs() {
    if (!m_TabRow || !m_GameEvent) return;
    // Every button is hidden first because the row is reused between events: with five buttons and
    // three funds, 0 to 2 are shown again below and 3 and 4 stay hidden.
    for (int i = 0; i < m_TabRow->childCount(); ++i) m_TabRow->GetChild(i)->SetActive(false);
    engine::Ref<PanelQuyTruongThanhV2> self(this);
    for (size_t i = 0; i < m_GameEvent->m_LstData.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::SceneObject* go = index < m_TabRow->childCount()
                                      ? m_TabRow->GetChild(index)
                                      : Utils::LoadPrefabAndInstantiate(kTabTemplatePath, m_TabRow.get());
        if (!go) return;
        go->SetActive(true);
        if (auto* text = go->FindInChildren<engine::Text>(true))
            text->SetText(m_GameEvent->m_LstData[i].m_Name);
        if (auto* button = go->Get<engine::Button>()) {
            // A reused button still carries the listener of an earlier build; without this, one
            // click would run both.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, index] {
                if (self) self->ButtonTabClick(index);
            });
        }
    }
}

void PanelQuyTruongThanhV2::ButtonTabClick(int index) {
    // The index starts at 0, so a first click on tab 0 sends nothing and relies on that status
    // being requested elsewhere. A reload of the same tab has to call LoadDataTab directly, as the
    // claim reply does.
    if (index == m_IndexTabActive) return;
    m_IndexTabActive = index;
    LoadDataTab();
}

std::string PanelQuyTruongThanhV2::TabUrl(int index) const {
    if (!m_GameEvent || index < 0 || index >= static_cast<int>(m_GameEvent->m_LstData.size())) return "";
    const QuyTruongThanhV2& tab = m_GameEvent->m_LstData[static_cast<size_t>(index)];
    // LoadDataTab sends this URL and ProcessKEvent compares the reply's URL with it, so both must
    // get it from here or no status would match.
    return LibEvent::ConvertUrlAllEvents(tab.m_UrlNext, std::to_string(tab.m_ItemId), "", "", "", "", "");
}

void PanelQuyTruongThanhV2::LoadDataTab() {
    const std::string url = TabUrl(m_IndexTabActive);
    if (auto* net = NetworkController::GetInstance(); net && !url.empty())
        net->SendHttpRequest(QUY_TRUONG_THANH_2_STATUS, url);
}

void PanelQuyTruongThanhV2::ProcessKEvent(int eventId, const engine::Bytes* data) {
    PurchasePanel::ProcessKEvent(eventId, data);
    if (eventId != QUY_TRUONG_THANH_2_STATUS && eventId != CellGrowthFundEvent::QUY_TRUONG_THANH_2_GET_REWARD)
        return;
    // Both ids are web services here; a game action of the same number is another mode's.
    NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService) return;
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    if (eventId == CellGrowthFundEvent::QUY_TRUONG_THANH_2_GET_REWARD) {
        LibEvent::ParseDataBuyItem(text, nullptr, 0);
        // The claim reply carries no rows for this panel, so the selected tab is requested again
        // to show the new state.
        LoadDataTab();
        return;
    }
    // Drops the late answer of a tab already left: after quick clicks on tabs 1 and 2, the reply
    // for 1 differs from TabUrl(2) and would otherwise fill tab 2 with the wrong fund.
    if (net->CurrentReplyUrl() != TabUrl(m_IndexTabActive)) return;
    ShowStatus(text);
}

void PanelQuyTruongThanhV2::ShowStatus(const std::string& text) {
    namespace R = EventJsonReader;
    const nlohmann::json j = engine::ReadJson(text);
    if (!j.is_object()) return;
    auto e = std::make_shared<GameGrowthFundEvent>();
    e->m_PathImageBgr = R::Text(j, "image");
    e->m_Desc = R::Text(j, "desc");
    e->buyButtonLabel = R::Text(j, "quButtonLabel");
    e->buyUrlNext = R::Text(j, "quUrlNext");
    e->m_Price = R::Int(j, "price");
    e->m_Data = R::Text(j, "data");
    e->m_IAPID = R::Text(j, "iapProductId");
    if (const nlohmann::json* rows = R::Array(j, "accumulatedRewardList"))
        for (const nlohmann::json& r : *rows) {
            // A malformed entry is skipped alone; the rows after it are still read.
            if (!r.is_object()) continue;
            GrowthFundReward row;
            row.m_IndexReward = R::Int(r, "id");
            row.m_thresholdDesc = R::Text(r, "thresholdDesc");
            row.m_RewardData = R::IntArrayText(r, "reward");
            row.m_SumDesc = R::Text(r, "sumDesc");
            row.m_LvlTarget = R::Int(r, "threshold");
            row.m_ButtonLabel = R::Text(r, "buttonLabel");
            row.m_CurrLvl = R::Int(r, "sum");
            row.m_UrlNext = R::Text(r, "urlNext");
            e->m_LstRewardData.push_back(std::move(row));
        }
    // Must be set before setAdapter, since the row callback reads eventData and draws nothing
    // while it is null.
    eventData = e;
    if (m_BoxEventInfo) m_BoxEventInfo->SetBackground(e->m_PathImageBgr);
    if (m_PoolGroup && !m_InitPool) {
        // The callback is installed once and reads eventData through self when a row is drawn, not
        // a captured copy, so it serves the statuses of later tabs too.
        m_InitPool = true;
        engine::Ref<PanelQuyTruongThanhV2> self(this);
        m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellGrowthFundEvent>() : nullptr;
            const auto* row = item.As<GrowthFundReward>();
            if (!self || !cell || !row || !self->eventData || !self->m_GameEvent) return;
            go->SetActive(true);
            const GameGrowthFundEvent& fund = *self->eventData;
            cell->ShowData(self->m_GameEvent->m_EventId, *row, fund.buyButtonLabel, fund.m_IAPID,
                           self->m_IndexTabActive, fund.buyUrlNext);
            cell->m_CellButtonAction = [self] {
                if (self) self->BuyPack();
            };
        });
    }
    if (m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(e->m_LstRewardData.begin(), e->m_LstRewardData.end()),
                                true);
    if (m_ButtonBuy) {
        // An empty buyUrlNext means there is nothing to buy, and the button is hidden.
        m_ButtonBuy->SetActive(!e->buyUrlNext.empty());
        if (auto* image = m_ButtonBuy->Get<engine::Image>())
            image->SetSprite(engine::Resources::TryLoad<engine::Sprite>(PackPanels::kButtonOn));
    }
    // The store item is looked up by the price as text, 99 as "99"; m_IAPID only decides whether
    // to look. BuyPack uses the same key, so the price shown and the product paid belong to one
    // item.
    if (m_TextAction && !e->m_IAPID.empty())
        if (auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(e->m_Price)))
            m_TextAction->SetText(iap->m_StrLocalizedPrice);
}

void PanelQuyTruongThanhV2::BuyPack() {
    if (!eventData) return;
    auto iap = DbManager::GetInstance().GetIAPItem(std::to_string(eventData->m_Price));
    if (!iap) return;
    engine::Ref<PanelQuyTruongThanhV2> self(this);
    // Escaped like every other event purchase, so the bridge sees one form.
    PackPanels::Pay(iap->productID, eventData->m_Data, [self] {
        // Payment may finish after the panel is gone, so self is tested before the poll for the
        // reward push starts.
        if (self) self->StartUpdateBonus();
    });
}
