// The event-detail parsers: one per template, all reading through EventJsonReader.
#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "events/EventJsonReader.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/HttpEventLoader.h"
#include "events/LibEvent.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "shop/ItemIAPModel.h"
#include "state/items/ItemModel.h"
#include "state/models/MonsterModel.h"

namespace {

using EventJsonReader::Json;
namespace R = EventJsonReader;

// The header keys a template reads, as flags.
enum Header : unsigned {
    // The flags are distinct powers of two, so a parser can combine them: IMAGE | DESC is 1 + 4 =
    // 5, and ReadHeader tests each bit by itself.
    IMAGE = 1,      // "image" -> m_PathImageBgr
    IMG_TYPE = 2,   // "imgType" -> m_PathImageFeat
    DESC = 4,       // "desc" -> m_Desc
    TITLE = 8,      // "title" -> m_EventTitle
    SUM = 16,       // "sum" -> m_CurrentFeatValue
    SUM_DESC = 32,  // "sumDesc" -> m_FeatDesc
    END = 64,       // the end caption
};

// Writes only the fields whose flag is set; the others keep their initial values. A parser whose
// rows copy a header field, such as m_PathImageFeat, must call this before it reads those rows.
void ReadHeader(const Json& j, GameEventData& e, unsigned keys) {
    if (keys & IMAGE) e.m_PathImageBgr = R::Text(j, "image");
    if (keys & IMG_TYPE) e.m_PathImageFeat = R::Text(j, "imgType");
    if (keys & DESC) e.m_Desc = R::Text(j, "desc");
    if (keys & TITLE) e.m_EventTitle = R::Text(j, "title");
    if (keys & SUM) e.m_CurrentFeatValue = R::Int(j, "sum");
    if (keys & SUM_DESC) e.m_FeatDesc = R::Text(j, "sumDesc");
    // This caption is a translated text of the client, so no key of the reply is involved.
    if (keys & END) e.m_DescTimeLeft = I2LanguagesHelper::GetTranslation("LBL_END");
}

// Calls row(element) for each object of the array at key (a non-object element reads as empty).
template <class F>
void Rows(const Json& j, const char* key, F&& row) {
    const Json* array = R::Array(j, key);
    // Without an array no row is visited and the caller's list stays as it was, which the parsers
    // treat as an empty list and not as a failure.
    if (!array) return;
    for (const Json& element : *array) row(element);
}

// Goes through a reward record to turn a flat number list into item models, so the order is the
// one that record gives.
std::vector<std::shared_ptr<ItemModel>> ItemsOf(const std::vector<int64_t>& numbers) {
    return R::Reward(numbers).ToListItemModelByOrder();
}

// Some number lists are read as int while R::Reward takes 64-bit numbers; the values carry over
// unchanged.
std::vector<int64_t> Widen(const std::vector<int>& numbers) { return {numbers.begin(), numbers.end()}; }

// Lets a catalogue lookup answer null: the row is kept and its product id is left empty.
std::string ProductId(const std::shared_ptr<ItemIAPModel>& item) {
    return item ? item->productID : std::string();
}

// Monster pairs (id, level): a fresh copy of each known monster at that level.
std::vector<std::shared_ptr<MonsterModel>> Monsters(const std::vector<int64_t>& pairs) {
    std::vector<std::shared_ptr<MonsterModel>> out;
    // Steps by two and needs both numbers, so an odd one at the end is dropped: {101, 5, 102} asks
    // for monster 101 at level 5 and nothing else.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int64_t id = pairs[i];
        // Checked before the cast below, which could otherwise turn an oversized id into the id of
        // some other monster.
        if (id < INT32_MIN || id > INT32_MAX) continue;
        // Init and the level below write to the object, so each pair needs a copy of its own; two
        // pairs with the same id may have different levels.
        auto monster = DbManager::GetInstance().GetMonsterModelCopy(static_cast<int>(id));
        if (!monster) continue;
        monster->Init();
        // Set after Init, so the pair's level stands whatever Init writes. A level outside the int
        // range becomes 0 and the monster is kept, whereas one with such an id is skipped.
        monster->m_Level =
            pairs[i + 1] < INT32_MIN || pairs[i + 1] > INT32_MAX ? 0 : static_cast<int>(pairs[i + 1]);
        out.push_back(std::move(monster));
    }
    return out;
}

