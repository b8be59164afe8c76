/*
 * Holds event details in two layers: small row records first, then the events that own lists of
 * them by value. Every event derives from GameEventData, so code can pass events around by the
 * base and cast to the concrete type for its rows. Most numbers start at -1 to tell an unfilled
 * field from a real zero, with a few exceptions noted below. Reward lists stay undecoded in most
 * rows, while fields of type BonusModel hold the decoded form. Captions and action URLs sit side
 * by side in many rows and are to be read together.
 */
#pragma once
// The detail records of the event service's events: the common header, one record per template and
// the records of their rows. Plain data; reward lists are the server's flat preview lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eventtemplates/accumulatedRewardList.h"
#include "frame/timers/TimeStruct.h"
#include "state/bonus/BonusModel.h"

// Declared only, because the records hold these through shared_ptr, which accepts an incomplete
// type. Code that creates or reads such an object needs the full definition.
class ItemModel;
class MonsterModel;

// ---- Rows.

class TopRacingReward {
public:
    // Needed beside the second constructor, which would otherwise remove the implicit one.
    TopRacingReward() = default;
    TopRacingReward(std::string title, std::vector<int> rewardData)
        : m_Title(std::move(title)), m_RewardData(std::move(rewardData)) {}
    std::string m_Title;
    std::vector<int> m_RewardData;
};

// One line of the ranking in GameTopRacingEvent. Index and value both start at -1, so an unfilled
// entry differs from one with a value of 0.
class EventRankEntity {
public:
    int m_Index = -1;
    std::string m_PathImageAvt;
    std::string m_PathImageFeat;
    std::string m_Name;
    int m_FeatValue = -1;
    std::string m_FeatDesc;
};

class AccumulatedReward {
public:
    int m_IndexReward = -1;
    std::string m_Title;
    std::vector<int> m_RewardData;
    // The two numbers form a pair, the amount reached and the amount required; the sample's first
    // row has 100 and 1000.
    int m_AccumulatedFeat = -1;
    int m_AccumulateReq = -1;
    std::string m_TextAction;
    std::string m_UrlAction;
    std::string m_SumDesc;
};

// The row decodes its reward on construction, so views get a ready model instead of the flat list
// that most other rows carry.
class ItemExchangeReward {
public:
    ItemExchangeReward() = default;
    // The reward model is decoded from the preview list given.
    ItemExchangeReward(int itemId, const std::vector<int>& rewardData, int numExchangeLeft, int cost,
                       std::string pathIconFeat, std::string urlAction);
    int m_ItemId = -1;
    BonusModel m_RewardModel;
    int m_NumExchangeLeft = -1;
    // Starts at 10, not -1, so the cost can't tell whether a default-made row was filled.
    int m_Cost = 10;
    std::string m_PathIconFeat;
    std::string m_UrlAction;
};

class ExchangeGemItem {
public:
    int m_ItemId = -1;
    int m_quantity = -1;
    int m_Remain = -1;
    // What is given and what is received are separate lists, both 64-bit, unlike the int lists of
    // the plain reward rows.
    std::vector<int64_t> m_ListItemFrom;
    std::vector<int64_t> m_ListToItem;
    std::string m_SumDesc;
    std::string m_PathIconFeat;
    std::string m_UrlAction;
};

// There is no state field: in the samples a row with a URL can be claimed, and one without has
// been received.
class LoginReward {
public:
    int m_IndexReward = -1;
    std::string m_Title;
    std::vector<int> m_RewardData;
    std::string m_TextAction;
    std::string m_UrlAction;
};

class GrowthFundReward {
public:
    int m_IndexReward = -1;
    std::string m_thresholdDesc;
    std::vector<int> m_RewardData;
    std::string m_SumDesc;
    // The target and m_CurrLvl both start at -1, so a test for current >= target holds on an
    // unfilled row.
    int m_LvlTarget = -1;
    std::string m_ButtonLabel;
    int m_CurrLvl = -1;
    std::string m_UrlNext;
};

// Level, VIP, discount and price are texts for display; a numeric comparison would have to parse
// them first.
class DiscountItemReward {
public:
    int m_IndexReward = -1;
    std::string m_requireLvl;
    std::string m_requireVIP;
    std::vector<int64_t> m_RewardData;
    std::string m_TextAction;
    std::string m_UrlAction;
    std::string m_discountPercent;
    std::string m_fullPriceDesc;
    std::string m_priceDesc;
    std::string m_imgPrice;
};

class PackItem {
public:
    int m_ItemId = -1;
    int m_quantity = -1;
    // A number here, while the VIP experience below is a text.
    int m_Price = -1;
    std::string m_VipExp;
    std::vector<int> m_RewardData;
    std::string m_Data;  // handed to the payment call as it is given
    std::string m_ProductId;
};

