// Arena, relic, token and island tables: arena and all-stars rewards, rank badges, map-mode relics,
// campaign token tiers and the home island's upgrade rows.
#include "arena/ArenaRecords.h"
#include "campaign/IslandUpgradeModels.h"
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/DbRowSearch.h"
#include "content/DbTableRecords.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "modes/MFRelicInfo.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"
#include "state/items/ItemConsumable.h"

namespace {

using dbcells::CellInt;
using dbcells::CellLong;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// Refills a list from scratch, one record per row in table order. The list is emptied before the
// type check, so a value that is no array leaves it empty instead of keeping old rows. If fill
// throws, the rows read before it stay in the list.
template <class T, class Fill>
void ReadRows(const Value& rows, std::vector<std::shared_ptr<T>>& out, Fill&& fill) {
    out.clear();
    if (!rows.is_array()) return;
    for (const auto& row : rows) {
        auto record = std::make_shared<T>();
        fill(row, *record);
        out.push_back(std::move(record));
    }
}

// A missing cell or one of another type counts as an empty array, which makes ReadRows clear the
// target list. The empty array is static because the result is a reference and must outlive this
// call; otherwise the caller has to keep the table alive while using it.
const Value& ArrayOf(const Value& table, const char* key) {
    static const Json empty = Json::array();
    const Value* cell = dbcells::Cell(table, key);
    return cell && cell->is_array() ? *cell : empty;
}

// Arena reward rows: diamonds, magic dust (not for the trial of champions) and glory coins, added even
// when 0.
void ReadArenaRewards(const Value& rows, DbManager::List<RewardArenaModel>& out, bool withDust) {
    ReadRows(rows, out, [&](const Value& row, RewardArenaModel& reward) {
        reward.rank = CellText(row, "rank");
        reward.limitRank = CellInt(row, "limit_rank");
        reward.bonus = std::make_shared<BonusModel>();
        // The reward index belongs to the item, not to its place in the list: without dust the
        // list holds two items, with indexes 0 and 2.
        auto add = [&](int itemKey, const char* key, int index) {
            BonusItemConsumable item(itemKey, CellInt(row, key), -1);
            item.m_IndexReward = index;
            reward.bonus->m_LstBonusConsumable.push_back(item);
        };
        add(ItemConsumable::ITEM_KEY_GEM, "diamonds", 0);
        if (withDust) add(ItemConsumable::ITEM_KEY_MAGIC_DUST, "magic_dust", 1);
        add(ItemConsumable::ITEM_KEY_GLORY_COIN, "glory_coin", 2);
    });
}

// The "rewards" cell: required, an array text decoded as a reward preview.
std::shared_ptr<BonusModel> Rewards(const Value& row, const char* table) {
    // The decoded array is written back to text because ConvertJsonArrToListLong takes text and
    // parses it again. A row without the array throws, which ends the load of the whole table.
    auto list = tablejson::NestedArray(row, "rewards");
    if (!list) throw tablejson::TableError(std::string(table) + ": a row has no \"rewards\" array");
    return BonusModel::ParseBonusPreview(DbManager::ConvertJsonArrToListLong(list->dump()));
}

using dbrows::LastMatch;

// Works for any model with these two members, so the five island upgrade lists share it. Gold is
// read as a 64-bit number, stones as an int.
template <class T>
void ReadUpgradeCosts(const Value& row, T& model) {
    model.m_ReqGold = CellLong(row, "reqGold");
    model.m_ReqStone = CellInt(row, "reqStoneOfVoid");
}

}  // namespace

// Throws a TableError when the text parses to something other than an array, so callers never get
// an empty list in place of a wrong type.
std::vector<int64_t> DbManager::ConvertJsonArrToListLong(const std::string& strArrJson) {
    auto array = tablejson::Parse(strArrJson);
    if (!array.is_array()) throw tablejson::TableError("a reward list is no JSON array");
    return tablejson::LongList(array);
}

// Sets the shared daily time in Constants as well as three lists. The lists are refilled one after
// another, so an exception midway leaves the earlier ones new and the later ones as they were.
// Like the other loaders here it returns only true; trouble with a table shows up as an exception.
bool DbManager::LoadArenaRewardConfig(const std::string& json) {
    Json table = dbcells::ParseTable(json);
    Constants::daily_Time_Up = CellInt(table, "daily_time_up");
    ReadArenaRewards(ArrayOf(table, "daily_reward"), listDailyReward, true);
    ReadArenaRewards(ArrayOf(table, "season_reward"), listSeasonReward, true);
    ReadArenaRewards(ArrayOf(table, "trial_of_champion_reward"), listTrailOfChampionReward, false);
    return true;
}