// The header has to come first, because each rank copies the event's m_PathImageFeat. Reward
// thresholds and the ranking then go into separate lists.
std::shared_ptr<GameEventData> TopRacing(const Json& j) {
    auto e = std::make_shared<GameTopRacingEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | DESC | TITLE | SUM | SUM_DESC | END);
    Rows(j, "thresholdList", [&](const Json& r) {
        e->m_LstRewardData.emplace_back(R::Text(r, "thresholdDesc"), R::IntArrayText(r, "reward"));
    });
    // The position in the reply is the rank, counted from 0, so the third element gets 2. The
    // counter lives outside the lambda to carry over from row to row.
    int index = 0;
    Rows(j, "topList", [&](const Json& r) {
        EventRankEntity rank;
        rank.m_Index = index++;
        rank.m_FeatValue = R::Int(r, "sum");
        rank.m_FeatDesc = R::Text(r, "sumDesc");
        rank.m_Name = R::Text(r, "name");
        rank.m_PathImageAvt = R::Text(r, "avatar");
        rank.m_PathImageFeat = e->m_PathImageFeat;
        e->m_LstTopEntity.push_back(std::move(rank));
    });
    return e;
}

// Serves templates 2, 102, 202 and 302. Each row has a "sum" and "threshold" of its own, beside
// the event's total that the header reads.
std::shared_ptr<GameEventData> Accumulated(const Json& j) {
    auto e = std::make_shared<GameAccumulatedEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE | SUM | END);
    // Assigned only when there is text, so a reply without "info" leaves the initial m_Info in
    // place.
    if (std::string info = R::Text(j, "info"); !info.empty()) e->m_Info = std::move(info);
    Rows(j, "accumulatedRewardList", [&](const Json& r) {
        AccumulatedReward row;
        row.m_IndexReward = R::Int(r, "id");
        row.m_AccumulateReq = R::Int(r, "threshold");
        row.m_AccumulatedFeat = R::Int(r, "sum");
        row.m_Title = R::Text(r, "thresholdDesc");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_TextAction = R::Text(r, "buttonLabel");
        row.m_SumDesc = R::Text(r, "sumDesc");
        row.m_RewardData = R::IntArrayText(r, "reward");
        e->m_LstRewardData.push_back(std::move(row));
    });
    return e;
}

// The order of steps matters at the end: the special rewards must be in the list before the
// percentages are read, since those are written into the items as notes.
std::shared_ptr<GameEventData> ParseFightBossEvent(const Json& j) {
    auto e = std::make_shared<GameFightBossEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | END | DESC | TITLE | SUM | SUM_DESC);
    e->m_FeatCostPerHit = R::Int(j, "oneHit");
    e->m_TotalHp = R::Int(j, "monsterHP");
    // A zero total is stored as 1, so a share of lost to total health has a divisor other than
    // zero.
    if (e->m_TotalHp == 0) e->m_TotalHp = 1;
    e->m_LostHp = R::Int(j, "totalHit");
    e->m_DurationEffect = R::Float(j, "durationHitEffect");
    e->m_UrlHitBoss = R::Text(j, "urlHit");
    e->m_UrlGetReward = R::Text(j, "urlNext");
    e->m_ActionTitle = R::Text(j, "buttonLabel");
    const std::string monster = R::Text(j, "imgMonster");
    // "imgMonster" holds either a monster id or a picture path. Text that reads as a non-zero
    // number goes to m_IdBoss; anything else, "0" included, is kept as the path, so just one of
    // the two fields is written.
    if (const int id = R::IntOf(Json(monster)); id != 0)
        e->m_IdBoss = id;
    else
        e->m_PathBoss = monster;
    e->m_LstReward = ItemsOf(Widen(R::IntArrayText(j, "reward")));
    Rows(j, "specialRewardList", [&](const Json& r) {
        // Each element is itself the text of a number array; one that is not a string adds
        // nothing. The items of all elements end up in one flat list.
        if (!r.is_string()) return;
        for (auto& item : ItemsOf(Widen(R::IntArrayOfText(r.get<std::string>()))))
            e->m_LstSpecialReward.push_back(std::move(item));
    });
    // Percentages belong to single items of the flat list, not to elements of "specialRewardList":
    // if two elements gave two items and one item, the percentages 10, 20 and 30 mark the three
    // items in order as "10%", "20%" and "30%".
    size_t i = 0;
    Rows(j, "specialRewardPercentList", [&](const Json& r) {
        // Surplus percentages are ignored, and items left without one keep the note they had.
        if (i >= e->m_LstSpecialReward.size()) return;
        const std::string note = std::to_string(R::IntOf(r)) + "%";
        if (auto& item = e->m_LstSpecialReward[i]) item->m_Note = note;
        engine::Debug::Log("-------- Set percent reward: " + note);
        // Counts a null item too, so the percentages after it stay with their own items.
        ++i;
    });
    return e;
}

