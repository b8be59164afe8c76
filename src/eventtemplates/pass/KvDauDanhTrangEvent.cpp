/*
 * Requests the pass detail, parses the reply and keeps the banner and the rows in step with it.
 * SetEventInfo sends the request and ProcessKEvent picks out the reply by its service id. The
 * first usable detail goes to SetDataEvent, which builds the scene objects; later ones go to
 * UpdateDataEvent, which refills them. Both store the record in _eventData before calling
 * ShowBanner, because the banner and PurchaseClick read it from there. A completed purchase leads
 * back to ReloadEvent after a short wait.
 */
#include "eventtemplates/pass/KvDauDanhTrangEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/pass/KvCellDauDanhTrangReward.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/timers/DelayFunctionCalling.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

// Zero means that no id block has been taken yet in this run.
int g_starter = 0;
// The comma expression registers the hook during static initialisation and then yields true. The
// hook clears the starter at shutdown, so a new run in the same process takes a new block.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

// A missing controller counts as a reply from elsewhere, so the caller drops the data.
bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

}  // namespace

int KvDauDanhTrangEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

KvDauDanhTrangEventData KvDauDanhTrangEvent::ParseEventDetail(const std::string& strJson) {
    KvDauDanhTrangEventData data;
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object()) return data;
    data.m_PathBanner = EventJsonReader::Text(root, "image");
    data.m_DataTextBanner = EventJsonReader::Text(root, "imgTxt");
    data.m_UrlNext = EventJsonReader::Text(root, "quUrlNext");
    data.m_Price = EventJsonReader::Int(root, "price");
    data.m_HashData = EventJsonReader::Text(root, "data");
    data.m_IapProduct = EventJsonReader::Text(root, "iapProductId");
    // A missing list leaves the record with its banner and purchase fields but no rows.
    if (const nlohmann::json* rows = EventJsonReader::Array(root, "list"))
        for (const nlohmann::json& row : *rows) {
            // An entry that is not an object is skipped alone; the others keep their order.
            if (!row.is_object()) continue;
            KvDauDanhTrangRewardInfo info;
            info.m_ItemId = EventJsonReader::Int(row, "id");
            info.m_StrTitle =
                ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(row, "thresholdDesc"));
            info.m_FeatThreshold = EventJsonReader::Int(row, "threshold");
            info.m_FeatValue = EventJsonReader::Int(row, "sum");
            info.m_ListDataReward1 = EventJsonReader::LongArrayText(row, "reward1");
            info.m_ListDataReward2 = EventJsonReader::LongArrayText(row, "reward2");
            info.m_Collected1 = EventJsonReader::Bool(row, "received1");
            info.m_Collected2 = EventJsonReader::Bool(row, "received2");
            // The purchase state comes from the whole pass, not from the row: an empty quUrlNext
            // means there is nothing left to buy. The same value goes into each row, so m_UrlNext
            // must be read before this loop.
            info.m_HasPurchaseIap = data.m_UrlNext.empty();
            data.m_ListRewardInfo.push_back(std::move(info));
        }
    return data;
}

void KvDauDanhTrangEvent::Awake() {
    // Reserves the id block when the panel wakes rather than at its first request.
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvDauDanhTrangEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    InitContent();
    ReloadEvent();
}

void KvDauDanhTrangEvent::InitContent() {
    // The row template is a stored template, never shown itself.
}

void KvDauDanhTrangEvent::ReloadEvent() {
    RequestEventDetail(SV_LOAD_EVENT_DETAIL());
}

void KvDauDanhTrangEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // The base class has already seen the message at this point. Only a reply to this panel's own
    // request, with data and received over the web service, goes further.
    if (serviceId != SV_LOAD_EVENT_DETAIL() || !data || !FromWebService()) return;
    const std::string text(data->begin(), data->end());
    engine::Debug::Log(text);
    // ParseEventDetail turns a bad root into an empty record, which would blank the banner.
    // Stopping here keeps what is shown, and _firstLoad stays set so that a later good reply can
    // still build the panel.
    if (!engine::ReadJson(text).is_object()) {
        engine::Debug::LogWarning("---- Campaign pass detail is not an object");
        return;
    }
    const KvDauDanhTrangEventData parsed = ParseEventDetail(text);
    if (_firstLoad) {
        _firstLoad = false;
        SetDataEvent(parsed);
    } else {
        UpdateDataEvent(parsed);
    }
}

