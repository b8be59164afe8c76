/*
 * Shows a banner and a grid of offers built from a detail reply, and sends an exchange request for
 * the quantity the player settles on. ParseEventDetail produces the data, SetDataEvent builds the
 * objects and keeps a copy in _data, and UpdateDataEvent refreshes what is already built, pairing
 * cells and offers by index. A click on a cell reaches ItemExchangeClick, which opens one of two
 * popups; both end in RequestExchangeItem. The static request ids must be set before a request
 * goes out, which the constructor sees to.
 */
#include "eventtemplates/exchange/KvItemExchangeEvent.h"

#include <nlohmann/json.hpp>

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
#include "eventtemplates/exchange/KvCellItemExchange.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupMessage.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"

using namespace KvExchangeSupport;

int KvItemExchangeEvent::SV_STARTER = 0;
int KvItemExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
int KvItemExchangeEvent::SV_EXCHANGE_ITEM = 0;

namespace {
// Runs at shutdown and puts the ids back to zero, the value InitServiceIds takes as "no block
// yet".
const bool kIdsReset = (engine::RegisterShutdownHook([] {
                            KvItemExchangeEvent::SV_STARTER = 0;
                            KvItemExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
                            KvItemExchangeEvent::SV_EXCHANGE_ITEM = 0;
                        }),
                        true);
}  // namespace

void KvItemExchangeEvent::InitServiceIds() {
    // Keeps a block that is already taken, so a second panel uses the same ids as the first.
    if (SV_STARTER != 0) return;
    TakeBlock(SV_STARTER);
    SV_LOAD_EVENT_DETAIL = SV_STARTER + 1;
    SV_EXCHANGE_ITEM = SV_STARTER + 2;
}

KvItemExchangeEvent::KvItemExchangeEvent() { InitServiceIds(); }

std::optional<KvItemExchangeEventData> KvItemExchangeEvent::ParseEventDetail(const std::string& json) {
    namespace R = EventJsonReader;
    const nlohmann::json root = engine::ReadJson(json);
    if (!root.is_object()) return std::nullopt;
    KvItemExchangeEventData data;
    data.m_PathBanner = R::Text(root, "image");
    data.m_DataTextBanner = R::Text(root, "imgTxt");
    data.m_PathIconFeat = R::Text(root, "imgType");
    data.m_ItemFeat = FirstItemModel(R::LongArrayText(root, "itemId"));
    if (const nlohmann::json* list = R::Array(root, "list"))
        for (const nlohmann::json& offer : *list) {
            KvItemExchangeElement element;
            element.m_ItemId = R::Int(offer, "id");
            element.m_UrlExchange = R::Text(offer, "urlNext");
            element.m_NumberRemain = R::Int(offer, "remain");
            // Decided by "quantity" and not by "remain": an offer of quantity 5 with remain 0 is
            // still limited, while one of quantity 0 is not, whatever its remain.
            element.m_IsLimited = R::Int(offer, "quantity") > 0;
            element.m_ItemCost = FirstItemModel(R::LongArrayText(offer, "fromItem"));
            // Holds a single model for the whole reward; ItemExchangeClick shows this same model
            // in the quantity popup.
            element.m_ItemModelReward = FirstDisplayModel(R::LongArrayText(offer, "toItem"));
            data.m_ListItemExchangeElement.push_back(std::move(element));
        }
    return data;
}

// Reads the currency from _data, so a caller must store the new m_ItemFeat there first. Without a
// banner, or with a currency that is no consumable, nothing changes.
void KvItemExchangeEvent::RefreshFeat() {
    auto feat = std::dynamic_pointer_cast<ItemConsumable>(_data.m_ItemFeat);
    if (_bannerEvent && feat) _bannerEvent->SetFeat(OwnedConsumable(feat->m_ItemKey));
}