// Serves templates 4 and 104. The exchange URL, the cost text and the item limit belong to the
// event as a whole, while each row has its own action URL and its own lists of items given and
// received.
std::shared_ptr<GameEventData> ExchangeGem(const Json& j) {
    auto e = std::make_shared<GameExchangeGemEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | END | DESC | TITLE);
    e->maxItem = R::Int(j, "maxItem");
    e->exchangeUrl = R::Text(j, "exchangeUrl");
    e->strCost = R::Text(j, "cost");
    e->m_TypeItemExchange = R::Reward(R::LongArrayText(j, "itemId"));
    Rows(j, "list", [&](const Json& r) {
        ExchangeGemItem row;
        row.m_ItemId = R::Int(r, "id");
        row.m_quantity = R::Int(r, "quantity");
        row.m_Remain = R::Int(r, "remain");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_SumDesc = R::Text(r, "sumDesc");
        row.m_ListItemFrom = R::LongArrayText(r, "fromItem");
        row.m_ListToItem = R::LongArrayText(r, "toItem");
        // Copied from the header, so ReadHeader must already have run with IMG_TYPE.
        row.m_PathIconFeat = e->m_PathImageFeat;
        e->m_ListReward.push_back(std::move(row));
    });
    return e;
}

// The header of the two fund templates: picture, description and the fund's own purchase.
template <class T>
void ReadFundHeader(const Json& j, T& e) {
    // This works for both fund types because they use the same field names; renaming one there
    // must be done in both. TITLE and END are not asked for, so those fields keep their initial
    // values.
    ReadHeader(j, e, IMAGE | DESC);
    e.buyButtonLabel = R::Text(j, "quButtonLabel");
    e.buyUrlNext = R::Text(j, "quUrlNext");
    e.m_Price = R::Int(j, "price");
    e.m_Data = R::Text(j, "data");
}

// The level reached comes from "sum" and the level needed from "threshold" of the same row, so
// progress is stored per row and not once for the fund.
std::shared_ptr<GameEventData> GrowthFund(const Json& j) {
    auto e = std::make_shared<GameGrowthFundEvent>();
    ReadFundHeader(j, *e);
    Rows(j, "accumulatedRewardList", [&](const Json& r) {
        GrowthFundReward row;
        row.m_IndexReward = R::Int(r, "id");
        row.m_LvlTarget = R::Int(r, "threshold");
        row.m_CurrLvl = R::Int(r, "sum");
        row.m_thresholdDesc = R::Text(r, "thresholdDesc");
        row.m_SumDesc = R::Text(r, "sumDesc");
        row.m_ButtonLabel = R::Text(r, "buttonLabel");
        row.m_UrlNext = R::Text(r, "urlNext");
        row.m_RewardData = R::IntArrayText(r, "reward");
        e->m_LstRewardData.push_back(std::move(row));
    });
    return e;
}

std::shared_ptr<GameEventData> SevenDaysLogin(const Json& j) {
    auto e = std::make_shared<Game7DaysLoginEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE | END);
    Rows(j, "loginTickRewardList", [&](const Json& r) {
        LoginReward row;
        // The day is counted from the rows already stored, before this one is added: with none
        // stored the title is "Ngày thứ 1". The "id" of the row plays no part in it.
        row.m_Title = "Ngày thứ " + std::to_string(e->m_LstRewardData.size() + 1);
        row.m_IndexReward = R::Int(r, "id");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_TextAction = R::Text(r, "buttonLabel");
        row.m_RewardData = R::IntArrayText(r, "reward");
        e->m_LstRewardData.push_back(std::move(row));
    });
    return e;
}

std::shared_ptr<GameEventData> DiscountItem(const Json& j) {
    auto e = std::make_shared<GameDiscountItemEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE | END);
    e->m_TypeItemExchange = R::Reward(R::LongArrayText(j, "itemId"));
    // Here "imgType" is the picture beside the price. It is therefore left out of the header
    // flags, read once and copied into each row, and m_PathImageFeat is not set.
    const std::string imgPrice = R::Text(j, "imgType");
    Rows(j, "list", [&](const Json& r) {
        DiscountItemReward row;
        row.m_IndexReward = R::Int(r, "id");
        row.m_requireLvl = R::Text(r, "threshold1Desc");
        row.m_requireVIP = R::Text(r, "threshold2Desc");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_TextAction = R::Text(r, "buttonLabel");
        // Kept as text without a percent sign: 30 becomes "30".
        row.m_discountPercent = std::to_string(R::Int(r, "discountPercent"));
        row.m_fullPriceDesc = R::Text(r, "fullPriceDesc");
        row.m_priceDesc = R::Text(r, "priceDesc");
        row.m_RewardData = Widen(R::IntArrayText(r, "item"));
        row.m_imgPrice = imgPrice;
        e->m_LstRewardData.push_back(std::move(row));
    });
    return e;
}

