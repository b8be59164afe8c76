// Battle tables: battle heroes and hand skills, battle pets and effects (parsed, then dropped), the
// ordered line-up auras, the buff legends, the story dialogue and the battle backgrounds.
#include <array>

#include "battle/DbBuff.h"
#include "battle/JSONClassBridge.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/PetBattleInfo.h"
#include "battle/skills/BattleEffectMapper.h"
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "heroes/LineupAuraInfo.h"
#include "state/context/Constants.h"
#include "state/models/BackgroundBattleModeModel.h"

namespace {

using dbcells::CellInt;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// The order the line-up shows its auras in; other ids are left out.
constexpr std::array kAuraOrder = {10, 11, 13, 14, 15, 16, 12, 1, 2, 3, 4, 5, 6, 9, 7, 8};

// A parse that throws leaves before either caller assigns the result, so the hero list they hold
// stays as it was. Text with no rows gives an empty list and a logged count of 0.
std::vector<std::shared_ptr<HeroBattleInfo>> BattleHeroRows(const std::string& json) {
    std::vector<std::shared_ptr<HeroBattleInfo>> rows;
    // Each row is copied once from the parse into its battle record, in the text's key order.
    for (auto& row : OrderedRows(tablejson::Parse(json)))
        rows.push_back(std::make_shared<HeroBattleInfo>(std::move(row)));
    engine::Debug::Log("---- Count hero battle read from db: " + std::to_string(rows.size()));
    return rows;
}

// Builds one aura in two parts: the description text from "desc" and "buff", and the six faction
// counts from "require". A row without a "buff" object keeps the default buff, and one without
// "require" has a count of 0 for every faction.
std::shared_ptr<LineupAuraInfo> AuraOfRow(const Value& row, const std::string& heading) {
    PointModel buff;
    if (auto object = tablejson::NestedObject(row, "buff")) {
        buff.faction = CellInt(*object, "faction");
        if (const Value* point = object->member("point")) buff.points = tablejson::IntList(*point);
    }
    // The buff has to be filled before this point, because getPointDesc is called on it here. The
    // heading carries its own line breaks inside the coloured part, so it stands on a line between
    // the row's text and the buff's points.
    const std::string desc = CellText(row, "desc") + "\n" +
                             UIText::StringColor("\n" + heading + "\n", "#c6f509") + buff.getPointDesc() +
                             "\n";
    // Pairs of (count, point faction); a later pair of a faction wins, other codes are ignored.
    int counts[7] = {};
    // The faction code is the index into counts, and slot 0 is never written. For example, [2, 1,
    // 3, 4] sets counts[1] to 2 and counts[4] to 3, and the other factions stay at 0.
    if (auto require = tablejson::NestedArray(row, "require")) {
        const std::vector<int> values = tablejson::IntList(*require);
        // Adding to i, rather than subtracting from the unsigned size, keeps the test right for an
        // empty list. An odd value left at the end has no partner and is dropped: [2, 1, 3] reads
        // only the pair (2, 1).
        for (size_t i = 0; i + 1 < values.size(); i += 2) {
            const int faction = values[i + 1];
            if (faction >= 1 && faction <= 6) counts[faction] = values[i];
        }
    }
    // The six counts are plain ints passed by position, so two swapped arguments would still
    // compile and give a faction the count of another.
    return std::make_shared<LineupAuraInfo>(
        CellInt(row, "id"), CellText(row, "name"), desc, counts[PointModel::FACTION_FORTRESS],
        counts[PointModel::FACTION_ABYSS], counts[PointModel::FACTION_FOREST],
        counts[PointModel::FACTION_SHADOW], counts[PointModel::FACTION_DARK],
        counts[PointModel::FACTION_LIGHT]);
}

// Works for a record type with text fields imgUrl and desc. The list is emptied before the parse,
// so text that throws leaves it empty, while a row that lacks a column is still added, with an
// empty text for it.
template <class T>
void ReadLegend(const std::string& json, std::vector<std::shared_ptr<T>>& out) {
    out.clear();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto entry = std::make_shared<T>();
        entry->imgUrl = CellText(row, "Icon");
        entry->desc = CellText(row, "HieuQua");
        out.push_back(std::move(entry));
    }
}

}  // namespace

// ---- Parse operations

bool DbManager::LoadDbBattleHeroes(const std::string& json) {
    DbBattleHeroes& registry = DbBattleHeroes::GetInstance();
    // With the switch off the text is not even parsed, and the registry keeps the heroes it
    // already holds.
    if (Constants::LOAD_BATTLE_HERO_FROM_DB) registry.m_LstHeroInfo = BattleHeroRows(json);
    // Runs whichever way the switch is set. It hands over m_ListHeroModel as it is now, so the
    // hero list has to be loaded before this table.
    registry.UpdateHeroName(m_ListHeroModel);
    return true;
}

bool DbManager::LoadDbGenHandSkill(const std::string& json) {
    // With the switch off this counts as a success and leaves dbBattleHandSkill untouched, which
    // may mean still null.
    if (!Constants::LOAD_BATTLE_HERO_FROM_DB) return true;
    // The table object is made on the first load and reused afterwards; later loads replace only
    // its hero list.
    if (!dbBattleHandSkill) dbBattleHandSkill = NewBattleHeroTable();
    dbBattleHandSkill->m_LstHeroInfo = BattleHeroRows(json);
    return true;
}