void KvItemExchangeEvent::SetDataEvent(const KvItemExchangeEventData& data) {
    // Stored ahead of the content check, so the data is kept even when there is nowhere to show
    // it.
    _data = data;
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    CanvasHelper::ClearChild(content);
    _listGoCellItem.clear();
    _bannerEvent = {};
    if (engine::SceneObject* banner = GenBanner(content)) {
        _bannerEvent = engine::Ref<KvBannerEvent>(banner->Get<KvBannerEvent>());
        if (_bannerEvent) {
            _bannerEvent->InitBanner();
            _bannerEvent->SetBannerImage(data.m_PathBanner);
            _bannerEvent->SetTextBanner(data.m_DataTextBanner);
            if (auto feat = std::dynamic_pointer_cast<ItemConsumable>(data.m_ItemFeat))
                _bannerEvent->SetFeat(OwnedConsumable(feat->m_ItemKey),
                                      ResourceHelper::LoadItemConsumableSprite(feat->m_ItemKey));
        }
    }
    // The grid is a child of the content, so the ClearChild of the next build takes it away
    // together with its cells. If it can't be made, the banner stands alone.
    engine::SceneObject* grid = m_PrefabGrid ? engine::Instantiate(m_PrefabGrid, content) : nullptr;
    if (!grid || !m_PrefabCell) return;
    grid->SetActive(true);
    engine::Ref<KvItemExchangeEvent> self(this);
    for (const KvItemExchangeElement& offer : data.m_ListItemExchangeElement) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabCell, grid);
        auto* cell = go ? go->Get<KvCellItemExchange>() : nullptr;
        // A skipped offer gets no entry in _listGoCellItem. The list is then shorter than the
        // offers, and UpdateDataEvent leaves the cells alone for a reply with the full number.
        if (!cell) continue;
        // Named by the offer, so each can be told apart.
        go->SetName("Offer" + std::to_string(offer.m_ItemId));
        go->SetActive(true);
        cell->SetCellData(offer);
        cell->m_ItemActionClickCb = [self](const KvItemExchangeElement& e) {
            if (self) self->ItemExchangeClick(e);
        };
        _listGoCellItem.emplace_back(cell);
    }
}

void KvItemExchangeEvent::UpdateDataEvent(const KvItemExchangeEventData& data) {
    // Only the currency is taken over at this point. The banner's count is thus renewed for every
    // reply, while the offers in _data are replaced only once their number is known to match the
    // cells.
    _data.m_ItemFeat = data.m_ItemFeat;
    RefreshFeat();
    const auto& offers = data.m_ListItemExchangeElement;
    // Offers the server added or removed show only when the panel is opened again.
    if (_listGoCellItem.empty() || _listGoCellItem.size() != offers.size()) return;
    _data = data;
    engine::Ref<KvItemExchangeEvent> self(this);
    for (size_t i = 0; i < offers.size(); ++i) {
        KvCellItemExchange* cell = _listGoCellItem[i].get();
        if (!cell) continue;
        cell->SetCellData(offers[i]);
        // The panel is held through a reference that is tested on each click, so a click that
        // comes after the panel is gone does nothing.
        cell->m_ItemActionClickCb = [self](const KvItemExchangeElement& e) {
            if (self) self->ItemExchangeClick(e);
        };
    }
}

void KvItemExchangeEvent::ItemExchangeClick(const KvItemExchangeElement& element) {
    engine::Ref<KvItemExchangeEvent> self(this);
    // Just one exchange is left, so there is no quantity to choose. Remain 0 does not take this
    // branch and goes on to the quantity popup, like remain 2 or more.
    if (element.m_NumberRemain == 1) {
        PopupMessage::ShowUp(
            Tr("MSG_EXCHANGE_ITEM"), Tr("LBL_CHANGE"),
            [self, element] {
                if (self) self->RequestExchangeItem(element, 1);
            },
            Tr("LBL_CLOSE"));
        return;
    }
    // Bounded by what the player can pay only: a price that is no consumable lets nothing be chosen.
    auto price = std::dynamic_pointer_cast<ItemConsumable>(element.m_ItemCost);
    // A price of 30 with 100 in the bag goes to the popup as unitPrice 30 and money 100, enough
    // for three. For a price that is no consumable both are 0 and the sprite is null.
    const int64_t unitPrice = price ? price->m_Number : 0;
    const int64_t money = price ? OwnedConsumable(price->m_ItemKey) : 0;
    // Stays empty when the offer has no reward model, so the popup still opens but without goods
    // to show.
    BonusModel goods;
    if (element.m_ItemModelReward) goods.SetListObjectModelExtra({element.m_ItemModelReward});
    PopupBuyItem* popup = PopupBuyItem::ShowUp(
        goods, unitPrice, money, price ? ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey) : nullptr,
        kQuantityLimit);
    if (!popup) return;
    // The popup calls back with the chosen number after this method has ended, hence the copied
    // element and the tested reference.
    popup->SetBuyClickCallback(Tr("LBL_CHANGE"), [self, element](int n) {
        if (self) self->RequestExchangeItem(element, n);
    });
}

void KvItemExchangeEvent::RequestExchangeItem(const KvItemExchangeElement& element, int number) {
    // The event id comes from the headline info and the sending from m_DataSender; if either is
    // missing, or the URL comes out empty, the click ends without a request or a message.
    if (!_eventHeadlineInfo || !m_DataSender) return;
    const std::string url = HttpEventLoader::GetUrlGetRewardExchangeItemEvent(
        element.m_UrlExchange, _eventHeadlineInfo->m_EventId, element.m_ItemId, number);
    if (url.empty()) return;
    m_DataSender->RequestEvent(SV_EXCHANGE_ITEM, url);
}