// Serves templates 9 and 109.
std::shared_ptr<GameEventData> PackValue(const Json& j) {
    auto e = std::make_shared<GamePackValueEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE | END);
    Rows(j, "packBuyingList", [&](const Json& r) {
        PackItem pack;
        pack.m_ItemId = R::Int(r, "id");
        pack.m_quantity = R::Int(r, "quantity");
        pack.m_Price = R::Int(r, "price");
        pack.m_VipExp = R::Text(r, "vipExp");
        pack.m_Data = R::Text(r, "data");
        pack.m_RewardData = R::IntArrayText(r, "item");
        // The store product is looked up by the price as decimal text, so a price of 99 asks for
        // "99". The price must be read before this line, and packs of equal price use the same
        // key.
        pack.m_ProductId = ProductId(DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price)));
        e->m_ListPackData.push_back(std::move(pack));
    });
    return e;
}

std::shared_ptr<GameEventData> MonthCard(const Json& j) {
    auto e = std::make_shared<GameMonthCardEvent>();
    ReadHeader(j, *e, IMAGE | DESC);
    e->m_price = R::Int(j, "price");
    e->m_ButtonLabel = R::Text(j, "buttonLabel");
    e->m_Link = R::Text(j, "link");
    // Also keyed by the price text, but through the month-card lookup instead of the one used for
    // packs; the price has to be read first here too.
    e->m_productId = ProductId(DbManager::GetInstance().GetIAPMonthItem(std::to_string(e->m_price)));
    return e;
}

std::shared_ptr<GameEventData> ExchangeEquip(const Json& j) {
    auto e = std::make_shared<GameExchangeEquipEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | END | DESC);
    Rows(j, "list", [&](const Json& r) {
        ExchangeEquipItem row;
        row.m_ItemId = R::Int(r, "id");
        // The quantity is what is left to exchange: it is taken from "remain".
        row.m_Quantity = R::Int(r, "remain");
        row.m_SumDesc = R::Text(r, "sumDesc");
        row.m_LabelAction = R::Text(r, "buttonLabel");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_ListItemFrom = R::LongArrayText(r, "fromItem");
        row.m_ListToItem = R::LongArrayText(r, "toItem");
        e->m_ListExchangeItem.push_back(std::move(row));
    });
    return e;
}

std::shared_ptr<GameEventData> ExchangeHero(const Json& j) {
    auto e = std::make_shared<GameExchangeHeroEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | END | DESC);
    Rows(j, "list", [&](const Json& r) {
        ExchangeHeroItem row;
        row.m_ItemId = R::Int(r, "id");
        row.m_HeroId = R::Int(r, "heroId");
        row.m_LabelAction = R::Text(r, "buttonLabel");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_ListToItem = R::LongArrayText(r, "toItem");
        // One array of heroes paid, optionally a second of items paid.
        const std::string from = R::Text(r, "fromItem");
        // "fromItem" is JSON inside a text. For "[[7,8],[9]]" the heroes are 7 and 8 and the item
        // list is 9; an empty text is not parsed at all and leaves both lists empty.
        const Json lists = from.empty() ? Json() : engine::ReadJson(from);
        if (lists.is_array()) {
            // An element that is not an array gives no numbers, so the flat text "[7,8]" results
            // in two empty lists.
            auto longs = [](const Json& a) {
                std::vector<int64_t> out;
                if (a.is_array())
                    for (const Json& n : a) out.push_back(R::LongOf(n));
                return out;
            };
            // The sizes are checked because indexing a const JSON array past its end is undefined.
            if (!lists.empty()) row.m_ListHeroFrom = longs(lists[0]);
            if (lists.size() > 1) row.m_ListItemFrom = longs(lists[1]);
        }
        e->m_ListExchangeItem.push_back(std::move(row));
    });
    return e;
}

