/*
 * Builds sample event records with fixed values and, for most templates, a run of generated rows.
 * The templates with a title and a running time share one header builder; the others fill in just
 * the fields they need. The row helpers work on the row number's parity, so neighbouring rows show
 * different action states. Each call returns a new record owned by the caller.
 */
#include "events/GameEventData.h"

#include "frame/texts/I2LanguagesHelper.h"

namespace {

// Sample rows: "Reward i", the receive caption and a URL on even rows, the received caption and no URL
// on odd ones.
std::string RowTitle(int i) { return "Reward " + std::to_string(i); }
// Parity must match RowUrl: row 0 gets the receive caption with a URL, row 1 the received caption
// with none.
std::string RowCaption(int i) {
    return I2LanguagesHelper::GetTranslation(i % 2 == 0 ? "LBL_RECEIVE" : "MISC_2_LBL_RECEIVED");
}
std::string RowUrl(int i) { return i % 2 == 0 ? "url_action" : ""; }

// T must derive from GameEventData, as only its common fields are set. The template id is left at
// -1. The time is 12345 seconds, that is 3 h 25 min 45 s.
template <class T>
std::shared_ptr<T> SampleHeader(int eventId, const std::string& title) {
    auto e = std::make_shared<T>();
    e->m_EventId = eventId;
    e->m_EventTitle = title;
    e->m_TimeLeft = TimeStruct(12345);
    e->m_Desc = "Long long descriptions";
    return e;
}

}  // namespace

// The list is widened to 64-bit numbers because the preview parser takes those, and the decoded
// model is then stored by value.
ItemExchangeReward::ItemExchangeReward(int itemId, const std::vector<int>& rewardData, int numExchangeLeft,
                                       int cost, std::string pathIconFeat, std::string urlAction)
    : m_ItemId(itemId),
      m_RewardModel(
          *BonusModel::ParseBonusPreview(std::vector<int64_t>(rewardData.begin(), rewardData.end()))),
      m_NumExchangeLeft(numExchangeLeft),
      m_Cost(cost),
      m_PathIconFeat(std::move(pathIconFeat)),
      m_UrlAction(std::move(urlAction)) {}

std::shared_ptr<GameTopRacingEvent> GameTopRacingEvent::GenTestData(int eventId) {
    auto e = SampleHeader<GameTopRacingEvent>(eventId, "Su kien tich luy");
    e->m_PathImageBgr = "hero_head/head_20";
    e->m_CurrentFeatValue = 123;
    // Equipment 1, two of it.
    for (int i = 0; i < 10; ++i) e->m_LstRewardData.emplace_back(RowTitle(i), std::vector<int>{6, 1, 2});
    return e;
}

std::shared_ptr<GameAccumulatedEvent> GameAccumulatedEvent::GenTestData(int eventId) {
    auto e = SampleHeader<GameAccumulatedEvent>(eventId, "Su kien tich luy");
    e->m_PathImageBgr = "hero_head/head_20";
    e->m_CurrentFeatValue = 123;
    // Progress and requirement grow together: row 0 has 100 of 1000, row 19 has 2000 of 20000.
    for (int i = 0; i < 20; ++i) {
        AccumulatedReward row;
        row.m_IndexReward = i;
        row.m_Title = RowTitle(i);
        row.m_RewardData = {1, 1};
        row.m_AccumulatedFeat = 100 + 100 * i;
        row.m_AccumulateReq = 1000 + 1000 * i;
        row.m_TextAction = RowCaption(i);
        row.m_UrlAction = RowUrl(i);
        e->m_LstRewardData.push_back(std::move(row));
    }
    return e;
}

std::shared_ptr<GameExchangeItemEvent> GameExchangeItemEvent::GenTestData(int eventId) {
    auto e = SampleHeader<GameExchangeItemEvent>(eventId, "Su kien Doi qua");
    e->m_PathImageBgr = "hero_head/head_20";
    // Set before the loop, since each row takes its icon path from this field.
    e->m_PathImageFeat = "hero_head/head_20";
    e->m_CurrentFeatValue = 123;
    for (int i = 0; i < 20; ++i)
        e->m_LstExchangeReward.emplace_back(i, std::vector<int>{1, 1}, 10, 100, e->m_PathImageFeat, "");
    return e;
}

