#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "content/DbManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedHttp.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/GameFirstPurchaseEvent.h"
#include "events/HttpEventLoader.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemModel.h"
#include "state/models/MonsterModel.h"

namespace {

class ParseEventDataTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eventtest::AddConsumables({4, 10, 11, 12, 13, 20});
    }
    template <class T>
    std::shared_ptr<T> Parse(int templateId, const std::string& json) {
        auto data = HttpEventLoader::ParseEventData(templateId, json);
        auto typed = std::dynamic_pointer_cast<T>(data);
        EXPECT_TRUE(typed) << "template " << templateId;
        return typed;
    }
};

// Each template id and the record it gives; ids without a parser give none.
TEST_F(ParseEventDataTest, TheDispatchTablePicksOneRecordPerTemplate) {
    using Check = bool (*)(const GameEventData*);
    const struct {
        int templateId;
        Check isRecord;
    } cases[] = {
        {1, [](const GameEventData* d) { return dynamic_cast<const GameTopRacingEvent*>(d) != nullptr; }},
        {2, [](const GameEventData* d) { return dynamic_cast<const GameAccumulatedEvent*>(d) != nullptr; }},
        {102, [](const GameEventData* d) { return dynamic_cast<const GameAccumulatedEvent*>(d) != nullptr; }},
        {202, [](const GameEventData* d) { return dynamic_cast<const GameAccumulatedEvent*>(d) != nullptr; }},
        {302, [](const GameEventData* d) { return dynamic_cast<const GameAccumulatedEvent*>(d) != nullptr; }},
        {3, [](const GameEventData* d) { return dynamic_cast<const GameFightBossEvent*>(d) != nullptr; }},
        {4, [](const GameEventData* d) { return dynamic_cast<const GameExchangeGemEvent*>(d) != nullptr; }},
        {104, [](const GameEventData* d) { return dynamic_cast<const GameExchangeGemEvent*>(d) != nullptr; }},
        {5, [](const GameEventData* d) { return dynamic_cast<const GameGrowthFundEvent*>(d) != nullptr; }},
        {6, [](const GameEventData* d) { return dynamic_cast<const Game7DaysLoginEvent*>(d) != nullptr; }},
        {7, [](const GameEventData* d) { return dynamic_cast<const GameDiscountItemEvent*>(d) != nullptr; }},
        {9, [](const GameEventData* d) { return dynamic_cast<const GamePackValueEvent*>(d) != nullptr; }},
        {109, [](const GameEventData* d) { return dynamic_cast<const GamePackValueEvent*>(d) != nullptr; }},
        {10, [](const GameEventData* d) { return dynamic_cast<const GameMonthCardEvent*>(d) != nullptr; }},
        {11,
         [](const GameEventData* d) { return dynamic_cast<const GameExchangeEquipEvent*>(d) != nullptr; }},
        {12, [](const GameEventData* d) { return dynamic_cast<const GameExchangeHeroEvent*>(d) != nullptr; }},
        {13, [](const GameEventData* d) { return dynamic_cast<const GameBrokenSpaceEvent*>(d) != nullptr; }},
        {14, [](const GameEventData* d) { return dynamic_cast<const TravelEvent*>(d) != nullptr; }},
        {15, [](const GameEventData* d) { return dynamic_cast<const GameMissionEvent*>(d) != nullptr; }},
        {16, [](const GameEventData* d) { return dynamic_cast<const EasterPrayEvent*>(d) != nullptr; }},
        {17, [](const GameEventData* d) { return dynamic_cast<const GameDauDanhTrangEvent*>(d) != nullptr; }},
        {24, [](const GameEventData* d) { return dynamic_cast<const GiftCodeEventData*>(d) != nullptr; }},
        {106, [](const GameEventData* d) { return dynamic_cast<const GameCheckinEvent*>(d) != nullptr; }},
        {206, [](const GameEventData* d) { return dynamic_cast<const GameCheckinEvent*>(d) != nullptr; }},
        {113,
         [](const GameEventData* d) { return dynamic_cast<const GameBrokenSpaceEventNew*>(d) != nullptr; }},
        {114, [](const GameEventData* d) { return dynamic_cast<const DataQuyTruongThanhV2*>(d) != nullptr; }},
        {602,
         [](const GameEventData* d) { return dynamic_cast<const GameFirstPurchaseEvent*>(d) != nullptr; }},
        {8, nullptr},
        {0, nullptr},
        {-1, nullptr},
        {999, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        auto data = HttpEventLoader::ParseEventData(c.templateId, R"({"title": "T"})");
        if (!c.isRecord) {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(c.isRecord(data.get()));
        // The parsers never set the template id; the host sets the event id.
        EXPECT_EQ(data->m_TemplateId, -1);
        EXPECT_EQ(data->m_EventId, c.templateId == 14 ? 0 : -1);
    }
}

TEST_F(ParseEventDataTest, AReplyThatIsNoObjectKeepsTheDefaults) {
    for (const char* body : {"[1, 2]", "\"text\"", "not json", ""}) {
        auto boss = Parse<GameFightBossEvent>(3, body);
        ASSERT_TRUE(boss) << body;
        EXPECT_EQ(boss->m_TotalHp, 1) << body;  // "monsterHP" absent
        EXPECT_EQ(boss->m_IdBoss, -1) << body;
        auto acc = Parse<GameAccumulatedEvent>(2, body);
        ASSERT_TRUE(acc);
        EXPECT_TRUE(acc->m_LstRewardData.empty());
        EXPECT_EQ(acc->m_CurrentFeatValue, 0);  // "sum" read as absent
    }
    // Rows that are no objects read their defaults, and stay rows.
    auto days = Parse<Game7DaysLoginEvent>(6, R"({"loginTickRewardList": [5, {"id": 9}]})");
    ASSERT_EQ(days->m_LstRewardData.size(), 2u);
    EXPECT_EQ(days->m_LstRewardData[0].m_IndexReward, 0);
    EXPECT_EQ(days->m_LstRewardData[1].m_IndexReward, 9);
}

TEST_F(ParseEventDataTest, TheBossReadsItsHpMonsterAndSpecialPercents) {
    const struct {
        const char* body;
        int totalHp;
        int idBoss;
        const char* pathBoss;
    } cases[] = {
        {R"({"monsterHP": 0, "imgMonster": "1203"})", 1, 1203, ""},
        {R"({"imgMonster": "Boss/dragon_01"})", 1, -1, "Boss/dragon_01"},
        {R"({"monsterHP": 500, "imgMonster": "0"})", 500, -1, "0"},
        {R"({"monsterHP": "70", "imgMonster": ""})", 70, -1, ""},
    };
    for (const auto& c : cases) {
        auto boss = Parse<GameFightBossEvent>(3, c.body);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->m_TotalHp, c.totalHp) << c.body;
        EXPECT_EQ(boss->m_IdBoss, c.idBoss) << c.body;
        EXPECT_EQ(boss->m_PathBoss, c.pathBoss) << c.body;
    }
    auto boss = Parse<GameFightBossEvent>(3, R"({
        "reward": "[3, 1, 20, 1]",
        "specialRewardList": ["[3, 1, 10, 2, 3, 1, 11, 3]", "[3, 1, 12, 4, 3, 1, 13, 5]"],
        "specialRewardPercentList": [10, 20, 30, 40, 50],
        "durationHitEffect": 0.75, "urlHit": "/hit", "urlNext": "/get", "buttonLabel": "Hit"})");
    ASSERT_EQ(boss->m_LstReward.size(), 1u);
    ASSERT_EQ(boss->m_LstSpecialReward.size(), 4u);
    const char* notes[] = {"10%", "20%", "30%", "40%"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boss->m_LstSpecialReward[i]->m_ItemKey, static_cast<int>(10 + i));
        EXPECT_EQ(boss->m_LstSpecialReward[i]->m_Note, notes[i]);
    }
    EXPECT_TRUE(boss->m_LstSpecialRewardPercent.empty());
    EXPECT_FLOAT_EQ(boss->m_DurationEffect, 0.75f);
    EXPECT_EQ(boss->m_UrlHitBoss, "/hit");
    EXPECT_EQ(boss->m_UrlGetReward, "/get");
    EXPECT_EQ(boss->m_ActionTitle, "Hit");
    EXPECT_TRUE(log.Contains("-------- Set percent reward: 40%"));
    EXPECT_FALSE(log.Contains("-------- Set percent reward: 50%"));
}

