/*
 * Turns values coming from Lua scripts into the client's own types and hands most of the real work
 * to LibEvent. Script arrays arrive as optional lists of LuaAny and pass through Longs and AsLong
 * to become plain integers before a reward or item is built from them. JSON text goes the other
 * way, through FromJson, into nested LuaAny tables. The functions are static and keep no state
 * here, so they need no order of calls.
 */
#include "lua/LuaLibrary.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "events/EventJsonReader.h"
#include "events/LibEvent.h"
#include "lua/LuaBind.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one is found at every
// position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Doubles lose their fraction (3.9 gives 3). Text is read up to the first character that is not
// part of a number, so "12abc" gives 12, while "abc" or a number too large for 64 bits leaves 0.
// Other kinds, nil included, give 0.
int64_t AsLong(const LuaAny& v) {
    const auto& s = v.storage();
    if (auto* i = std::get_if<int64_t>(&s)) return *i;
    if (auto* d = std::get_if<double>(&s)) return static_cast<int64_t>(*d);
    if (auto* t = std::get_if<std::string>(&s)) {
        int64_t out = 0;
        std::from_chars(t->data(), t->data() + t->size(), out);
        return out;
    }
    return 0;
}

// Builds the Lua value recursively; JSON null and anything nested deeper than 32 levels become
// nil. Integers are tested before numbers in general, because is_number also accepts integers and
// would turn them into doubles.
LuaAny FromJson(const nlohmann::json& j, int depth) {
    if (depth > 32) return {};
    if (j.is_boolean()) return LuaAny(LuaAny::Storage(j.get<bool>()));
    if (j.is_number_integer()) return LuaAny(LuaAny::Storage(j.get<int64_t>()));
    if (j.is_number()) return LuaAny(LuaAny::Storage(j.get<double>()));
    if (j.is_string()) return LuaAny(LuaAny::Storage(j.get<std::string>()));
    if (!j.is_array() && !j.is_object()) return {};
    auto table = std::make_shared<LuaAny::Table>();
    int64_t index = 1;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Array keys count from 1 as in Lua and advance for null elements too, so [5,null,7] keeps
        // 7 at key 3.
        LuaAny key = j.is_array() ? LuaAny(LuaAny::Storage(index++)) : LuaAny(LuaAny::Storage(it.key()));
        table->emplace_back(std::move(key), FromJson(*it, depth + 1));
    }
    return LuaAny(LuaAny::Storage(std::shared_ptr<const LuaAny::Table>(std::move(table))));
}

// An absent list and an empty one both give an empty result, but only the absent one is logged.
// Elements that are not numbers still take a place, as 0, so positions are kept.
std::vector<int64_t> Longs(const std::optional<std::vector<LuaAny>>& json) {
    std::vector<int64_t> out;
    if (!json) {
        engine::Debug::Log("---- Null list json array input");
        return out;
    }
    for (const LuaAny& v : *json) out.push_back(AsLong(v));
    return out;
}

}  // namespace

std::string LuaLibrary::URL_BASE() { return LibEvent::URL_BASE(); }

std::string LuaLibrary::ConvertUrlAllEvents(const std::string& urlEvent, const std::string& eventId,
                                            const std::string& numberBuy, const std::string& typeEvent,
                                            const std::string& idxReward, const std::string& wishItem,
                                            const std::string& heroId) {
    return LibEvent::ConvertUrlAllEvents(urlEvent, eventId, numberBuy, typeEvent, idxReward, wishItem,
                                         heroId);
}

std::vector<int64_t> LuaLibrary::ConvertJsonArrayToListLong(const std::optional<std::vector<LuaAny>>& json) {
    return LibEvent::ConvertJsonArrayToListLong(Longs(json));
}

LuaAny LuaLibrary::ConvertStringToJsonArray(const std::string& json) {
    auto parsed = engine::ReadJson(json);
    if (!parsed.is_array()) return {};
    return FromJson(parsed, 0);
}

std::shared_ptr<BonusModel> LuaLibrary::ConverJsonArrayToBonusModel(
    const std::optional<std::vector<LuaAny>>& json) {
    return LibEvent::ConverJsonArrayToBonusModel(Longs(json));
}

std::vector<std::shared_ptr<BonusModel>> LuaLibrary::ConverJsonArrayToListBonusModel(
    const std::optional<std::vector<LuaAny>>& json) {
    // The list holds exactly one model, built from the whole array; the array is not split into
    // several rewards.
    return {ConverJsonArrayToBonusModel(json)};
}

