#pragma once
// Client-side helpers for scripts: reward-list conversions, container factories, the event-URL builder
// and the pack purchase. JSON arrays reach scripts as Lua arrays.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lua/LuaAny.h"
#include "lua/LuaFunction.h"
#include "state/models/ModelObject.h"

class BonusModel;
class HeroModel;
class ItemConsumable;
namespace engine {
class Sprite;
}

class LuaLibrary {
public:
    // The event services' root, read from GameContext at every use (empty before login).
    static std::string URL_BASE();

    static std::string ConvertUrlAllEvents(const std::string& urlEvent, const std::string& eventId,
                                           const std::string& numberBuy, const std::string& typeEvent,
                                           const std::string& idxReward, const std::string& wishItem,
                                           const std::string& heroId);
    // nil logs "---- Null list json array input" and gives an empty list.
    static std::vector<int64_t> ConvertJsonArrayToListLong(const std::optional<std::vector<LuaAny>>& json);
    // The text parsed as a JSON array (nil when it is not one).
    static LuaAny ConvertStringToJsonArray(const std::string& json);
    static std::shared_ptr<BonusModel> ConverJsonArrayToBonusModel(
        const std::optional<std::vector<LuaAny>>& json);
    static std::vector<std::shared_ptr<BonusModel>> ConverJsonArrayToListBonusModel(
        const std::optional<std::vector<LuaAny>>& json);
    static std::shared_ptr<BonusModel> ConverListJsonArrayToBonusModel(const std::vector<std::string>& json);
    static std::vector<ModelObject> ConvertStringToListObject(const std::string& str);
    static ModelObject ConvertStringToOneObject(const std::string& str);
    static std::shared_ptr<ItemConsumable> ConvertListLongDataToOneItemConsumable(
        const std::vector<int64_t>& lst);
    static std::shared_ptr<ItemConsumable> ConvertJsonArrayToOneItemConsumable(
        const std::optional<std::vector<LuaAny>>& json);
    static std::shared_ptr<ItemConsumable> ConvertStringToItemConsumable(const std::string& str);
    static int GetNumberItemFromJsonArray(const std::vector<std::shared_ptr<BonusModel>>& items);
    // Refuses (throws, a Lua error for scripts) a text that is not an integer after the prefix.
    static std::vector<int> ConvertStringToArrayObject(const std::string& input);
    static std::vector<std::string> SplitStringByKey(const std::string& str, char key);
    static std::shared_ptr<const engine::Sprite> LoadSpriteFromResource(const std::string& path);
    static std::shared_ptr<const engine::Sprite> LoadSpriteByUrl(const std::string& url);
    static std::shared_ptr<HeroModel> ParseHeroModel(const LuaAny& data);
    static std::optional<std::string> ParseObjectToByteArray(const LuaAny& data);
    static std::shared_ptr<HeroModel> CreateHeroModel();
    // The empty containers scripts fill (Lua tables).
    static std::vector<LuaAny> CreateEmptyList();
    static void BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price, LuaFunction cb);
    static void BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                        std::function<void()> cb);
};