TEST_F(ParseEventDataTest, SevenDayTitlesCountRowsWhateverTheirIds) {
    auto days = Parse<Game7DaysLoginEvent>(6, R"({"title": "Week", "loginTickRewardList": [
        {"id": 40, "reward": "[1, 100]", "urlNext": "/c", "buttonLabel": "Get"}, {"id": 7}, {"id": 1}]})");
    ASSERT_EQ(days->m_LstRewardData.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(days->m_LstRewardData[i].m_Title, "Ngày thứ " + std::to_string(i + 1));
    EXPECT_EQ(days->m_LstRewardData[0].m_IndexReward, 40);
    EXPECT_EQ(days->m_LstRewardData[0].m_RewardData, (std::vector<int>{1, 100}));
    EXPECT_EQ(days->m_EventTitle, "Week");
}

TEST_F(ParseEventDataTest, BrokenSpaceEnemiesSkipUnknownMonsters) {
    for (int id : {5, 6}) {
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = id;
        DbManager::GetInstance().m_ListMonsterModel.push_back(monster);
    }
    const char* body = R"({"requiredLevel": 30, "item": "[3, 1, 7, 1]", "list": [
        {"id": 1, "image": "i", "spaceLevel": {"enemies": "[5, 10, 999999, 3, 6, 12]", "reward": "[1, 50]",
         "percent": 0.5}}]})";
    auto space = Parse<GameBrokenSpaceEvent>(13, body);
    ASSERT_EQ(space->listMission.size(), 1u);
    const auto& monsters = space->listMission[0].m_ListMonster;
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0]->m_MonsterId, 5);
    EXPECT_EQ(monsters[0]->m_Level, 10);
    EXPECT_EQ(monsters[1]->m_MonsterId, 6);
    EXPECT_EQ(monsters[1]->m_Level, 12);
    EXPECT_FLOAT_EQ(space->listMission[0].m_PercentHp, 0.5f);
    EXPECT_EQ(space->m_RequireLevel, 30);
    // The copies are fresh: the table's own models keep their level.
    EXPECT_EQ(DbManager::GetInstance().m_ListMonsterModel[0]->m_Level, 0);

    auto spaceNew = Parse<GameBrokenSpaceEventNew>(113, R"({"list": [{"id": 2, "currentSpaceLevel": 3,
        "spaceLevelList": [{"spaceLevel": 1, "enemies": "[6, 4]"}, {"spaceLevel": 2}]}]})");
    ASSERT_EQ(spaceNew->listMission.size(), 1u);
    ASSERT_EQ(spaceNew->listMission[0].lstStage.size(), 2u);
    EXPECT_EQ(spaceNew->listMission[0].lstStage[1].currentLevel, 3);
    EXPECT_EQ(spaceNew->listMission[0].lstStage[0].m_ListMonster.size(), 1u);
}

