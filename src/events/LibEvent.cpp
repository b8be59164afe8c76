/*
 * Gathers the helpers shared by the event screens: filling service URLs, starting purchases,
 * turning reward texts into items, updating the inventory and handling scene objects. Reward texts
 * mostly take one path, from JSON text to a list of numbers, then through BonusModel to model
 * objects. The single-item helpers end in ConvertListLongDataToOneItemConsumable, which replaces
 * unusable input with a blank item, so they can read its fields without a null test. The two
 * static fields are the only state defined here, and a shutdown hook empties them.
 */
#include "events/LibEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Url.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/ReusedCells.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/DefineDataType2.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

// Shared by all LibEvent objects. Emptying it at shutdown also releases whatever the callback
// captured.
std::function<void()> LibEvent::cb_Update_Parent_Popup;
std::string LibEvent::stringClipBoardKhoiLoiOnlyXmasSnowFlake;

namespace {

// The constant exists for its initializer: the comma expression registers the hook during static
// initialization and then yields true.
const bool kResetRegistered = (engine::RegisterShutdownHook([] {
                                   LibEvent::cb_Update_Parent_Popup = nullptr;
                                   LibEvent::stringClipBoardKhoiLoiOnlyXmasSnowFlake.clear();
                               }),
                               true);

constexpr const char* kNullArray = "---- Null list json array input";

std::vector<int64_t> Numbers(const std::string& text) { return EventJsonReader::LongArrayOfText(text); }

// A hero counts whatever its quantity, while an item needs a number above zero.
// ConverStringAndShowItem uses this to avoid opening a popup with nothing to show.
bool HasPositiveItem(const BonusModel& bm) {
    for (const ModelObject& m : bm.ToListModelObject(false)) {
        if (m.Hero()) return true;
        if (m.Item() && m.Item()->GetNumber() > 0) return true;
    }
    return false;
}

// The reward text's last number multiplied by count, when both are there.
void AppendScaled(std::vector<int64_t>& out, const std::string& rewardText, int64_t count) {
    std::vector<int64_t> list = Numbers(rewardText);
    if (count <= 0 || list.empty()) return;
    // The last number is taken as the quantity and the ones before it are copied as they are: 4,
    // 7, 10 with a count of 3 appends 4, 7, 30.
    list.back() *= count;
    out.insert(out.end(), list.begin(), list.end());
}

// Matches the star level exactly and passes over null heroes.
int64_t CountStars(const std::vector<std::shared_ptr<HeroModel>>& heroes, int star) {
    return std::count_if(heroes.begin(), heroes.end(),
                         [star](const auto& h) { return h && h->m_Star == star; });
}

}  // namespace

// Read from the context on every call, so a changed base applies to the next URL.
std::string LibEvent::URL_BASE() { return GameContext::GetIntance().m_UrlBase; }

// Resolves the address against the base first and fills the placeholders afterwards. An address
// that does not resolve comes back empty, which callers can take as a sign not to send.
std::string LibEvent::ConvertUrlAllEvents(const std::string& urlEvent, const std::string& eventId,
                                          const std::string& numberBuy, const std::string& typeEvent,
                                          const std::string& idxReward, const std::string& wishItem,
                                          const std::string& heroId) {
    const GameContext& context = GameContext::GetIntance();
    std::string url = HttpEventLoader::ResolveUrl(URL_BASE(), urlEvent);
    if (url.empty()) return url;
    // Without a chosen server the placeholder is replaced by nothing.
    const std::string serverId = context.m_ServerGame ? std::to_string(context.m_ServerGame->m_ServerId) : "";
    HttpEventLoader::FillPlaceholders(url, {{"{times}", numberBuy},
                                            {"{userId}", std::to_string(context.m_UserId)},
                                            {"{eventId}", eventId},
                                            {"{serverId}", serverId},
                                            {"{sessionId}", context.m_Session},
                                            {"{type}", typeEvent},
                                            {"{buttonPos}", idxReward},
                                            {"{wishItem}", wishItem},
                                            {"{heroId}", heroId}});
    return url;
}

