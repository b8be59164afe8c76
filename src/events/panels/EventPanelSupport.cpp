/*
 * Reads claim replies, sends event actions and triggers the reload for the event panels. It keeps
 * no state: the sender comes from the caller, and the event centre is looked up on each reload.
 */
#include "events/panels/EventPanelSupport.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "events/EventJsonReader.h"
#include "events/PopupGameEvents.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "requests/DataSender.h"

namespace EventPanelSupport {

WebReply ReadReply(const engine::Bytes* data) {
    WebReply reply;
    // No payload gives a reply without a status, which a comparison with 0 counts as failed.
    if (!data) return reply;
    const nlohmann::json json = engine::ReadJson(std::string(data->begin(), data->end()));
    reply.status = EventJsonReader::Status(json);
    reply.desc = EventJsonReader::Text(json, "desc");
    reply.detail = EventJsonReader::Text(json, "detail");
    return reply;
}

bool SendAction(DataSender* sender, int service, const std::string& url) {
    // Without a sender this returns false silently; only an empty URL shows the toast.
    if (!sender) return false;
    if (url.empty()) {
        ShowRefused();
        return false;
    }
    sender->RequestEvent(service, url);
    return true;
}

void ShowRefused() { Toast::ShowToast(I2LanguagesHelper::GetTranslation(kRefusedActionKey)); }

void ReloadEvent() {
    if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
}

}  // namespace EventPanelSupport
