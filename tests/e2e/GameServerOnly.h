#pragma once
// The stand-in server with its game-server routes alone, on a loopback port, for in-process client tests.
#include "BuildPaths.h"
#include "GameServer.h"
#include "InProcessServer.h"
#include "Routes.h"

namespace e2e {

class GameServerOnly : public InProcessServer {
public:
    GameServerOnly() {
        devserver::Config config;
        config.dataDir = KESTROW_DATA_DIR;
        devserver::AddGameServerRoutes(m_server, config);
        Start();
    }
};

}  // namespace e2e