std::string LibEvent::CovertUrlForSnowFlake(const std::string& url, const std::vector<int64_t>& lstHeroId) {
    std::string out = HttpEventLoader::ResolveUrl(URL_BASE(), url);
    if (out.empty()) return out;
    std::string ids;
    // Only entries after the first get a leading comma: 12 and 7 give "12,7".
    for (size_t i = 0; i < lstHeroId.size(); ++i) ids += (i ? "," : "") + std::to_string(lstHeroId[i]);
    // The commas stay: the service splits the list at them.
    HttpEventLoader::FillPlaceholders(out, {{"{sessionId}", GameContext::GetIntance().m_Session}});
    // Replaces every occurrence by hand; 9 is the length of "{heroIds}". The search continues
    // behind the inserted ids, so it also ends when the list is empty.
    for (size_t pos = out.find("{heroIds}"); pos != std::string::npos;
         pos = out.find("{heroIds}", pos + ids.size()))
        out.replace(pos, 9, ids);
    return out;
}

// The pack data is escaped because it can hold characters that have a meaning of their own in a
// URL.
std::string LibEvent::PaymentExtraInfo(const std::string& packData) { return engine::EscapeURL(packData); }

void LibEvent::BuyPack(int m_NumberPurchaseLeft, const std::string& m_IapData, int m_Price,
                       std::function<void()> cb) {
    // Only exactly zero counts as sold out; a negative number goes on to the purchase.
    if (m_NumberPurchaseLeft == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    // The store's own look-up: the whole last "."-part of the product id, packs only.
    auto pack = DbManager::GetInstance().GetIAPItem(std::to_string(m_Price));
    // An unknown price ends the purchase without a message, and cb is not run.
    if (!pack) return;
    engine::Debug::LogError(fmt::format("-------- Purchase product: {0} - {1}", m_Price, pack->productID));
    // The callback is moved into the lambda so that it outlives this call. It is tested before use
    // because calling an empty std::function throws.
    Utils::callWimoPaymentIAP(pack->productID, PaymentExtraInfo(m_IapData), [cb = std::move(cb)] {
        if (cb) cb();
    });
}

void LibEvent::AddTurn(const std::string& exchangeUrl, const std::string& jsonCost, int maxItem,
                       const std::string& m_textNumberHornBuy, int numberCanBuy, int eventId) {
    // An empty address means no further turns can be bought, so the player gets a message in place
    // of the popup.
    if (exchangeUrl.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_BUY"));
        return;
    }
    // The result is not null even for an unusable text: the item then has key -1 and number -1.
    auto cost = ConvertJsonArrayToOneItemConsumable(jsonCost);
    const int64_t owned = PlayerInventory::GetInstance().GetNumberItemConsumable(cost->m_ItemKey);
    PopupBuyItem* popup =
        PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(cost->m_ItemKey), cost->m_Number, owned,
                             ShopCurrencyType::GEM, maxItem, m_textNumberHornBuy);
    if (!popup) return;
    // The click comes after this method has returned, so the lambda holds a Ref and tests it
    // instead of relying on a plain this pointer. The other values are captured by copy for the
    // same reason.
    engine::Ref<LibEvent> self(this);
    popup->SetBuyClickCallback([self, exchangeUrl, numberCanBuy, eventId](int n) {
        // The amount is capped again here: with 3 turns left and 5 chosen in the popup, 3 are
        // requested.
        if (self) self->ResquestBuyTurn(std::min(numberCanBuy, n), exchangeUrl, eventId);
    });
}

// Fills the address in two passes, the event id first and then the count, user and session. An
// empty result sends nothing, and without a network controller the request is dropped. The reply
// is not handled here.
void LibEvent::ResquestBuyTurn(int numberTurn, const std::string& exchangeUrl, int evenId) {
    std::string url = EventUtils::ReplaceUrlEventParametersWithEventId(exchangeUrl, evenId);
    if (url.empty()) return;
    const GameContext& context = GameContext::GetIntance();
    HttpEventLoader::FillPlaceholders(url, {{"{times}", std::to_string(numberTurn)},
                                            {"{userId}", std::to_string(context.m_UserId)},
                                            {"{sessionId}", context.m_Session}});
    if (NetworkController* net = NetworkController::GetInstance())
        net->SendHttpRequest(SERVICE_BUY_TURN, url);
}

// Keeps two cases apart: text that is not an array gives nullopt, while "[]" gives an empty list.
// Each element yields one number, so positions match those in the text.
std::optional<std::vector<int64_t>> LibEvent::ConvertStringToJsonArray(const std::string& json) {
    const nlohmann::json array = engine::ReadJson(json);
    if (!array.is_array()) return std::nullopt;
    std::vector<int64_t> out;
    for (const auto& e : array) out.push_back(EventJsonReader::LongOf(e));
    return out;
}

