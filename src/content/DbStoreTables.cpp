// Store and VIP tables: the store catalogue, the sellable product ids and the VIP benefits.
#include <algorithm>

#include "content/DbCells.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/utils/JSONHelper.h"
#include "frame/utils/Utils.h"
#include "shop/BenefitObject.h"
#include "shop/ItemIAPModel.h"
#include "state/context/Constants.h"

namespace {

using dbcells::CellInt;
using dbcells::CellOptText;
using dbcells::CellText;
using dbcells::Json;
using dbcells::Value;

// The text after the last "." (the whole text without one).
std::string LastDotPart(const std::string& text) {
    // For example, "shop.pack.5" gives "5", "pack5" comes back whole, and a text that ends in "."
    // gives an empty string.
    size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

// First row of the kind whose product id's last "."-part equals the key's last part: a bare suffix test
// would let "pack.5" find "pack.15" and sell the wrong pack.
std::shared_ptr<ItemIAPModel> FindByLastPart(const DbManager::List<ItemIAPModel>& rows,
                                             const std::string& keyFind, bool monthCard) {
    // Everything before the last dot is ignored on both sides, so "x.pack.5" finds a row
    // "y.pack.5". The last parts must therefore be unique within a kind; otherwise the earlier row
    // wins.
    const std::string last = LastDotPart(keyFind);
    for (const auto& row : rows) {
        if (!row) continue;
        // Type 0 is a pack and a type above 0 is a month card. A row with a negative type matches
        // neither search.
        bool kindMatches = monthCard ? row->typeItem > 0 : row->typeItem == 0;
        if (kindMatches && LastDotPart(row->productID) == last) return row;
    }
    return nullptr;
}

}  // namespace

std::string DbManager::FormatPriceText(const std::string& text) {
    // Only doubled braces are unescaped; a lone brace is part of the price and stays.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Skips the first brace of a doubled pair, and the push below then writes one. So "{{5}}"
        // becomes "{5}" and "{{{" becomes "{{". The bound check keeps a brace at the very end from
        // reading past the text.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) ++i;
        out.push_back(c);
    }
    return out;
}

bool DbManager::LoadConfigIAPItem(const std::string& json) {
    // Parsed before the list is cleared, so an exception here keeps the earlier catalogue and
    // prefixes.
    Json table = dbcells::ParseTable(json);
    m_ListItemIAP.clear();
    m_PrefixPackProductId = CellOptText(table, "prefix_pack_android").value_or("");
    m_PrefixMonthProductId = CellOptText(table, "prefix_month_android").value_or("");
    // Chosen once per load and baked into each price text: a cost of "5" is stored as "5 $" or "5
    // VND".
    const char* currency = Constants::DEFAULT_LANGUAGE == Language::VI ? " VND" : " $";
    const Value* rows = table.member("iap_android");
    // A table without the array counts as loaded. The catalogue is then empty, but the two
    // prefixes above are already set.
    if (!rows || !rows->is_array()) return true;
    for (const auto& row : *rows) {
        auto item = std::make_shared<ItemIAPModel>();
        item->idItem = CellInt(row, "idItem");
        item->valueIAP = CellInt(row, "valueIAP");
        item->typeItem = CellInt(row, "typeItem");
        item->totalBonus = CellInt(row, "totalBonus");
        item->name = CellText(row, "name");
        item->productID = CellText(row, "productID");
        item->desc = CellText(row, "desc");
        item->pathIcon = CellText(row, "pathIcon");
        item->cost = CellText(row, "cost");
        item->m_StrLocalizedPrice = FormatPriceText(item->cost + currency);
        m_ListItemIAP.push_back(std::move(item));
    }
    return true;
}

bool DbManager::LoadActiveProducts(const std::string& json) {
    // Cleared before the empty check, so an empty text means no active products rather than
    // keeping the last ones.
    m_ListActiveIapProducts.clear();
    if (Utils::IsStringEmpty(json)) return true;
    Json table = dbcells::ParseTable(json);
    const Value* ids = table.member("android");
    if (!ids || !ids->is_array()) return true;
    for (const auto& id : *ids) m_ListActiveIapProducts.push_back(dbcells::TextOf(id));
    return true;
}

bool DbManager::LoadDbVipBenefit(const std::string& json) {
    // Here an empty text counts as success and keeps the benefits already loaded, unlike in
    // `LoadActiveProducts`.
    if (Utils::IsStringEmpty(json)) return true;
    JsonHelper::Wrapper<BenefitObject> wrapper;
    // The text is expected to be a bare array, while the record reader fills an object with an
    // `array` member. Wrapping turns [a, b] into { "array": [a, b]}.
    if (!engine::json::Record<JsonHelper::Wrapper<BenefitObject>>::FromJson("{ \"array\": " + json + "}",
                                                                            wrapper)) {
        engine::Debug::LogError("db_vip: the VIP table could not be read");
        return false;
    }
    auto list = std::make_shared<List<BenefitObject>>();
    for (auto& entry : wrapper.array) list->push_back(std::make_shared<BenefitObject>(std::move(entry)));
    // Replaced in one step after everything was read, so the failure return above leaves the
    // earlier benefits in use.
    m_benefit = std::move(list);
    return true;
}

// ---- Look-ups

std::shared_ptr<BenefitObject> DbManager::GetBenefit(int levelVIP) const {
    if (!m_benefit || m_benefit->empty() || levelVIP < 0) return nullptr;
    // The entry is found by position, so the table must list levels in order from 1. Level 0 shows
    // the benefits of level 1, and a level past the end gets the last entry: with 10 entries,
    // level 12 gives the tenth.
    size_t level = levelVIP == 0 ? 1 : static_cast<size_t>(levelVIP);
    return level <= m_benefit->size() ? (*m_benefit)[level - 1] : m_benefit->back();
}

// Gives 0 until a VIP table has been loaded.
int DbManager::CountLevelVIP() const { return m_benefit ? static_cast<int>(m_benefit->size()) : 0; }

DbManager::List<ItemIAPModel> DbManager::GetListIAPItem() const {
    List<ItemIAPModel> shown;
    // A row without an icon path is left out of the list for display, but `GetIAPItem` and
    // `GetIAPMonthItem` still find it.
    for (const auto& row : m_ListItemIAP)
        if (row && !row->pathIcon.empty()) shown.push_back(row);
    return shown;
}

std::shared_ptr<ItemIAPModel> DbManager::GetIAPItem(const std::string& keyFind) const {
    // An empty key returns quietly; only a real key that finds nothing is logged as an error.
    if (keyFind.empty()) return nullptr;
    auto found = FindByLastPart(m_ListItemIAP, keyFind, false);
    if (!found) engine::Debug::LogError("-------- NOT FOUND PACK PRODUCT ID: " + keyFind);
    return found;
}

std::shared_ptr<ItemIAPModel> DbManager::GetIAPMonthItem(const std::string& keyFind) const {
    if (keyFind.empty()) return nullptr;
    // The flag limits the search to month cards, so a pack with the same last part is not
    // returned.
    auto found = FindByLastPart(m_ListItemIAP, keyFind, true);
    if (!found) engine::Debug::LogError("-------- NOT FOUND MONTH PRODUCT ID: " + keyFind);
    return found;
}

std::shared_ptr<ItemIAPModel> DbManager::GetInfoIAPBySuffix(const std::string& iapSuffix) const {
    // Compares the raw end of the whole product id, over packs and month cards alike, and takes
    // the first hit. An empty suffix matches the first row, since every text ends with it.
    for (const auto& row : m_ListItemIAP)
        if (row && row->productID.ends_with(iapSuffix)) return row;
    return nullptr;
}
