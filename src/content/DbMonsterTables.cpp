// Monster and campaign tables: the binary lists, the JSON row readers and their look-ups.
#include "content/BinaryTable.h"
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/MonsterModel.h"

namespace {

using dbcells::CellInt;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

void LogDecodeFailure(const std::string& error) {
    engine::Debug::LogError("Failed to deserialize. Reason: " + error);
}

// Positions in the file count from 1.
std::vector<int> PositionsFromZero(std::vector<int> positions) {
    // The list came in by value, so the caller's own list is not changed; 1, 3, 6 becomes 0, 2, 5.
    for (int& p : positions) --p;
    return positions;
}

std::vector<int> IntsOfCell(const Value& row, std::string_view key) {
    auto array = tablejson::NestedArray(row, key);
    return array ? tablejson::IntList(*array) : std::vector<int>{};
}

// "{...},{...}": one or more objects separated by commas; each one's "id".
void AppendLootIds(const Value& row, std::string_view key, std::vector<int>& out) {
    if (!dbcells::IsNullText(row, key) && dbcells::Cell(row, key) && !dbcells::Cell(row, key)->is_null()) {
        const std::string text = CellText(row, key);
        if (Utils::IsStringEmpty(text)) return;
        // The cell holds objects without outer brackets, so adding them makes one array:
        // {"id":5},{"id":7} becomes two objects and appends 5, then 7.
        const Json objects = tablejson::Parse("[" + text + "]");
        for (const auto& object : objects) out.push_back(CellInt(object, "id"));
    }
}

// A JSON null and the text "null" both count as absent. An empty text does not, so the code that
// reads the cell afterwards has to cope with it.
bool Present(const Value& row, std::string_view key) {
    const Value* cell = dbcells::Cell(row, key);
    return cell && !cell->is_null() && dbcells::TextOf(*cell) != "null";
}

}  // namespace

// ---- Parse operations

bool DbManager::LoadDbMonsterBin(const engine::Bytes& bytes) {
    // Cleared first, so a failed decode leaves an empty list and not the earlier monsters. The
    // failure is logged and still returns true, which lets ParseStep carry on with the next table.
    m_ListMonsterModel.clear();
    if (bytes.empty()) return true;
    std::string error;
    if (auto monsters = BinaryTable::ReadMonsters(bytes, &error))
        m_ListMonsterModel = std::move(*monsters);
    else
        LogDecodeFailure(error);
    return true;
}

// Follows the same rule as the monster list: empty bytes or a failed decode end with no levels and
// a true result, and GetTotalCampaignLevel then gives 0.
bool DbManager::LoadDbCampaignLevelInfoBin(const engine::Bytes& bytes) {
    m_ListCampaignLevelInfo.clear();
    if (bytes.empty()) return true;
    std::string error;
    if (auto levels = BinaryTable::ReadCampaign(bytes, &error))
        m_ListCampaignLevelInfo = std::move(*levels);
    else
        LogDecodeFailure(error);
    return true;
}

DbManager::List<MonsterModel> DbManager::ParseDbMonster(const std::string& json) {
    List<MonsterModel> monsters;
    for (const auto& row : dbcells::ParseTable(json)) {
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = CellInt(row, "id");
        monster->m_HeroLink = CellInt(row, "link");
        monster->m_Level = CellInt(row, "level");
        monster->m_LevelShow = CellInt(row, "slevel");
        monster->m_Star = CellInt(row, "star");
        monsters.push_back(std::move(monster));
    }
    return monsters;
}

void DbManager::LoadDbMonster() {
    const std::string text = ResourceHelper::LoadDbTextContent("db_quai");
    if (Utils::IsStringEmpty(text)) {
        engine::Debug::LogError(std::string(kDbMissingLine) + "db_quai");
        return;
    }
    try {
        // The stored list is replaced once the whole text has parsed. If a row throws, the
        // assignment is not reached and the earlier monsters stay, unlike in the binary loader.
        auto monsters = ParseDbMonster(text);
        m_ListMonsterModel = std::move(monsters);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("------ Error parsing db db_quai: ") + e.what());
    }
}

