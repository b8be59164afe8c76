#pragma once
// Route sets of the stand-in server. Each set lives in its own file and adds its handlers to the server;
// AddDevServerRoutes adds them all, the static fixture files last (they answer any GET path left over).
#include <filesystem>

namespace httplib {
class Server;
}

namespace devserver {

struct Config {
    std::filesystem::path dataDir;  // --data; empty: no fixture files
};

void AddDevServerRoutes(httplib::Server& server, const Config& config);

// GET /health -> "ok".
void AddHealthRoutes(httplib::Server& server, const Config& config);
// GET /<path> -> the file dataDir/devserver/<path>; 404 when missing or outside that folder.
void AddFixtureRoutes(httplib::Server& server, const Config& config);

}  // namespace devserver
