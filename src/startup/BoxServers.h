#pragma once
// The login scene's server box: the preselected server and its "new" tag, the server list, and entering
// the selected server with the game login.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ServerInfo;

class BoxServers : public engine::Behaviour {
public:
    using ServerList = std::vector<std::shared_ptr<ServerInfo>>;
    static constexpr const char* MSG_NO_SERVER_LIST = "MISC_2_MSG_NO_HAVE_LIST_SEVER";
    static constexpr const char* MSG_NULL_SERVER = "NULL server";

    // Stores the list and selects: the first server when showNewServerFirst; else the last server named
    // as the account's remembered one, the first with a character, or the first. An empty list only
    // shows a toast and keeps what was stored and selected.
    void SetListServer(const ServerList& lstGameServer, bool showNewServerFirst);
    // The session's server, its name and tag, remembered for the account; nothing for no server.
    void SelectServer(const std::shared_ptr<ServerInfo>& si);
    void ButtonSelectServerClick();
    // Sets the server id and game-server URL, then sends the game login (100).
    void ButtonEnterClick();
    // Clears the session and goes back to the login box.
    void ButtonBackClick();

    engine::Ref<engine::Text> m_TextServerName;
    engine::Ref<engine::SceneObject> m_GoTagNew;
    // The server list of the last account login that had one.
    static ServerList m_LstServerInfo;
    static void Reset() { m_LstServerInfo.clear(); }
};
