/*
 * Drives the accumulated-reward panel from request to screen. SetEventInfo leads to a detail
 * request; ProcessKEvent sorts the replies by service id, sending a detail to ParseEventDetail and
 * an action's reply to the base's reward display, after which the detail is requested again.
 * ParseEventDetail reads the JSON into tiers, empties the scroll content and builds the banner and
 * the cells anew. The cells reach back through callbacks holding a Ref to the panel, which is
 * tested at call time. The service ids come from one starter shared by all instances and set back
 * to 0 at shutdown.
 */
#include "eventtemplates/reward/KvAccumulatedEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/reward/KvCellAccumulated.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

namespace {

// 0 means that no id block has been taken yet, so it can't serve as a valid starter.
int g_starter = 0;
// The comma expression registers the hook during static initialisation and then yields true; the
// constant exists only to make that call happen. After the reset, the next SV_STARTER call takes a
// new block.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

// Used for the fields that need the server's message building; those read with Text alone are kept
// as sent.
std::string Built(const nlohmann::json& json, const char* key) {
    return ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(json, key));
}

// With no network controller the answer is false, so the reply is dropped.
bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

}  // namespace

// The starter is generated once and then reused, so the ids derived from it stay equal between
// sending and receiving. With a starter of 300, the detail is 301 and the cell action 302.
int KvAccumulatedEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

// The empty result for an unknown id makes ParseEventDetail stop after the banner.
std::string KvAccumulatedEvent::CellTemplateOf(int templateId) {
    switch (templateId) {
        case TEMPLATE_PROGRESS: return KvCellAccumulatedProgress::kTemplatePath;
        case TEMPLATE_LIMIT: return KvCellAccumulatedLimit::kTemplatePath;
        case TEMPLATE_PURCHASE: return KvCellAccumulatedPurchase::kTemplatePath;
        default: return {};
    }
}

namespace {

KvAccumulatedDetail ReadRoot(const nlohmann::json& root) {
    KvAccumulatedDetail detail;
    if (!root.is_object()) return detail;
    detail.image = EventJsonReader::Text(root, "image");
    detail.imgTxt = EventJsonReader::Text(root, "imgTxt");
    detail.desc = Built(root, "desc");
    detail.info = Built(root, "info");
    // A null list leaves the tiers empty; a row that is not an object is skipped, so there can be
    // fewer tiers than rows.
    if (const nlohmann::json* rows = EventJsonReader::Array(root, "accumulatedRewardList"))
        for (const nlohmann::json& row : *rows) {
            if (!row.is_object()) continue;
            KvAccumulatedReward tier;
            // For example, threshold 100 with sum 40 gives a tier that is not reached and whose
            // bar stands at 0.4.
            tier.m_AccumulatedMax = EventJsonReader::Int(row, "threshold");
            tier.m_AccumulatedValue = EventJsonReader::Int(row, "sum");
            tier.m_Title = Built(row, "thresholdDesc");
            tier.m_UrlAction = EventJsonReader::Text(row, "urlNext");
            tier.m_StrAction = Built(row, "buttonLabel");
            tier.m_SumDesc = EventJsonReader::Text(row, "sumDesc");
            tier.m_IndexReward = EventJsonReader::Int(row, "id");
            tier.m_RewardData = EventJsonReader::LongArrayText(row, "reward");
            detail.tiers.push_back(std::move(tier));
        }
    return detail;
}

}  // namespace

KvAccumulatedDetail KvAccumulatedEvent::ReadDetail(const std::string& strJson) {
    return ReadRoot(engine::ReadJson(strJson));
}

void KvAccumulatedEvent::Awake() {
    // Takes the id block before the base's Awake runs.
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvAccumulatedEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    ReloadEvent();
}

void KvAccumulatedEvent::ReloadEvent() {
    RequestEventDetail(SV_LOAD_EVENT_DETAIL());
}

void KvAccumulatedEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // The base has already seen every id by now; only this panel's two go further.
    if (serviceId != SV_LOAD_EVENT_DETAIL() && serviceId != SV_CALL_CELL_ACTION()) return;
    if (!data || !FromWebService()) return;
    // Built from the byte range, so the data needs no terminating zero.
    const std::string text(data->begin(), data->end());
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        engine::Debug::Log(text);
        ParseEventDetail(text);
    } else {
        UpdateAndShowEventReward(text);
        // The cells still show the state from before the action; only a fresh detail brings the
        // new sums and captions. The reload follows whatever the action's reply says.
        ReloadEvent();
    }
}

// Needs both the headline, for the event id, and the data sender; without either the click does
// nothing.
void KvAccumulatedEvent::ItemActionClick(const KvAccumulatedReward& accReward) {
    if (!_eventHeadlineInfo || !m_DataSender) return;
    // The URL carries the session: it is never logged.
    const std::string url = HttpEventLoader::GetUrlGetRewardAccumulatedEvent(
        accReward.m_UrlAction, _eventHeadlineInfo->m_EventId, accReward.m_IndexReward);
    if (!url.empty()) m_DataSender->RequestEvent(SV_CALL_CELL_ACTION(), url);
}

// Runs when the store closes, without knowing whether anything was bought: the new detail tells.
void KvAccumulatedEvent::PurchasePoupOpenSuccess() {
    engine::Debug::Log("------- Reload event after open shop purchase");
    ReloadEvent();
}

void KvAccumulatedEvent::ParseEventDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    // Checked here although ReadRoot accepts any root: its empty detail would otherwise wipe the
    // panel. Returning before the clear keeps the last good content on screen.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Accumulated event detail is not an object");
        return;
    }
    const KvAccumulatedDetail detail = ReadRoot(root);
    engine::SceneObject* content = m_TfScrollContent.get();
    if (!content) return;
    // Without this, each reload would add a second banner and a second set of cells below the
    // first.
    CanvasHelper::ClearChild(content);

    // The cells are still built when there is no banner.
    if (engine::SceneObject* go = GenBanner(content))
        if (auto* banner = go->Get<KvBannerEvent>()) {
            banner->InitBanner();
            banner->SetBannerImage(detail.image);
            banner->SetTextBanner(detail.imgTxt);
            if (!detail.desc.empty()) banner->SetHelpText(detail.desc);
            if (!detail.info.empty()) banner->SetInfo(detail.info);
        }

    // Without a headline the id is 0, which has no cell template, so only the banner is shown.
    const int templateId = _eventHeadlineInfo ? _eventHeadlineInfo->m_TemplateId : 0;
    const std::string cellPath = CellTemplateOf(templateId);
    if (cellPath.empty()) return;
    // Loaded once per reply and used for every tier.
    auto tpl = engine::Resources::LoadTemplate(cellPath);
    if (!tpl) return;
    for (const KvAccumulatedReward& tier : detail.tiers) {
        engine::SceneObject* go = engine::Instantiate(tpl, content);
        if (!go) continue;
        go->SetActive(true);
        auto* cell = go->Get<KvCellAccumulatedBase>();
        if (!cell) continue;
        // Virtual: the cell's own type decides how the tier is shown.
        cell->SetCellData(tier);
        // The callback is set only when both the cell's type and the event's template id agree.
        // The Ref is tested at the click, so a click that comes after the panel is gone does
        // nothing.
        if (auto* progress = dynamic_cast<KvCellAccumulatedProgress*>(cell); progress && templateId == TEMPLATE_PROGRESS)
            progress->m_ActionClickCb = [self = engine::Ref<KvAccumulatedEvent>(this)](const KvAccumulatedReward& r) {
                if (self) self->ItemActionClick(r);
            };
        if (auto* purchase = dynamic_cast<KvCellAccumulatedPurchase*>(cell); purchase && templateId == TEMPLATE_PURCHASE) {
            // The store may close after this panel is gone: the callback looks the panel up again.
            engine::Ref<KvAccumulatedEvent> self(this);
            purchase->m_PopupPurchaseOpenSuccessCb = [self] {
                if (self) self->PurchasePoupOpenSuccess();
            };
        }
    }
}
