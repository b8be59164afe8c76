// Arena requests: the hub's status, the two crystal crown arenas, the two trial of champions arenas and
// the all-stars league with its play-off bets. Battles and revenges lead with the opponent's user id
// (for the all-stars league also the opponent's rank point), then the line-up as the caller gives it.
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"

using requests::Numbers;
using requests::SendCommon;

namespace {

constexpr const char* kTrialNewbieBattleLog = "--- Data send to Battle Trial Champion Newbie:";
constexpr const char* kTrialBattleLog = "--- Data send to Battle Trial Champion:";

void SendLogged(DataSender& sender, int32_t id, const char* logHead, std::vector<int64_t> longs) {
    engine::Debug::Log(logHead + requests::JoinNumbers(longs, ","));
    SendCommon(sender, id, std::move(longs));
}

}  // namespace

void DataSender::ArenaStatus() { SendProtoPackage(ARENA_STATUS); }

// ---- Crystal crown, newbie

void DataSender::CrystalNewbieStatus() { SendProtoPackage(CRYSTAL_NEWBIE_STATUS); }
void DataSender::CrystalNewbieGetBattleRecord() { SendProtoPackage(CRYSTAL_NEWBIE_BATTLE_RECORD); }
void DataSender::CrystalNewbieSaveDefensive(const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_NEWBIE_SET_DEFENSE, lineup);
}
void DataSender::CrystalNewbieSearchRival() { SendProtoPackage(CRYSTAL_NEWBIE_SEARCH_OPPONENT); }
void DataSender::CrystalNewbieBattle(int rivalUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_NEWBIE_BATTLE, Numbers({rivalUserId}, lineup));
}
void DataSender::CrystalNewbieRevenge(int attackerUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_NEWBIE_REVENGE, Numbers({attackerUserId}, lineup));
}
void DataSender::CrystalNewbieBuyTicket(int count) { SendCommon(*this, CRYSTAL_NEWBIE_BUY_TICKET, {count}); }
void DataSender::CrystalNewbieGetListReward() { SendProtoPackage(CRYSTAL_NEWBIE_REWARD_BONUS); }
void DataSender::CrystalNewbieGetTopPlayer() { SendProtoPackage(CRYSTAL_NEWBIE_TOP_USER); }
void DataSender::CrystalNewbieGetTopPlayerLastSeason() {
    SendProtoPackage(CRYSTAL_NEWBIE_TOP_PLAYER_LAST_SEASON);
}

// ---- Crystal crown

void DataSender::CrystalStatus() { SendProtoPackage(CRYSTAL_STATUS); }
void DataSender::CrystalGetBattleRecord() { SendProtoPackage(CRYSTAL_BATTLE_RECORD); }
void DataSender::CrystalSaveDefensiveLineup(const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_SET_DEFENSE, lineup);
}
void DataSender::CrystalSearchRival() { SendProtoPackage(CRYSTAL_SEARCH_OPPONENT); }
void DataSender::CrystalBattle(int rivalUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_BATTLE, Numbers({rivalUserId}, lineup));
}
void DataSender::CrystalRevenge(int attackerUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, CRYSTAL_REVENGE, Numbers({attackerUserId}, lineup));
}
void DataSender::CrystalBuyTicket(int count) { SendCommon(*this, CRYSTAL_BUY_TICKET, {count}); }
void DataSender::CrystalTopPlayer() { SendProtoPackage(CRYSTAL_TOP_PLAYER); }
void DataSender::CrystalTopPlayerLastSeason() { SendProtoPackage(CRYSTAL_TOP_PLAYER_LAST_SEASON); }

// ---- Trial of champions, newbie

