/*
 * Loads an event detail of exactly two packs and hands one to each box. Awake hides the boxes and
 * hooks their success callbacks; LoadEventDetail sends the request, and the accepted reply goes
 * through OnDetail and ParseDetail to SetBoxData. The boxes run the purchase themselves and report
 * back through PurchasePackageSuccess, which requests the same URL again to refresh both.
 */
#include "eventtemplates/special/PanelEvent2Package.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "eventtemplates/special/BoxPurchasePackage.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "frame/popups/Toast.h"
#include "state/bonus/BonusModel.h"

namespace {

// Takes the banner from the entry and everything else from the first element of packBuyingList.
// Without such an element the fields are read from an empty object, so the entry still yields a
// pack.
PackageDetail ReadPack(const nlohmann::json& entry) {
    const nlohmann::json* buying = EventJsonReader::Array(entry, "packBuyingList");
    static const nlohmann::json kNone = nlohmann::json::object();
    const nlohmann::json& first = buying && !buying->empty() ? buying->front() : kNone;
    return PackageDetail(EventJsonReader::Text(entry, "image"),
                         BonusModel::ParseBonusPreview(EventUtils::ParseListJSONLong(EventJsonReader::Text(first, "item"))),
                         EventJsonReader::Int(first, "quantity"), EventJsonReader::Text(first, "iapProductId"),
                         EventJsonReader::Text(first, "data"), EventJsonReader::Int(first, "vipExp"),
                         EventJsonReader::Int(first, "price"));
}

}  // namespace

std::optional<TwoPackageEventData> PanelEvent2Package::ParseDetail(const std::string& body) {
    // Standard exceptions raised while reading the body or building the packs end here as a logged
    // nullopt, so they do not reach the event handler.
    try {
        const nlohmann::json reply = engine::ReadJson(body);
        const nlohmann::json* list = EventJsonReader::Array(reply, "list");
        if (!list || list->size() != 2) {
            engine::Debug::LogError("--- Error event data 2");
            return std::nullopt;
        }
        return TwoPackageEventData(ReadPack((*list)[0]), ReadPack((*list)[1]));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("--- Error event data 3:") + e.what());
        return std::nullopt;
    }
}

void PanelEvent2Package::Awake() {
    SpEventPanelBase::Awake();
    engine::Ref<PanelEvent2Package> self(this);
    // Iterates over pointers to the members, so each box is reached through the panel's own Ref.
    // An unset box is skipped, and the other still works.
    for (auto* box : {&m_BoxPackage1, &m_BoxPackage2}) {
        if (!*box) continue;
        (*box)->sceneObject()->SetActive(false);
        (*box)->m_PurchaseSuccessCb = [self] {
            if (self) self->PurchasePackageSuccess();
        };
    }
}

void PanelEvent2Package::LoadEventDetail(const std::string& url) {
    // Stored first, as both reload methods send whatever URL was loaded last.
    m_UrlEventDetail = url;
    Send(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE, url);
}

void PanelEvent2Package::ReloadEventDetail() { LoadEventDetail(m_UrlEventDetail); }

void PanelEvent2Package::PurchasePackageSuccess() { LoadEventDetail(m_UrlEventDetail); }

void PanelEvent2Package::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE && IsMyReply(serviceId)) OnDetail(data);
}

void PanelEvent2Package::OnDetail(const engine::Bytes* data) {
    std::optional<TwoPackageEventData> parsed =
        ParseDetail(data ? std::string(data->begin(), data->end()) : std::string());
    // On a failed parse the previous m_EventData stays, and the boxes keep their state: hidden
    // before the first good reply, or showing the old packs after one.
    if (!parsed) {
        Toast::ShowToast(kParseErrorToast);
        return;
    }
    m_EventData = std::move(*parsed);
    // Index 0 pairs the first list entry with m_BoxPackage1 and index 1 the second with
    // m_BoxPackage2.
    const PackageDetail* packs[] = {&m_EventData.m_PackageDetail1, &m_EventData.m_PackageDetail2};
    engine::Ref<BoxPurchasePackage>* boxes[] = {&m_BoxPackage1, &m_BoxPackage2};
    for (size_t i = 0; i < 2; ++i) {
        if (!*boxes[i]) continue;
        (*boxes[i])->sceneObject()->SetActive(true);
        (*boxes[i])->SetBoxData(*packs[i]);
    }
}
