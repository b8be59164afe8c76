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
    // --bundle-key: PEM file of the Ed25519 key the script bundles are signed with; empty: unsigned.
    std::filesystem::path bundleKeyFile;
};

void AddDevServerRoutes(httplib::Server& server, const Config& config);

// GET /health -> "ok".
void AddHealthRoutes(httplib::Server& server, const Config& config);
// GET /pack5 -> the asset list of dataDir/devserver/bundles/list.json with "urlPrefix" pointing back
// here; GET /bundles/<file> -> the bundle packed at start from the folder named by the entry's file
// (before any "." or "?"); script bundles (115, 124, 500) signed with the bundle key.
void AddAssetBundleRoutes(httplib::Server& server, const Config& config);
// GET /loginInstant -> a guest login (dataDir/devserver/account/loginInstant.json with a user name made
// from "udid", a fresh session and the server list of servers.json; "{self}" becomes this server's
// address); a request without "udid" or "checksum" gets status 1. GET /sub -> "false" (no store review).
// POST /_account_fault/{none|stall|reset|truncate|garbage|empty} switches how the following guest
// logins end (204; 404 for another mode), as the game server's fault modes do.
void AddAccountRoutes(httplib::Server& server, const Config& config);
// GET /<path> -> the file dataDir/devserver/<path>; 404 when missing or outside that folder.
void AddFixtureRoutes(httplib::Server& server, const Config& config);

}  // namespace devserver