// The state of a day follows from the caption, the URL and the countdown, not from a stored flag.
// A caption without a URL is neither claimable nor still to come.
class CheckinReward {
public:
    CheckinReward() = default;
    CheckinReward(int indexReward, std::vector<int> rewardData, std::string actionText, std::string urlAction,
                  int64_t countdown)
        : m_IndexReward(indexReward),
          m_RewardData(std::move(rewardData)),
          m_ActionText(std::move(actionText)),
          m_UrlAction(std::move(urlAction)),
          m_Countdown(countdown) {}

    // A day still to come: neither caption nor URL.
    bool BeAvailCheckInInFuture() const { return m_ActionText.empty() && m_UrlAction.empty(); }
    // Claimable now, whatever the caption.
    bool AvaiableToCheckIn() const { return !m_UrlAction.empty(); }
    // Independent of the URL: a row with a URL and 30 seconds left is both claimable and waiting,
    // so the order in which a view asks matters.
    bool CheckInWaiting() const { return m_Countdown > 0; }

    int m_IndexReward = -1;
    std::vector<int> m_RewardData;
    std::string m_ActionText;
    std::string m_UrlAction;
    TimeStruct m_Countdown;
};

// The mission row of GameBrokenSpaceEvent, with its monsters and reward directly in it and no
// stages.
class ItemBrokenSpace {
public:
    int m_ItemId = -1;
    std::vector<std::shared_ptr<MonsterModel>> m_ListMonster;
    BonusModel m_Reward;
    float m_PercentHp = 0;
    std::string m_ButtonLabel;
    std::string m_PathImg;
};

// One stage within StageBrokenSpaceData. Monsters are shared, so copying a stage copies the
// pointers and a change to a monster shows in both copies.
class StageBrokenSpace {
public:
    int currentLevel = -1;
    int m_SpaceLevel = -1;
    std::string m_SpaceLevelName;
    std::vector<std::shared_ptr<MonsterModel>> m_ListMonster;
    BonusModel m_Reward;
    float m_PercentHp = 0;
};

class StageBrokenSpaceData {
public:
    int m_Id = -1;
    std::string m_Image;
    std::string m_ButtonLabel;
    std::string m_UrlNext;
    // Starts at -1 like a stage's own m_SpaceLevel, so matching the two before both are filled
    // would pick an unfilled stage.
    int m_CurrentSpaceLevel = -1;
    std::vector<StageBrokenSpace> lstStage;
};

// One exchange offer: items given, items received, and the caption and URL of its action.
class ExchangeEquipItem {
public:
    int m_ItemId = -1;
    int m_Quantity = -1;
    std::string m_SumDesc;
    std::string m_LabelAction;
    std::string m_UrlAction;
    std::vector<int64_t> m_ListItemFrom;
    std::vector<int64_t> m_ListToItem;
};

class ExchangeHeroItem {
public:
    int m_ItemId = -1;
    int m_HeroId = -1;
    std::string m_LabelAction;
    std::string m_UrlAction;
    // Heroes are given up apart from items, so an offer may ask for both and a cost display has to
    // read both lists.
    std::vector<int64_t> m_ListHeroFrom;
    std::vector<int64_t> m_ListItemFrom;
    std::vector<int64_t> m_ListToItem;
};

// The row carries its own event id beside its item id, so an action can be tied to its event from
// the row alone.
class MissionItem {
public:
    int m_ItemId = -1;
    int m_EventId = -1;
    std::string m_Name;
    std::string m_Desc;
    std::string m_LabelAction;
    std::string m_UrlAction;
    std::vector<int64_t> m_ListReward;
};

class NodeOfTrip {
public:
    // Lets a list hold nodes that are filled later; such a node has id and threshold -1 and no
    // URL.
    NodeOfTrip() = default;
    NodeOfTrip(int id, int threshold, std::string descThreshold, std::string urlReward,
               const std::vector<int64_t>& listReward)
        : m_Id(id),
          m_Threshold(threshold),
          m_DescThreshold(std::move(descThreshold)),
          m_UrlReward(std::move(urlReward)),
          m_ListReward(listReward) {}
    int m_Id = -1;
    int m_Threshold = -1;
    std::string m_DescThreshold;
    std::string m_UrlReward;
    std::vector<int64_t> m_ListReward;
};