bool DbManager::LoadAllStarsPointPerHour(const std::string& json) {
    // ParseRows runs before ReadRows is entered, so if it throws, the previous list is still
    // intact.
    ReadRows(tablejson::ParseRows(json, "db_allstars_point"), m_ListAllStarsPointPerHour,
             [](const Value& row, AllStarsPointPerHour& point) {
                 point.m_RankRange = CellText(row, "rank");
                 point.m_PointPerHour = CellInt(row, "point_per_hour");
             });
    return true;
}

bool DbManager::LoadAllStarsSeasonRewards(const std::string& json) {
    ReadRows(tablejson::ParseRows(json, "db_allstars_season_rewards"), m_ListAllStarsSeasonRewards,
             [](const Value& row, AllStarsSeasonRewards& reward) {
                 reward.m_PointRange = CellText(row, "point");
                 // The table name is passed only for the error text, so that a failed load says
                 // which table had the bad row.
                 reward.m_BmRewards = Rewards(row, "db_allstars_season_rewards");
             });
    return true;
}

bool DbManager::LoadAllStarsKnockOutRewards(const std::string& json) {
    ReadRows(tablejson::ParseRows(json, "db_allstars_knockout_rewards"), m_ListAllStarKnockOutRewards,
             [](const Value& row, AllStarsKnockOutRewards& reward) {
                 reward.m_Title = CellText(row, "rank");
                 reward.m_BmRewards = Rewards(row, "db_allstars_knockout_rewards");
             });
    return true;
}

// Each upgrade list comes from its own array in one table object, and an absent array empties its
// list. Row order must be kept: the mine list is later read by position, with level 1 in the first
// row.
bool DbManager::LoadCelestialUpgradeConfig(const std::string& json) {
    Json table = dbcells::ParseTable(json);
    ReadRows(ArrayOf(table, "upgradeTower"), listConfigTowerUpgrade,
             [](const Value& row, TowerUpgradeModel& m) {
                 ReadUpgradeCosts(row, m);
                 m.m_LimitIsland = CellInt(row, "limitCelestialIsland");
                 m.m_LimitCapacityDaffodil = CellInt(row, "limitDaffodils");
                 m.m_LimitPit = CellInt(row, "limitPit");
             });
    ReadRows(ArrayOf(table, "upgradeAgiAndMili"), listConfigTechBuildUpgrade,
             [](const Value& row, AgiAndMiliUpgradeModel& m) {
                 ReadUpgradeCosts(row, m);
                 m.m_ReqLvlTowerForAgi = CellInt(row, "levelTowerToUpgradeAgi");
                 m.m_ReqLvlTowerForMili = CellInt(row, "levelTowerToUpgradeMili");
             });
    ReadRows(ArrayOf(table, "upgradeTechnology"), listConfigTechUpgrade,
             [](const Value& row, TechCelestialUpgradeModel& m) {
                 ReadUpgradeCosts(row, m);
                 m.m_ReqLvlTechBuilding = CellInt(row, "reqTechBuildingLvl");
                 m.m_OutputIncrease = CellInt(row, "outputIncrease");
                 m.m_AtkOrHpIncrease = CellInt(row, "attackOrHpIncrease");
             });
    ReadRows(ArrayOf(table, "upgradeDaffodil"), listConfigDaffodilUpgrade,
             [](const Value& row, DaffodilUpgradeModel& m) {
                 ReadUpgradeCosts(row, m);
                 m.m_Output = CellInt(row, "outputDaffodil");
                 m.m_ReqLvlTower = CellInt(row, "reqTowerLvl");
             });
    ReadRows(ArrayOf(table, "upgradeMineField"), listConfigMineUpgrade,
             [](const Value& row, MineUpgradeModel& m) {
                 ReadUpgradeCosts(row, m);
                 m.m_OutputGold = CellInt(row, "outputGold");
                 m.m_GoldCapacity = CellInt(row, "goldCapacity");
                 m.m_OutputGem = CellInt(row, "outputGem");
                 m.m_GemCapacity = CellInt(row, "gemCapacity");
                 m.m_OutputDust = CellInt(row, "outputDust");
                 m.m_DustCapacity = CellInt(row, "dustCapacity");
             });
    return true;
}

bool DbManager::LoadDbMfRelic(const std::string& json) {
    // Empty text is a valid table without relics: it clears the list and succeeds, and never
    // reaches the parser.
    if (Utils::IsStringEmpty(json)) {
        m_ListMfRelicInfo.clear();
        return true;
    }
    ReadRows(tablejson::ParseRows(json, "db_mf_relic"), m_ListMfRelicInfo,
             [](const Value& row, MFRelicInfo& relic) {
                 relic.m_RelicId = CellInt(row, "id");
                 relic.m_StrName = CellText(row, "name");
                 relic.m_RelicQuality = CellInt(row, "rrank");
                 relic.m_RelicImageId = CellInt(row, "avatar");
                 // The optional is held in a local so that the pointer handed to SetAffectType
                 // stays valid during the call. A null pointer tells it that the row gave no text.
                 auto data = dbcells::CellOptText(row, "data");
                 relic.SetAffectType(CellInt(row, "usabled"), data ? &*data : nullptr);
                 relic.m_StrDesc = dbcells::CellOptText(row, "description").value_or("");
             });
    return true;
}