// Serves both the first build and the refreshes, so it sets image, text and action again from
// _eventData. When no localized price is available it returns before giving the button an action.
void KvDauDanhTrangEvent::ShowBanner() {
    if (!_bannerEvent) return;
    _bannerEvent->InitBanner();
    _bannerEvent->SetBannerImage(_eventData.m_PathBanner);
    _bannerEvent->SetTextBanner(_eventData.m_DataTextBanner);
    const std::string price = EventUtils::GetIapPriceLocalized(_eventData.m_IapProduct);
    if (price.empty()) return;
    // The banner keeps this callback, so it holds a reference that is tested at the tap instead of
    // a bare pointer to the panel.
    engine::Ref<KvDauDanhTrangEvent> self(this);
    _bannerEvent->SetActionCb(price, [self] {
        if (self) self->PurchaseClick();
    });
}

void KvDauDanhTrangEvent::SetDataEvent(const KvDauDanhTrangEventData& data) {
    _eventData = data;
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    CanvasHelper::ClearChild(content);
    // The old children were just cleared from the content, so the references to them are dropped
    // before new ones are collected.
    _listGoCellItem.clear();
    _bannerEvent = {};
    // The banner is generated ahead of the rows so that it comes before them in the stacked
    // content.
    if (engine::SceneObject* go = GenBanner(content)) {
        _bannerEvent = engine::Ref<KvBannerEvent>(go->Get<KvBannerEvent>());
    }
    ShowBanner();
    if (!m_PrefabCellItem) return;
    for (const KvDauDanhTrangRewardInfo& row : _eventData.m_ListRewardInfo) {
        engine::SceneObject* go = engine::Instantiate(m_PrefabCellItem, content);
        if (!go) continue;
        go->SetActive(true);
        if (auto* cell = go->Get<KvCellDauDanhTrangReward>()) cell->SetCellData(row);
        // UpdateDataEvent pairs rows and objects by position, so an object is stored even if it
        // has no cell component. If one could not be instantiated, say 4 objects for 5 rows, the
        // counts differ and later refreshes leave the rows alone.
        _listGoCellItem.emplace_back(go);
    }
}

void KvDauDanhTrangEvent::UpdateDataEvent(const KvDauDanhTrangEventData& data) {
    _eventData = data;
    ShowBanner();
    const size_t rows = _eventData.m_ListRewardInfo.size();
    // Another number of rows leaves the rows as they were.
    if (rows == 0 || rows != _listGoCellItem.size()) return;
    // Rows are refilled in place, so their scene objects survive a reload; an object that is gone
    // is skipped.
    for (size_t i = 0; i < rows; ++i)
        if (_listGoCellItem[i])
            if (auto* cell = _listGoCellItem[i]->Get<KvCellDauDanhTrangReward>())
                cell->SetCellData(_eventData.m_ListRewardInfo[i]);
}

// Starts the payment with the product and extra data of the latest detail. The completion callback
// starts the periodic bonus check and schedules a reload, and that reload is what unlocks the
// premium track, since nothing here changes the purchase state locally.
void KvDauDanhTrangEvent::PurchaseClick() {
    engine::Ref<KvDauDanhTrangEvent> self(this);
    Utils::callWimoPaymentIAP(_eventData.m_IapProduct, LibEvent::PaymentExtraInfo(_eventData.m_HashData),
                              [self] {
                                  if (!self) return;
                                  self->StartCheckForBonusPeriodically();
                                  // Hidden at once, so the button can't start a second purchase
                                  // while the reload is pending.
                                  if (self->_bannerEvent) self->_bannerEvent->HideButtonAction();
                                  DelayFunctionCalling(
                                      self.get(),
                                      [self] {
                                          // The panel may close during the wait, so the reference
                                          // is tested again here.
                                          if (self) self->ReloadEvent();
                                      },
                                      kReloadAfterPurchase)
                                      .DoIt();
                              });
}