TEST_F(ParseEventDataTest, OptionalTextsAndTwoPartListsAndReceivedFlags) {
    EXPECT_EQ(Parse<GameAccumulatedEvent>(2, R"({"info": ""})")->m_Info, "");
    EXPECT_EQ(Parse<GameAccumulatedEvent>(2, R"({"info": "<b>Top</b>"})")->m_Info, "<b>Top</b>");

    const struct {
        const char* fromItem;
        std::vector<int64_t> heroes;
        std::vector<int64_t> items;
    } exchanges[] = {
        {"[[101, 102]]", {101, 102}, {}},
        {"[[101], [3, 1, 5, 2]]", {101}, {3, 1, 5, 2}},
        {"", {}, {}},
        {"[7]", {}, {}},
    };
    for (const auto& c : exchanges) {
        nlohmann::json row = {{"id", 1}, {"heroId", 9}, {"fromItem", c.fromItem}};
        auto hero = Parse<GameExchangeHeroEvent>(12, nlohmann::json({{"list", {row}}}).dump());
        ASSERT_EQ(hero->m_ListExchangeItem.size(), 1u);
        EXPECT_EQ(hero->m_ListExchangeItem[0].m_ListHeroFrom, c.heroes) << c.fromItem;
        EXPECT_EQ(hero->m_ListExchangeItem[0].m_ListItemFrom, c.items) << c.fromItem;
    }

    auto tracks = Parse<GameDauDanhTrangEvent>(17, R"({"list": [
        {"received1": 0, "received2": true}, {"received1": false, "received2": "True"}, {}]})");
    ASSERT_EQ(tracks->m_LstRewardData.size(), 3u);
    EXPECT_TRUE(tracks->m_LstRewardData[0].m_received1);
    EXPECT_TRUE(tracks->m_LstRewardData[0].m_received2);
    EXPECT_FALSE(tracks->m_LstRewardData[1].m_received1);
    EXPECT_TRUE(tracks->m_LstRewardData[1].m_received2);
    EXPECT_FALSE(tracks->m_LstRewardData[2].m_received1);
}

