#pragma once
// The whole stand-in server in-process for one test: the game server with the sample player, the
// account, asset-list and bundle routes (script bundles signed with the development key) and the
// fixture files.
#include <filesystem>
#include <functional>
#include <string>

#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"

namespace e2e {

class StandInServer : public InProcessServer {
public:
    StandInServer() : StandInServer([](httplib::Server&) {}) {}
    // routesFirst adds routes that take precedence over the stand-in's own (a hostile peer's).
    explicit StandInServer(const std::function<void(httplib::Server&)>& routesFirst)
        : StandInServer(routesFirst, KESTROW_DATA_DIR) {}
    // Over another data folder (a test's changed copy of the sample player).
    StandInServer(const std::function<void(httplib::Server&)>& routesFirst,
                  const std::filesystem::path& dataDir) {
        routesFirst(m_server);
        devserver::Config config;
        config.dataDir = dataDir;
        config.bundleKeyFile = std::string(KESTROW_TEST_DATA) + "/bundles/dev-signing-key.pem";
        devserver::AddGameServerRoutes(m_server, config);
        devserver::AddDevServerRoutes(m_server, config);
        Start();
    }
    ~StandInServer() {  // releases a stalled reply
        SetGameFault("none");
        SetAccountFault("none");
    }
    void SetGameFault(const std::string& mode) { PostFault("/_fault/", mode); }
    void SetAccountFault(const std::string& mode) { PostFault("/_account_fault/", mode); }
    // The sample player's answers to these actions ("200,113", or "none") are left out.
    void DropAnswers(const std::string& ids) { PostFault("/_player/drop/", ids); }
};

}  // namespace e2e
