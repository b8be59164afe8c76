#include "eventtemplates/special/daily/PanelEventRollCall.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/CellRollCall.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"

namespace {

constexpr int kDetail = SpEventServiceDefine::SV_LOAD_EVENT_ROLL_CALL;
constexpr engine::Color kGreyText{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};
using Day = std::shared_ptr<const RollCallItem>;

BonusModel Preview(const std::string& text) {
    auto model = BonusModel::ParseBonusPreview(EventUtils::ParseListJSONLong(text));
    return model ? *model : BonusModel();
}

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::optional<RollCallEventData> PanelEventRollCall::ReadDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object()) return std::nullopt;
    namespace R = EventJsonReader;
    RollCallEventData data(R::Text(root, "title"), R::Text(root, "desc"), R::Text(root, "image"));
    data.m_ActionPurchaseTitle = R::Text(root, "quButtonLabel");
    data.m_VipExpGet = R::Int(root, "vipExp");
    data.m_IapProductId = R::Text(root, "iapProductId");
    data.m_IapData = R::Text(root, "data");
    data.m_IapEnable = !R::Text(root, "quUrlNext").empty();
    if (const nlohmann::json* days = R::Array(root, "list"))
        for (const nlohmann::json& row : *days) {
            if (!row.is_object()) continue;
            auto day = std::make_shared<RollCallItem>(-1, R::Text(row, "thresholdDesc"),
                                                      Preview(R::Text(row, "reward1")),
                                                      Preview(R::Text(row, "reward2")), R::Bool(row, "received1"),
                                                      R::Bool(row, "received2"));
            day->m_BonusExtraLocked = data.m_IapEnable;
            data.m_ListRollCallItem.push_back(std::move(day));
        }
    return data;
}

int PanelEventRollCall::LastReceivedDay(const RollCallEventData& data) {
    int last = -1;
    for (size_t i = 0; i < data.m_ListRollCallItem.size(); ++i)
        if (data.m_ListRollCallItem[i] && data.m_ListRollCallItem[i]->m_HasReceivedBonus1)
            last = static_cast<int>(i);
    return last;
}

void PanelEventRollCall::Awake() {
    SpEventPanelBase::Awake();
    Show(m_GoBoxTop, false);
    Show(m_GoScrollContainer, false);
    if (m_ImageButtonPurchase && !m_ButtonLookKept) {
        m_ButtonSprite = m_ImageButtonPurchase->sprite();
        m_ButtonLookKept = true;
    }
    if (m_TextButtonAction) m_ButtonTextColor = m_TextButtonAction->color();
    if (m_PoolItem)
        m_PoolItem->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellRollCall>() : nullptr;
            const Day* day = item.As<Day>();
            if (cell && day && *day) cell->SetCellData(**day);
        });
}

void PanelEventRollCall::LoadEventDetail(const std::string& url) {
    engine::Debug::Log("------- Load event detail: " + url);
    m_UrlEventDetail = url;
    Send(kDetail, m_UrlEventDetail);
}

void PanelEventRollCall::ReloadEventDetail() {
    if (!m_UrlEventDetail.empty()) Send(kDetail, m_UrlEventDetail);
}

void PanelEventRollCall::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    if (serviceId == DataSender::SERVICE_ERRROR_NETWORK) {
        if (IsMyReply(FailedServiceId(data))) Answered(kDetail);
        return;
    }
    if (serviceId != kDetail || !IsMyReply(kDetail)) return;
    Answered(kDetail);
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    engine::Debug::Log(text);
    std::optional<RollCallEventData> detail = ReadDetail(text);
    if (!detail) {
        engine::Debug::LogWarning("---- Roll-call detail is not an object");
        return;
    }
    m_EventData = std::make_shared<RollCallEventData>(std::move(*detail));
    ShowEvent();
}

void PanelEventRollCall::ShowEvent() {
    if (!m_EventData) return;
    const RollCallEventData& data = *m_EventData;
    Show(m_GoBoxTop, true);
    Show(m_GoScrollContainer, true);
    if (m_ImgTopBanner) m_ImgTopBanner->SetSprite(ResourceHelper::LoadEventSprite(data.m_PathImageBanner, true));
    if (data.m_IapEnable) {
        if (m_ImageButtonPurchase) m_ImageButtonPurchase->SetSprite(m_ButtonSprite);
        if (m_TextButtonAction) {
            m_TextButtonAction->SetColor(m_ButtonTextColor);
            m_TextButtonAction->SetText(EventUtils::GetIapPriceLocalized(data.m_IapProductId));
        }
    } else {
        if (m_ImageButtonPurchase)
            m_ImageButtonPurchase->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kButtonGrey));
        if (m_TextButtonAction) {
            m_TextButtonAction->SetText(data.m_ActionPurchaseTitle);
            m_TextButtonAction->SetColor(kGreyText);
        }
    }
    if (m_TextVipExp) m_TextVipExp->SetText("+" + std::to_string(data.m_VipExpGet));
    if (!m_PoolItem) return;
    m_PoolItem->setAdapter(std::vector<PoolItem>(data.m_ListRollCallItem.begin(), data.m_ListRollCallItem.end()),
                           true);
    const int last = LastReceivedDay(data);
    if (last > 0) m_PoolItem->scrollTo(last, kScrollSeconds, false);
}

void PanelEventRollCall::ButtonHelpClick() {
    if (m_EventData) PopupHelp::showYourself(m_EventData->m_EventDesc);
}

void PanelEventRollCall::ButtonPurchaseClick() {
    if (!m_EventData) return;
    if (!m_EventData->m_IapEnable) {
        Toast::ShowToast(kBoughtToast);
        return;
    }
    // The panel may be gone when the publisher answers.
    engine::Ref<PanelEventRollCall> self(this);
    Utils::callWimoPaymentIAP(m_EventData->m_IapProductId, LibEvent::PaymentExtraInfo(m_EventData->m_IapData),
                              [self] {
                                  if (self) self->ReloadEventDetail();
                              });
}
