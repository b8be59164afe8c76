#include "eventtemplates/special/daily/PanelEventXmaxGift.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "events/EventJsonReader.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "frame/popups/PopupHelp.h"
#include "requests/DataSender.h"

namespace {

constexpr int kDetail = SpEventServiceDefine::SV_XMAX_GIFT;

}  // namespace

std::optional<XmaxGiftData> PanelEventXmaxGift::ReadDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object()) return std::nullopt;
    namespace R = EventJsonReader;
    XmaxGiftData data(R::Text(root, "image"), R::Text(root, "title"), R::Text(root, "desc"));
    if (const nlohmann::json* socks = R::Array(root, "socks"))
        for (const nlohmann::json& sock : *socks) {
            if (!sock.is_object()) continue;
            data.lstCellXmaxGift.emplace_back(data.urlImage, R::LongArrayText(sock, "reward1Day"),
                                              R::Text(sock, "price"), R::Bool(sock, "bought"),
                                              R::Int(sock, "notReceivedDays"), R::Bool(sock, "received"),
                                              R::LongArrayText(sock, "rewardToday"), R::Text(sock, "buttonLabel"),
                                              R::Text(sock, "urlNext"));
        }
    return data;
}

void PanelEventXmaxGift::LoadEventDetail(const std::string& url) {
    m_UrlEventDetail = url;
    Send(kDetail, m_UrlEventDetail);
}

void PanelEventXmaxGift::ReloadEventDetail() {
    if (!m_UrlEventDetail.empty()) Send(kDetail, m_UrlEventDetail);
}

void PanelEventXmaxGift::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == DataSender::SERVICE_ERRROR_NETWORK) {
        if (IsMyReply(FailedServiceId(data))) Answered(kDetail);
        return;
    }
    if (serviceId != kDetail || !IsMyReply(kDetail)) return;
    Answered(kDetail);
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    std::optional<XmaxGiftData> detail = ReadDetail(text);
    if (!detail) {
        engine::Debug::LogWarning("---- Gift-sock detail is not an object");
        return;
    }
    gameEvent = std::make_shared<XmaxGiftData>(std::move(*detail));
    if (m_ImgBgr) m_ImgBgr->SetSprite(ResourceHelper::LoadEventSprite(gameEvent->urlImage, true));
}

void PanelEventXmaxGift::HelpClick() {
    if (gameEvent) PopupHelp::showYourself(gameEvent->desc);
}