// The difference between no array and an empty one ends here: the first is logged, and both come
// back as an empty list.
std::vector<int64_t> LibEvent::ConvertJsonArrayToListLong(const std::optional<std::vector<int64_t>>& json) {
    if (!json) {
        engine::Debug::Log(kNullArray);
        return {};
    }
    return *json;
}

std::vector<int64_t> LibEvent::ConvertJsonArrayToListLong(const std::string& json) {
    return ConvertJsonArrayToListLong(ConvertStringToJsonArray(json));
}

std::shared_ptr<BonusModel> LibEvent::ConverJsonArrayToBonusModel(
    const std::optional<std::vector<int64_t>>& json) {
    const std::vector<int64_t> numbers = ConvertJsonArrayToListLong(json);
    // Empty input gets a fresh, empty bonus without going through the parser, so callers receive
    // an object to work with.
    if (numbers.empty()) return std::make_shared<BonusModel>();
    return BonusModel::ParseBonusPreview(numbers);
}

std::shared_ptr<BonusModel> LibEvent::ConverJsonArrayToBonusModel(const std::string& jsonArray) {
    return ConverJsonArrayToBonusModel(ConvertStringToJsonArray(jsonArray));
}

// The list holds exactly one bonus, made from the whole text; array elements are not split into
// separate bonuses.
std::vector<std::shared_ptr<BonusModel>> LibEvent::ConverJsonArrayToListBonusModel(const std::string& json) {
    return {ConverJsonArrayToBonusModel(json)};
}

// Joins the numbers of all texts before a single parse, so the result is one combined bonus. Texts
// holding 1, 2 and 3, 4 are parsed as 1, 2, 3, 4, which makes their order significant.
std::shared_ptr<BonusModel> LibEvent::ConverListJsonArrayToBonusModel(const std::vector<std::string>& json) {
    std::vector<int64_t> numbers;
    for (const std::string& text : json) {
        const auto part = Numbers(text);
        numbers.insert(numbers.end(), part.begin(), part.end());
    }
    return BonusModel::ParseBonusPreview(numbers);
}

std::vector<ModelObject> LibEvent::ConvertStringToListObject(const std::string& str) {
    return BonusModel::ParseBonusPreview(Numbers(str))->ToListModelObject(false);
}

// Takes the first object and ignores the others; a default ModelObject stands for an empty list.
ModelObject LibEvent::ConvertStringToOneObject(const std::string& str) {
    auto list = ConvertStringToListObject(str);
    return list.empty() ? ModelObject() : list.front();
}

// Accepts the numbers only when they describe exactly one object and that object is a consumable.
// Otherwise it logs the reason with the numbers and returns null, which
// ConvertListLongDataToOneItemConsumable turns into a blank item.
std::shared_ptr<ItemConsumable> LibEvent::OnlyItemConsumable(const std::vector<int64_t>& lstBonusData) {
    auto models = BonusModel::ParseBonusPreview(lstBonusData)->ToListModelObject(false);
    // Zero objects are refused here as well, and the logged count tells the two cases apart.
    if (models.size() != 1) {
        engine::Debug::LogError("------- There is more than one item in list bonus: " +
                                std::to_string(models.size()));
        Utils::PrintList(lstBonusData, true);
        return nullptr;
    }
    auto item = models.front().As<ItemConsumable>();
    if (!item) {
        engine::Debug::LogError("------- Item return is not ItemConsumable");
        Utils::PrintList(lstBonusData, true);
    }
    return item;
}

// Never returns null. Callers such as GetPriceFromStringJson dereference the result directly, so
// the blank item with key and number -1 must stay if this is changed.
std::shared_ptr<ItemConsumable> LibEvent::ConvertListLongDataToOneItemConsumable(
    const std::vector<int64_t>& lstBonusData) {
    if (auto item = OnlyItemConsumable(lstBonusData)) return item;
    auto blank = std::make_shared<ItemConsumable>();
    blank->m_ItemKey = -1;
    blank->m_Number = -1;
    return blank;
}

std::shared_ptr<ItemConsumable> LibEvent::ConvertJsonArrayToOneItemConsumable(const std::string& json) {
    return ConvertListLongDataToOneItemConsumable(ConvertJsonArrayToListLong(json));
}

