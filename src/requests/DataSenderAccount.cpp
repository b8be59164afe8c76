// Account and common requests: the game login, configuration and help texts, the red-dot refresh,
// name, avatar and frame, the world-map notices, top players, another player's line-up, replays and
// battle sharing.
#include <array>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "frame/texts/LanguageSources.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "requests/LineupType.h"
#include "requests/PayloadPacking.h"
#include "state/context/Constants.h"

using requests::SendCommon;

namespace {

// The server's slot number of each line-up kind, by kind 1..7.
struct LineupSlotRow {
    LineupType type;
    int32_t slot;
};
constexpr std::array<LineupSlotRow, 7> kLineupSlots{{
    {LineupType::CAMPAIGN, 0},
    {LineupType::FRIEND, 1},
    {LineupType::CELESTIAL, 2},
    {LineupType::GUILD_BOSS, 3},
    {LineupType::ARENA_CRYSTAL, 4},
    {LineupType::ARENA_TRIAL_CHAMPION, 5},
    {LineupType::ARENA_ALL_STARS_LEAGUE, 6},
}};
// A kind the server does not know asks for the friend line-up.
constexpr int32_t kUnknownLineupSlot = 1;

int32_t LineupSlot(LineupType type) {
    for (const LineupSlotRow& row : kLineupSlots)
        if (row.type == type) return row.slot;
    return kUnknownLineupSlot;
}

}  // namespace

void DataSender::LoginGame(int serverId, const std::string& usn) {
    // The server's texts (its help and descriptions) come in the language the player reads: the
    // language of the moment, or the client texts' when those are Vietnamese.
    const bool vietnamese =
        Constants::DEFAULT_LANGUAGE == Language::VI || LanguageSources::CurrentLanguage() == "Vietnamese";
    const char* language = vietnamese ? "VI" : "EN";
    SendCommon(*this, LOGIN_GAME, {serverId},
               {usn, Constants::VERSION, Constants::OS, Utils::GetCp(), language});
}

void DataSender::RequestConfigData() { SendProtoPackage(REQUEST_CONFIG_DATA); }

void DataSender::RequestHelpText(const std::string& helpKey) {
    SendCommon(*this, REQUEST_HELP_TEXT, {}, {helpKey});
}

void DataSender::RequestListNotification() { SendCommon(*this, NOTIFY_GAME, {1}); }

void DataSender::VerifyAccountByFb(const std::string& fbAppId, const std::string& accessToken) {
    SendCommon(*this, VERIFY_FB, {}, {fbAppId, accessToken});
}

void DataSender::AccountRename(const std::string& screenName) {
    SendCommon(*this, ACCOUNT_RENAME, {}, {screenName});
}

void DataSender::AccountRenameFree(const std::string& newName, const std::string& oldName) {
    SendCommon(*this, UPDATE_NAME_FREE, {}, {newName, oldName});
}

void DataSender::AccountGetListAvatar() { SendProtoPackage(ACCOUNT_GET_LIST_AVATAR); }

void DataSender::AccountChangeAvatar(int type, int avatarId) {
    SendCommon(*this, ACCOUNT_CHANGE_AVATAR, {type, avatarId});
}

void DataSender::GetAccountAvatarFrameList() { SendProtoPackage(AVATAR_FRAME_LIST); }

void DataSender::AccountChangAvatarFrame(int id) { SendCommon(*this, AVATAR_FRAME_CHOOSE, {id}); }

void DataSender::AvatarFrameRequestInfo(const std::vector<int>&) {}

void DataSender::NotifyEventRaidRequest() { SendProtoPackage(NOTIFY_EVENT_RAID_STATUS); }

void DataSender::NotifyArenaRequest() { SendProtoPackage(NOTIFY_ARENA_STATUS); }

void DataSender::NotifySealedLandRequest() { engine::Debug::Log("Error Comment status sealand"); }

void DataSender::NotifyAspenDungeonRequest() { engine::Debug::Log("Error Comment status dungeon"); }

void DataSender::RequestTopPlayer(int type) { SendCommon(*this, REQUEST_TOP_PLAYER, {type}); }

void DataSender::GetPlayerLineUp(int userId, LineupType type) {
    const int32_t slot = LineupSlot(type);
    engine::Debug::Log("-------- Type line up: " + std::to_string(slot));
    SendCommon(*this, COMMON_GET_PLAYER_LINEUP, {userId, slot});
}

void DataSender::BattleReplay(int64_t battleId) { SendCommon(*this, BATTLE_REPLAY, {battleId}); }

void DataSender::ShareBattle(int64_t battleId, const std::string& msg, int positionShare) {
    engine::Debug::Log("IdBattleShare===> " + std::to_string(battleId));
    SendCommon(*this, SHARE_BATTLE, {battleId, positionShare}, {msg});
}
