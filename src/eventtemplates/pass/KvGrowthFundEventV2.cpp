/*
 * Loads growth funds in two stages: the event detail gives the list of funds, then ReloadSubEvent
 * requests the detail of the one at _currentTabIdx. ProcessKEvent tells the two replies apart by
 * service id. ParseSubEventDetail creates the banner once, refills a reusable set of tier rows and
 * ties the buy action to the fund just read. Tab choices, purchases and bonus updates all end in
 * ReloadSubEvent, so the tiers are redrawn from a server reply rather than changed locally.
 */
#include "eventtemplates/pass/KvGrowthFundEventV2.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/pass/KvBannerGrowthFund.h"
#include "eventtemplates/pass/KvCellGrowthFundEventV2.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

// Zero stands for "no block taken"; the two request ids are offsets 1 and 2 from this value.
int g_starter = 0;
// Clears the starter at shutdown, so the next run in the same process asks for its own block.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

// For fields that hold a server message, which ServerLocalization turns into the text to show.
// Fields such as sumDesc are used as they come.
std::string Built(const nlohmann::json& json, const char* key) {
    return ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(json, key));
}

}  // namespace

float KvGrowthFundRewardInfo::Progress() const {
    if (m_FeatThreshold == 0) return 1.0f;
    // The division runs in double because a float can't hold every int above 16,777,216 exactly. A
    // value of 250 with a threshold of 1000 gives 0.25; a value past the threshold gives more than
    // 1, as nothing is clamped here.
    return static_cast<float>(static_cast<double>(m_FeatValue) / static_cast<double>(m_FeatThreshold));
}

int KvGrowthFundEventV2::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

std::vector<GrowthFundSubEventInfo> KvGrowthFundEventV2::ReadSubEvents(const std::string& strJson) {
    std::vector<GrowthFundSubEventInfo> funds;
    const nlohmann::json root = engine::ReadJson(strJson);
    if (const nlohmann::json* list = EventJsonReader::Array(root, "eventList"))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object()) continue;
            GrowthFundSubEventInfo fund;
            fund.m_EventId = EventJsonReader::Int(entry, "id");
            fund.m_UrlNext = EventJsonReader::Text(entry, "urlNext");
            // The order of the list matters, because the selected tab is used directly as an index
            // into it.
            funds.push_back(std::move(fund));
        }
    return funds;
}

KvGrowthFundDetail KvGrowthFundEventV2::ReadFund(const std::string& strJson) {
    KvGrowthFundDetail detail;
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object()) return detail;
    detail.image = EventJsonReader::Text(root, "image");
    detail.imgTxt = EventJsonReader::Text(root, "imgTxt");
    detail.buttonLabel = Built(root, "quButtonLabel");
    detail.urlNext = EventJsonReader::Text(root, "quUrlNext");
    detail.data = EventJsonReader::Text(root, "data");
    detail.iapProductId = EventJsonReader::Text(root, "iapProductId");
    // The purchase URL decides whether the fund is on sale, so it must be read before the tiers.
    const bool onSale = !detail.urlNext.empty();
    if (const nlohmann::json* rows = EventJsonReader::Array(root, "accumulatedRewardList"))
        for (const nlohmann::json& row : *rows) {
            if (!row.is_object()) continue;
            KvGrowthFundRewardInfo tier;
            tier.m_ItemId = EventJsonReader::Int(row, "id");
            tier.m_Title = Built(row, "thresholdDesc");
            tier.m_FeatDesc = EventJsonReader::Text(row, "sumDesc");
            tier.m_FeatThreshold = EventJsonReader::Int(row, "threshold");
            tier.m_FeatValue = EventJsonReader::Int(row, "sum");
            tier.m_ListDataReward = EventUtils::ParseListJSONLong(EventJsonReader::Text(row, "reward"));
            // The same label serves both states: the cell puts it on the button during the sale
            // and in the status caption otherwise.
            tier.m_ActionTitle = detail.buttonLabel;
            // The product id is left empty once the sale is over, and the cell and IsDone both
            // rely on that. With a value of 50 and a threshold of 30, a tier on sale is not done;
            // after the purchase URL disappears the same numbers count as done.
            if (onSale) {
                tier.m_IapProduct = detail.iapProductId;
                tier.m_DataHash = detail.data;
            }
            detail.tiers.push_back(std::move(tier));
        }
    return detail;
}

void KvGrowthFundEventV2::Awake() {
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvGrowthFundEventV2::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    InitContent();
    LoadEvent();
}

void KvGrowthFundEventV2::InitContent() {
    // The banner and tier-row templates are stored templates, never shown themselves.
}

void KvGrowthFundEventV2::LoadEvent() {
    RequestEventDetail(SV_LOAD_EVENT_DETAIL());
}

void KvGrowthFundEventV2::ReloadSubEvent() {
    // Before a list has arrived, index 0 is not below size 0, so the call returns without a
    // request. An index outside the list is ignored in the same way.
    if (_currentTabIdx < 0 || static_cast<size_t>(_currentTabIdx) >= _listSubEventInfo.size() ||
        !m_DataSender)
        return;
    const GrowthFundSubEventInfo& fund = _listSubEventInfo[static_cast<size_t>(_currentTabIdx)];
    const std::string url = HttpEventLoader::GetUrlEventDetail(fund.m_UrlNext, fund.m_EventId);
    // Without a URL no request goes out and the shown fund stays as it is.
    if (!url.empty()) m_DataSender->RequestEvent(SV_LOAD_SUB_EVENT_DETAIL(), url);
}