bool DbManager::LoadDbBattlePets(const std::string& json) {
    // The registry keeps its built-in pets; the rows are read and dropped.
    (void)DbBattlePets::GetInstance();
    std::vector<PetBattleInfo> rows;
    // The rows are still built in full, so malformed text throws here and fails the step although
    // nothing is kept.
    for (auto& row : OrderedRows(tablejson::Parse(json))) rows.emplace_back(std::move(row));
    return true;
}

bool DbManager::LoadDbHeroBattleEffects(const std::string& json, const std::string& jsonBuff) {
    // The mapper keeps its built-in table; the rows are read and dropped.
    (void)BattleEffectMapper::GetInstance();
    std::vector<BattleEffectMapItem> effects;
    for (auto& row : OrderedRows(tablejson::Parse(json))) effects.emplace_back(std::move(row));
    std::vector<int> buffIds;
    // Unlike the effect table, this one is read as a list of bare values, each turned straight
    // into an int. Malformed text in either argument fails the load.
    for (const auto& value : dbcells::ParseTable(jsonBuff)) buffIds.push_back(tablejson::ValueInt(value));
    return true;
}

bool DbManager::LoadDbAura(const std::string& json) {
    auto& collection = CollectionAura::GetInstance();
    collection.m_LstAuraInfo.clear();
    // Translated once per load and written into each aura's description, so the wording is that of
    // the language in use when the table is read.
    const std::string heading = I2LanguagesHelper::GetTranslation("MISC_2_MSG_TANG_SUC_MANH_CHO_DOI_HINH");
    std::vector<std::shared_ptr<LineupAuraInfo>> parsed;
    for (const auto& row : dbcells::ParseTable(json)) parsed.push_back(AuraOfRow(row, heading));
    std::vector<std::shared_ptr<LineupAuraInfo>> ordered;
    // Walking the wanted order on the outside sorts and filters in one pass. Parsed ids 1, 12, 10,
    // 20 come out as 10, 12, 1: 20 is not in the order, and ids the table lacks are passed over.
    // If an id occurs twice, the first row is taken.
    for (int id : kAuraOrder) {
        for (const auto& aura : parsed) {
            if (aura->m_AuraId == id) {
                ordered.push_back(aura);
                break;
            }
        }
    }
    collection.m_LstAuraInfo = std::move(ordered);
    return true;
}

bool DbManager::LoadDbBuff(const std::string& json) {
    ReadLegend(json, lstBuff);
    return true;
}

bool DbManager::LoadDbDeBuff(const std::string& json) {
    ReadLegend(json, lstDeBuff);
    return true;
}

bool DbManager::LoadDbSkillMessage(const std::string& json) {
    // Filled aside and put in place only after the last row, so a parse that throws leaves the
    // previous dictionary whole.
    auto dictionary = std::make_shared<std::unordered_map<int, List<Message>>>();
    for (const auto& row : dbcells::ParseTable(json)) {
        auto message = std::make_shared<Message>();
        message->urlImageRight = CellText(row, "urlImageRight");
        message->urlImageLeft = CellText(row, "urlImageLeft");
        message->heroName = CellText(row, "HeroName");
        message->message = CellText(row, "Message");
        message->floatPosition = CellInt(row, "Float");
        // Chapters count from 1 and take ten keys each: chapter 3, wave 4 gives (3 - 1) * 10 + 4 =
        // 24. Code that looks a dialogue up must build the key the same way, and wave numbers must
        // stay within 1 to 10 for chapters not to share a key. Rows with the same key keep their
        // table order.
        const int key = (CellInt(row, "Chapter") - 1) * 10 + CellInt(row, "IndexWave");
        (*dictionary)[key].push_back(std::move(message));
    }
    dictionaryMessage = std::move(dictionary);
    return true;
}

bool DbManager::LoadDbBackgroundBattleMode(const std::string& json) {
    // Cleared before the empty check, so empty text means "no backgrounds" and succeeds, instead
    // of leaving the rows of an earlier load.
    m_ListBackgroundBattleMode.clear();
    if (Utils::IsStringEmpty(json)) return true;
    for (const auto& row : dbcells::ParseTable(json)) {
        m_ListBackgroundBattleMode.push_back(std::make_shared<BackgroundBattleModeModel>(
            static_cast<ModePlay>(CellInt(row, "ModeID")), CellText(row, "Name"),
            CellText(row, "BackgroundID")));
    }
    return true;
}

// ---- Look-ups

std::shared_ptr<BackgroundBattleModeModel> DbManager::GetBackgroundMode(ModePlay modeId) const {
    std::shared_ptr<BackgroundBattleModeModel> found;
    // There is no early exit, so the last row of a mode wins when several share it. With no match
    // the result is null, which callers have to check for.
    for (const auto& row : m_ListBackgroundBattleMode) {
        if (row && row->m_ModeID == modeId) found = row;
    }
    if (!found) engine::Debug::Log("Null Here !- Can't found ");
    return found;
}