// Shared by templates 13 and 113, whose event types have these fields under the same names. The
// end caption is the one thing the callers vary, so it is translated from endKey and END is not
// among the flags.
template <class T>
void BrokenSpaceHeader(const Json& j, T& e, const char* endKey) {
    ReadHeader(j, e, IMAGE | IMG_TYPE | DESC);
    e.m_RequireLevel = R::Int(j, "requiredLevel");
    e.maxItem = R::Int(j, "maxItem");
    e.exchangeUrl = R::Text(j, "exchangeUrl");
    e.desc2 = R::Text(j, "desc2");
    e.exchangedItems = R::Int(j, "exchangedItems");
    e.m_DescTimeLeft = I2LanguagesHelper::GetTranslation(endKey);
    e.m_TypeItemExchange = R::Reward(R::LongArrayText(j, "item"));
}

std::shared_ptr<GameEventData> BrokenSpace(const Json& j) {
    auto e = std::make_shared<GameBrokenSpaceEvent>();
    BrokenSpaceHeader(j, *e, "LBL_END");
    Rows(j, "list", [&](const Json& r) {
        ItemBrokenSpace row;
        row.m_ItemId = R::Int(r, "id");
        row.m_PathImg = R::Text(r, "image");
        row.m_ButtonLabel = R::Text(r, "buttonLabel");
        // Read when a row has no "spaceLevel", so the same readers run in both cases and the row
        // is still added.
        static const Json kNone;
        const Json* space = R::Find(r, "spaceLevel");
        // Both branches are const lvalues of the same type, so the reference binds to the existing
        // value and no subtree is copied.
        const Json& level = space ? *space : kNone;
        row.m_ListMonster = Monsters(R::LongArrayText(level, "enemies"));
        row.m_Reward = R::Reward(R::LongArrayText(level, "reward"));
        row.m_PercentHp = R::Float(level, "percent");
        e->listMission.push_back(std::move(row));
    });
    return e;
}

// Template 13 has a single space level in each row; here a row holds a list of stages, each with
// its own monsters, reward and health percentage.
std::shared_ptr<GameEventData> BrokenSpaceNew(const Json& j) {
    auto e = std::make_shared<GameBrokenSpaceEventNew>();
    BrokenSpaceHeader(j, *e, "MISC_2_END");
    Rows(j, "list", [&](const Json& r) {
        StageBrokenSpaceData row;
        row.m_Id = R::Int(r, "id");
        row.m_Image = R::Text(r, "image");
        row.m_ButtonLabel = R::Text(r, "buttonLabel");
        row.m_UrlNext = R::Text(r, "urlNext");
        row.m_CurrentSpaceLevel = R::Int(r, "currentSpaceLevel");
        Rows(r, "spaceLevelList", [&](const Json& s) {
            StageBrokenSpace stage;
            stage.m_SpaceLevel = R::Int(s, "spaceLevel");
            stage.m_SpaceLevelName = R::Text(s, "spaceLevelName");
            stage.m_ListMonster = Monsters(R::LongArrayText(s, "enemies"));
            stage.m_Reward = R::Reward(R::LongArrayText(s, "reward"));
            stage.m_PercentHp = R::Float(s, "percent");
            // Each stage repeats the current level of its row, so m_CurrentSpaceLevel has to be
            // read before the stage list.
            stage.currentLevel = row.m_CurrentSpaceLevel;
            row.lstStage.push_back(std::move(stage));
        });
        // The row is moved away here, so this must stay behind the inner loop, which still writes
        // to it.
        e->listMission.push_back(std::move(row));
    });
    return e;
}

// The trips are only partly filled: id, template, button picture and URL. ParseTripEvent adds the
// rest from the trip's own detail reply.
std::shared_ptr<GameEventData> Travel(const Json& j) {
    auto e = std::make_shared<TravelEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE);
    e->m_EventId = R::Int(j, "id");
    Rows(j, "eventList", [&](const Json& r) {
        TripInfo trip;
        trip.m_Id = R::Int(r, "id");
        trip.m_Temp = R::Int(r, "template");
        trip.m_PathButton = R::Text(r, "image");
        trip.m_UrlNext = R::Text(r, "urlNext");
        e->m_LstTrips.push_back(std::move(trip));
    });
    return e;
}

