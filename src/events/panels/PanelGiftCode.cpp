/*
 * Turns typed text into a redemption request and reports the answer. A click runs the input
 * through CleanCode and RedeemUrl and sends the result under EVENT_GIFT_CODE; ProcessKEvent picks
 * out web-service replies with that id for TakeReply. LoadEvent must have supplied an event first,
 * or a typed code is not sent.
 */
#include "events/panels/PanelGiftCode.h"

#include <algorithm>
#include <cctype>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/panels/EventPanelSupport.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "state/context/GameContext.h"

std::optional<std::string> PanelGiftCode::CleanCode(const std::string& typed) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(typed.begin(), typed.end(), blank);
    // The base of the reverse search is one past the last non-blank. For empty or all-blank text
    // last is not beyond first, hence the nullopt; " ab 1 " gives "AB 1", with the inner blank
    // kept.
    auto last = std::find_if_not(typed.rbegin(), typed.rend(), blank).base();
    if (first >= last) return std::nullopt;
    std::string code(first, last);
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string PanelGiftCode::RedeemUrl(const std::string& urlAction, const std::string& code) {
    if (urlAction.empty()) return "";
    // The address is resolved before the code and session are filled in, so neither takes part in
    // resolving it.
    std::string url = HttpEventLoader::ResolveUrl(GameContext::GetIntance().m_UrlBase, urlAction);
    if (url.empty()) return url;
    HttpEventLoader::FillPlaceholders(
        url, {{"{code}", code}, {"{sessionId}", GameContext::GetIntance().m_Session}});
    return url;
}

void PanelGiftCode::LoadEvent(std::shared_ptr<GiftCodeEventData> gameEvent) {
    if (!gameEvent) return;
    giftCodeEvent = std::move(gameEvent);
    if (imageBanner) imageBanner->SetSprite(PopupGameEvents::LoadEventSprite(giftCodeEvent->m_PathImageBgr));
}

void PanelGiftCode::OnButtonActionClick() {
    const std::optional<std::string> code = CleanCode(inputGiftCode ? inputGiftCode->text() : std::string());
    if (!code) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_GIFT_CODE_NOT_ENTER_GIFT_CODE"));
        return;
    }
    if (!giftCodeEvent) return;
    // The URL carries the session: it is never logged.
    const std::string url = RedeemUrl(giftCodeEvent->urlAction, *code);
    if (auto* net = NetworkController::GetInstance(); net && !url.empty())
        net->SendHttpRequest(EVENT_GIFT_CODE, url);
}

void PanelGiftCode::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != EVENT_GIFT_CODE) return;
    NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService) return;
    TakeReply(data);
}

// Acceptance and refusal are treated alike: the status is not read, and the input is emptied
// either way.
void PanelGiftCode::TakeReply(const engine::Bytes* data) {
    Toast::ShowToast(EventPanelSupport::ReadReply(data).desc);
    if (inputGiftCode) inputGiftCode->SetText("");
}
