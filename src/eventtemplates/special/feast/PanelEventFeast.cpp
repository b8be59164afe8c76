/*
 * Drives the feast exchange panel: it requests the detail, fills the header and the rows, and
 * sends exchanges. Replies come back through ProcessKEvent, which handles only those that
 * IsMyReply accepts. A row click sets CheckReLoad and leads to an exchange, directly or through
 * the buy popup; the exchange reply reloads the detail, and ShowDetail then refreshes the rows in
 * place. Cells and clicks both look rows up by id in listItem, so it must hold the current state.
 */
#include "eventtemplates/special/feast/PanelEventFeast.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/LibEvent.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupHelp.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"

namespace {

// Keeps empty pieces: "a;b;" gives "a", "b" and "", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> SplitPieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

void PanelEventFeast::Awake() {
    SpEventPanelBase::Awake();
    CheckReLoad = false;
    listItem.clear();
    if (m_GoPrefabCellItem) m_GoPrefabCellItem->SetActive(false);
    if (!m_PoolItem) return;
    // The pool stores the callback below and the cells store their own, so both hold a Ref and
    // test it before use in case the panel is gone.
    engine::Ref<PanelEventFeast> self(this);
    m_PoolItem->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const auto* row = item.As<DefineDataType2>();
        auto* cell = go ? go->Get<CellEventFeast>() : nullptr;
        if (!self || !row || !cell) return;
        // The shown row, so an update in place reaches the cell.
        const DefineDataType2* shown = row;
        // ShowDetail's update in place writes to listItem, so the row with the same id there wins
        // over the one the pool hands in. Without a match the pool's row is shown.
        for (const DefineDataType2& r : self->listItem)
            if (r.m_Id == row->m_Id) {
                shown = &r;
                break;
            }
        cell->SetData(*shown);
        // Set again at each binding, since a recycled cell may have served another row before.
        cell->m_TabItemClick = [self](int id, int limit) {
            if (self) self->OnTabItemClick(id, limit);
        };
    });
}

void PanelEventFeast::LoadEventDetail(const std::string& url) {
    engine::Debug::Log("---- Feast detail: " + url);
    // Stored before the check so that ReloadEventDetail can repeat the request. An empty URL is
    // stored too, and then neither method sends anything.
    m_UrlEventDetail = url;
    if (!url.empty()) Send(SpEventServiceDefine::SV_LOAD_EVENT_FEAST, url);
}

void PanelEventFeast::ReloadEventDetail() { LoadEventDetail(m_UrlEventDetail); }

void PanelEventFeast::HelpClick() { PopupHelp::showYourself(m_DescHelp); }

void PanelEventFeast::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == DataSender::SERVICE_ERRROR_NETWORK) {
        // The controller toasts the failure; the panel only forgets the request.
        const int failed = FailedServiceId(data);
        if ((failed == SpEventServiceDefine::SV_LOAD_EVENT_FEAST || failed == SpEventServiceDefine::SV_BUY_ITEM_FEAST) &&
            IsMyReply(failed))
            Answered(failed);
        return;
    }
    if (serviceId == SpEventServiceDefine::SV_LOAD_EVENT_FEAST && IsMyReply(serviceId)) {
        Answered(serviceId);
        auto detail = ParseDetail(KvExchangeSupport::BodyOf(data));
        if (!detail) {
            engine::Debug::LogWarning("---- Feast detail is no JSON object: ignored");
            return;
        }
        ShowDetail(*detail);
        return;
    }
    if (serviceId == SpEventServiceDefine::SV_BUY_ITEM_FEAST && IsMyReply(serviceId)) {
        Answered(serviceId);
        LibEvent::ParseDataBuyItem(KvExchangeSupport::BodyOf(data), nullptr, 0);
        // Reloads without looking at the outcome of the purchase, so the remaining counts and coin
        // counters come from the service again.
        ReloadEventDetail();
    }
}

// Only a root that is no object is refused. A missing "list" still gives a detail, with no rows.
std::optional<FeastDetail> PanelEventFeast::ParseDetail(const std::string& json) {
    namespace R = EventJsonReader;
    const nlohmann::json root = engine::ReadJson(json);
    if (!root.is_object()) return std::nullopt;
    FeastDetail detail;
    detail.image = R::Text(root, "image");
    detail.title = R::Text(root, "title");
    detail.desc = R::Text(root, "desc");
    detail.itemId = R::Text(root, "itemId");
    if (const nlohmann::json* list = R::Array(root, "list"))
        for (const nlohmann::json& entry : *list) {
            DefineDataType2 row;
            row.m_Id = R::Int(entry, "id");
            // The rows carry no event id of their own.
            row.m_EventID = 0;
            row.m_FromItem = R::LongArrayText(entry, "fromItem");
            row.m_ToItem = R::LongArrayText(entry, "toItem");
            row.m_quantity = R::Int(entry, "quantity");
            row.m_SumDesc = R::Text(entry, "sumDesc");
            row.m_ButtonLabel = R::Text(entry, "buttonLabel");
            row.m_Remain = R::Int(entry, "remain");
            row.m_UrlNext = R::Text(entry, "urlNext");
            detail.list.push_back(std::move(row));
        }
    return detail;
}

