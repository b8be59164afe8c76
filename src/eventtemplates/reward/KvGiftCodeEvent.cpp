/*
 * Runs the gift-code panel: the input stays hidden until a detail reply brings the redemption URL,
 * then a click cleans the typed code, builds the URL and sends it. ProcessKEvent tells the two
 * replies apart by service id; a detail fills the panel, a redemption goes to the base's reward
 * display and then to the toast. _urlAction is the state that links the detail to the later click.
 */
#include "eventtemplates/reward/KvGiftCodeEvent.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/HttpEventLoader.h"
#include "frame/base/Faces.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// Local to this source file, so this panel's id block is separate from the accumulated panel's. 0
// means not taken yet.
int g_starter = 0;
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

bool FromWebService() {
    const NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService;
}

}  // namespace

int KvGiftCodeEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

// Blanks inside the code are kept: " ab 12 " becomes "AB 12".
std::optional<std::string> KvGiftCodeEvent::CleanCode(const std::string& typed) {
    // Takes an unsigned char because std::isspace is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(typed.begin(), typed.end(), blank);
    // base() turns the reverse iterator into a forward one just past the last non-blank character,
    // which is the end the copy needs.
    auto last = std::find_if_not(typed.rbegin(), typed.rend(), blank).base();
    // With only blanks, first is the end and last the beginning; with an empty string the two are
    // equal. Both cases end here, before a reversed range could be copied.
    if (first >= last) return std::nullopt;
    std::string code(first, last);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string KvGiftCodeEvent::RedeemUrl(const std::string& urlAction, const std::string& code) {
    if (urlAction.empty()) return {};
    std::string url = HttpEventLoader::ResolveUrl(GameContext::GetIntance().m_UrlBase, urlAction);
    // Stops before the code or the session is filled in.
    if (url.empty()) return url;
    // The code first: its escaped form holds no braces, so it can never take in the session.
    HttpEventLoader::FillPlaceholders(url, {{"{code}", code}});
    HttpEventLoader::FillPlaceholders(url, {{"{sessionId}", GameContext::GetIntance().m_Session}});
    return url;
}

std::optional<std::string> KvGiftCodeEvent::SuccessToast(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!EventJsonReader::Succeeded(root)) return std::nullopt;
    return EventJsonReader::Text(root, "desc");
}

void KvGiftCodeEvent::Awake() {
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvGiftCodeEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    // Hides the input and the picture before the request, so no code can be entered until this
    // event's detail has set _urlAction.
    InitContent();
    ReloadEvent();
}

void KvGiftCodeEvent::InitContent() {
    if (m_GroupGiftCode) m_GroupGiftCode->SetActive(false);
    if (m_ImageBackground) m_ImageBackground->sceneObject()->SetActive(false);
}

void KvGiftCodeEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvGiftCodeEvent::ParseEventDetail(const std::string& json) {
    const nlohmann::json root = engine::ReadJson(json);
    // The panel stays as it was; after SetEventInfo that means hidden.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Gift code detail is not an object");
        return;
    }
    const std::string background = EventJsonReader::Text(root, "image");
    EventViews::ShowEventPicture(m_ImageBackground, background,
                                 ResourceHelper::LoadEventSpriteForNewEvent(background), Faces::kPanel);
    if (m_GroupGiftCode) m_GroupGiftCode->SetActive(true);
    // An empty URL makes RedeemUrl return empty, and the click then sends nothing.
    _urlAction = EventJsonReader::Text(root, "useCodeUrl");
}

void KvGiftCodeEvent::OnButtonActionClick() {
    // A missing input field counts as a blank code and leads to the same toast.
    const std::optional<std::string> code =
        CleanCode(m_InputGiftCode ? m_InputGiftCode->text() : std::string());
    if (!code) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_GIFT_CODE_NOT_ENTER_GIFT_CODE"));
        return;
    }
    // The URL carries the session: it is never logged.
    const std::string url = RedeemUrl(_urlAction, *code);
    NetworkController* net = NetworkController::GetInstance();
    if (net && !url.empty()) net->SendHttpRequest(SV_EXCHANGE_GIFT_CODE(), url);
}

void KvGiftCodeEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    if (serviceId != SV_LOAD_EVENT_DETAIL() && serviceId != SV_EXCHANGE_GIFT_CODE()) return;
    if (!data || !FromWebService()) return;
    const std::string text(data->begin(), data->end());
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        engine::Debug::Log(text);
        ParseEventDetail(text);
        return;
    }
    // The base gets the reply whether or not it succeeded; only the toast depends on success. The
    // detail is not requested again, so the panel keeps its URL for another code.
    UpdateAndShowEventReward(text);
    if (const auto toast = SuccessToast(text)) Toast::ShowToast(*toast);
}
