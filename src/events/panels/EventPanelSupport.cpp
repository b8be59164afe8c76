#include "events/panels/EventPanelSupport.h"

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"
#include "events/EventJsonReader.h"
#include "events/EventViews.h"
#include "events/PopupGameEvents.h"

namespace EventPanelSupport {

WebReply ReadReply(const engine::Bytes* data) {
    WebReply reply;
    if (!data) return reply;
    const nlohmann::json json = engine::ReadJson(std::string(data->begin(), data->end()));
    // A whole number, or a text holding one; anything else counts as failed, never as 0.
    if (const nlohmann::json* status = EventJsonReader::Find(json, "status")) {
        if (status->is_number_integer()) reply.status = EventJsonReader::IntOf(*status);
        if (status->is_string())
            if (auto value = EventViews::WholeNumber(status->get<std::string>()))
                reply.status = static_cast<int>(*value);
    }
    reply.desc = EventJsonReader::Text(json, "desc");
    reply.detail = EventJsonReader::Text(json, "detail");
    return reply;
}

void ReloadEvent() {
    if (PopupGameEvents* host = PopupGameEvents::Find()) host->RefreshEvent();
}

}  // namespace EventPanelSupport
