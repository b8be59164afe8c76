/*
 * Fills a single-offer event panel from one JSON detail of the event web service. SetEventInfo
 * hides the price and button and requests the detail; ProcessKEvent picks the matching reply out
 * and hands its text to ParseEventDetail, which fills the views and shows both again. Request and
 * reply are paired by an id derived from the file-wide starter, so both sides must take it from
 * SV_LOAD_EVENT_DETAIL.
 */
#include "eventtemplates/packs/KvMonthCardEvent.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/packs/KvPackReplies.h"
#include "frame/base/Faces.h"
#include "frame/texts/ServerLocalization.h"
#include "requests/DataSender.h"
#include "shop/PopupSpendPelk.h"

namespace {

int g_starter = 0;
// The comma expression registers the hook during static initialization; the bool itself carries
// nothing. Zeroing the starter at shutdown makes the next run take a fresh id block.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

}  // namespace

// Zero means no block taken yet, so the first call generates the starter and later calls return
// the same one.
int KvMonthCardEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

void KvMonthCardEvent::Awake() {
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvMonthCardEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    // Both stay hidden until a detail parses, so the prefab's blank price and button are not shown
    // while the request is out.
    if (m_GoButtonAction) m_GoButtonAction->SetActive(false);
    if (m_GoBoxPrice) m_GoBoxPrice->SetActive(false);
    ReloadEvent();
}

void KvMonthCardEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvMonthCardEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    if (const auto text = KvPackReplies::DetailText(serviceId, SV_LOAD_EVENT_DETAIL(), data)) {
        engine::Debug::Log(*text);
        ParseEventDetail(*text);
    }
}

void KvMonthCardEvent::SetTextBanner(const std::string& data) {
    KvEvent::KvTextBannerUI::GenTextBanner(m_ParrentTextBanner.get(), data);
}

void KvMonthCardEvent::ParseEventDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    // Returning here leaves the views as they were; after a first bad reply the price and button
    // remain hidden.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Month card detail is not an object");
        return;
    }
    const std::string bgr = EventJsonReader::Text(root, "image");
    EventViews::ShowEventPicture(m_ImageBgr, bgr, ResourceHelper::LoadEventSpriteForNewEvent(bgr),
                                 Faces::kPanel);
    SetTextBanner(EventJsonReader::Text(root, "imgTxt"));
    if (m_TextPrice)
        m_TextPrice->SetText(
            EventUtils::GetIapPriceLocalized(std::to_string(EventJsonReader::Int(root, "price"))));
    if (m_TextAction)
        m_TextAction->SetText(
            ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(root, "buttonLabel")));
    if (m_GoBoxPrice) m_GoBoxPrice->SetActive(true);
    if (m_GoButtonAction) m_GoButtonAction->SetActive(true);
    // The link serves here only as a switch: any non-empty text enables the button and gives it
    // the yellow sprite, an empty one disables it and turns it grey.
    const bool linked = !EventJsonReader::Text(root, "link").empty();
    if (m_GoButtonAction)
        if (auto* button = m_GoButtonAction->Get<engine::Button>()) button->SetInteractable(linked);
    if (m_ImageButton)
        m_ImageButton->SetSprite(engine::Resources::TryLoad<engine::Sprite>(linked ? kButtonOn : kButtonOff));
}

void KvMonthCardEvent::ActionClick() { PopupSpendPelk::ShowUp(); }