std::shared_ptr<Game7DaysLoginEvent> Game7DaysLoginEvent::GenTestData(int eventId) {
    auto e = SampleHeader<Game7DaysLoginEvent>(eventId, "Su kien 7 ngay dang nhap");
    // Twenty rows are made, so a panel showing this sample has to cope with more than seven.
    for (int i = 0; i < 20; ++i) {
        LoginReward row;
        row.m_IndexReward = i;
        row.m_Title = RowTitle(i);
        row.m_RewardData = {1, 1};
        row.m_TextAction = RowCaption(i);
        row.m_UrlAction = RowUrl(i);
        e->m_LstRewardData.push_back(std::move(row));
    }
    return e;
}

// Only the event id is set: the row list stays empty and the time, title and price item keep their
// defaults.
std::shared_ptr<GameDiscountItemEvent> GameDiscountItemEvent::GenTestData(int eventId) {
    auto e = std::make_shared<GameDiscountItemEvent>();
    e->m_EventId = eventId;
    return e;
}

std::shared_ptr<GamePackValueEvent> GamePackValueEvent::GenTestData(int eventId) {
    auto e = std::make_shared<GamePackValueEvent>();
    e->m_EventId = eventId;
    e->m_PathImageBgr = "Images/GameEvent/bgr_event_pack";
    for (int i = 0; i < 10; ++i) {
        PackItem pack;
        pack.m_ItemId = i;
        // Quantities run from -1 through 0 to 8, so the sample holds the unset value, zero and
        // positive counts.
        pack.m_quantity = i - 1;
        pack.m_Price = 10;
        pack.m_VipExp = "20";
        pack.m_RewardData = {1, 1};
        e->m_ListPackData.push_back(std::move(pack));
    }
    return e;
}

std::shared_ptr<GameCheckinEvent> GameCheckinEvent::GenTestData(int eventId) {
    auto e = std::make_shared<GameCheckinEvent>();
    e->m_EventId = eventId;
    e->m_Desc = "Diem danh hang ngay de nhan thuong";
    // Captions are empty, so the URL alone decides the state: even rows are claimable, odd rows
    // count as days still to come. With a countdown of 0 no row is waiting.
    for (int i = 0; i < 30; ++i) e->m_LstRewardData.emplace_back(i, std::vector<int>{1, 1}, "", RowUrl(i), 0);
    return e;
}

std::shared_ptr<GameMonthCardEvent> GameMonthCardEvent::GenTestData(int eventId) {
    auto e = std::make_shared<GameMonthCardEvent>();
    e->m_EventId = eventId;
    e->m_PathImageBgr = "Event/event_11";
    e->m_price = 2;
    e->m_Link = "dada";
    // The caption is translated when the record is built, so a later language change does not
    // reach it.
    e->m_ButtonLabel = I2LanguagesHelper::GetTranslation("LBL_BUY");
    return e;
}

std::shared_ptr<GameExchangeGemEvent> GameExchangeGemEvent::GenTestData(int eventId) {
    auto e = std::make_shared<GameExchangeGemEvent>();
    e->m_EventId = eventId;
    e->m_PathImageBgr = "Event/event_16";
    e->m_TimeLeft = TimeStruct(1000);
    e->m_DescTimeLeft = I2LanguagesHelper::GetTranslation("LBL_END");
    for (int i = 0; i < 10; ++i) {
        ExchangeGemItem row;
        row.m_ItemId = i;
        // The same -1 to 8 run as in the pack sample, while m_Remain is 1 on every row.
        row.m_quantity = i - 1;
        row.m_Remain = 1;
        row.m_ListItemFrom = {1, 1};
        row.m_ListToItem = {1, 1};
        e->m_ListReward.push_back(std::move(row));
    }
    return e;
}
