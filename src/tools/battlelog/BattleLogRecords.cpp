/*
 * Converts the battle-log server's messages into plain records for the review panels and keeps no
 * state between calls. RowsOfHistory builds one row per opponent, and BattlesOfRow expands such a
 * row into its battles. CaculatorData turns a result into items for one column plus per-hero value
 * lists, which MaxOf and BarOf can then scale turn by turn. Entries that are too short are skipped
 * instead of failing the whole reply.
 */
#include "tools/battlelog/BattleLogRecords.h"

#include <algorithm>

#include "engine/Debug.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

using engine::Debug;

// Ids and keys are pushed in the same pass, so index i means the same hero in both lists.
DataTeamInfo DataTeamInfo::Of(const pbdson::PbUser& user) {
    DataTeamInfo side;
    for (const pbdson::PbTeamHeroInfo& hero : user.team()) {
        side.m_ListHero.push_back(hero.id());
        side.m_ListHeroAvatar.push_back(hero.heroId());
    }
    side.m_UserName = user.name();
    side.m_AtkPower = user.power();
    side.levelUser = user.level();
    side.avatarUser = user.avatar().size() >= 2 ? user.avatar()[1] : 0;
    return side;
}

namespace BattleLogRecords {

int64_t GroupOfHistory(const pbdson::PbListUser& lstUser) {
    // The tests run left to right and each guards the next read, so a first user without info ends
    // in 0 before it is dereferenced.
    if (lstUser.aUser().empty() || !lstUser.aUser()[0].info() || lstUser.aUser()[0].info()->aLong().empty())
        return 0;
    return lstUser.aUser()[0].info()->aLong()[0];
}

std::vector<DataItemBattleLog> RowsOfHistory(const pbdson::PbListUser& lstUser) {
    std::vector<DataItemBattleLog> rows;
    if (lstUser.aUser().empty()) return rows;
    const DataTeamInfo attacker = DataTeamInfo::Of(lstUser.aUser()[0]);
    // Skipped users leave no gap, so a row's index can differ from its user's index minus one.
    for (size_t i = 1; i < lstUser.aUser().size(); ++i) {
        const pbdson::PbUser& user = lstUser.aUser()[i];
        if (!user.info() || user.info()->aLong().size() < 3) {
            Debug::LogError("BattleLog: history row " + std::to_string(i) + " without its row id, wins and battles");
            continue;
        }
        const std::vector<int64_t>& info = user.info()->aLong();
        DataItemBattleLog row;
        row.m_AvgId = info[0];
        row.m_CountWin = info[1];
        row.m_MaxAtk = info[2];
        row.m_Status = info[1] > info[2] ? 1 : 0;
        row.m_Info = {attacker, DataTeamInfo::Of(user)};
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<DataItemBattleLog> BattlesOfRow(const DataItemBattleLog& row, const std::vector<int64_t>& values) {
    if (values.size() % 2 != 0)
        Debug::LogError("BattleLog: a battle list of " + std::to_string(values.size()) +
                        " values; the last one has no result and is dropped");
    std::vector<DataItemBattleLog> battles;
    // Five values give pairs at 0 and 2, and values[4] is never read as half a pair.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        // The copy carries over the row id and both teams; only the battle id and status are
        // replaced.
        DataItemBattleLog battle = row;
        battle.m_BattleId = values[i];
        battle.m_Status = static_cast<int>(std::clamp<int64_t>(values[i + 1], INT32_MIN, INT32_MAX));
        battles.push_back(std::move(battle));
    }
    return battles;
}

ResultColumn CaculatorData(const pbdson::ListCommonVector& rows, int column) {
    ResultColumn result;
    // A column the row does not have counts as 0, so heroes with fewer turns stay in the list.
    auto valueAt = [column](const std::vector<int64_t>& row) {
        return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : 0;
    };
    bool first = true;
    for (const pbdson::CommonVector& row : rows.aVector()) {
        // Must match the length test below, so that the maximum covers exactly the rows that are
        // listed.
        if (row.aLong().size() < 3) continue;
        const int64_t v = valueAt(row.aLong());
        if (first || v > result.maxValue) result.maxValue = v;
        first = false;
    }
    Debug::Log("Max : " + std::to_string(result.maxValue));
    for (const pbdson::CommonVector& row : rows.aVector()) {
        const std::vector<int64_t>& numbers = row.aLong();
        if (numbers.size() < 3) {
            Debug::LogError("BattleLog: a hero row of " + std::to_string(numbers.size()) + " numbers is left out");
            continue;
        }
        DataItemResultAll item;
        item.heroId = numbers[0];
        // A row {7, 12, 1, 50, 80} stores {50, 80} under hero 7, so list index 0 is column 3;
        // exactly three numbers give an empty list.
        result.heroValues.try_emplace(item.heroId, numbers.begin() + 3, numbers.end());
        item.heroKey = static_cast<int>(numbers[1]);
        item.team = static_cast<int>(std::clamp<int64_t>(numbers[2], INT32_MIN, INT32_MAX));
        const int64_t v = valueAt(numbers);
        item.textValue = std::to_string(v);
        // In double: a 64-bit value keeps its ratio where a float would round it.
        item.sliderValue =
            result.maxValue == 0 ? 0.f : static_cast<float>(static_cast<double>(v) / static_cast<double>(result.maxValue));
        if (!row.aString().empty()) item.m_InfoDetail = row.aString()[0];
        result.items.push_back(std::move(item));
    }
    return result;
}

// Starts from 0, so an empty or all-negative list gives 0.
int64_t MaxOf(const std::vector<int64_t>& values) {
    int64_t maxValue = 0;
    for (int64_t v : values) maxValue = std::max(maxValue, v);
    return maxValue;
}

// For {50, 200}, maximum 200 and index 0, the bar gets Id 1, value 50 and length 0.25. On false
// the bar is left untouched.
bool BarOf(const std::vector<int64_t>& values, int64_t maxValue, int index, DataItemSlider* bar) {
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return false;
    bar->Id = index + 1;
    bar->value = values[static_cast<size_t>(index)];
    bar->m_ValueSlider =
        maxValue == 0 ? 0.f : static_cast<float>(static_cast<double>(bar->value) / static_cast<double>(maxValue));
    return true;
}

}  // namespace BattleLogRecords
