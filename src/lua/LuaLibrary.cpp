#include "lua/LuaLibrary.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Url.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "lua/LuaBind.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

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

std::vector<int64_t> ParseLongs(const std::string& text) {
    std::vector<int64_t> out;
    auto json = engine::ReadJson(text);
    if (!json.is_array()) return out;
    for (const auto& e : json) {
        if (e.is_number_integer())
            out.push_back(e.get<int64_t>());
        else if (e.is_number())
            out.push_back(static_cast<int64_t>(e.get<double>()));
        else if (e.is_string())
            out.push_back(AsLong(LuaAny(LuaAny::Storage(e.get<std::string>()))));
    }
    return out;
}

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
        LuaAny key = j.is_array() ? LuaAny(LuaAny::Storage(index++)) : LuaAny(LuaAny::Storage(it.key()));
        table->emplace_back(std::move(key), FromJson(*it, depth + 1));
    }
    return LuaAny(LuaAny::Storage(std::shared_ptr<const LuaAny::Table>(std::move(table))));
}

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

std::string LuaLibrary::URL_BASE() { return GameContext::GetIntance().m_UrlBase; }

std::string LuaLibrary::ConvertUrlAllEvents(const std::string& urlEvent, const std::string& eventId,
                                            const std::string& numberBuy, const std::string& typeEvent,
                                            const std::string& idxReward, const std::string& wishItem,
                                            const std::string& heroId) {
    GameContext& context = GameContext::GetIntance();
    std::string serverId =
        context.m_ServerGame ? std::to_string(context.m_ServerGame->m_ServerId) : std::string();
    // Escaped values hold no braces, so a value cannot bring in a placeholder filled later.
    std::string url = URL_BASE() + urlEvent;
    const std::pair<const char*, std::string> fills[] = {{"{times}", numberBuy},
                                                         {"{userId}", std::to_string(context.m_UserId)},
                                                         {"{eventId}", eventId},
                                                         {"{serverId}", serverId},
                                                         {"{sessionId}", context.m_Session},
                                                         {"{type}", typeEvent},
                                                         {"{buttonPos}", idxReward},
                                                         {"{wishItem}", wishItem},
                                                         {"{heroId}", heroId}};
    for (const auto& [placeholder, value] : fills) ReplaceAll(url, placeholder, engine::EscapeURL(value));
    return url;
}

std::vector<int64_t> LuaLibrary::ConvertJsonArrayToListLong(const std::optional<std::vector<LuaAny>>& json) {
    return Longs(json);
}

LuaAny LuaLibrary::ConvertStringToJsonArray(const std::string& json) {
    auto parsed = engine::ReadJson(json);
    if (!parsed.is_array()) return {};
    return FromJson(parsed, 0);
}

std::shared_ptr<BonusModel> LuaLibrary::ConverJsonArrayToBonusModel(
    const std::optional<std::vector<LuaAny>>& json) {
    std::vector<int64_t> numbers = Longs(json);
    if (numbers.empty()) return std::make_shared<BonusModel>();
    return BonusModel::ParseBonusPreview(numbers);
}

std::vector<std::shared_ptr<BonusModel>> LuaLibrary::ConverJsonArrayToListBonusModel(
    const std::optional<std::vector<LuaAny>>& json) {
    return {ConverJsonArrayToBonusModel(json)};
}

std::shared_ptr<BonusModel> LuaLibrary::ConverListJsonArrayToBonusModel(
    const std::vector<std::string>& json) {
    std::vector<int64_t> numbers;
    for (const std::string& text : json) {
        auto part = ParseLongs(text);
        numbers.insert(numbers.end(), part.begin(), part.end());
    }
    return BonusModel::ParseBonusPreview(numbers);
}

std::vector<ModelObject> LuaLibrary::ConvertStringToListObject(const std::string& str) {
    return BonusModel::ParseBonusPreview(ParseLongs(str))->ToListModelObject(false);
}

ModelObject LuaLibrary::ConvertStringToOneObject(const std::string& str) {
    auto list = ConvertStringToListObject(str);
    return list.empty() ? ModelObject() : list.front();
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertListLongDataToOneItemConsumable(
    const std::vector<int64_t>& lst) {
    auto models = BonusModel::ParseBonusPreview(lst)->ToListModelObject(false);
    if (models.size() != 1) {
        engine::Debug::Log("------- There is more than one item in list bonus: " +
                           std::to_string(models.size()));
        Utils::PrintList(lst, true);
        return nullptr;
    }
    auto item = models.front().As<ItemConsumable>();
    if (!item) {
        engine::Debug::Log("------- Item return is not ItemConsumable");
        Utils::PrintList(lst, true);
    }
    return item;
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertJsonArrayToOneItemConsumable(
    const std::optional<std::vector<LuaAny>>& json) {
    return ConvertListLongDataToOneItemConsumable(Longs(json));
}

std::shared_ptr<ItemConsumable> LuaLibrary::ConvertStringToItemConsumable(const std::string& str) {
    return ConvertListLongDataToOneItemConsumable(ParseLongs(str));
}

int LuaLibrary::GetNumberItemFromJsonArray(const std::vector<std::shared_ptr<BonusModel>>& items) {
    size_t total = 0;
    for (const auto& bm : items)
        if (bm) total += bm->ToListModelObject(false).size();
    return static_cast<int>(total);
}

std::vector<int> LuaLibrary::ConvertStringToArrayObject(const std::string& input) {
    std::string text = input;
    ReplaceAll(text, "goto:event:", "");
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("ConvertStringToArrayObject: not an integer: " + input);
    return {value};
}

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
    return engine::Resources::TryLoad<engine::Sprite>(path);
}

std::shared_ptr<const engine::Sprite> LuaLibrary::LoadSpriteByUrl(const std::string& url) {
    return LoadSpriteFromResource(url);
}

std::shared_ptr<HeroModel> LuaLibrary::ParseHeroModel(const LuaAny& data) {
    auto* box = std::get_if<std::shared_ptr<luabind::Box>>(&data.storage());
    if (!box || !*box || !(*box)->value || (*box)->type != std::type_index(typeid(HeroModel))) return nullptr;
    return std::static_pointer_cast<HeroModel>((*box)->value);
}

std::optional<std::string> LuaLibrary::ParseObjectToByteArray(const LuaAny& data) {
    if (auto* s = std::get_if<std::string>(&data.storage())) return *s;
    return std::nullopt;
}

std::shared_ptr<HeroModel> LuaLibrary::CreateHeroModel() { return std::make_shared<HeroModel>(); }

std::vector<LuaAny> LuaLibrary::CreateEmptyList() { return {}; }

void LuaLibrary::BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                         LuaFunction cb) {
    BuyPack(m_NumberPurchaseLeft, m_IapData, m_Price, std::function<void()>([cb] {
                if (cb) cb.Call("BuyPack");
            }));
}

void LuaLibrary::BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                         std::function<void()> cb) {
    if (m_NumberPurchaseLeft == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The store's own look-up: the whole last "."-part of the product id, packs only.
    auto pack = DbManager::GetInstance().GetIAPItem(std::to_string(m_Price));
    if (!pack) return;
    engine::Debug::LogError(fmt::format("-------- Purchase product: {0} - {1}", m_Price, pack->productID));
    Utils::callWimoPaymentIAP(pack->productID, m_IapData, std::move(cb));
}