void KvGrowthFundEventV2::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // Handled ahead of the data checks, because this message only triggers a reload and its
    // payload is not read.
    if (serviceId == kUpdateBonusAction) {
        ReloadSubEvent();
        return;
    }
    if (serviceId != SV_LOAD_EVENT_DETAIL() && serviceId != SV_LOAD_SUB_EVENT_DETAIL()) return;
    if (!data || !FromWebService()) return;
    const std::string text(data->begin(), data->end());
    engine::Debug::Log(text);
    if (serviceId == SV_LOAD_EVENT_DETAIL())
        ParseEventDetail(text);
    else
        ParseSubEventDetail(text);
}

void KvGrowthFundEventV2::ParseEventDetail(const std::string& strJson) {
    // A bad reply keeps the earlier list and tab; ReadSubEvents would turn it into an empty list.
    if (!engine::ReadJson(strJson).is_object()) {
        engine::Debug::LogWarning("---- Growth fund list is not an object");
        return;
    }
    _listSubEventInfo = ReadSubEvents(strJson);
    for (const GrowthFundSubEventInfo& fund : _listSubEventInfo)
        engine::Debug::Log("------ URL next: " + fund.m_UrlNext);
    // The old index may not exist in the new list, so the selection returns to the first fund.
    _currentTabIdx = 0;
    ReloadSubEvent();
}

void KvGrowthFundEventV2::ParseSubEventDetail(const std::string& strJson) {
    if (!engine::ReadJson(strJson).is_object()) {
        engine::Debug::LogWarning("---- Growth fund detail is not an object");
        return;
    }
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    // The banner is made with the first fund detail and kept for later ones. It is instantiated
    // before any row so that it stands ahead of them in the content. The tabs are shown only when
    // the list, which has arrived by now, holds more than one fund.
    if (!_banner && m_PrefabBanner) {
        if (engine::SceneObject* go = engine::Instantiate(m_PrefabBanner, content)) {
            go->SetActive(true);
            _banner = engine::Ref<KvBannerGrowthFund>(go->Get<KvBannerGrowthFund>());
        }
        if (_banner) {
            engine::Ref<KvGrowthFundEventV2> self(this);
            _banner->m_TabSelectCb = [self](int tab) {
                if (self) self->OnTabSelect(tab);
            };
            _banner->HideAction();
            _banner->SetTabActive(KvBannerGrowthFund::TAB_1);
            _banner->ShowTab(_listSubEventInfo.size() > 1);
        }
    }
    const KvGrowthFundDetail detail = ReadFund(strJson);
    // The tiers are filled before the banner check, so they appear even when no banner could be
    // made.
    ShowListRewardItem(detail.tiers);
    if (!_banner) return;
    _banner->SetImage(detail.image);
    _banner->SetTextBanner(detail.imgTxt);
    // The banner is shared by all funds, so a button left from another tab must be hidden when
    // this fund is not on sale.
    if (detail.urlNext.empty()) {
        _banner->HideAction();
        return;
    }
    engine::Ref<KvGrowthFundEventV2> self(this);
    _banner->SetAction(EventUtils::GetIapPriceLocalized(detail.iapProductId),
                       [self, product = detail.iapProductId, data = detail.data] {
                           if (self) self->BuyIAP(product, data);
                       });
}

// Rows are reused between funds: objects are added when a fund has more tiers and switched off
// when it has fewer. After a fund with 5 tiers, one with 3 hides the last two rows, and one with 7
// creates two more.
void KvGrowthFundEventV2::ShowListRewardItem(const std::vector<KvGrowthFundRewardInfo>& tiers) {
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    while (_listCellReward.size() < tiers.size() && m_PrefabCell) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabCell, content);
        // The list would not grow after a failed instantiation, so going on could loop forever.
        if (!go) break;
        _listCellReward.emplace_back(go);
    }
    engine::Ref<KvGrowthFundEventV2> self(this);
    for (size_t i = 0; i < _listCellReward.size(); ++i) {
        engine::SceneObject* go = _listCellReward[i].get();
        if (!go) continue;
        if (i >= tiers.size()) {
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        if (auto* cell = go->Get<KvCellGrowthFundEventV2>()) {
            cell->SetCellData(tiers[i]);
            // The cell passes its own stored tier, so the handler needs no row index and stays
            // right when the row is refilled.
            cell->m_ActionClickCb = [self](const KvGrowthFundRewardInfo& tier) {
                if (self) self->OnCellActionClick(tier);
            };
        }
    }
}

// The rows of the previous fund stay visible until the reply for the new one arrives.
void KvGrowthFundEventV2::OnTabSelect(int tabIdx) {
    _currentTabIdx = tabIdx;
    ReloadSubEvent();
}

void KvGrowthFundEventV2::OnCellActionClick(const KvGrowthFundRewardInfo& tier) {
    BuyIAP(tier.m_IapProduct, tier.m_DataHash);
}

// The shared path for the banner's button and the tier buttons. Completion reloads whichever fund
// is selected at that moment, and the new detail is what changes the on-sale state.
void KvGrowthFundEventV2::BuyIAP(const std::string& productId, const std::string& hash) {
    engine::Debug::LogError("-------- Purchase product: " + productId);
    engine::Ref<KvGrowthFundEventV2> self(this);
    Utils::callWimoPaymentIAP(productId, LibEvent::PaymentExtraInfo(hash), [self] {
        if (self) self->ReloadSubEvent();
    });
}
