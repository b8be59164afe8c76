/*
 * Shows the first pack of an event detail and starts its purchase. A reply goes from ProcessKEvent
 * to ParseEventDetail, which keeps the pack in _packInfo and redraws limit, caption and rewards
 * from it; ButtonActionClick later buys from that same kept pack. A payment callback starts the
 * bonus poll, and the bonus update action then requests the detail again, which closes the loop.
 */
#include "eventtemplates/packs/KvOnePackEvent.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/KvTextBannerUI.h"
#include "events/LibEvent.h"
#include "eventtemplates/packs/KvPackReplies.h"
#include "frame/base/Faces.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"

namespace {

int g_starter = 0;
// Runs at static initialization for its side effect; the hook clears the starter so that a later
// run generates its own.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

}  // namespace

int KvOnePackEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

// Works on a freshly read BonusModel, so the pack itself is not changed. A vipExp of 50 adds one
// VIP entry to the pack's content; 0 or less adds none.
std::vector<ModelObject> KvOnePackEvent::DisplayModels(const KvPackItemInfo& pack) {
    BonusModel rewards = EventJsonReader::Reward(pack.m_RewardData);
    if (pack.m_VipExp > 0) {
        BonusVipExp vip(pack.m_VipExp, -1);
        vip.m_IndexReward = 0;
        rewards.m_LstBonusVipExp.push_back(vip);
    }
    return rewards.ToListModelObject(false);
}

void KvOnePackEvent::Awake() {
    // Takes the id block before the base class wakes, so the detail id is settled by the time a
    // request can go out.
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvOnePackEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    // The whole content is hidden until a detail parses; one that is not a JSON object leaves it
    // hidden on first load.
    if (m_GoContent) m_GoContent->SetActive(false);
    ReloadEvent();
}

void KvOnePackEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvOnePackEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // A bonus update is no detail, so it only triggers a new request; the visible refresh comes
    // when that request's reply is parsed.
    if (serviceId == kUpdateBonusAction) {
        ReloadEvent();
        return;
    }
    if (const auto text = KvPackReplies::DetailText(serviceId, SV_LOAD_EVENT_DETAIL(), data)) {
        engine::Debug::Log(*text);
        ParseEventDetail(*text);
    }
}

void KvOnePackEvent::SetTextBanner(const std::string& data) {
    KvEvent::KvTextBannerUI::GenTextBanner(m_ParrentTextBanner.get(), data);
}

void KvOnePackEvent::ParseEventDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- One pack detail is not an object");
        return;
    }
    if (m_GoContent) m_GoContent->SetActive(true);
    const std::string bgr = EventJsonReader::Text(root, "image");
    EventViews::ShowEventPicture(m_ImageBgr, bgr, ResourceHelper::LoadEventSprite(bgr, true), Faces::kPanel);
    SetTextBanner(EventJsonReader::Text(root, "imgTxt"));
    const std::vector<KvPackItemInfo> packs = KvPackItemInfo::ReadList(root);
    // Only the first pack counts. An empty list must clear the pack kept from an earlier detail,
    // or the button would still sell it; the limit then reads 0, the caption and rewards go empty,
    // and a click toasts.
    if (packs.empty())
        _packInfo.reset();
    else
        _packInfo = packs.front();
    const int quantity = _packInfo ? _packInfo->m_quantity : 0;
    if (m_TextLimit)
        m_TextLimit->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " +
                             std::to_string(quantity));
    std::string caption;
    // The store table is keyed here by the price's digits, so a price of 499 is looked up as
    // "499". Without a matching item the caption stays empty.
    if (_packInfo)
        if (auto item = DbManager::GetInstance().GetIAPItem(std::to_string(_packInfo->m_Price)))
            caption = item->m_StrLocalizedPrice;
    if (m_TextAction) m_TextAction->SetText(caption);
    EventUtils::FillListItemModelToListGameItem2(
        _packInfo ? DisplayModels(*_packInfo) : std::vector<ModelObject>{}, m_TfRewards.get(), kRewardScale,
        false);
    // The row has just been refilled, so its layout is rebuilt at once; centring on the next line
    // then works from the new size, not the old one.
    if (m_TfRewards) engine::Layout::RebuildNow(m_TfRewards->transform());
    EventUtils::CenterContentToScrollView(m_ScrollRect.get());
}

void KvOnePackEvent::ButtonActionClick() {
    // Only exactly 0 counts as sold out: a quantity of -1, the default for no limit, goes on to
    // payment.
    if (!_packInfo || _packInfo->m_quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The callback may run after the panel is gone, hence a Ref that is tested before use and no
    // bare this.
    engine::Ref<KvOnePackEvent> self(this);
    Utils::callWimoPaymentIAP(_packInfo->m_ProductId, LibEvent::PaymentExtraInfo(_packInfo->m_Data), [self] {
        if (self) self->StartCheckForBonusPeriodically();
    });
}