TEST_F(ParseEventDataTest, PacksAndMonthCardsFindTheirStoreProducts) {
    auto product = [](const char* id, int type) {
        auto p = std::make_shared<ItemIAPModel>();
        p->productID = id;
        p->typeItem = type;
        return p;
    };
    DbManager::GetInstance().m_ListItemIAP = {product("com.k.mc.5", 1), product("com.k.pack.5", 0)};
    auto packs = Parse<GamePackValueEvent>(9, R"({"packBuyingList": [
        {"id": 1, "price": 5, "data": "a&b", "item": "[1, 10]"}, {"id": 2, "price": 7}]})");
    ASSERT_EQ(packs->m_ListPackData.size(), 2u);
    EXPECT_EQ(packs->m_ListPackData[0].m_ProductId, "com.k.pack.5");
    EXPECT_EQ(packs->m_ListPackData[0].m_Data, "a&b");
    EXPECT_EQ(packs->m_ListPackData[1].m_ProductId, "");
    EXPECT_EQ(Parse<GameMonthCardEvent>(10, R"({"price": 5})")->m_productId, "com.k.mc.5");
}

TEST_F(ParseEventDataTest, FirstPurchaseKeepsItsRewardArrays) {
    auto first = Parse<GameFirstPurchaseEvent>(602, R"({"title": "First", "quUrlNext": "/q",
        "accumulatedRewardList": [{"id": 1, "threshold": 10, "reward": [1, 100], "buttonLabel": "Go"}, {"id": 2}]})");
    ASSERT_EQ(first->lstAcc.size(), 2u);
    EXPECT_EQ(first->m_title, "First");
    EXPECT_EQ(first->m_UrlNExt, "/q");
    EXPECT_EQ(first->lstAcc[0].m_Reward, "[1,100]");
    EXPECT_EQ(first->lstAcc[0].m_Threshold, 10);
    EXPECT_EQ(first->lstAcc[0].ButtonLabel, "Go");
    EXPECT_EQ(first->lstAcc[1].m_Reward, "[]");
}

TEST_F(ParseEventDataTest, TripsAreListedThenCompletedFromTheirDetail) {
    auto travel = Parse<TravelEvent>(14, R"({"id": 77, "eventList": [{"id": 3, "template": 2, "image": "b",
        "urlNext": "/t"}]})");
    EXPECT_EQ(travel->m_EventId, 77);
    ASSERT_EQ(travel->m_LstTrips.size(), 1u);
    TripInfo& trip = travel->m_LstTrips[0];
    trip.m_ListRewards.emplace_back(9, 9, "old", "", std::vector<int64_t>{});
    TripInfo& same = HttpEventLoader::ParseTripEvent(R"({"image": "bg", "urlMove": "/m", "loop": 2,
        "progress": 5, "item": "[3, 1, 4, 1]", "list": [{"id": 1, "threshold": 10, "reward": "[1, 5]"}]})",
                                                     trip);
    EXPECT_EQ(&same, &trip);
    EXPECT_EQ(trip.m_Id, 3);
    EXPECT_EQ(trip.m_PathBgr, "bg");
    EXPECT_EQ(trip.m_Progress, 5);
    ASSERT_EQ(trip.m_ListRewards.size(), 1u);
    EXPECT_EQ(trip.m_ListRewards[0].m_ListReward, (std::vector<int64_t>{1, 5}));
    EXPECT_EQ(trip.m_TypeItemUse.ToListModelObject(false).size(), 1u);
}

class FundFollowUpTest : public ParseEventDataTest {
protected:
    void SetUp() override {
        ParseEventDataTest::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_UrlBase = "https://ev.test";
        ASSERT_TRUE(context.dataSender && context.dataSender->m_NetworkController);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        http.reset();
    }
    std::unique_ptr<engine::testing::ScriptedHttp> http;
};

TEST_F(FundFollowUpTest, TheFundAsksForItsFirstSubEventOnlyWhenItHasOne) {
    auto fund = Parse<DataQuyTruongThanhV2>(114, R"({"eventList": [])");
    EXPECT_TRUE(fund->m_LstData.empty());
    RunFrames(1);
    EXPECT_EQ(http->Count(), 0u);

    fund = Parse<DataQuyTruongThanhV2>(114, R"({"eventList": [
        {"id": 615001, "template": 5, "name": "Fund", "timeRemain": 60, "urlNext": "/f/{eventId}/{userId}"},
        {"id": 2, "urlNext": "/second"}]})");
    ASSERT_EQ(fund->m_LstData.size(), 2u);
    EXPECT_EQ(fund->m_LstData[0].m_TimeRemain, 60);
    EXPECT_TRUE(fund->m_Title.empty());
    RunFrames(1);
    ASSERT_EQ(http->Count(), 1u);
    EXPECT_EQ(http->At(0).url, "https://ev.test/f/615001/42");
}

}  // namespace
