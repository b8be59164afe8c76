/*
 * Turns the Lua placeholder JSON into a list of records and finds a stored record by its id.
 * ParseLuaPlaceholders skips rows that are not objects and reads the rest through two tolerant
 * cell readers, which use a default when a cell is absent or of another type. GetLuaPlaceholder
 * scans the manager's list in order and gives null when no id matches.
 */
#include "content/DbManager.h"
#include "content/TableJson.h"
#include "lua/LuaPlaceholderInfo.h"

namespace {
using tablejson::Value;

int IntOf(const Value& row, const char* key, int fallback) {
    const Value* it = row.member(key);
    if (!it) return fallback;
    if (it->is_number_float()) return static_cast<int>(it->number());
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) {
        try {
            // Leading digits are enough: "12abc" gives 12, while "abc" throws and gives the
            // fallback.
            return std::stoi(it->get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

std::string TextOf(const Value& row, const char* key, std::string fallback) {
    const Value* it = row.member(key);
    if (!it) return fallback;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return tablejson::NumberText(*it);
    return fallback;
}
}  // namespace

std::shared_ptr<LuaPlaceholderInfo> DbManager::GetLuaPlaceholder(int placeId) const {
    for (const auto& row : m_ListLuaPlaceHolderInfo)
        if (row && row->m_PlaceHolderId == placeId) return row;
    return nullptr;
}

DbManager::List<LuaPlaceholderInfo> DbManager::ParseLuaPlaceholders(const std::string& json) {
    List<LuaPlaceholderInfo> rows;
    // Text that cannot be parsed becomes a default value, which is no array, so the result is an
    // empty list.
    const auto parsed = tablejson::TryParse(json).value_or(tablejson::Json());
    if (!parsed.is_array()) return rows;
    for (const Value& row : parsed) {
        if (!row.is_object()) continue;
        auto info = std::make_shared<LuaPlaceholderInfo>();
        info->m_PlaceHolderId = IntOf(row, "id", 1);
        info->m_Name = TextOf(row, "name", "Placeholder");
        info->m_Status = IntOf(row, "status", 0);
        info->m_PathRes = TextOf(row, "res_path", "");
        info->m_PathImage = TextOf(row, "img_path", "");
        rows.push_back(std::move(info));
    }
    return rows;
}
