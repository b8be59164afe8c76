#include "requests/DataSender.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "net/HttpParam.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"

DataSender::DataSender() {
    // A template registered by content (a bundle, a test) takes precedence over the built-in one.
    if (!engine::Templates::Find(NetworkController::kTemplatePath)) NetworkController::RegisterTemplate();
    auto tpl = engine::Resources::LoadTemplate(NetworkController::kTemplatePath);
    if (!tpl) return;
    engine::SceneObject* go = engine::Instantiate(tpl);
    if (!go) return;
    go->SetName("NetworkController");
    engine::DontDestroyOnLoad(go);
    m_NetworkController = go->Get<NetworkController>();
    if (!m_NetworkController) engine::Debug::LogError("----- ERROR: no NetworkController on its template");
}

void DataSender::SendProtoPackage(int32_t actionId, const pbdson::Message* payload) {
    if (!m_NetworkController) {
        engine::Debug::LogError("----- ERROR: no network controller, action dropped: " +
                                std::to_string(actionId));
        return;
    }
    m_NetworkController->SendProtoPackage(actionId, payload);
}

void DataSender::SendHttpRequest(int32_t serviceId, const std::string& url,
                                 const std::vector<HttpParam>& params) {
    if (!m_NetworkController) {
        engine::Debug::LogError("----- ERROR: no network controller, service dropped: " +
                                std::to_string(serviceId));
        return;
    }
    m_NetworkController->SendHttpRequest(serviceId, url, params);
}

// ---- Requests used by the inventory

void DataSender::HeroRequestInfo(const std::vector<int64_t>& lstHeroId) {
    pbdson::CommonVector payload;
    // The server reads the ids as 32-bit numbers.
    for (int64_t id : lstHeroId) payload.aLong().push_back(static_cast<int32_t>(id));
    SendProtoPackage(HERO_UPDATE_INFO, &payload);
}
