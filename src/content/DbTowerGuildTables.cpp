// Tower and guild tables: the two towers' levels, the guild boss stages, the guild skills and icons.
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/DbRowSearch.h"
#include "content/DbTableRecords.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "guild/GuildSkillData.h"
#include "state/models/SkillModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

using dbcells::CellInt;
using dbcells::CellLong;
using dbcells::CellText;
using dbcells::IsNullText;
using dbcells::Json;
using dbcells::Value;

// Reads the cells both towers share. The callers pass 1 or 2 as the tower type and add their own
// monsters and rewards afterwards.
std::shared_ptr<TowerLevelInfo> TowerRow(const Value& row, int typeTower) {
    auto level = std::make_shared<TowerLevelInfo>();
    level->m_TypeTower = typeTower;
    level->m_LevelId = CellInt(row, "id");
    level->m_HeroLevel = CellInt(row, "monster_level");
    level->m_PowerLevel = CellInt(row, "power");
    level->m_limitPower = CellLong(row, "min_power");
    return level;
}

// Element i of a parallel array; 0 past its end (a short array reads as zeros).
int Element(const Value& table, const char* key, size_t i) {
    const Value* it = table.member(key);
    // A missing key or a value that is not an array also reads as 0, so a lacking column never
    // stops the load.
    if (!it || !it->is_array() || i >= it->size()) return 0;
    return tablejson::ValueInt((*it)[i]);
}

using dbrows::FirstMatch;
using dbrows::LastMatch;

}  // namespace

bool DbManager::LoadDbTowerLevel(const std::string& json) {
    // Parsing comes before the clear, so an exception from `ParseRows` leaves the levels already
    // loaded untouched.
    Json rows = tablejson::ParseRows(json, "db_tower");
    m_ListTowerLevelInfo.clear();
    for (const auto& row : rows) {
        auto level = TowerRow(row, 1);
        // Reads slot1_id to slot6_id and always adds six entries, so index n - 1 is slot n. An
        // unfilled slot is kept as 0 rather than skipped, which preserves the positions.
        for (int n = 1; n <= 6; ++n)
            level->m_LstMonsterId.push_back(CellInt(row, "slot" + std::to_string(n) + "_id"));
        level->m_Gold = CellInt(row, "gold");
        level->m_PromotionStone = CellInt(row, "promostone");
        // Only the text "null" keeps a reward out (-1); a missing key reads 0.
        if (!IsNullText(row, "hero_shard_id")) {
            // The number is read only together with its key. When the key is the text "null", both
            // members keep the values `TowerLevelInfo` starts with.
            level->m_HeroShardKey = CellInt(row, "hero_shard_id");
            level->m_HeroShardNumber = CellInt(row, "hero_shard_num");
        }
        // Unlike the other rewards, the equipment item has no number cell.
        if (!IsNullText(row, "item")) level->m_EquipmentKey = CellInt(row, "item");
        if (!IsNullText(row, "item_use")) {
            level->m_ItemConsumableKey = CellInt(row, "item_use");
            level->m_ItemConsumableNumber = CellInt(row, "item_use_number");
        }
        if (!IsNullText(row, "shard")) {
            level->m_ItemShardKey = CellInt(row, "shard");
            level->m_ItemShardNumber = CellInt(row, "shard_number");
        }
        m_ListTowerLevelInfo.push_back(std::move(level));
    }
    return true;
}

bool DbManager::LoadDbTower2Level(const std::string& json) {
    Json rows = tablejson::ParseRows(json, "db_tower2");
    m_ListTower2LevelInfo.clear();
    for (const auto& row : rows) {
        auto level = TowerRow(row, 2);
        auto team1 = tablejson::NestedArray(row, "team1");
        auto team2 = tablejson::NestedArray(row, "team2");
        // Both teams are required. A level that lacks one ends the load with false; the list was
        // already cleared, so it then holds only the levels read before this one.
        if (!team1 || !team2) {
            engine::Debug::LogError("db_tower2: level " + std::to_string(level->m_LevelId) +
                                    " lacks its enemy teams");
            return false;
        }
        level->m_LstMonsterId = tablejson::IntList(*team1);
        level->m_LstMonsterId2 = tablejson::IntList(*team2);
        // Pairs each cell name with the list it fills, so both bonus cells go through the same
        // checks.
        for (auto [key, out] : {std::pair{"daily_bonus", &level->m_LstDataBonusDaily},
                                std::pair{"bonus", &level->m_LstDataBonusWin}}) {
            // The bonus cells are optional: an absent one leaves its list as it was built. One
            // that is present but yields no array is an error and throws, so a mistyped cell is
            // not taken for a level without a bonus.
            if (!dbcells::Cell(row, key)) continue;
            auto list = tablejson::NestedArray(row, key);
            if (!list) throw tablejson::TableError(std::string("db_tower2: \"") + key + "\" holds no array");
            *out = tablejson::LongList(*list);
        }
        m_ListTower2LevelInfo.push_back(std::move(level));
    }
    return true;
}