// No header is read, so the fields shared by all events keep their initial values. Each mission
// has an event id of its own beside its item id.
std::shared_ptr<GameEventData> Mission(const Json& j) {
    auto e = std::make_shared<GameMissionEvent>();
    Rows(j, "list", [&](const Json& r) {
        MissionItem row;
        row.m_ItemId = R::Int(r, "id");
        row.m_EventId = R::Int(r, "eventId");
        row.m_Name = R::Text(r, "name");
        row.m_Desc = R::Text(r, "desc");
        row.m_LabelAction = R::Text(r, "buttonLabel");
        row.m_UrlAction = R::Text(r, "urlNext");
        row.m_ListReward = R::LongArrayText(r, "reward");
        e->m_ListMission.push_back(std::move(row));
    });
    return e;
}

// Two costs apply to the whole event, for activating and for refreshing, while the exchange cost
// is read for each statue.
std::shared_ptr<GameEventData> EasterPray(const Json& j) {
    auto e = std::make_shared<EasterPrayEvent>();
    ReadHeader(j, *e, IMAGE | DESC);
    e->m_CostActive = R::LongArrayText(j, "activateCost");
    e->m_CostRefresh = R::LongArrayText(j, "refreshCost");
    Rows(j, "items", [&](const Json& r) {
        e->m_ListItemExchange.emplace_back(R::Text(r, "img"), R::LongArrayText(r, "id"));
    });
    Rows(j, "list", [&](const Json& r) {
        StatueItem statue;
        // The statue's number is its position in the list, counted from 0 and taken before the
        // push: the first statue gets 0. No id is read from the reply, so the order of "list" must
        // be kept.
        statue.m_ItemId = static_cast<int>(e->m_ListStatue.size());
        statue.m_Name = R::Text(r, "name");
        statue.m_PathStatue = R::Text(r, "image");
        // The elements are texts of arrays and are joined into one list: "[1,2]" and "[3,4]" give
        // 1, 2, 3, 4. Which element a number came from is lost, and an element that is not a
        // string is passed over.
        Rows(r, "randomRewards", [&](const Json& text) {
            if (!text.is_string()) return;
            for (int64_t n : R::LongArrayOfText(text.get<std::string>()))
                statue.m_ListItemRandom.push_back(n);
        });
        // An empty or missing "currentReward" leaves the statue's initial value in place; the
        // exchange cost below is handled the same way.
        if (auto current = R::LongArrayText(r, "currentReward"); !current.empty())
            statue.m_CurrReward = std::move(current);
        if (auto cost = R::LongArrayText(r, "exchangeCost"); !cost.empty())
            statue.m_ExchangeCost = std::move(cost);
        statue.m_UrlActive = R::Text(r, "activateUrl");
        statue.m_UrlRefresh = R::Text(r, "refreshUrl");
        statue.m_UrlExchange = R::Text(r, "exchangeUrl");
        statue.m_LimitDesc = R::Text(r, "limitDesc");
        e->m_ListStatue.push_back(std::move(statue));
    });
    return e;
}

// A fund with two reward tracks: each row has two rewards, each with its own received flag,
// measured against one shared target and current level. The event also keeps two event ids beside
// the common fund header.
std::shared_ptr<GameEventData> DauDanhTrang(const Json& j) {
    auto e = std::make_shared<GameDauDanhTrangEvent>();
    ReadFundHeader(j, *e);
    e->m_EventId1 = R::Int(j, "eventId1");
    e->m_EventId2 = R::Int(j, "eventId2");
    Rows(j, "list", [&](const Json& r) {
        DauDanhTrangReward row;
        row.m_IndexReward = R::Int(r, "id");
        row.m_thresholdDesc = R::Text(r, "thresholdDesc");
        row.m_SumDesc = R::Text(r, "sumDesc");
        row.m_LvlTarget = R::Int(r, "threshold");
        row.m_CurrLvl = R::Int(r, "sum");
        row.m_Status = R::Text(r, "buttonLabel");
        row.m_RewardData1 = R::IntArrayText(r, "reward1");
        row.m_RewardData2 = R::IntArrayText(r, "reward2");
        row.m_received1 = R::Bool(r, "received1");
        row.m_received2 = R::Bool(r, "received2");
        e->m_LstRewardData.push_back(std::move(row));
    });
    return e;
}

// A code is entered by the player, so there are no rows; the reply gives only the picture and the
// URL that takes the code.
std::shared_ptr<GameEventData> GiftCode(const Json& j) {
    auto e = std::make_shared<GiftCodeEventData>();
    ReadHeader(j, *e, IMAGE);
    e->urlAction = R::Text(j, "useCodeUrl");
    return e;
}

