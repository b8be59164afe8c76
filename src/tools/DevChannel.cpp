/*
 * Sends the tools' actions to the server whose address is in the settings. Send resolves the
 * address first, then hands the action to a scene object that groups a frame's actions by address
 * and starts one coroutine per address in Update. The coroutine puts the request, waits, decodes
 * the reply and passes its actions to NetworkController. The object is created on first use and
 * kept across scene loads, so an exchange can outlast the scene that asked for it.
 */
#include "tools/DevChannel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Url.h"
#include "engine/WebRequest.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

using engine::Debug;

namespace DevChannel {

namespace {

struct ServerInfo {
    Server server;
    const char* key;
    const char* label;
};

constexpr std::array<ServerInfo, 3> kServers = {{
    {Server::TestGame, KEY_TEST_GAME_SERVER, "test game server"},
    {Server::LiveStream, KEY_LIVE_STREAM_SERVER, "live-stream server"},
    {Server::BattleLog, KEY_BATTLE_LOG_SERVER, "battle-log server"},
}};

// The search result is dereferenced directly, so each Server value must have a row in kServers,
// whose array size grows with it.
const ServerInfo& Info(Server server) {
    return *std::find_if(kServers.begin(), kServers.end(), [server](const ServerInfo& s) { return s.server == server; });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The host of an address IsServerUrl accepted, lower-cased, brackets of an IPv6 host kept.
std::string HostOf(std::string_view url) {
    const size_t start = url.find("://") + 3;
    std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    // An IPv6 host has colons of its own, so it is cut at the bracket: "[::1]:8080" gives "[::1]",
    // where a cut at the first colon would leave "[".
    if (authority.starts_with('[')) return Lower(authority.substr(0, authority.find(']') + 1));
    return Lower(authority.substr(0, authority.find(':')));
}

std::string JoinIds(const std::vector<pbdson::PbAction>& actions, std::string_view separator) {
    std::string out;
    for (const pbdson::PbAction& a : actions) {
        if (!out.empty()) out += separator;
        out += std::to_string(a.actionId());
    }
    return out;
}

// One frame's actions to each server leave together, as the game server's batches do; the replies are
// handed to the network controller's dispatch.
class Link : public engine::Behaviour {
public:
    void Queue(const std::string& address, pbdson::PbAction action) {
        for (Pending& p : m_Pending)
            if (p.address == address) {
                p.actions.push_back(std::move(action));
                return;
            }
        m_Pending.push_back({address, {}});
        m_Pending.back().actions.push_back(std::move(action));
    }

    void Update() override {
        std::vector<Pending> pending;
        // The batches are taken out before any exchange starts, so an action queued while the loop
        // runs lands in the emptied list and waits for a later Update.
        pending.swap(m_Pending);
        for (Pending& p : pending) StartCoroutine(Exchange(std::move(p.address), std::move(p.actions)));
    }

private:
    struct Pending {
        std::string address;
        std::vector<pbdson::PbAction> actions;
    };

    // Takes both arguments by value: the coroutine keeps its own copies across the wait, when the
    // batch they came from is gone.
    engine::Routine Exchange(std::string address, std::vector<pbdson::PbAction> actions) {
        // Built before the actions are moved into the request; the URL reads them back from there.
        // Actions 12 and 7 are logged as "12, 7" and joined as "12_7" for the URL.
        const std::string ids = JoinIds(actions, ", ");
        pbdson::RequestData request;
        // The player's session stays with the game server: this request carries none.
        request.actions() = std::move(actions);
        const std::string url = address + "/i/" + engine::EscapeURL(JoinIds(request.actions(), "_")) + "/" +
                                std::to_string(GameContext::GetIntance().m_UserId);
        Debug::Log("---- Dev request " + ids + " to " + engine::LoggedUrl(address));
        auto web = engine::WebRequest::Put(url, NetworkController::Selialize(request));
        web->timeoutSeconds = Constants::CONNECTION_TIMEOUT;
        const std::string token = engine::SettingsStore::Current().GetString(KEY_DEV_TOKEN);
        if (!token.empty()) web->SetHeader(kTokenHeader, token);
        web->Send();
        co_await web;

        // Looked up after the wait, since the controller may have changed or gone while the
        // request was under way.
        NetworkController* network = NetworkController::GetInstance();
        if (web->IsTransportFailure()) {
            Debug::LogError("---- Dev request " + ids + " failed: " + web->error());
            if (network) network->ShowFailureToast(ids);
            co_return;
        }
        std::string error;
        auto response = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::ResponseData>(web->body(), &error);
        if (!response) {
            Debug::LogError("---- Can not decode the dev reply to " + ids + ": " + error);
            if (network) network->ShowFailureToast(ids);
            co_return;
        }
        if (!network) {
            Debug::LogError("---- No network controller for the dev reply to " + ids);
            co_return;
        }
        for (pbdson::PbAction& action : response->aAction())
            network->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::GameServer);
    }

    std::vector<Pending> m_Pending;
};

engine::Ref<Link> g_Link;

// Reached after Send has accepted an address, so with no usable address the object is not created.
Link& TheLink() {
    if (!g_Link) {
        engine::SceneObject* object = engine::SceneObject::Create("DevChannel");
        engine::DontDestroyOnLoad(object);
        g_Link = object->Add<Link>();
    }
    return *g_Link;
}

}  // namespace

bool IsAllowedAddress(const std::string& url) {
    // Comes first because the scheme and host cuts below rely on the "://" of an accepted URL.
    if (!engine::IsServerUrl(url)) return false;
    const std::string scheme = Lower(std::string_view(url).substr(0, url.find("://")));
    if (scheme == "https") return true;
    const std::string host = HostOf(url);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

// Reads the setting on each call, so a changed address counts from the next Send. A value made of
// slashes alone is stripped to nothing and treated as unset.
std::string Address(Server server) {
    const ServerInfo& info = Info(server);
    std::string url = engine::SettingsStore::Current().GetString(info.key);
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (url.empty()) {
        Debug::LogWarning(std::string("---- No ") + info.label + " set (setting \"" + info.key + "\"): nothing sent");
        return {};
    }
    if (!IsAllowedAddress(url)) {
        Debug::LogError(std::string("---- The ") + info.label + " address is refused (https, or http to this machine only): " +
                        engine::LoggedUrl(url));
        return {};
    }
    return url;
}

// True means queued, not delivered; a later failure shows up in the toast and the log.
bool Send(Server server, int actionId, const pbdson::Message* data) {
    const std::string address = Address(server);
    if (address.empty()) return false;
    TheLink().Queue(address, NetworkController::GenAction(actionId, data));
    return true;
}

}  // namespace DevChannel