bool DbManager::LoadGuildBossStage2(const std::string& json) {
    // The table is read before the stages are cleared, so an exception from the parse keeps the
    // earlier stages.
    Json table = dbcells::ParseTable(json);
    m_ListGuildBossStage.clear();
    // The table is stored by column: element i of each array belongs to the same stage. The length
    // of "monster" sets the number of stages, so with 3 monster entries and 2 "gold" entries the
    // third stage gets 0 gold per battle.
    const Value* monsters = table.member("monster");
    if (!monsters || !monsters->is_array()) return true;
    for (size_t i = 0; i < monsters->size(); ++i) {
        // Stage ids come from the position and run from 1 without gaps. Reordering the arrays
        // therefore renumbers the stages.
        auto stage =
            std::make_shared<GuildBossStage>(static_cast<int>(i) + 1, tablejson::IntList((*monsters)[i]));
        // Each value from here on replaces the member's initial value, so a short column gives a
        // reward of 0 and not the 1 set in the class.
        stage->m_GuildExp = Element(table, "guildExp", i);
        stage->m_CoinPerBattle = Element(table, "guildCoin", i);
        stage->m_GoldPerBattle = Element(table, "gold", i);
        stage->m_CoinKill = Element(table, "killCoin", i);
        stage->m_GoldKill = Element(table, "killGold", i);
        stage->m_CoinReward1 = Element(table, "final1Coin", i);
        stage->m_GoldReward1 = Element(table, "final1Gold", i);
        stage->m_CoinReward2 = Element(table, "final2Coin", i);
        stage->m_GoldReward2 = Element(table, "final2Gold", i);
        stage->m_CoinReward3 = Element(table, "final3Coin", i);
        stage->m_GoldReward3 = Element(table, "final3Gold", i);
        // From here the number in the key is the upper rank of the band: "final10" serves ranks 4
        // to 10, "final15" 11 to 15 and "final20" 16 to 20. `GetRewardByRank(12)` thus returns the
        // "final15" pair.
        stage->m_CoinReward4_10 = Element(table, "final10Coin", i);
        stage->m_GoldReward4_10 = Element(table, "final10Gold", i);
        stage->m_CoinReward11_15 = Element(table, "final15Coin", i);
        stage->m_GoldReward11_15 = Element(table, "final15Gold", i);
        stage->m_CoinReward16_20 = Element(table, "final20Coin", i);
        stage->m_GoldReward16_20 = Element(table, "final20Gold", i);
        // Despite its name, this band has no upper end: `GetRewardByRank` uses it for every rank
        // above 20, for example 45.
        stage->m_CoinReward21_max = Element(table, "final30Coin", i);
        stage->m_GoldReward21_max = Element(table, "final30Gold", i);
        m_ListGuildBossStage.push_back(std::move(stage));
    }
    return true;
}

bool DbManager::LoadDbGuildSkill(const std::string& json) {
    // An exception from `ParseRows` happens before the clear, so the guild skills already loaded
    // survive it.
    Json rows = tablejson::ParseRows(json, "db_guild_skill");
    m_ListGuildSKillData.clear();
    for (const auto& row : rows) {
        auto skill = std::make_shared<GuildSkillData>();
        skill->m_SkillId = CellInt(row, "id");
        skill->m_SkillIndex = CellInt(row, "skill_index");
        // The table's number is not stored directly but goes through `TypeOfTableValue`, so a new
        // skill type in the table has to be known there as well.
        skill->m_GuildSkillType = GuildSkillData::TypeOfTableValue(CellInt(row, "skill_type"));
        skill->m_SkillName = CellText(row, "skill_name");
        skill->m_SkilLDesc = CellText(row, "skill_desc");
        skill->m_SkillLevel = CellInt(row, "skill_level");
        skill->m_SkillMaxLevel = CellInt(row, "skill_max_level");
        skill->m_ValueSkill = CellInt(row, "skill_value");
        skill->m_CostSpirit = CellInt(row, "cost_upgrade_spirit");
        skill->m_CostPromotion = CellInt(row, "cost_upgrade_promotion");
        m_ListGuildSKillData.push_back(std::move(skill));
    }
    return true;
}