// Counts objects, not their quantities: a bonus with one item of number 50 adds 1. Null bonuses
// add nothing.
int LibEvent::GetNumberItemFromJsonArray(const std::vector<std::shared_ptr<BonusModel>>& items) {
    size_t total = 0;
    for (const auto& bm : items)
        if (bm) total += bm->ToListModelObject(false).size();
    return static_cast<int>(total);
}

std::shared_ptr<const engine::Sprite> LibEvent::GetSpriteFromStringJson(const std::string& str) {
    return ResourceHelper::LoadItemConsumableSprite(ConvertJsonArrayToOneItemConsumable(str)->m_ItemKey);
}

// The amount written in the text, or -1 when the text does not describe a single consumable.
int64_t LibEvent::GetPriceFromStringJson(const std::string& str) {
    return ConvertJsonArrayToOneItemConsumable(str)->m_Number;
}

// The amount the player owns, not the one in the text: the text only supplies the item key.
// Compare with GetPriceFromStringJson to see whether a price can be paid.
int64_t LibEvent::GetNumberFromStringJson(const std::string& str) {
    return PlayerInventory::GetInstance().GetNumberItemConsumable(
        ConvertJsonArrayToOneItemConsumable(str)->m_ItemKey);
}

// Gives one entry per piece in the order of the text, so the result lines up with that of
// LoadListItemToJsonArray for the same input. An empty text still makes one piece and so one
// entry.
std::vector<std::shared_ptr<const engine::Sprite>> LibEvent::LoadListSpriteToJsonArray(
    const std::string& url) {
    std::vector<std::shared_ptr<const engine::Sprite>> out;
    for (const std::string& part : SplitStringByKey(url, ';')) out.push_back(GetSpriteFromStringJson(part));
    return out;
}

std::vector<std::string> LibEvent::LoadListItemToJsonArray(const std::string& url) {
    std::vector<std::string> out;
    // These are owned amounts written as decimal text, ready for display.
    for (const std::string& part : SplitStringByKey(url, ';'))
        out.push_back(std::to_string(GetNumberFromStringJson(part)));
    return out;
}

void LibEvent::ConverStringAndShowItem(const std::string& json) {
    if (json.empty()) return;
    auto bm = BonusModel::ParseBonusReceived(Numbers(json), true);
    // The text has been parsed by this point, so a reward without a positive item is still parsed
    // but not shown.
    if (bm && HasPositiveItem(*bm)) PopupShowBonusEffect::ShowUp(bm);
}

// Reads one whole number from an event link or a plain text and returns it as a list of one;
// anything else gives an empty list. For example, " goto:event:42 " loses the prefix, then the
// blanks, and gives 42.
std::vector<int> LibEvent::ConvertStringToArrayObject(const std::string& input) {
    std::string text = input;
    // Erasing the 11 characters of the prefix pulls the rest of the text back to pos, so the
    // search goes on from there.
    for (size_t pos = text.find("goto:event:"); pos != std::string::npos; pos = text.find("goto:event:", pos))
        text.erase(pos, 11);
    const size_t first = text.find_first_not_of(" \t\r\n");
    // A blank text has to leave here, because the code below reads the first character.
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    // std::from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // The number must fill the whole text and fit an int: "42abc" stops early and an oversized
    // value sets an error, and both give an empty list.
    if (ec != std::errc() || end != text.data() + text.size()) return {};
    return {value};
}

// A reply that did not succeed ends with its message, and no reward is read from it. On success
// the "detail" field is itself a reward text and goes to ConverStringAndShowItem.
void LibEvent::ParseDataBuyItem(const std::string& json, engine::Text*, int) {
    const nlohmann::json reply = engine::ReadJson(json);
    if (!EventJsonReader::Succeeded(reply)) {
        // Operator text: shown as the service wrote it.
        Toast::ShowToast(EventJsonReader::Text(reply, "desc"));
        return;
    }
    ConverStringAndShowItem(EventJsonReader::Text(reply, "detail"));
}

