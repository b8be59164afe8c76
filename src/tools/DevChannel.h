#pragma once
// The developer tools' own link to their servers: the test game server (battle test scenes), the
// live-stream server and the battle-log server. Each address is a developer setting, empty by default;
// an empty address, or one that is not https (plain http only to a loopback host), sends nothing and
// logs why. Actions go in the game server's wire format to that address alone, with the developer
// token setting as their only credential: never through NetworkController's game-server address and
// never with the player's session. Their replies reach the registered handlers through the network
// controller's per-frame dispatch like any game reply.
#include <string>

namespace pbdson {
class Message;
}  // namespace pbdson

namespace DevChannel {

enum class Server { TestGame, LiveStream, BattleLog };

// Settings read (developer builds only).
inline constexpr const char* KEY_TEST_GAME_SERVER = "dev_test_game_server";
inline constexpr const char* KEY_LIVE_STREAM_SERVER = "dev_live_stream_server";
inline constexpr const char* KEY_BATTLE_LOG_SERVER = "dev_battle_log_server";
inline constexpr const char* KEY_DEV_TOKEN = "dev_tool_token";
// The header that carries the token.
inline constexpr const char* kTokenHeader = "X-Dev-Token";

// The setting's address without a trailing "/"; empty when unset or refused (logged).
std::string Address(Server server);
// https, or http to localhost / 127.0.0.1 / [::1].
bool IsAllowedAddress(const std::string& url);

// Queues one action for the server; false (nothing sent, a log line) without a usable address. The actions
// queued for one address in a frame leave together as one PUT "{address}/i/{ids}/{userId}" of a RequestData
// without a session, carrying the token setting (when set) in kTokenHeader; a failed exchange, or a reply
// that does not decode, shows the network controller's failure toast and logs why.
bool Send(Server server, int actionId, const pbdson::Message* data);

}  // namespace DevChannel