// One trip with its nodes held by value, so copying a trip copies its whole reward path.
class TripInfo {
public:
    int m_Id = -1;
    int m_Temp = -1;
    std::string m_PathBgr;
    std::string m_UrlNext;
    std::string m_PathButton;
    std::string m_PathAvatar;
    std::string m_PathChest;
    std::string m_Desc;
    std::string m_UrlMove;
    std::string m_PathImgType;
    int m_Loop = -1;
    int m_Progress = -1;
    // Decoded already, while the rewards of the nodes stay flat lists.
    BonusModel m_TypeItemUse;
    std::vector<NodeOfTrip> m_ListRewards;
};

// Pairs a picture with a price list; the constructor moves the picture path and copies the price.
class ItemExchange {
public:
    ItemExchange() = default;
    ItemExchange(std::string img, const std::vector<int64_t>& typePrice)
        : m_Img(std::move(img)), m_TypePrice(typePrice) {}
    std::string m_Img;
    std::vector<int64_t> m_TypePrice;
};

class StatueItem {
public:
    int m_ItemId = -1;
    std::string m_Name;
    std::string m_PathStatue;
    std::vector<int64_t> m_ListItemRandom;
    std::vector<int64_t> m_CurrReward;
    // Activating, refreshing and exchanging each have their own URL. Only the exchange cost is
    // stored per statue; the other two costs sit on EasterPrayEvent.
    std::string m_UrlActive;
    std::string m_UrlRefresh;
    std::string m_UrlExchange;
    std::vector<int64_t> m_ExchangeCost;
    std::string m_LimitDesc;
};

// A level with two reward lists, each with its own received flag, so one can be taken while the
// other is still open.
class DauDanhTrangReward {
public:
    int m_IndexReward = -1;
    std::string m_thresholdDesc;
    std::vector<int> m_RewardData1;
    bool m_received1 = false;
    std::vector<int> m_RewardData2;
    bool m_received2 = false;
    std::string m_SumDesc;
    int m_LvlTarget = -1;
    std::string m_Status;
    int m_CurrLvl = -1;
    // False until filled, so a row counts as not bought by default.
    bool checkBuy = false;
};

class QuyTruongThanhV2 {
public:
    int m_ItemId = -1;
    int m_Template = -1;
    std::string m_Image;
    std::string m_Name;
    // A plain number without a time stamp, so EventUtils::TickCountdown, which takes a TimeStruct,
    // can't run on it directly.
    int m_TimeRemain = -1;
    std::string m_UrlNext;
};

// ---- Details.

class GameEventData {
public:
    // Virtual so that deleting through a base pointer also frees the derived rows, and so that
    // dynamic_cast works on events.
    virtual ~GameEventData() = default;

    std::string m_PathImageBgr;
    TimeStruct m_TimeLeft;
    std::string m_EventTitle;
    std::string m_Desc;
    int m_TemplateId = -1;
    int m_EventId = -1;
    // Starts at 1, unlike the ids, so a fresh record already shows a value of 1.
    int m_CurrentFeatValue = 1;
    std::string m_PathImageFeat;
    std::string m_FeatDesc;
    std::string m_DescTimeLeft;
    bool isSub = false;
};

// Keeps the rewards and the ranking in separate lists, which may differ in length. The sample
// fills only the rewards.
class GameTopRacingEvent : public GameEventData {
public:
    // A sample event for showing the panel without a server.
    static std::shared_ptr<GameTopRacingEvent> GenTestData(int eventId);
    std::vector<TopRacingReward> m_LstRewardData;
    std::vector<EventRankEntity> m_LstTopEntity;
};

class GameAccumulatedEvent : public GameEventData {
public:
    static std::shared_ptr<GameAccumulatedEvent> GenTestData(int eventId);
    std::vector<AccumulatedReward> m_LstRewardData;
    std::string m_Info;
};

class GameFightBossEvent : public GameEventData {
public:
    float m_DurationEffect = 1.5f;
    float m_Scale = 1;
    std::string m_UrlHitBoss;
    std::string m_ActionTitle;
    std::string m_UrlGetReward;
    std::string m_PathBoss;
    int m_TotalHp = 100;
    // Hit points lost, not left: with the defaults 100 - 10 = 90 remain.
    int m_LostHp = 10;
    int m_FeatCostPerHit = 1;
    int m_IdBoss = -1;
    std::vector<std::shared_ptr<ItemModel>> m_LstReward;
    // The percentages travel in the special items' m_Note.
    std::vector<std::shared_ptr<ItemModel>> m_LstSpecialReward;
    std::vector<int> m_LstSpecialRewardPercent;
};

class GameExchangeItemEvent : public GameEventData {
public:
    static std::shared_ptr<GameExchangeItemEvent> GenTestData(int eventId);
    std::vector<ItemExchangeReward> m_LstExchangeReward;
};