bool DbManager::LoadDbEarnPelkCampaign(const std::string& json) {
    ReadRows(tablejson::ParseRows(json, "db_earn_pelk"), m_ListEarnPelkCampaign,
             [](const Value& row, EarnPelkCampaign& tier) {
                 tier.m_IdMap = CellInt(row, "id_map");
                 tier.m_LevelCampaignRequire = CellInt(row, "level_campaign_require");
                 tier.m_TextLevelNext = CellText(row, "text_level_next");
                 tier.m_MinValue = CellInt(row, "min_earn");
                 tier.m_MaxValue = CellInt(row, "max_earn");
             });
    return true;
}

bool DbManager::LoadDbRankData(const std::string& json) {
    ReadRows(tablejson::ParseRows(json, "db_rank"), m_ListRankData, [](const Value& row, RankData& rank) {
        rank.m_Id = CellInt(row, "id");
        rank.m_Name = CellText(row, "name");
        rank.m_IsLevel = CellInt(row, "isLevel");
        rank.m_MinPoint = CellInt(row, "min");
        rank.m_MaxPoint = CellInt(row, "max");
    });
    return true;
}

// ---- Look-ups

std::shared_ptr<RewardArenaModel> DbManager::GetRewardDailyArenaByRank(int rank) const {
    // Takes the first row whose limit reaches the rank, so the rows must be in ascending order of
    // limit. With limits 1, 3 and 10, rank 2 gets the row for 3, and rank 11 gets null. The result
    // is the table's own record, not a copy.
    for (const auto& row : listDailyReward)
        if (row && row->limitRank >= rank) return row;
    return nullptr;
}

// Hands out new records, so a caller that changes a member or the list does not alter the loaded
// table. Null entries are left out.
DbManager::List<RankData> DbManager::GetAllRankData() const {
    List<RankData> copies;
    for (const auto& row : m_ListRankData)
        if (row) copies.push_back(std::make_shared<RankData>(*row));
    return copies;
}

// An unknown id gives a default-built record instead of null, so callers need no null check but
// cannot tell a miss from the pointer.
std::shared_ptr<RankData> DbManager::GetRankById(int rankId) const {
    auto found = LastMatch(m_ListRankData, [&](const RankData& row) { return row.m_Id == rankId; });
    return found ? found : std::make_shared<RankData>();
}

// Unlike the rank look-up, this returns null for an unknown id. With duplicate ids the first row
// wins, and the record is shared with the table.
std::shared_ptr<MFRelicInfo> DbManager::GetMfRelicInfo(int relicId) const {
    for (const auto& row : m_ListMfRelicInfo)
        if (row && row->m_RelicId == relicId) return row;
    return nullptr;
}

// Copies row by row like GetAllRankData, for the same reason.
DbManager::List<EarnPelkCampaign> DbManager::GetAllListPelkEarnCampaign() const {
    List<EarnPelkCampaign> copies;
    for (const auto& row : m_ListEarnPelkCampaign)
        if (row) copies.push_back(std::make_shared<EarnPelkCampaign>(*row));
    return copies;
}

// The id is matched against the map id of the tier; a map without a tier gets a default-built
// record, not null.
std::shared_ptr<EarnPelkCampaign> DbManager::GetEarnPelkData(int id) const {
    auto found =
        LastMatch(m_ListEarnPelkCampaign, [&](const EarnPelkCampaign& row) { return row.m_IdMap == id; });
    return found ? found : std::make_shared<EarnPelkCampaign>();
}

int DbManager::GetCapacityMineByLevelAndType(int level, int typeMine) const {
    // Levels count from 1 and rows from 0, so level 1 reads row 0. With 20 rows, levels 0 and 21
    // both give 0, as does any level before the table is loaded. The cast keeps the comparison
    // signed.
    if (level < 1 || level > static_cast<int>(listConfigMineUpgrade.size())) return 0;
    const auto& row = listConfigMineUpgrade[level - 1];
    if (!row) return 0;
    // Types 2, 3 and 4 select gold, gem and dust. Another type gives 0, the same answer as a level
    // out of range, so 0 does not tell the caller which argument was wrong.
    switch (typeMine) {
        case 2:
            return row->m_GoldCapacity;
        case 3:
            return row->m_GemCapacity;
        case 4:
            return row->m_DustCapacity;
        default:
            return 0;
    }
}
