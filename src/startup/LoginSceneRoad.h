#pragma once
// The login scene's road after the account login: the asset list (7894) and its download, the server
// box by login mode, the game login's reply (100, or 101 for a refusal) into the session state and the
// hand-over to the initial load, and the publisher SDK's login result.
#include <map>
#include <string>

#include "engine/Types.h"

namespace pbdson {
class PbUser;
}
class GameContext;
class LoginScene;

namespace LoginSceneRoad {

inline constexpr const char* kMsgLoginFail = "Login fail";
inline constexpr const char* kMsgNullServer = "NULL server";
// The developer game server of the battle-tool login: a setting, none built in.
inline constexpr const char* KEY_DEV_TOOL_GAME_SERVER = "key_dev_tool_game_server";

// The replies of this road; false for any other id.
bool ProcessKEvent(LoginScene& scene, int eventId, const engine::Bytes* data);

void ProcessAssetList(LoginScene& scene, const engine::Bytes* data);
void ProcessGameLogin(LoginScene& scene, const engine::Bytes* data);
void ProcessGameLoginFail(LoginScene& scene);

// Opens the server box by login mode: NORMAL shows it, TOOL_BATTLE_V2 logs in to the developer game
// server at once ("NULL server" without a preselected server), other modes do nothing.
void ShowBoxServers(LoginScene& scene);

// The user fields of the game login into the session (the guild id is -1 unless the reply has one).
void ApplyUser(const pbdson::PbUser& user, GameContext& context);

// The publisher SDK's login result.
void OnWimoLoginCallback(bool isSuccess, const std::map<std::string, std::string>& data);

// At a logout: a player who came in through the publisher SDK is signed out of it too (the SDK's
// answer is only logged). Call it before the session is cleared.
void SignOutPublisher();

}  // namespace LoginSceneRoad
