#pragma once
// Route sets of the stand-in server. Each set lives in its own file and adds its handlers to the server;
// AddDevServerRoutes adds them all, the static fixture files last (they answer any GET path left over).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "SessionBook.h"

namespace httplib {
class Server;
}

namespace devserver {

struct Config {
    std::filesystem::path dataDir;  // --data; empty: no fixture files
    // --bundle-key: PEM file of the Ed25519 key the script bundles are signed with; empty: unsigned.
    std::filesystem::path bundleKeyFile;
    // --player: the sample player's file under dataDir/devserver/player ("newplayer.json": level 1, no name).
    std::string playerFile = "player.json";
    // Shared by the account service (which issues them) and the event service (which checks them).
    std::shared_ptr<SessionBook> sessions = std::make_shared<SessionBook>();
};

void AddDevServerRoutes(httplib::Server& server, const Config& config);

// GET /health -> "ok".
void AddHealthRoutes(httplib::Server& server, const Config& config);
// GET /pack5 -> the asset list of dataDir/devserver/bundles/list.json with "urlPrefix" pointing back
// here; GET /bundles/<file> -> the bundle packed at start from the folder named by the entry's file
// (before any "." or "?"); script bundles (115, 124, 500) signed with the bundle key.
// The list's entries of another type than the packer takes refuse the start (StateTables::FixtureError).
void AddAssetBundleRoutes(httplib::Server& server, const Config& config);
// The largest bundle key file read; a PEM key takes a few hundred bytes.
inline constexpr size_t kMaxBundleKeyBytes = 64 * 1024;
// The text of a bundle key file: a regular file (after links) of at most kMaxBundleKeyBytes holding more
// than blanks; nullopt, with why set, for anything else (a missing file, a folder, a device, a pipe).
std::optional<std::string> ReadBundleKey(const std::filesystem::path& file, std::string& why);
// The account service, from dataDir/devserver/account. A successful login answers loginInstant.json
// with the account's name and e-mails, a fresh session and the server list of servers.json (the
// account's "characters" laid over its servers; "{self}" becomes this server's address).
//   GET /loginInstant: a guest named after "udid" (status 1 without "udid" or "checksum");
//   GET /login: an account of accounts.json or one registered since the start, by "username" and
//     "password" with the client's checksum (status 1 for a bad checksum, 2 for a wrong pair);
//   GET /register: a new account, kept in memory only; status 0, 1 (checksum), 3 (name taken) or 4
//     (name or password outside the registration rules);
//   GET /loginWimo, /loginById, /loginFB: the account a publisher token, a publisher id or a social
//     token maps to in accounts.json (status 2 for none);
//   GET /sub: "false" (no store review).
// POST /_account_fault/{none|refuse|stall|reset|truncate|garbage|empty} switches how the following login
// and registration replies end (204; 404 for another mode), as the game server's fault modes do.
void AddAccountRoutes(httplib::Server& server, const Config& config);
// GET /<path> -> the file dataDir/devserver/<path>; 404 when missing or outside that folder.
void AddFixtureRoutes(httplib::Server& server, const Config& config);

}  // namespace devserver