std::shared_ptr<BonusModel> LuaLibrary::ConverListJsonArrayToBonusModel(
    const std::vector<std::string>& json) {
    return LibEvent::ConverListJsonArrayToBonusModel(json);
}

std::vector<ModelObject> LuaLibrary::ConvertStringToListObject(const std::string& str) {
    return LibEvent::ConvertStringToListObject(str);
}

ModelObject LuaLibrary::ConvertStringToOneObject(const std::string& str) {
    return LibEvent::ConvertStringToOneObject(str);
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertListLongDataToOneItemConsumable(
    const std::vector<int64_t>& lst) {
    return LibEvent::OnlyItemConsumable(lst);
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertJsonArrayToOneItemConsumable(
    const std::optional<std::vector<LuaAny>>& json) {
    return ConvertListLongDataToOneItemConsumable(ConvertJsonArrayToListLong(json));
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertStringToItemConsumable(const std::string& str) {
    return ConvertListLongDataToOneItemConsumable(EventJsonReader::LongArrayOfText(str));
}

int LuaLibrary::GetNumberItemFromJsonArray(const std::vector<std::shared_ptr<BonusModel>>& items) {
    return LibEvent::GetNumberItemFromJsonArray(items);
}

// "goto:event:125" and " 125 " both give a list holding just 125. The prefix is removed wherever
// it occurs, and blanks are trimmed afterwards.
std::vector<int> LuaLibrary::ConvertStringToArrayObject(const std::string& input) {
    std::string text = input;
    ReplaceAll(text, "goto:event:", "");
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    int value = 0;
    const char* begin = text.data();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (!text.empty() && text[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The end check rejects trailing characters such as "12a", and the error code covers missing
    // digits and values beyond int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("ConvertStringToArrayObject: not an integer: " + input);
    return {value};
}

// Empty pieces are kept: "a,,b" split at ',' gives "a", "" and "b", and an empty text gives one
// empty piece, so the result has at least one element.
std::vector<std::string> LuaLibrary::SplitStringByKey(const std::string& str, char key) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t pos = str.find(key); pos != std::string::npos; pos = str.find(key, start)) {
        pieces.push_back(str.substr(start, pos - start));
        start = pos + 1;
    }
    pieces.push_back(str.substr(start));
    return pieces;
}

std::shared_ptr<const engine::Sprite> LuaLibrary::LoadSpriteFromResource(const std::string& path) {
    return LibEvent::LoadSpriteFromResource(path);
}

std::shared_ptr<const engine::Sprite> LuaLibrary::LoadSpriteByUrl(const std::string& url) {
    return LibEvent::LoadSpriteByUrl(url);
}

std::shared_ptr<HeroModel> LuaLibrary::ParseHeroModel(const LuaAny& data) {
    auto* box = std::get_if<std::shared_ptr<luabind::Box>>(&data.storage());
    // static_pointer_cast checks nothing itself, so the recorded type must be exactly HeroModel
    // before the cast below.
    if (!box || !*box || !(*box)->value || (*box)->type != std::type_index(typeid(HeroModel))) return nullptr;
    return std::static_pointer_cast<HeroModel>((*box)->value);
}

// Only a Lua string gives bytes; a number is not converted to text but gives nullopt.
std::optional<std::string> LuaLibrary::ParseObjectToByteArray(const LuaAny& data) {
    if (auto* s = std::get_if<std::string>(&data.storage())) return *s;
    return std::nullopt;
}

std::shared_ptr<HeroModel> LuaLibrary::CreateHeroModel() { return std::make_shared<HeroModel>(); }

std::vector<LuaAny> LuaLibrary::CreateEmptyList() { return {}; }

void LuaLibrary::BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                         LuaFunction cb) {
    // The lambda holds its own copy of cb, which keeps the Lua registry reference alive until the
    // callback is dropped. An empty cb is allowed and simply skipped.
    BuyPack(m_NumberPurchaseLeft, m_IapData, m_Price, std::function<void()>([cb] {
                if (cb) cb.Call("BuyPack");
            }));
}

void LuaLibrary::BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                         std::function<void()> cb) {
    LibEvent::BuyPack(m_NumberPurchaseLeft, m_IapData, m_Price, std::move(cb));
}