DbManager::List<CampaignLevelInfo> DbManager::ParseDbCampaignLevelInfo(const std::string& json) {
    List<CampaignLevelInfo> levels;
    for (const auto& row : dbcells::ParseTable(json)) {
        auto level = std::make_shared<CampaignLevelInfo>();
        level->m_LevelId = CellInt(row, "id");
        level->m_StageName = CellText(row, "stage");
        level->m_Background = CellText(row, "background");
        level->m_RequireLevel = CellInt(row, "require_level");

        CampaignEnemyTeam first;
        if (Present(row, "monster_id")) first.m_LstMonsterId = IntsOfCell(row, "monster_id");
        if (Present(row, "monster_position"))
            first.m_LstMonsterPosition = PositionsFromZero(IntsOfCell(row, "monster_position"));
        // Added even when the row names no monsters, so index 0 is the first team of every level
        // parsed here and later teams start at index 1.
        level->lstTeamMonster.push_back(std::move(first));

        level->m_powerLimit = CellInt(row, "power");
        level->m_powerMonster = CellInt(row, "power_monster");

        // Teams after the first: a text that is empty or "null" holds none.
        if (Present(row, "monster_team")) {
            // Each object becomes one more team: two objects here give a level with three teams.
            // Their positions are lowered by one as well.
            if (auto teams = tablejson::NestedArray(row, "monster_team")) {
                for (const auto& object : *teams) {
                    CampaignEnemyTeam team;
                    team.m_LstMonsterId = IntsOfCell(object, "heroId");
                    team.m_LstMonsterPosition = PositionsFromZero(IntsOfCell(object, "position"));
                    level->lstTeamMonster.push_back(std::move(team));
                }
            }
        }

        AppendLootIds(row, "loot_item2", level->m_LstItemEquipmentKey);
        AppendLootIds(row, "loot_artifact", level->m_LstArtifactKey);
        // The order of these keys is the order of the list, and absent ones leave no gap: with
        // just loot_magic_dust 4 and loot_monster_soul 9 the list is 4, 9. An index therefore does
        // not tell the kind of loot.
        for (const char* key : {"loot_magic_dust", "loot_promo_stone", "loot_basic_quest_scroll",
                                "loot_senior_quest_scroll", "loot_monster_soul", "loot_chaos_stone"}) {
            if (Present(row, key)) level->m_LstItemConsumableKey.push_back(CellInt(row, key));
        }
        if (Present(row, "loot_artifact_frag"))
            level->m_LstItemShardArtifactKey.push_back(CellInt(row, "loot_artifact_frag"));
        if (Present(row, "loot_hero_shard"))
            level->m_LstItemShardHeroKey.push_back(CellInt(row, "loot_hero_shard"));

        // Without a readable object the three rates keep the defaults of CampaignLevelInfo.
        if (Present(row, "output_old")) {
            if (auto output = tablejson::NestedObject(row, "output_old")) {
                level->m_GoldPer5s = CellInt(*output, "aG");
                level->m_ExpPer5s = CellInt(*output, "exp");
                level->m_SpiritPer5s = CellInt(*output, "soul");
            }
        }
        // Any "win_reward" key makes a reward; the members it names replace the defaults.
        if (dbcells::Cell(row, "win_reward")) {
            // Reached for a "null" text too, which gives a reward with its defaults. With
            // {"gold":50}, m_Gold becomes 50 and the other members are left alone.
            auto reward = std::make_shared<CampaignBeatingLevelReward>();
            if (auto win =
                    Present(row, "win_reward") ? tablejson::NestedObject(row, "win_reward") : std::nullopt) {
                auto read = [&](const char* key, int& member) {
                    if (dbcells::Cell(*win, key)) member = CellInt(*win, key);
                };
                read("exp", reward->m_Exp);
                read("gold", reward->m_Gold);
                read("spirit", reward->m_Spirit);
                read("itemId", reward->m_ItemId);
                read("itemShardId", reward->m_ItemShardId);
            }
            level->m_RewardBeatingLevel = std::move(reward);
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// ---- Look-ups

int DbManager::GetTotalCampaignLevel() const { return static_cast<int>(m_ListCampaignLevelInfo.size()); }

// The first match in list order wins. The stored record itself is returned, not a copy, so a
// change made through it reaches every other holder.
std::shared_ptr<CampaignLevelInfo> DbManager::GetCampaignLevelInfo(int levelId) const {
    for (const auto& level : m_ListCampaignLevelInfo) {
        if (level && level->m_LevelId == levelId) return level;
    }
    return nullptr;
}

// Gives clones, where GetCampaignLevelInfo shares the stored records. Null entries are skipped, so
// the result can be shorter than GetTotalCampaignLevel, which counts them.
DbManager::List<CampaignLevelInfo> DbManager::GetListAllCampaign() const {
    List<CampaignLevelInfo> levels;
    levels.reserve(m_ListCampaignLevelInfo.size());
    for (const auto& level : m_ListCampaignLevelInfo) {
        if (level) levels.push_back(level->Clone());
    }
    return levels;
}

// The loop goes on after a match, so the last level with this background wins: if the third and
// eighth entries share it, the eighth is returned. An early exit would change that to the third.
std::shared_ptr<CampaignLevelInfo> DbManager::GetBgrbyBgrName(const std::string& bgrName) const {
    std::shared_ptr<CampaignLevelInfo> found;
    for (const auto& level : m_ListCampaignLevelInfo) {
        if (level && level->m_Background == bgrName) found = level;
    }
    return found;
}
