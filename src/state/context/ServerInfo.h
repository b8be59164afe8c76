#pragma once
// One game server of the account service's server list, with the player's character on it.
#include <string>
#include <utility>

class ServerInfo {
public:
    ServerInfo(int serverId, std::string serverName, std::string serverUrl)
        : m_ServerId(serverId), m_ServerName(std::move(serverName)), m_ServerUrl(std::move(serverUrl)) {}

    int m_ServerId = 0;
    std::string m_ServerName;
    std::string m_ServerUrl;  // the game server's address
    bool m_IsNew = false;
    bool m_LastLogin = false;  // never set
    int m_PlayerAvatarId = 0;
    int m_PlayerLevel = 1;
    std::string m_PlayerName;
};