// Piece i of the ";"-separated text belongs to counter i. With two pieces and three counters the
// third counter is hidden; a fourth piece would be ignored.
void PanelEventFeast::ShowCoins(const std::string& itemId) {
    const std::vector<std::string> pieces = SplitPieces(itemId);
    for (size_t i = 0; i < m_Coin.size(); ++i) {
        const FeastCoin& coin = m_Coin[i];
        engine::SceneObject* go = coin.m_textIndexCoin ? coin.m_textIndexCoin->sceneObject() : nullptr;
        if (i >= pieces.size()) {
            // A currency list shorter than the header: the counters without a currency are hidden.
            engine::Debug::LogError("---- Feast currency " + std::to_string(i) + " missing in \"itemId\"");
            if (go) go->SetActive(false);
            if (coin.m_imgCoin) coin.m_imgCoin->sceneObject()->SetActive(false);
            continue;
        }
        // An earlier detail with fewer currencies may have hidden this counter, so it is switched
        // on again.
        if (go) go->SetActive(true);
        if (coin.m_imgCoin) coin.m_imgCoin->sceneObject()->SetActive(true);
        const auto item =
            LibEvent::ConvertListLongDataToOneItemConsumable(EventJsonReader::LongArrayOfText(pieces[i]));
        if (coin.m_textIndexCoin)
            coin.m_textIndexCoin->SetText(std::to_string(KvExchangeSupport::OwnedConsumable(item->m_ItemKey)));
        if (coin.m_imgCoin) coin.m_imgCoin->SetSprite(ResourceHelper::LoadItemConsumableSprite(item->m_ItemKey));
    }
}

void PanelEventFeast::ShowDetail(const FeastDetail& detail) {
    if (m_ImgTiltle) m_ImgTiltle->SetSprite(ResourceHelper::LoadEventSprite(detail.image, true));
    if (m_TextTiltle) m_TextTiltle->SetText(detail.title);
    m_DescHelp = detail.desc;
    // Runs ahead of both returns below, so the owned amounts are also refreshed after an exchange.
    ShowCoins(detail.itemId);
    if (!m_PoolItem) return;
    // Rows are paired by id, not by position. Price, goods and exchange URL keep their first
    // values, and a shown row without a partner stays as it is.
    if (CheckReLoad) {
        // After an exchange: the shown rows take their partner's texts and count; nothing is added.
        for (DefineDataType2& shown : listItem)
            for (const DefineDataType2& fresh : detail.list)
                if (fresh.m_Id == shown.m_Id) {
                    shown.m_SumDesc = fresh.m_SumDesc;
                    shown.m_ButtonLabel = fresh.m_ButtonLabel;
                    shown.m_Remain = fresh.m_Remain;
                    break;
                }
        // Redraws just the cells in view; the others get the new values when they are bound,
        // through the lookup in Awake.
        m_PoolItem->reloadDataToVisibleCell();
        // The flag serves one reply. The next detail that follows no click builds the list anew.
        CheckReLoad = false;
        return;
    }
    listItem = detail.list;
    m_PoolItem->setAdapter(std::vector<PoolItem>(listItem.begin(), listItem.end()), true);
}

void PanelEventFeast::SendExchange(const DefineDataType2& row, int times) {
    const std::string url = LibEvent::ConvertUrlAllEvents(row.m_UrlNext, std::to_string(row.m_EventID),
                                                          std::to_string(times), "", "", "", "");
    // An empty URL ends the exchange here, before any request goes out.
    if (url.empty()) {
        engine::Debug::LogWarning("---- Feast row " + std::to_string(row.m_Id) + " has no exchange URL");
        return;
    }
    Send(SpEventServiceDefine::SV_BUY_ITEM_FEAST, url);
}

void PanelEventFeast::OnTabItemClick(int id, int limit) {
    // Tells ShowDetail that the next detail follows an exchange and must not rebuild the list.
    CheckReLoad = true;
    const DefineDataType2* row = nullptr;
    for (const DefineDataType2& r : listItem)
        if (r.m_Id == id) {
            row = &r;
            break;
        }
    if (!row) return;
    // With a single exchange left there is no quantity to choose, so the popup is skipped.
    if (limit == 1) {
        SendExchange(*row, 1);
        return;
    }
    const auto price = LibEvent::ConvertListLongDataToOneItemConsumable(row->m_FromItem);
    const auto goods = LibEvent::ConverJsonArrayToBonusModel(row->m_ToItem);
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(*goods, price->m_Number, KvExchangeSupport::OwnedConsumable(price->m_ItemKey),
                             ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey), kQuantityLimit);
    if (!popup) return;
    engine::Ref<PanelEventFeast> self(this);
    // A copy, because row points into listItem, which a new detail can replace while the popup is
    // still open.
    const DefineDataType2 chosen = *row;
    popup->SetBuyClickCallback([self, chosen](int n) {
        if (self) self->SendExchange(chosen, n);
    });
}
