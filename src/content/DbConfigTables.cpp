// Configuration and text tables: feature switches, Lua placeholders, home quests, help, FAQ, suggestions,
// special-event art, notification texts and player experience.
#include "content/DbCells.h"
#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "content/TableJson.h"
#include "engine/Debug.h"
#include "events/CfgSpecialEvent.h"
#include "frame/settings/FAQModel.h"
#include "frame/utils/JSONHelper.h"
#include "startup/HomeQuest.h"
#include "startup/SuggestModel.h"
#include "state/context/ConfigFunction.h"

namespace {

using dbcells::CellInt;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// The array under key of an object; null when the table is no object or the key holds no array.
const Value* ArrayOf(const Value& table, const char* key) {
    // The result points into the table passed in, so it is valid only while that table lives. The
    // loaders below therefore hold the parsed table in a local variable for as long as they walk
    // the array.
    const Value* cell = dbcells::Cell(table, key);
    return cell && cell->is_array() ? cell : nullptr;
}

// The shared loader for tables that are a plain list of rows. The fill function gets a fresh
// default record for each row, so a field it does not set keeps the record type's default and
// nothing carries over from the row before.
template <class T, class Fill>
bool ReadRows(const std::string& json, const char* table, std::vector<std::shared_ptr<T>>& out, Fill&& fill) {
    // Parsing comes before the clear, so text that throws here leaves the rows of the previous
    // load in place.
    Json rows = tablejson::ParseRows(json, table);
    out.clear();
    for (const auto& row : rows) {
        auto record = std::make_shared<T>();
        fill(row, *record);
        out.push_back(std::move(record));
    }
    return true;
}

}  // namespace

bool DbManager::LoadDbNotification(const std::string& json) {
    return ReadRows(json, "db_message_notification", lstDbNotification,
                    [](const Value& row, NotificationInfor& info) {
                        info.m_Id = CellInt(row, "Index");
                        info.m_Name = CellText(row, "Name");
                        info.m_Message = CellText(row, "Message");
                    });
}

bool DbManager::LoadDbPlayerExp(const std::string& json) {
    // Both columns are read as int, so an amount above 2147483647 reads as 0 rather than wrapping
    // round.
    return ReadRows(json, "db_player_exp", m_ListPlayerExp, [](const Value& row, PlayerExp& exp) {
        exp.m_Level = CellInt(row, "level");
        exp.m_Exp = CellInt(row, "exp");
    });
}

bool DbManager::LoadHelpUser(const std::string& json) {
    Json table = dbcells::ParseTable(json);
    listHelpUser.clear();
    // A table without a "help_user" array is no error: the old topics are already cleared, the
    // list stays empty and the load succeeds.
    if (const Value* topics = ArrayOf(table, "help_user")) {
        for (const auto& topic : *topics) {
            auto help = std::make_shared<HelpModel>();
            help->header = CellText(topic, "header");
            help->content = CellText(topic, "content");
            listHelpUser.push_back(std::move(help));
        }
    }
    return true;
}

bool DbManager::LoadFAQ(const std::string& json) {
    Json table = dbcells::ParseTable(json);
    listFAQ.clear();
    if (const Value* sections = ArrayOf(table, "FAQ")) {
        for (const auto& section : *sections) {
            auto faq = std::make_shared<FAQModel>();
            faq->header = CellText(section, "header");
            // A section without "list_quest" is kept, with its header and no questions. The keys,
            // "anwser" among them, must match the table letter for letter, since an absent key
            // reads as empty text without any error.
            if (const Value* questions = ArrayOf(section, "list_quest")) {
                for (const auto& q : *questions)
                    faq->listQuest.push_back({CellText(q, "quest"), CellText(q, "anwser")});
            }
            listFAQ.push_back(std::move(faq));
        }
    }
    return true;
}

bool DbManager::LoadSuggest(const std::string& json) {
    Json rows = tablejson::ParseRows(json, "db_cfg_suggest");
    listSuggest.clear();
    int position = 0;
    for (const auto& row : rows) {
        auto suggest = std::make_shared<SuggestModel>();
        // The id is the row's position counted from 0, not a column of the table, so moving or
        // inserting rows renumbers the suggestions.
        suggest->m_Id = position++;
        suggest->m_Header = CellText(row, "header");
        // Both columns may be a real JSON array or a text that holds one, such as "[5, 7]".
        // Anything else gives an empty array, and a row without titles still yields a suggestion
        // with no items.
        Json titles = dbcells::CellArray(row, "title");
        Json positions = dbcells::CellArray(row, "pos_drop");
        // Titles lead and positions follow by index: three titles with positions [5, 7] get 5, 7
        // and 0, while positions beyond the last title are ignored.
        for (size_t j = 0; j < titles.size(); ++j) {
            // A "pos_drop" shorter than the titles gives position 0.
            int pos = j < positions.size() ? tablejson::ValueInt(positions[j]) : 0;
            suggest->m_ListItem.push_back({tablejson::ValueText(titles[j]), pos});
        }
        listSuggest.push_back(std::move(suggest));
    }
    return true;
}

