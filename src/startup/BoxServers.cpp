#include "startup/BoxServers.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"

BoxServers::ServerList BoxServers::m_LstServerInfo;

namespace {

// The remembered server of the account, else one with a character, else the first.
std::shared_ptr<ServerInfo> Preselect(const BoxServers::ServerList& list) {
    const std::string remembered = SettingManager::GetLastLoginServerName();
    std::shared_ptr<ServerInfo> named;
    for (const auto& s : list)
        if (s && s->m_ServerName == remembered) named = s;
    if (named) return named;
    for (const auto& s : list)
        if (s && s->m_PlayerLevel >= 1) return s;
    return list.front();
}

}  // namespace

void BoxServers::SetListServer(const ServerList& lstGameServer, bool showNewServerFirst) {
    if (lstGameServer.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation(MSG_NO_SERVER_LIST));
        return;
    }
    m_LstServerInfo = lstGameServer;
    SelectServer(showNewServerFirst ? lstGameServer.front() : Preselect(lstGameServer));
}

void BoxServers::SelectServer(const std::shared_ptr<ServerInfo>& si) {
    if (!si) return;
    GameContext::GetIntance().m_ServerGame = si;
    if (m_TextServerName) m_TextServerName->SetText(si->m_ServerName);
    if (m_GoTagNew) m_GoTagNew->SetActive(si->m_IsNew);
    SettingManager::SaveLastLoginServerName(si->m_ServerName);
}

void BoxServers::ButtonSelectServerClick() {
    PopupSelectServer* popup = PopupSelectServer::ShowUp(m_LstServerInfo);
    if (!popup) return;
    engine::Ref<BoxServers> self(this);
    popup->m_ServerSelectedCb = [self](const std::shared_ptr<ServerInfo>& si) {
        if (self) self->SelectServer(si);
    };
}

void BoxServers::ButtonEnterClick() {
    GameContext& context = GameContext::GetIntance();
    const std::shared_ptr<ServerInfo> server = context.m_ServerGame;
    if (!server) {
        Toast::ShowToast(MSG_NULL_SERVER);
        return;
    }
    context.m_IdServer = std::to_string(server->m_ServerId);
    if (NetworkController* net = NetworkController::GetInstance()) net->m_UrlGameServer = server->m_ServerUrl;
    if (context.dataSender) context.dataSender->LoginGame(server->m_ServerId, context.m_Username);
}

void BoxServers::ButtonBackClick() {
    GameContext::GetIntance().ClearData();
    if (LoginScene::Instance) LoginScene::Instance->ShowBoxLogin();
}