// Brings the local inventory in line with a finished request: checkAdd true adds the listed
// objects, false takes them away. Each object is tried as one type after another and handled by
// the first that matches.
void LibEvent::SetItemAfterRequest(const std::vector<ModelObject>& lstiIem, bool checkAdd) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    for (const ModelObject& element : lstiIem) {
        if (auto c = element.As<ItemConsumable>()) {
            const int64_t owned = inventory.GetNumberItemConsumable(c->m_ItemKey);
            // Consumables are written as a new total, not as a change, so the owned amount is read
            // first: 10 owned and a number of 3 give 13 or 7.
            inventory.SetNumberItemConsumable(c->m_ItemKey,
                                              checkAdd ? owned + c->m_Number : owned - c->m_Number);
        } else if (auto e = element.As<ItemEquipment>()) {
            const int amount = static_cast<int>(e->m_Number);
            checkAdd ? inventory.AddItemEquipment(e->m_ItemKey, amount)
                     : inventory.RemoveItemEquipment(e->m_ItemKey, amount);
        } else if (auto s = element.As<ItemShard>()) {
            const int amount = static_cast<int>(s->m_Number);
            checkAdd ? inventory.AddItemShard(s->m_ItemKey, s->m_ShardType, amount)
                     : inventory.RemoveItemShard(s->m_ItemKey, s->m_ShardType, amount);
        } else if (auto a = element.As<ItemArtifact>()) {
            checkAdd ? inventory.AddItemArtifact(a->m_ItemKey, a->m_Star, a->m_Number)
                     : inventory.RemoveItemArtifact(a->m_ItemKey, a->m_Star, a->m_Number);
        } else if (auto h = element.Hero()) {
            // A hero is added as a whole model but removed by its id alone.
            checkAdd ? inventory.AddHeroModel(h) : inventory.RemoveHeroModel(h->m_HeroId);
        } else {
            // An unrecognised object is logged and the loop continues, so the rest of the list is
            // still applied.
            engine::Debug::Log(GameItem::kInvalidObject);
        }
    }
}

// Looks at 3-star heroes only. Two of them and a reward text ending in 5 give one item with number
// 10.
std::shared_ptr<ItemConsumable> LibEvent::GetItemConsumableBonusSnowFlake(
    const std::vector<std::shared_ptr<HeroModel>>& lstHero, const std::string& take3Sao) {
    std::vector<int64_t> numbers;
    AppendScaled(numbers, take3Sao, CountStars(lstHero, 3));
    return ConvertListLongDataToOneItemConsumable(numbers);
}

// Appends the rewards in the order 3, 4, 5 stars, and a level without heroes adds nothing. Two
// 3-star heroes and one 5-star hero, with rewards ending in 10 and 50, give quantities of 20 and
// 50.
std::vector<int64_t> LibEvent::PreviewNumbersSnowFlake(const std::vector<std::shared_ptr<HeroModel>>& lstHero,
                                                       const std::string& take3Sao,
                                                       const std::string& take4Sao,
                                                       const std::string& take5Sao) {
    std::vector<int64_t> numbers;
    AppendScaled(numbers, take3Sao, CountStars(lstHero, 3));
    AppendScaled(numbers, take4Sao, CountStars(lstHero, 4));
    AppendScaled(numbers, take5Sao, CountStars(lstHero, 5));
    return numbers;
}

std::vector<ModelObject> LibEvent::CaculaterPreviewBonusSnowFlake(
    const std::vector<std::shared_ptr<HeroModel>>& lstHero, const std::string& take3Sao,
    const std::string& take4Sao, const std::string& take5Sao) {
    return BonusModel::ParseBonusPreview(PreviewNumbersSnowFlake(lstHero, take3Sao, take4Sao, take5Sao))
        ->ToListModelObject(false);
}

// Each key gives one entry at the same position, whatever the look-up returns. CountStars copes
// with null entries, and other users of the list have to do the same.
std::vector<std::shared_ptr<HeroModel>> LibEvent::ParseListHeroKeyToListHeroModel(
    const std::vector<int>& lstHeroKey) {
    std::vector<std::shared_ptr<HeroModel>> out;
    for (int key : lstHeroKey) out.push_back(DbManager::GetInstance().GetHeroModel(key));
    return out;
}

// Flattens all bonuses into one list of objects before filling the cells, so the cells follow the
// order of the bonuses and then of the objects inside them. Without a parent, items is left as it
// was.
void LibEvent::ShowListGameItem(const std::vector<std::shared_ptr<BonusModel>>& lstItemBonus,
                                engine::SceneObject* parent, std::vector<engine::Ref<GameItem>>& items,
                                bool) {
    if (!parent) return;
    std::vector<ModelObject> models;
    for (const auto& bonus : lstItemBonus)
        if (bonus)
            for (ModelObject& m : bonus->ToListModelObject(false)) models.push_back(std::move(m));
    ReusedCells::Fill(
        models, items, parent, GameItem::kTemplatePath, [](GameItem&) {},
        [](GameItem& cell, const ModelObject& model) { cell.SetItem(model, false); });
}

