/*
 * Turns a detail reply into a banner followed by one cell per offer, and turns a confirmed click
 * on a cell into an exchange request. ParseEventDetail makes plain data from the JSON text;
 * SetDataEvent rebuilds the scroll content from such data, and UpdateDataEvent pushes newer data
 * into the cells that SetDataEvent left in _listGoCellItem, matching them by index. A click runs
 * from the cell's callback through ItemExchangeClick and its popup to RequestExchangeItem, which
 * hands a URL to m_DataSender. The request ids are static, so all panels of this class share them.
 */
#include "eventtemplates/exchange/KvGemExchangeEvent.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/exchange/KvCellGemExchange.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/ServerLocalization.h"
#include "requests/DataSender.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

using namespace KvExchangeSupport;

namespace {

// The bag's counts of one fill, each key read once.
std::function<int64_t(int)> CountsOfOneFill() {
    // Held by shared_ptr because std::function copies its captures: every copy of the returned
    // function, one per cell, then reads and fills the same map. Three offers priced in the same
    // key cost one count of the bag and two map lookups.
    auto counts = std::make_shared<std::unordered_map<int, int64_t>>();
    return [counts](int key) {
        auto it = counts->find(key);
        if (it == counts->end())
            it = counts->emplace(key, PlayerInventory::GetInstance().CountItemConsumable(key)).first;
        return it->second;
    };
}

}  // namespace

int KvGemExchangeEvent::SV_STARTER = 0;
int KvGemExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
int KvGemExchangeEvent::SV_EXCHANGE_ITEM = 0;

namespace {
// The comma expression lets a namespace constant register the hook during static initialisation.
// Zeroing the ids at shutdown makes the next InitServiceIds take a new block instead of keeping
// the old numbers.
const bool kIdsReset = (engine::RegisterShutdownHook([] {
                            KvGemExchangeEvent::SV_STARTER = 0;
                            KvGemExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
                            KvGemExchangeEvent::SV_EXCHANGE_ITEM = 0;
                        }),
                        true);
}  // namespace

void KvGemExchangeEvent::InitServiceIds() {
    // Zero means that no block is taken yet, so the first panel built takes one and later
    // constructors change nothing.
    if (SV_STARTER != 0) return;
    // Has to come first, as the other two ids are offsets from the starter: a starter of 500 gives
    // 501 for the detail and 502 for the exchange.
    TakeBlock(SV_STARTER);
    SV_LOAD_EVENT_DETAIL = SV_STARTER + 1;
    SV_EXCHANGE_ITEM = SV_STARTER + 2;
}

KvGemExchangeEvent::KvGemExchangeEvent() { InitServiceIds(); }

std::optional<KvGemExchangeEventData> KvGemExchangeEvent::ParseEventDetail(const std::string& json) {
    namespace R = EventJsonReader;
    const nlohmann::json root = engine::ReadJson(json);
    if (!root.is_object()) return std::nullopt;
    KvGemExchangeEventData data;
    data.m_PathBanner = R::Text(root, "image");
    data.m_DataTextBanner = R::Text(root, "imgTxt");
    data.m_PathIconFeat = R::Text(root, "imgType");
    data.m_ItemFeat = FirstItemModel(R::LongArrayText(root, "itemId"));
    // Without a list the data is still returned, with no offers, so the banner can be shown alone.
    if (const nlohmann::json* list = R::Array(root, "list"))
        for (const nlohmann::json& offer : *list) {
            KvGemExchangeElement element;
            element.m_ItemId = R::Int(offer, "id");
            element.m_UrlExchange = R::Text(offer, "urlNext");
            element.m_NumberRemain = R::Int(offer, "remain");
            element.m_ActionName = ServerLocalization::Instance().BuildMessage(R::Text(offer, "buttonLabel"));
            element.m_ItemCost = FirstItemModel(R::LongArrayText(offer, "fromItem"));
            const std::vector<int64_t> reward = R::LongArrayText(offer, "toItem");
            // An offer whose reward is empty or can't be parsed keeps a default m_BonusReward and
            // is still added, so the offers stay in step with the server's list.
            if (!reward.empty())
                if (auto bonus = BonusModel::ParseBonusPreview(reward)) element.m_BonusReward = *bonus;
            data.m_ListGemExchangeElement.push_back(std::move(element));
        }
    return data;
}

