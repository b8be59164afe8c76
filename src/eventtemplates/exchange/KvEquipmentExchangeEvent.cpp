/*
 * Turns the detail reply into offers, draws them as cells under a banner and sends the chosen
 * exchange. The shared round trip calls ParseEventDetail on each detail reply, then SetDataEvent
 * for the first one that parses and UpdateDataEvent for later ones. A cell's click goes through
 * EquipmentExchangeClick, the confirmation popup and RequestExchangeItem, whose reply brings the
 * reward and a new detail request. The service ids are static, so all panels of this class share
 * them.
 */
#include "eventtemplates/exchange/KvEquipmentExchangeEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"

using namespace KvExchangeSupport;

int KvEquipmentExchangeEvent::SV_STARTER = 0;
int KvEquipmentExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
int KvEquipmentExchangeEvent::SV_EXCHANGE_EQUIPMENT = 0;

namespace {
// The comma expression registers the hook while this constant is initialised and then yields true.
// The hook sets the ids back to 0, which is what lets InitServiceIds take a new block afterwards.
const bool kIdsReset = (engine::RegisterShutdownHook([] {
                            KvEquipmentExchangeEvent::SV_STARTER = 0;
                            KvEquipmentExchangeEvent::SV_LOAD_EVENT_DETAIL = 0;
                            KvEquipmentExchangeEvent::SV_EXCHANGE_EQUIPMENT = 0;
                        }),
                        true);
}  // namespace

void KvEquipmentExchangeEvent::InitServiceIds() {
    if (SV_STARTER != 0) return;
    // TakeBlock writes the starter through its reference, so it must run before the two sums: a
    // starter of 500 gives 501 for the detail and 502 for the exchange.
    TakeBlock(SV_STARTER);
    SV_LOAD_EVENT_DETAIL = SV_STARTER + 1;
    SV_EXCHANGE_EQUIPMENT = SV_STARTER + 2;
}

KvEquipmentExchangeEvent::KvEquipmentExchangeEvent() { InitServiceIds(); }

std::optional<KvEquipmentExchangeEventData> KvEquipmentExchangeEvent::ParseEventDetail(
    const std::string& json) {
    namespace R = EventJsonReader;
    const nlohmann::json root = engine::ReadJson(json);
    if (!root.is_object()) return std::nullopt;
    KvEquipmentExchangeEventData data;
    data.m_PathBanner = R::Text(root, "image");
    data.m_DataTextBanner = R::Text(root, "imgTxt");
    // When no list is found the result is still valid and has no offers; only a root that is no
    // object yields nullopt.
    if (const nlohmann::json* list = R::Array(root, "list"))
        for (const nlohmann::json& offer : *list) {
            KvEquipmentExchangeElement element;
            element.m_ItemId = R::Int(offer, "id");
            element.m_UrlExchange = R::Text(offer, "urlNext");
            element.m_NumberRemain = R::Int(offer, "remain");
            element.m_ActionName = ServerLocalization::Instance().BuildMessage(R::Text(offer, "buttonLabel"));
            element.m_ListDataRequirement = R::LongArrayText(offer, "fromItem");
            element.m_ListDataReward = R::LongArrayText(offer, "toItem");
            // The player's selection stays unset here, so a freshly parsed offer carries no
            // choice.
            data.m_ListEquipmentExchangeElement.push_back(std::move(element));
        }
    return data;
}

void KvEquipmentExchangeEvent::SetDataEvent(const KvEquipmentExchangeEventData& data) {
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    CanvasHelper::ClearChild(content);
    _listGoCellItem.clear();
    _bannerEvent = {};
    // The banner is generated before the cells so that it comes first in the stacked content;
    // without one the offers are still built.
    if (engine::SceneObject* banner = GenBanner(content)) {
        _bannerEvent = engine::Ref<KvBannerEvent>(banner->Get<KvBannerEvent>());
        if (_bannerEvent) {
            _bannerEvent->InitBanner();
            _bannerEvent->SetBannerImage(data.m_PathBanner);
            _bannerEvent->SetTextBanner(data.m_DataTextBanner);
        }
    }
    if (!m_PrefabCell) return;
    engine::Ref<KvEquipmentExchangeEvent> self(this);
    for (const KvEquipmentExchangeElement& offer : data.m_ListEquipmentExchangeElement) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabCell, content);
        auto* cell = go ? go->Get<KvCellEquipmentExchange>() : nullptr;
        // A skipped cell leaves the list shorter than the offers, and UpdateDataEvent then
        // refreshes nothing, because it pairs the two by index.
        if (!cell) continue;
        // Named by the offer, so each can be told apart.
        go->SetName("Offer" + std::to_string(offer.m_ItemId));
        go->SetActive(true);
        cell->SetCellData(offer);
        cell->m_ItemActionClickCb = [self](const KvEquipmentExchangeElement& e) {
            if (self) self->EquipmentExchangeClick(e);
        };
        _listGoCellItem.emplace_back(cell);
    }
}

void KvEquipmentExchangeEvent::UpdateDataEvent(const KvEquipmentExchangeEventData& data) {
    const auto& offers = data.m_ListEquipmentExchangeElement;
    // Offers the server added or removed show only when the panel is opened again.
    if (_listGoCellItem.empty() || _listGoCellItem.size() != offers.size()) return;
    engine::Ref<KvEquipmentExchangeEvent> self(this);
    // Cell i takes offer i whatever its id, so the refresh relies on the server keeping the order
    // of the offers.
    for (size_t i = 0; i < offers.size(); ++i) {
        KvCellEquipmentExchange* cell = _listGoCellItem[i].get();
        if (!cell) continue;
        cell->SetCellData(offers[i]);
        cell->m_ItemActionClickCb = [self](const KvEquipmentExchangeElement& e) {
            if (self) self->EquipmentExchangeClick(e);
        };
    }
}

void KvEquipmentExchangeEvent::EquipmentExchangeClick(const KvEquipmentExchangeElement& element) {
    if (element.m_NumberRemain == 0) {
        Toast::ShowToast(Tr("LBL_OUT_OF_STOCK"));
        return;
    }
    // The popup's function holds its own copy of the offer, since the reference passed in may not
    // last until the player confirms.
    engine::Ref<KvEquipmentExchangeEvent> self(this);
    PopupMessage::ShowUp(
        Tr("MSG_NOTI_BUY_ITEM"), Tr("LBL_HAVE"),
        [self, element] {
            if (self) self->RequestExchangeItem(element);
        },
        Tr("ACTION_NO"));
}

void KvEquipmentExchangeEvent::RequestExchangeItem(const KvEquipmentExchangeElement& element) {
    // The optional can be unset or hold an empty list; both stop here, before the value is
    // dereferenced below.
    if (!element.m_ListDataPlayerSelected || element.m_ListDataPlayerSelected->empty()) {
        Toast::ShowToast(Tr("MSG_REQUIRE_SELECT_EQUIPMENT_SET"));
        return;
    }
    if (!_eventHeadlineInfo || !m_DataSender) return;
    const std::string selected = Utils::ConvertListToArrayJson(*element.m_ListDataPlayerSelected);
    engine::Debug::Log("------ Data json player: " + selected);
    const std::string url = HttpEventLoader::GetUrlExchangeItemEvent(element.m_UrlExchange,
                                                                     _eventHeadlineInfo->m_EventId, selected);
    if (url.empty()) return;
    m_DataSender->RequestEvent(SV_EXCHANGE_EQUIPMENT, url);
}