void DataSender::TrialChampNewbieStatus() { SendProtoPackage(TRIAL_CHAMP_NEWBIE_STATUS); }
void DataSender::TrialChampNewbieGetBattleRecord() { SendProtoPackage(TRIAL_CHAMP_NEWBIE_BATTLE_RECORD); }
void DataSender::TrialChampNewbieSaveDefensiveLineup(const std::vector<int64_t>& lineup) {
    SendCommon(*this, TRIAL_CHAMP_NEWBIE_SET_DEFENSE, lineup);
}
void DataSender::TrialChampNewbieSearchRival() { SendProtoPackage(TRIAL_CHAMP_NEWBIE_SEARCH_OPPONENT); }
void DataSender::TrialChampNewbieBattle(int rivalUserId, const std::vector<int64_t>& lineup) {
    SendLogged(*this, TRIAL_CHAMP_NEWBIE_BATTLE, kTrialNewbieBattleLog, Numbers({rivalUserId}, lineup));
}
void DataSender::TrialChampNewbieRevenge(int attackerUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, TRIAL_CHAMP_NEWBIE_REVENGE, Numbers({attackerUserId}, lineup));
}
void DataSender::TrialChampNewbieGetListReward() { SendProtoPackage(TRIAL_CHAMP_NEWBIE_REWARD_BONUS); }
void DataSender::TrialChampNewbieTopPlayer() { SendProtoPackage(TRIAL_CHAMP_NEWBIE_TOP_PLAYER); }
void DataSender::TrialChampNewbieTopPlayerLastSeason() {
    SendProtoPackage(TRIAL_CHAMP_NEWBIE_TOP_PLAYER_LAST_SEASON);
}

// ---- Trial of champions

void DataSender::TrialChampStatus() { SendProtoPackage(TRIAL_CHAMP_STATUS); }
void DataSender::TrialChampGetBattleRecord() { SendProtoPackage(TRIAL_CHAMP_BATTLE_RECORD); }
void DataSender::TrialChampSaveDefensiveLineup(const std::vector<int64_t>& lineup) {
    SendCommon(*this, TRIAL_CHAMP_SET_DEFENSE, lineup);
}
void DataSender::TrialChampSearchRival() { SendProtoPackage(TRIAL_CHAMP_SEARCH_OPPONENT); }
void DataSender::TrialChampBattle(int rivalUserId, const std::vector<int64_t>& lineup) {
    SendLogged(*this, TRIAL_CHAMP_BATTLE, kTrialBattleLog, Numbers({rivalUserId}, lineup));
}
void DataSender::TrialChampRevenge(int attackerUserId, const std::vector<int64_t>& lineup) {
    SendCommon(*this, TRIAL_CHAMP_REVENGE, Numbers({attackerUserId}, lineup));
}
void DataSender::TrialChampGetListReward() { SendProtoPackage(TRIAL_CHAMP_REWARD_BONUS); }
void DataSender::TrialChampTopPlayer() { SendProtoPackage(TRIAL_CHAMP_TOP_PLAYER); }
void DataSender::TrialChampTopPlayerLastSeason() { SendProtoPackage(TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON); }

// ---- All-stars league

void DataSender::AllStarsLeagueStatus() { SendProtoPackage(ALL_STARS_LEAGUE_STATUS); }
void DataSender::AllStarsLeagueGetBattleRecord() { SendProtoPackage(ALL_STARS_LEAGUE_BATTLE_RECORD); }
void DataSender::AllStarsLeagueSaveDefensiveLineup(const std::vector<int64_t>& lineup) {
    SendCommon(*this, ALL_STARS_LEAGUE_SET_DEFENSE, lineup);
}
void DataSender::AllStarsLeagueSearchRival() { SendProtoPackage(ALL_STARS_LEAGUE_SEARCH_OPPONENT); }
void DataSender::AllStarsLeagueBattle(int rivalUserId, int rivalRankPoint,
                                      const std::vector<int64_t>& lineup) {
    SendLogged(*this, ALL_STARS_LEAGUE_BATTLE, kTrialBattleLog,
               Numbers({rivalUserId, rivalRankPoint}, lineup));
}
void DataSender::AllStarsLeagueBuyTurnAttack(int count) {
    SendCommon(*this, ALL_STARS_LEAGUE_BUY_TURN_ATTACK, {count});
}
void DataSender::AllStarsLeagueTopPlayerByRank() { SendProtoPackage(ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK); }
void DataSender::AllStarsLeagueTopPlayerByPoint() { SendProtoPackage(ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT); }
void DataSender::AllStarsLeagueBet(int matchIndex, int bet) {
    SendCommon(*this, ALL_STARS_LEAGUE_BET, {matchIndex, bet});
}
void DataSender::AllStarsLeaguePlayOffBetHistory() { SendProtoPackage(ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY); }
void DataSender::AllStarsLeagueGetVoSongStatus() { SendProtoPackage(ALL_STARS_LEAGUE_BATTLE_STATUS); }
void DataSender::AllStarsLeaguePlayOffPrepare() { SendProtoPackage(ALL_STARS_LEAGUE_PLAYOFF_PREPARE); }
void DataSender::AllStarsLeaguePlayOffResult() { SendProtoPackage(ALL_STARS_LEAGUE_PLAYOFF_RESULT); }
