#pragma once
// The event library: URL builders over the event root, reward texts (JSON arrays of reward numbers in
// the preview layout) turned into models, rows of reused item cells, and the small operations scripts
// call (pack purchase, extra turns, star previews, inventory updates, factories).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
}  // namespace engine
class BonusModel;
class GameItem;
class HeroModel;
class ItemConsumable;
class VerticalPoolGroup;

class LibEvent : public engine::Behaviour {
public:
    // The service id of a turn purchase.
    static constexpr int SERVICE_BUY_TURN = 6004;

    // Kept for scripts; the client itself neither reads nor writes them.
    static std::function<void()> cb_Update_Parent_Popup;
    static std::string stringClipBoardKhoiLoiOnlyXmasSnowFlake;

    // The event root, read from the session at every build, so a later login with another root is
    // followed.
    static std::string URL_BASE();

    // ---- URLs (empty when the URL is refused: nothing may be sent then).
    static std::string ConvertUrlAllEvents(const std::string& urlEvent, const std::string& eventId,
                                           const std::string& numberBuy, const std::string& typeEvent,
                                           const std::string& idxReward, const std::string& wishItem,
                                           const std::string& heroId);
    static std::string CovertUrlForSnowFlake(const std::string& url, const std::vector<int64_t>& lstHeroId);