bool DbManager::LoadCfgSpecialEvent(const std::string& json) {
    Json table = dbcells::ParseTable(json);
    // Created only after the text has parsed, so a failed first load leaves the pointer null.
    // Later loads write into the same object, and whoever holds it sees the new texts.
    if (!cfgSpecialEvent) cfgSpecialEvent = std::make_shared<CfgSpecialEvent>();
    cfgSpecialEvent->m_PathImgBgr = CellText(table, "img_bgr");
    cfgSpecialEvent->m_TitleEvent = CellText(table, "title");
    cfgSpecialEvent->m_PathImgTitle = CellText(table, "img_title");
    if (const Value* info = ArrayOf(table, "info"))
        for (const auto& line : *info) cfgSpecialEvent->m_Info.push_back(tablejson::ValueText(line));
    return true;
}

bool DbManager::LoadDbHomeQuest(const std::string& jsonTempalte, const std::string& jsonQuest) {
    // The templates live only for this call. Each quest takes its own copy of the description, so
    // nothing refers to them once the quests are loaded.
    std::vector<HomeQuestTemplate> templates;
    for (const auto& row : tablejson::ParseRows(jsonTempalte, "db_home_quest_template"))
        templates.push_back({CellInt(row, "type"), CellText(row, "desc")});
    // The templates are read first, so a failure there leaves the present quests alone. The lambda
    // captures them by reference, which holds because ReadRows uses it only before returning.
    return ReadRows(jsonQuest, "db_home_quest", m_ListHomeQuest, [&](const Value& row, HomeQuest& quest) {
        quest.m_QuestId = CellInt(row, "id");
        quest.m_TemplateId = CellInt(row, "quest_type");
        quest.m_Title = CellText(row, "title");
        // The lists are taken from the cell's text, so the table must store them quoted, as
        // "[1,2]". CellText gives empty text for a cell that is a real JSON array.
        quest.m_ListData = JSONHelper::ParseArrayLong(CellText(row, "data"));
        quest.m_BonusData = JSONHelper::ParseArrayLong(CellText(row, "bonus"));
        // The first template of the quest's type supplies the description. A quest whose type has
        // no template is still listed, with the default description.
        for (const auto& kind : templates) {
            if (kind.m_TemplateId == quest.m_TemplateId) {
                quest.m_Desc = kind.m_Desc;
                break;
            }
        }
    });
}

bool DbManager::LoadDbLuaPlaceholder(const std::string& json) {
    // Assigned only once the whole text has been parsed, so an exception keeps the earlier
    // placeholders.
    m_ListLuaPlaceHolderInfo = ParseLuaPlaceholders(json);
    return true;
}

bool DbManager::LoadDbConfigFunction(const std::string& json) {
    return ReadRows(json, "db_config_function", m_ListConfigFunction,
                    [](const Value& row, ConfigFunction& f) {
                        f.id = CellInt(row, "id");
                        f.name = CellText(row, "function_name");
                        f.isOpen = CellInt(row, "is_open");
                    });
}

// ---- Look-ups

std::shared_ptr<ConfigFunction> DbManager::GetFunctionById(int id) const {
    // The search runs to the end, so the last row with the id wins. This lets a later row override
    // an earlier one, unlike the quest and experience look-ups below, which stop at the first
    // match.
    std::shared_ptr<ConfigFunction> found;
    for (const auto& row : m_ListConfigFunction)
        if (row && row->id == id) found = row;
    return found;
}

bool DbManager::IsFunctionOpen(int id) const {
    auto row = GetFunctionById(id);
    if (!row) {
        // A switch the table lacks keeps its feature hidden rather than reading a row that is not there.
        engine::Debug::LogError("------ Missing function switch: " + std::to_string(id));
        return false;
    }
    // In this table 0 means open and any other number closed. A row whose "is_open" cell is absent
    // or no whole number also reads 0, and so counts as open.
    return row->isOpen == 0;
}

std::shared_ptr<HomeQuest> DbManager::GetHomeQuest(int questId) const {
    // The first match is returned as the stored record itself, so a change made through it shows
    // in the list. An unknown id gives null.
    for (const auto& row : m_ListHomeQuest)
        if (row && row->m_QuestId == questId) return row;
    return nullptr;
}

std::shared_ptr<PlayerExp> DbManager::GetPlayerExp(int level) const {
    // Matches the exact level only. A level the table does not list gives null, not the nearest
    // row.
    for (const auto& row : m_ListPlayerExp)
        if (row && row->m_Level == level) return row;
    return nullptr;
}