class GameExchangeGemEvent : public GameEventData {
public:
    static std::shared_ptr<GameExchangeGemEvent> GenTestData(int eventId);
    // The limit and exchangedItems both start at -1, so a remaining count is only meaningful once
    // both are filled.
    int maxItem = -1;
    std::string exchangeUrl;
    std::string desc2;
    int exchangedItems = -1;
    std::string strCost;
    std::vector<ExchangeGemItem> m_ListReward;
    BonusModel m_TypeItemExchange;
};

class Game7DaysLoginEvent : public GameEventData {
public:
    static std::shared_ptr<Game7DaysLoginEvent> GenTestData(int eventId);
    std::vector<LoginReward> m_LstRewardData;
};

// The purchase fields belong to the whole fund, while each row has its own caption and URL for
// claiming.
class GameGrowthFundEvent : public GameEventData {
public:
    std::vector<GrowthFundReward> m_LstRewardData;
    std::string buyButtonLabel;
    std::string buyUrlNext;
    std::string m_IAPID;
    int m_Price = -1;
    std::string m_Data;
};

class GameDiscountItemEvent : public GameEventData {
public:
    static std::shared_ptr<GameDiscountItemEvent> GenTestData(int eventId);
    std::vector<DiscountItemReward> m_LstRewardData;
    BonusModel m_TypeItemExchange;
};

class GamePackValueEvent : public GameEventData {
public:
    static std::shared_ptr<GamePackValueEvent> GenTestData(int eventId);
    std::vector<PackItem> m_ListPackData;
};

class GameCheckinEvent : public GameEventData {
public:
    static std::shared_ptr<GameCheckinEvent> GenTestData(int eventId);
    std::string m_ReceiveButtonLabel;
    std::vector<CheckinReward> m_LstRewardData;
};

// A single offer with no row list; price, link and product id sit on the event itself.
class GameMonthCardEvent : public GameEventData {
public:
    static std::shared_ptr<GameMonthCardEvent> GenTestData(int eventId);
    std::string m_Link;
    std::string m_ButtonLabel;
    int m_price = -1;
    std::string m_productId;
};

// The broken-space templates differ only in their missions.
template <class Mission>
class GameBrokenSpaceEventOf : public GameEventData {
public:
    int maxItem = -1;
    std::string exchangeUrl;
    std::string desc2;
    int exchangedItems = -1;
    // Mission is stored by value, so its type must be complete where the template is used.
    std::vector<Mission> listMission;
    BonusModel m_TypeItemExchange;
    int m_RequireLevel = -1;
};

// These two are distinct types whose only common base is GameEventData, because each instantiation
// of the template is a class of its own. Code meant for both has to be a template or handle each
// type.
class GameBrokenSpaceEvent : public GameBrokenSpaceEventOf<ItemBrokenSpace> {};
class GameBrokenSpaceEventNew : public GameBrokenSpaceEventOf<StageBrokenSpaceData> {};

class GameExchangeEquipEvent : public GameEventData {
public:
    std::vector<ExchangeEquipItem> m_ListExchangeItem;
};

class GameExchangeHeroEvent : public GameEventData {
public:
    std::vector<ExchangeHeroItem> m_ListExchangeItem;
};

class TravelEvent : public GameEventData {
public:
    std::vector<TripInfo> m_LstTrips;
};

class GameMissionEvent : public GameEventData {
public:
    std::vector<MissionItem> m_ListMission;
};

class EasterPrayEvent : public GameEventData {
public:
    std::vector<ItemExchange> m_ListItemExchange;
    std::vector<StatueItem> m_ListStatue;
    // These costs hold for the event as a whole, not for one statue, and are flat lists like the
    // rewards.
    std::vector<int64_t> m_CostActive;
    std::vector<int64_t> m_CostRefresh;
};

class GameDauDanhTrangEvent : public GameEventData {
public:
    std::vector<DauDanhTrangReward> m_LstRewardData;
    std::string buyButtonLabel;
    std::string buyUrlNext;
    int m_Price = -1;
    std::string m_Data;
    // Two further event ids beside the inherited m_EventId, each -1 until filled.
    int m_EventId1 = -1;
    int m_EventId2 = -1;
};

// Lists entries that each carry their own template, picture, remaining time and follow-up URL.
class DataQuyTruongThanhV2 : public GameEventData {
public:
    std::vector<QuyTruongThanhV2> m_LstData;
    std::string m_Image;
    std::string m_Title;
    int id = -1;
    std::string m_Desc;
};

class GiftCodeEventData : public GameEventData {
public:
    // Relative redemption URL with "{code}" and "{sessionId}".
    std::string urlAction;
};