bool DbManager::LoadDbGuildSkillIcon(const std::string& json) {
    Json rows = tablejson::ParseRows(json, "db_guild_skill_icon");
    m_ListGuildSkillIcon.clear();
    for (const auto& row : rows) {
        auto icon = std::make_shared<GuildSkillIcon>();
        // Icons are keyed by skill index only, so all levels of a guild skill share one pair of
        // icon paths.
        icon->m_SkillIndex = CellInt(row, "skillIndex");
        icon->m_PathSkillOn = CellText(row, "nameIconOn");
        icon->m_PathSkillOff = CellText(row, "nameIconOff");
        m_ListGuildSkillIcon.push_back(std::move(icon));
    }
    return true;
}

// ---- Look-ups

std::shared_ptr<TowerLevelInfo> DbManager::GetTowerLevel(int levelId) const {
    // Searches by the id in the row and not by position, so the table may skip ids or change
    // order. The first row with the id wins, and an unknown id gives nullptr.
    return FirstMatch(m_ListTowerLevelInfo,
                      [&](const TowerLevelInfo& row) { return row.m_LevelId == levelId; });
}

// Counts rows. This equals the highest level id only when the table numbers its levels from 1
// without gaps.
int DbManager::CountTower1Level() const { return static_cast<int>(m_ListTowerLevelInfo.size()); }

std::shared_ptr<TowerLevelInfo> DbManager::GetTower2Level(int levelId) const {
    return FirstMatch(m_ListTower2LevelInfo,
                      [&](const TowerLevelInfo& row) { return row.m_LevelId == levelId; });
}

int DbManager::CountTower2Level() const { return static_cast<int>(m_ListTower2LevelInfo.size()); }

// Since the loader numbers the stages from 1, id 0 or any id above `GetTotalGuildBoss` gives
// nullptr.
std::shared_ptr<GuildBossStage> DbManager::GetGuildBossStage(int stageId) const {
    return FirstMatch(m_ListGuildBossStage,
                      [&](const GuildBossStage& row) { return row.m_StageId == stageId; });
}

int DbManager::GetTotalGuildBoss() const { return static_cast<int>(m_ListGuildBossStage.size()); }

// When an index has a row for each level, the last one in table order is returned. With levels
// listed as 1, 2, 3 that is level 3, so the row order in the table matters here.
std::shared_ptr<GuildSkillData> DbManager::GetGuildSkillDataByIndex(int skillIndex) const {
    return LastMatch(m_ListGuildSKillData,
                     [&](const GuildSkillData& row) { return row.m_SkillIndex == skillIndex; });
}

std::shared_ptr<GuildSkillData> DbManager::GetGuildSkillDataByIndexAndLevel(int skillIndex,
                                                                            int skillLevel) const {
    // Both index and level must match, so this reaches a particular level's row where the look-up
    // by index alone gives the last one.
    return LastMatch(m_ListGuildSKillData, [&](const GuildSkillData& row) {
        return row.m_SkillIndex == skillIndex && row.m_SkillLevel == skillLevel;
    });
}

std::shared_ptr<GuildSkillIcon> DbManager::GetGuildSkillIconBySkillIndex(int skillIndex) const {
    return LastMatch(m_ListGuildSkillIcon,
                     [&](const GuildSkillIcon& row) { return row.m_SkillIndex == skillIndex; });
}

// Searches the hero skill list filled by `LoadDbHeroSkill`, not the guild skill list, so that
// table must be loaded first. The last row with the id wins.
std::shared_ptr<SkillModel> DbManager::GetSkillByGuildSKillId(int id) const {
    return LastMatch(m_ListSkillModel, [&](const SkillModel& row) { return row.m_SkillId == id; });
}
