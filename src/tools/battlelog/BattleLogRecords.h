#pragma once
// The battle-log review's records, and how the server's replies become them. Ids stay 64-bit: battle ids
// and hero ids of the battle-log server run past 2^31.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pbdson {
class CommonVector;
class ListCommonVector;
class PbListUser;
class PbUser;
}  // namespace pbdson

// One side of a row: the heroes' server ids and keys in team order, and the player.
struct DataTeamInfo {
    std::vector<int64_t> m_ListHero;
    std::vector<int> m_ListHeroAvatar;
    std::string m_UserName;
    int64_t m_AtkPower = 0;
    int avatarUser = 0;  // the avatar's hero key, 0 = none
    int levelUser = 0;

    static DataTeamInfo Of(const pbdson::PbUser& user);
};

// One opponent row of a log, or one battle of a row.
struct DataItemBattleLog {
    int64_t m_AvgId = 0;
    int64_t m_BattleId = 0;
    int m_Status = 0;
    std::vector<DataTeamInfo> m_Info;  // [0] the attacking player, [1] the opponent
    int64_t m_CountWin = 0;
    int64_t m_MaxAtk = 0;
};

// One hero row of a result, at one column.
struct DataItemResultAll {
    int64_t heroId = 0;
    int heroKey = 0;
    std::string textValue;
    float sliderValue = 0;
    int team = 0;
    std::string m_InfoDetail;
};

// One bar of the one-hero view.
struct DataItemSlider {
    float m_ValueSlider = 0;
    int Id = 0;  // the turn, from 1
    int64_t value = 0;
};

namespace BattleLogRecords {

// The rows of a history reply: one per user after the first (the attacker). Users whose info lacks the
// row id, wins and battles are left out with a log line.
std::vector<DataItemBattleLog> RowsOfHistory(const pbdson::PbListUser& lstUser);
// The group id the history names (aUser[0].info.aLong[0]); 0 when the reply lacks it.
int64_t GroupOfHistory(const pbdson::PbListUser& lstUser);
// The battles of a row from (battle id, result) pairs; an odd last value is dropped with a log line.
std::vector<DataItemBattleLog> BattlesOfRow(const DataItemBattleLog& row, const std::vector<int64_t>& values);

// A result's items at one column of the hero rows, and each hero's per-turn values (the first row of an
// id wins). The bar is the value over the column's largest, 0 when that is 0.
struct ResultColumn {
    std::vector<DataItemResultAll> items;
    std::unordered_map<int64_t, std::vector<int64_t>> heroValues;
    int64_t maxValue = 0;
};
ResultColumn CaculatorData(const pbdson::ListCommonVector& rows, int column);

// The bar of one turn (index from 0) of a hero's values against their largest; none when the turn is not
// in the list.
bool BarOf(const std::vector<int64_t>& values, int64_t maxValue, int index, DataItemSlider* bar);
int64_t MaxOf(const std::vector<int64_t>& values);

}  // namespace BattleLogRecords