    // ---- Payment: the extra information every event purchase hands the payment call, URL-escaped.
    static std::string PaymentExtraInfo(const std::string& packData);
    // With 0 left: the out-of-stock toast. Else the pack of that price, paid with packData as extra
    // information; cb after a successful payment.
    static void BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                        std::function<void()> cb);
    // The turn-purchase popup for one turn's price in jsonCost; n chosen turns buy min(numberCanBuy, n).
    void AddTurn(const std::string& exchangeUrl, const std::string& jsonCost, int maxItem,
                 const std::string& m_textNumberHornBuy, int numberCanBuy, int eventId);
    // 6004 with "{times}" = numberTurn.
    void ResquestBuyTurn(int numberTurn, const std::string& exchangeUrl, int evenId);

    // ---- Reward texts and number lists.
    // Nullopt when the text is no JSON array; else its elements as 64-bit numbers.
    static std::optional<std::vector<int64_t>> ConvertStringToJsonArray(const std::string& json);
    // No array logs "---- Null list json array input" and gives an empty list.
    static std::vector<int64_t> ConvertJsonArrayToListLong(const std::optional<std::vector<int64_t>>& json);
    static std::vector<int64_t> ConvertJsonArrayToListLong(const std::string& json);
    // An empty model for an empty array and for none (logged as above).
    static std::shared_ptr<BonusModel> ConverJsonArrayToBonusModel(
        const std::optional<std::vector<int64_t>>& json);
    static std::shared_ptr<BonusModel> ConverJsonArrayToBonusModel(const std::string& jsonArray);
    static std::vector<std::shared_ptr<BonusModel>> ConverJsonArrayToListBonusModel(const std::string& json);
    // The numbers of every reward text, joined, as one preview.
    static std::shared_ptr<BonusModel> ConverListJsonArrayToBonusModel(const std::vector<std::string>& json);
    static std::vector<ModelObject> ConvertStringToListObject(const std::string& str);
    static ModelObject ConvertStringToOneObject(const std::string& str);
    // The one display model of the list when it is a consumable; null otherwise, with the error lines.
    static std::shared_ptr<ItemConsumable> OnlyItemConsumable(const std::vector<int64_t>& lstBonusData);
    // OnlyItemConsumable, or a blank consumable (key -1, number -1) in its place.
    static std::shared_ptr<ItemConsumable> ConvertListLongDataToOneItemConsumable(
        const std::vector<int64_t>& lstBonusData);
    static std::shared_ptr<ItemConsumable> ConvertJsonArrayToOneItemConsumable(const std::string& json);
    static int GetNumberItemFromJsonArray(const std::vector<std::shared_ptr<BonusModel>>& items);
    static std::shared_ptr<const engine::Sprite> GetSpriteFromStringJson(const std::string& str);
    static int64_t GetPriceFromStringJson(const std::string& str);
    static int64_t GetNumberFromStringJson(const std::string& str);
    // The parts of url split at ";", one icon / one owned count per part.
    static std::vector<std::shared_ptr<const engine::Sprite>> LoadListSpriteToJsonArray(
        const std::string& url);
    static std::vector<std::string> LoadListItemToJsonArray(const std::string& url);
    // A received reward list: applied to the inventory and shown when it holds something.
    static void ConverStringAndShowItem(const std::string& json);
    // "goto:event: 12 " gives [12]; a rest that is no 32-bit number gives an empty array.
    static std::vector<int> ConvertStringToArrayObject(const std::string& input);
    // A web reply {"status", "desc", "detail"}: an error status toasts "desc"; status 0 applies the
    // received reward list in "detail" and shows it when it holds an item.
    static void ParseDataBuyItem(const std::string& json, engine::Text* TextView, int ITEM_KEY);

    // ---- Inventory and stars.
    static void SetItemAfterRequest(const std::vector<ModelObject>& lstiIem, bool checkAdd);
    static std::shared_ptr<ItemConsumable> GetItemConsumableBonusSnowFlake(
        const std::vector<std::shared_ptr<HeroModel>>& lstHero, const std::string& take3Sao);
    // The numbers the preview decodes, then its display models.
    static std::vector<int64_t> PreviewNumbersSnowFlake(
        const std::vector<std::shared_ptr<HeroModel>>& lstHero, const std::string& take3Sao,
        const std::string& take4Sao, const std::string& take5Sao);
    static std::vector<ModelObject> CaculaterPreviewBonusSnowFlake(
        const std::vector<std::shared_ptr<HeroModel>>& lstHero, const std::string& take3Sao,
        const std::string& take4Sao, const std::string& take5Sao);
    static std::vector<std::shared_ptr<HeroModel>> ParseListHeroKeyToListHeroModel(
        const std::vector<int>& lstHeroKey);

    // ---- Item rows: cells are reused and only ever added; those beyond the models are hidden.
    static void ShowListGameItem(const std::vector<std::shared_ptr<BonusModel>>& lstItemBonus,
                                 engine::SceneObject* parent, std::vector<engine::Ref<GameItem>>& items,
                                 bool activeBG);

    // ---- Screen and container helpers.
    static void PoolItem(VerticalPoolGroup* poolItem);
    static void DestroyChildGameObject(engine::SceneObject* obj);
    static engine::SceneObject* LoadGameObjectChild(engine::SceneObject* obj, int index);
    static void SetActiveGameObject(engine::SceneObject* obj, bool value);
    static std::shared_ptr<const engine::Sprite> LoadSpriteFromResource(const std::string& path);
    static std::shared_ptr<const engine::Sprite> LoadSpriteByUrl(const std::string& url);
    static bool CheckNullString(const std::string* str);
    // Always split at ";": key does not change the separator.
    static std::vector<std::string> SplitStringByKey(const std::string& str, char key);
    static engine::Vec2 CreateNewVector2(float x, float y);
    static engine::Vec3 CreateNewVector3(float x, float y, float z);
    static engine::Color CreateNewColor(float r, float g, float b, float a);
    static std::vector<std::shared_ptr<HeroModel>> CreateListHeroModel();
    static std::vector<engine::Ref<GameItem>> CreateNewListGameItem();
    static std::vector<std::shared_ptr<BonusModel>> CreateListBM();
    static std::vector<int> CreateNewListInt();
    static std::vector<std::string> CreateNewListString();
    static std::unordered_map<int, engine::Ref<engine::SceneObject>> CreateDictionaryGameObject();
    static std::vector<std::shared_ptr<BonusModel>>& AddItemToListBM(
        std::vector<std::shared_ptr<BonusModel>>& list, std::shared_ptr<BonusModel> bm);
};
