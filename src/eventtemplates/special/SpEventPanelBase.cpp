/*
 * Ties web replies to the panel that asked for them. Send stores the URL under its service id,
 * IsMyReply compares that URL with the one of the reply at hand, and Answered drops the entry, so
 * further replies under the id are refused until the next Send.
 */
#include "eventtemplates/special/SpEventPanelBase.h"

#include <cstdint>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

NetworkController* Net() {
    const GameContext& context = GameContext::GetIntance();
    return context.dataSender ? context.dataSender->m_NetworkController.get() : nullptr;
}

}  // namespace

void SpEventPanelBase::GetEventId(int) {}

void SpEventPanelBase::OnEventResume() {
    engine::Debug::Log("------ Event resume: " + (sceneObject() ? sceneObject()->name() : std::string()));
}

void SpEventPanelBase::Send(int serviceId, const std::string& url) {
    m_AskedUrls[serviceId] = url;
    if (NetworkController* net = Net()) net->SendHttpRequest(serviceId, url);
}

bool SpEventPanelBase::IsMyReply(int serviceId) const {
    const NetworkController* net = Net();
    const auto it = m_AskedUrls.find(serviceId);
    return net && it != m_AskedUrls.end() && !it->second.empty() && net->CurrentReplyUrl() == it->second;
}

void SpEventPanelBase::Answered(int serviceId) { m_AskedUrls.erase(serviceId); }

int SpEventPanelBase::FailedServiceId(const engine::Bytes* data) {
    if (!data || data->size() != 4) return -1;
    uint32_t id = 0;
    // Reads the lowest byte first: the bytes 71 17 00 00 (hex) give 0x1771, which is 6001.
    for (int i = 3; i >= 0; --i) id = (id << 8) | static_cast<uint8_t>((*data)[static_cast<size_t>(i)]);
    return static_cast<int>(id);
}