// Serves templates 106 and 206. END is not among the flags; instead each row brings a countdown,
// read as a 64-bit number.
std::shared_ptr<GameEventData> Checkin(const Json& j) {
    auto e = std::make_shared<GameCheckinEvent>();
    ReadHeader(j, *e, IMAGE | DESC | TITLE | SUM | SUM_DESC);
    e->m_ReceiveButtonLabel = R::Text(j, "receiveButtonLabel");
    Rows(j, "loginTickRewardList", [&](const Json& r) {
        // The arguments are matched by position. The label and the URL are both texts, so swapping
        // them would still compile and put each in the other's place.
        e->m_LstRewardData.emplace_back(R::Int(r, "id"), R::IntArrayText(r, "reward"),
                                        R::Text(r, "buttonLabel"), R::Text(r, "urlNext"),
                                        R::Long(r, "countdown"));
    });
    return e;
}

// Unlike the other parsers, this one also acts: after reading the list of sub-events it may send a
// request, so it should run once for each reply received.
std::shared_ptr<GameEventData> QuyTruongThanh(const Json& j) {
    auto e = std::make_shared<DataQuyTruongThanhV2>();
    Rows(j, "eventList", [&](const Json& r) {
        QuyTruongThanhV2 row;
        row.m_ItemId = R::Int(r, "id");
        row.m_Template = R::Int(r, "template");
        row.m_Image = R::Text(r, "image");
        row.m_Name = R::Text(r, "name");
        row.m_TimeRemain = R::Int(r, "timeRemain");
        row.m_UrlNext = R::Text(r, "urlNext");
        e->m_LstData.push_back(std::move(row));
    });
    // The first sub-event's detail is asked for at once; an empty list sends nothing. The
    // reference to the first row stays valid because the list is not changed after this point.
    if (!e->m_LstData.empty()) {
        const QuyTruongThanhV2& first = e->m_LstData.front();
        const std::string url = LibEvent::ConvertUrlAllEvents(first.m_UrlNext, std::to_string(first.m_ItemId),
                                                              "", "", "", "", "");
        NetworkController* net = NetworkController::GetInstance();
        // Without a network controller, or with an empty URL, only the request is left out and the
        // list is still returned. The record never contains the answer to this request, which goes
        // out under its own service number.
        if (net && !url.empty()) net->SendHttpRequest(HttpEventLoader::SERVICE_QUY_TRUONG_THANH_V2, url);
    }
    return e;
}

std::shared_ptr<GameEventData> FirstPurchase(const Json& j) {
    auto e = std::make_shared<GameFirstPurchaseEvent>();
    ReadHeader(j, *e, IMAGE | DESC);
    // These texts go to the event's own fields and not to m_EventTitle, m_PathImageFeat and
    // m_FeatDesc, which is why the header flags name only IMAGE and DESC.
    e->m_title = R::Text(j, "title");
    e->m_UrlNExt = R::Text(j, "quUrlNext");
    e->m_imgType = R::Text(j, "imgType");
    e->m_sumDesc = R::Text(j, "sumDesc");
    Rows(j, "accumulatedRewardList", [&](const Json& r) {
        // The reward is kept as JSON text here, not as a number list: [5,1] is written back as
        // "[5,1]", and a missing array becomes "[]", so whoever parses the text gets an array in
        // both cases.
        const Json* reward = R::Array(r, "reward");
        e->lstAcc.emplace_back(R::Int(r, "id"), R::Int(r, "sum"), R::Text(r, "sumDesc"),
                               R::Int(r, "threshold"), R::Text(r, "thresholdDesc"),
                               reward ? reward->dump() : std::string("[]"), R::Text(r, "buttonLabel"),
                               R::Text(r, "urlNext"));
    });
    return e;
}

using Parser = std::shared_ptr<GameEventData> (*)(const Json&);
// A plain function pointer is enough because the parsers keep no state between calls, and it
// allows the table below to be constexpr.
struct Route {
    int templateId;
    Parser parse;
};