void LibEvent::PoolItem(VerticalPoolGroup* poolItem) {
    if (!poolItem) return;
    // The delegate captures nothing, so one static instance serves every pool. The leading :: is
    // needed because inside this class the plain name PoolItem means the method, not the type.
    static const BasePoolGroup::CellDataDelegate kFill = [](engine::SceneObject* go, const ::PoolItem& data) {
        const auto* row = data.As<DefineDataType2>();
        auto* cell = go ? go->Get<CellEventFeast>() : nullptr;
        // A row of another type, or an object without the cell component, is left untouched.
        if (row && cell) cell->SetData(*row);
    };
    poolItem->howToUseCellData(kFill);
}

void LibEvent::DestroyChildGameObject(engine::SceneObject* obj) {
    if (!obj) return;
    // Runs from the last child to the first, so the remaining indexes stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = obj->childCount() - 1; i >= 0; --i) engine::Destroy(obj->GetChild(i));
}

// An index outside the children gives null, so callers have to test the result.
engine::SceneObject* LibEvent::LoadGameObjectChild(engine::SceneObject* obj, int index) {
    if (!obj || index < 0 || index >= obj->childCount()) return nullptr;
    return obj->GetChild(index);
}

void LibEvent::SetActiveGameObject(engine::SceneObject* obj, bool value) {
    if (obj) obj->SetActive(value);
}

std::shared_ptr<const engine::Sprite> LibEvent::LoadSpriteFromResource(const std::string& path) {
    return engine::Resources::TryLoad<engine::Sprite>(path);
}

// The url is used as a resource path; nothing is downloaded.
std::shared_ptr<const engine::Sprite> LibEvent::LoadSpriteByUrl(const std::string& url) {
    return LoadSpriteFromResource(url);
}

// A null pointer and an empty string count as the same; a string of blanks does not.
bool LibEvent::CheckNullString(const std::string* str) { return !str || str->empty(); }

// Cuts at each ';' whatever character is passed, and keeps empty pieces: "a;;b" gives "a", "" and
// "b".
std::vector<std::string> LibEvent::SplitStringByKey(const std::string& str, char) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t pos = str.find(';'); pos != std::string::npos; pos = str.find(';', start)) {
        pieces.push_back(str.substr(start, pos - start));
        start = pos + 1;
    }
    // The rest after the last separator is added even when empty, so the result holds at least one
    // piece.
    pieces.push_back(str.substr(start));
    return pieces;
}

engine::Vec2 LibEvent::CreateNewVector2(float x, float y) { return {x, y}; }
engine::Vec3 LibEvent::CreateNewVector3(float x, float y, float z) { return {x, y, z}; }
// Takes channels, alpha included, on a scale of 0 to 255 and brings them to 0 to 1: 51 becomes
// 0.2. An opaque colour therefore needs an alpha of 255, not 1.
engine::Color LibEvent::CreateNewColor(float r, float g, float b, float a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// This and the creators below return a new, empty container by value, so callers do not share one.
std::vector<std::shared_ptr<HeroModel>> LibEvent::CreateListHeroModel() { return {}; }
std::vector<engine::Ref<GameItem>> LibEvent::CreateNewListGameItem() { return {}; }
std::vector<std::shared_ptr<BonusModel>> LibEvent::CreateListBM() { return {}; }
std::vector<int> LibEvent::CreateNewListInt() { return {}; }
std::vector<std::string> LibEvent::CreateNewListString() { return {}; }
std::unordered_map<int, engine::Ref<engine::SceneObject>> LibEvent::CreateDictionaryGameObject() {
    return {};
}

// Changes the caller's own list and returns it by reference to allow chaining. A null bonus is
// left out.
std::vector<std::shared_ptr<BonusModel>>& LibEvent::AddItemToListBM(
    std::vector<std::shared_ptr<BonusModel>>& list, std::shared_ptr<BonusModel> bm) {
    if (bm) list.push_back(std::move(bm));
    return list;
}