void KvGemExchangeEvent::SetDataEvent(const KvGemExchangeEventData& data) {
    _itemFeat = data.m_ItemFeat;
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    CanvasHelper::ClearChild(content);
    // The cells and the banner go with the cleared children, so the references to them are dropped
    // too. If GenBanner then gives nothing, _bannerEvent stays empty and UpdateDataEvent skips it.
    _listGoCellItem.clear();
    _bannerEvent = {};
    if (engine::SceneObject* banner = GenBanner(content)) {
        _bannerEvent = engine::Ref<KvBannerEvent>(banner->Get<KvBannerEvent>());
        if (_bannerEvent) {
            _bannerEvent->InitBanner();
            _bannerEvent->SetBannerImage(data.m_PathBanner);
            _bannerEvent->SetTextBanner(data.m_DataTextBanner);
            // The cast gives null both for a missing item and for one that is no consumable; the
            // banner then gets no count or sprite.
            if (auto feat = std::dynamic_pointer_cast<ItemConsumable>(data.m_ItemFeat))
                _bannerEvent->SetFeat(OwnedConsumable(feat->m_ItemKey),
                                      ResourceHelper::LoadItemConsumableSprite(feat->m_ItemKey));
        }
    }
    if (!m_PrefabCell) return;
    engine::Ref<KvGemExchangeEvent> self(this);
    const auto owned = CountsOfOneFill();
    for (const KvGemExchangeElement& offer : data.m_ListGemExchangeElement) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabCell, content);
        auto* cell = go ? go->Get<KvCellGemExchange>() : nullptr;
        // An offer without a cell leaves the list shorter. With 5 offers and one such gap it holds
        // 4, so a later reply of 5 fails the size test in UpdateDataEvent and the cells keep what
        // they show.
        if (!cell) continue;
        // Named by the offer, so each can be told apart.
        go->SetName("Offer" + std::to_string(offer.m_ItemId));
        go->SetActive(true);
        // Lent for the length of SetCellData and taken back right after: the cached counts are a
        // snapshot, and a cell that kept them would go on seeing the amounts from before an
        // exchange.
        cell->m_OwnedCount = owned;
        cell->SetCellData(offer);
        cell->m_OwnedCount = nullptr;
        cell->m_ItemActionClickCb = [self](const KvGemExchangeElement& e) {
            if (self) self->ItemExchangeClick(e);
        };
        _listGoCellItem.emplace_back(cell);
    }
}

void KvGemExchangeEvent::UpdateDataEvent(const KvGemExchangeEventData& data) {
    _itemFeat = data.m_ItemFeat;
    auto feat = std::dynamic_pointer_cast<ItemConsumable>(data.m_ItemFeat);
    // Done before the size test below, so the count on the banner is renewed even when the cells
    // are not. The sprite is left out, as SetDataEvent has already passed it.
    if (_bannerEvent && feat) _bannerEvent->SetFeat(OwnedConsumable(feat->m_ItemKey));
    const auto& offers = data.m_ListGemExchangeElement;
    // Offers the server added or removed show only when the panel is opened again.
    if (_listGoCellItem.empty() || _listGoCellItem.size() != offers.size()) return;
    engine::Ref<KvGemExchangeEvent> self(this);
    // A new cache for each refresh, so the counts are read again from the inventory.
    const auto owned = CountsOfOneFill();
    for (size_t i = 0; i < offers.size(); ++i) {
        KvCellGemExchange* cell = _listGoCellItem[i].get();
        if (!cell) continue;
        cell->m_OwnedCount = owned;
        cell->SetCellData(offers[i]);
        cell->m_OwnedCount = nullptr;
        cell->m_ItemActionClickCb = [self](const KvGemExchangeElement& e) {
            if (self) self->ItemExchangeClick(e);
        };
    }
}

void KvGemExchangeEvent::ItemExchangeClick(const KvGemExchangeElement& element) {
    // The popup's callback runs after this method has returned, so it takes its own copy of the
    // element, and a reference to the panel that it tests before use.
    engine::Ref<KvGemExchangeEvent> self(this);
    PopupMessage::ShowUp(
        Tr("MSG_NOTI_BUY_ITEM"), Tr("LBL_BUY"),
        [self, element] {
            if (self) self->RequestExchangeItem(element);
        },
        Tr("LBL_CLOSE"));
}

void KvGemExchangeEvent::RequestExchangeItem(const KvGemExchangeElement& element) {
    if (!_eventHeadlineInfo || !m_DataSender) return;
    // The closing 1 is the quantity; KvItemExchangeEvent passes the player's chosen number in the
    // same place.
    const std::string url = HttpEventLoader::GetUrlGetRewardExchangeItemEvent(
        element.m_UrlExchange, _eventHeadlineInfo->m_EventId, element.m_ItemId, 1);
    if (url.empty()) return;
    m_DataSender->RequestEvent(SV_EXCHANGE_ITEM, url);
}