// A new template needs a constant in GameEventInfo and a row here. Several ids may share a parser,
// but an id should appear once: the search runs from the top, so a second row with the same id
// would never be reached.
constexpr Route kParsers[] = {
    {GameEventInfo::EVENT_TOP_RACING_ITEM, TopRacing},
    {GameEventInfo::EVENT_ACCUMULATED_ITEM, Accumulated},
    {GameEventInfo::EVENT_ACCUMULATED_ITEM_2, Accumulated},
    {GameEventInfo::EVENT_ACCUMULATED_PURCHASE, Accumulated},
    {GameEventInfo::EVENT_HERO_LOTTERY, Accumulated},
    {GameEventInfo::EVENT_FIGHT_BOSS, ParseFightBossEvent},
    {GameEventInfo::EVENT_EXCHANGE_ITEM, ExchangeGem},
    {GameEventInfo::EVENT_EXCHANGE_ITEM_2, ExchangeGem},
    {GameEventInfo::EVENT_GROWTH_FUND, GrowthFund},
    {GameEventInfo::EVENT_LOGIN_7_DAYS, SevenDaysLogin},
    {GameEventInfo::EVENT_DISCOUNT_ITEM, DiscountItem},
    {GameEventInfo::EVENT_SHOP_PACKAGE, PackValue},
    {GameEventInfo::EVENT_ONE_PACK, PackValue},
    {GameEventInfo::EVENT_MONTH_CARD, MonthCard},
    {GameEventInfo::EVENT_EXCHANGE_EQUIP, ExchangeEquip},
    {GameEventInfo::EVENT_EXCHANGE_HERO, ExchangeHero},
    {GameEventInfo::EVENT_BROKEN_SPACE, BrokenSpace},
    {GameEventInfo::EVENT_TRAVEL, Travel},
    {GameEventInfo::EVENT_MISSION, Mission},
    {GameEventInfo::EVENT_EASTER_PRAY, EasterPray},
    {GameEventInfo::EVENT_DAU_DANH_TRANG, DauDanhTrang},
    {GameEventInfo::EVENT_GIFT_CODE, GiftCode},
    {GameEventInfo::EVENT_CHECK_IN, Checkin},
    {GameEventInfo::EVENT_SPECIAL_CHECKIN, Checkin},
    {GameEventInfo::EVENT_BROKEN_SPACE_NEW, BrokenSpaceNew},
    {GameEventInfo::EVENT_QUY_TRUONG_THANH_V2, QuyTruongThanh},
    {GameEventInfo::EVENT_FIRST_PURCHASE, FirstPurchase},
};

}  // namespace

// The text is parsed as JSON only after a row has matched, so for an id without a row it is not
// looked at. Callers have to test for null before using the record.
std::shared_ptr<GameEventData> HttpEventLoader::ParseEventData(int templateId, const std::string& json) {
    for (const Route& route : kParsers)
        if (route.templateId == templateId) return route.parse(engine::ReadJson(json));
    return nullptr;
}

std::shared_ptr<GameExchangeItemEvent> HttpEventLoader::ParseExchangeItemEvent(const std::string& json) {
    const Json j = engine::ReadJson(json);
    auto e = std::make_shared<GameExchangeItemEvent>();
    ReadHeader(j, *e, IMAGE | IMG_TYPE | END | DESC | TITLE | SUM | SUM_DESC);
    Rows(j, "itemBuyingList", [&](const Json& r) {
        // Each reward takes the event's icon path from the header read above, so the header must
        // be read first, with IMG_TYPE among its flags.
        e->m_LstExchangeReward.emplace_back(R::Int(r, "id"), R::IntArrayText(r, "item"),
                                            R::Int(r, "quantity"), R::Int(r, "price"), e->m_PathImageFeat,
                                            R::Text(r, "urlNext"));
    });
    return e;
}

// Completes a trip that Travel started, writing straight into the caller's object. The id,
// template, button picture and m_UrlNext from the list are left alone, and the reference returned
// is to the same trip, so it lasts no longer than that object.
TripInfo& HttpEventLoader::ParseTripEvent(const std::string& json, TripInfo& trip) {
    const Json j = engine::ReadJson(json);
    trip.m_PathBgr = R::Text(j, "image");
    trip.m_Desc = R::Text(j, "desc");
    trip.m_PathAvatar = R::Text(j, "imgAvatar");
    trip.m_PathChest = R::Text(j, "imgTrunk");
    trip.m_UrlMove = R::Text(j, "urlMove");
    trip.m_Loop = R::Int(j, "loop");
    trip.m_Progress = R::Int(j, "progress");
    trip.m_PathImgType = R::Text(j, "imgType");
    trip.m_TypeItemUse = R::Reward(R::LongArrayText(j, "item"));
    // Emptied first because rewards are appended: completing the same trip a second time would
    // otherwise list them twice. The single fields above are simply overwritten.
    trip.m_ListRewards.clear();
    Rows(j, "list", [&](const Json& r) {
        trip.m_ListRewards.emplace_back(R::Int(r, "id"), R::Int(r, "threshold"), R::Text(r, "thresholdDesc"),
                                        R::Text(r, "urlReward"), R::LongArrayText(r, "reward"));
    });
    return trip;
}
