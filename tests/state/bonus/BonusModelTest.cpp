/*
 * Checks how flat lists of integers become reward records, and what those records then do to the
 * session, the inventory and the display. A list is a run of records, each opening with a kind
 * number that fixes how many numbers follow; the preview form carries amounts, and the received
 * form adds new totals for counted rewards. Two tables of cases drive the decoders and compare
 * their records as text. The other tests pass lists or hand-made models in and read the
 * GameContext and PlayerInventory singletons, the log, recorded tracking calls or display models.
 * Table rows that an expectation depends on are added through dbfixture beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "campaign/CelestialModel.h"
#include "engine/Random.h"
#include "engine/testing/ScriptedHttp.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "platform/InstallAttribution.h"
#include "platform/PublisherTracking.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemVipExp.h"
#include "state/items/PlayerInventory.h"

namespace {

using engine::LogType;
// Adding 2^32 leaves the low 32 bits unchanged, so a value cut to 32 bits shows at once: k2p32 +
// 500 would come out as 500.
constexpr int64_t k2p32 = int64_t{1} << 32;

// One line per record, in reward order: what the decoder made, so a table can say it plainly.
std::vector<std::string> Records(const BonusModel& bm) {
    // The reward index is kept beside the text because the records sit in one list per kind, and
    // their common order exists only in m_IndexReward.
    std::vector<std::pair<int, std::string>> lines;
    auto n = [](int64_t v) { return std::to_string(v); };
    for (const auto& r : bm.m_LstBonusConsumable)
        lines.push_back({r.m_IndexReward, "consumable " + n(r.m_ItemKey) + " +" + n(r.m_NumberAdd) + " =" +
                                              n(r.m_NumberCurrent)});
    for (const auto& r : bm.m_LstBonusShard)
        lines.push_back({r.m_IndexReward, "shard " + n(r.m_ItemKey) + "/" + n(r.m_TypeShard) + " +" +
                                              n(r.m_NumberAdd) + " =" + n(r.m_NumberCurrent)});
    for (const auto& r : bm.m_LstBonusEquipment)
        lines.push_back({r.m_IndexReward, "equipment " + n(r.m_ItemKey) + " +" + n(r.m_NumberAdd) + " =" +
                                              n(r.m_NumberCurrent)});
    for (const auto& r : bm.m_LstBonusArtifact)
        lines.push_back({r.m_IndexReward, "artifact " + n(r.m_ArtifactKey) + "*" + n(r.m_ArtifacStar) + " +" +
                                              n(r.m_NumberAdd) + " =" + n(r.m_NumberCurrent)});
    for (const auto& r : bm.m_LstBonusHero) lines.push_back({r.m_IndexReward, "hero " + n(r.m_HeroId)});
    for (const auto& r : bm.m_LstBonusAvatar)
        lines.push_back({r.m_IndexReward, "avatar " + n(r.m_TypeAvatar) + ":" + n(r.m_AvatarId)});
    for (const auto& r : bm.m_LstBonusAvatarFrame)
        lines.push_back({r.m_IndexReward, "frame " + n(r.m_AvatarFrameId)});
    for (const auto& r : bm.m_LstBonusVipExp)
        lines.push_back({r.m_IndexReward, "vip +" + n(r.m_NumberAdd) + " =" + n(r.m_NumberCurrent)});
    for (const auto& r : bm.m_LstBonusGem) lines.push_back({r.m_IndexReward, "gem " + n(r.m_GemId)});
    // A stable sort keeps records that share an index in the order of the loops above, so the
    // expected text does not vary.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (const auto& [index, text] : lines) out.push_back("#" + std::to_string(index) + " " + text);
    return out;
}

// Puts recording doubles in place of the two tracking services. New ones are installed for each
// test, so their call lists start empty, and the fixture keeps its own pointers to read the calls
// back.
class BonusModelTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        attribution = std::make_shared<platform::RecordingInstallAttribution>();
        platform::InstallAttribution::Set(attribution);
        publisher = std::make_shared<platform::RecordingPublisherTracking>();
        platform::PublisherTracking::Set(publisher);
    }

    GameContext& gc() { return GameContext::GetIntance(); }
    PlayerInventory& inv() { return PlayerInventory::GetInstance(); }

    std::shared_ptr<platform::RecordingInstallAttribution> attribution;
    std::shared_ptr<platform::RecordingPublisherTracking> publisher;
};

// ---- Decoding: the preview form

struct DecodeCase {
    // Also used as the parameter part of the test name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* name;
    std::vector<int64_t> list;
    // Expected text in the format of Records: "#index", the kind, its key, then "+added =total".
    std::vector<std::string> records;
    const char* errorLine;  // null: none
};

// GoogleTest finds this overload by argument lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

// In {1, 500, 6, 2001, 3}, kind 1 takes one number and gives gold, key 1001, +500; kind 6 takes a
// key and an amount. Totals read -1 because a preview has none. In {3, 7, 55, 10, 1, 100},
// material type 7 is unknown: its numbers are consumed and no record is made, but index 0 is used
// up, so the gold is #1. An unknown kind stops decoding with error 1, because its length cannot be
// known; a list that ends inside a record gives error 2. Consumable amounts keep 64 bits, while
// shard amounts and hero ids keep 32.
const DecodeCase kPreviewCases[] = {
    {"GoldThenEquipment",
     {1, 500, 6, 2001, 3},
     {"#0 consumable 1001 +500 =-1", "#1 equipment 2001 +3 =-1"},
     nullptr},
    {"UnknownMaterialUsesAnIndex", {3, 7, 55, 10, 1, 100}, {"#1 consumable 1001 +100 =-1"}, nullptr},
    {"ConsumableAmountsStayWhole",
     {1, k2p32 + 500, 3, 1, 7, 3000000000, 3, 2, 105, k2p32 + 30},
     {"#0 consumable 1001 +" + std::to_string(k2p32 + 500) + " =-1", "#1 consumable 7 +3000000000 =-1",
      "#2 shard 105/2 +30 =-1"},
     nullptr},
    {"KindUsesTheLow32Bits", {k2p32 + 2, 9}, {"#0 consumable 1000 +9 =-1"}, nullptr},
    {"Currencies",
     {2, 5, 4, 7, 12, 3, 13, 4},
     {"#0 consumable 1000 +5 =-1", "#1 consumable 1002 +7 =-1", "#2 consumable 99999 +3 =-1",
      "#3 consumable 8888 +4 =-1"},
     nullptr},
    {"Materials",
     {3, 1, 7, 20, 3, 2, 105, 30, 3, 3, 205, 40, 3, 4, 305, 50},
     {"#0 consumable 7 +20 =-1", "#1 shard 105/2 +30 =-1", "#2 shard 205/3 +40 =-1",
      "#3 shard 305/4 +50 =-1"},
     nullptr},
    {"HeroIdIs32BitInThePreview", {5, k2p32 + 42}, {"#0 hero 42"}, nullptr},
    {"OtherKinds",
     {7, 4001, 2, 1, 8, 1, 33, 9, 150, 11, 6, 14, 9},
     {"#0 artifact 4001*2 +1 =-1", "#1 avatar 1:33", "#2 vip +150 =-1", "#3 frame 6", "#4 gem 9"},
     nullptr},
    {"Empty", {}, {}, nullptr},
    {"KindTenIsUnknown", {10, 1, 2}, {}, "------ Error parsing bonus preview 1"},
    {"UnknownKindKeepsEarlierRecords",
     {1, 500, 99, 1},
     {"#0 consumable 1001 +500 =-1"},
     "------ Error parsing bonus preview 1"},
    {"CutRecord", {1, 500, 6, 2001}, {"#0 consumable 1001 +500 =-1"}, "------ Error parsing bonus preview 2"},
};

class PreviewDecodeTest : public BonusModelTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(PreviewDecodeTest, Records) {
    const DecodeCase& c = GetParam();
    auto bm = BonusModel::ParseBonusPreview(c.list);
    // Even a list that fails to decode must return a model, since the records read before the
    // error are still compared below.
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(Records(*bm), c.records);
    if (c.errorLine) {
        EXPECT_TRUE(log.Contains(LogType::Error, c.errorLine));
        std::string dump;
        // Rebuilds the list as comma-separated text, so {10, 1, 2} must appear in the error log as
        // "10,1,2".
        for (size_t i = 0; i < c.list.size(); ++i) dump += (i ? "," : "") + std::to_string(c.list[i]);
        EXPECT_TRUE(log.Contains(LogType::Error, dump));
    } else {
        // This also holds for the unknown material case: skipping such a record is not logged as
        // an error.
        EXPECT_EQ(log.Count(LogType::Error), 0u);
    }
}

// The generator replaces numeric suffixes with case names, giving
// Table/PreviewDecodeTest.Records/GoldThenEquipment, which can be filtered by name.
INSTANTIATE_TEST_SUITE_P(Table, PreviewDecodeTest, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Decoding: the received form (records; the session is checked below)

const DecodeCase kReceivedCases[] = {
    {"Gold", {1, 10500, 500}, {"#0 consumable 1001 +500 =10500"}, nullptr},
    {"CurrencyNumbersStayWhole",
     {1, k2p32 + 500, k2p32 + 500},
     {"#0 consumable 1001 +" + std::to_string(k2p32 + 500) + " =" + std::to_string(k2p32 + 500)},
     nullptr},
    {"Tokens",
     {2, 800, 100, 12, 70, 10, 13, 40, 5},
     {"#0 consumable 1000 +100 =800", "#1 consumable 99999 +10 =70", "#2 consumable 8888 +5 =40"},
     nullptr},
    {"Materials",
     {3, 1, 7, 40, 5, 3, 2, 105, 30, 10, 3, 9, 7, 40, 5, 1, 1, 2},
     {"#0 consumable 7 +5 =40", "#1 shard 105/2 +10 =30", "#3 consumable 1001 +2 =1"},
     nullptr},
    {"ExperienceAddedStaysWhole",
     {4, 12, 3400, k2p32 + 200},
     {"#0 consumable 1002 +" + std::to_string(k2p32 + 200) + " =3400"},
     nullptr},
    {"HeroIdIsWhole", {5, k2p32 + 42, 0}, {"#0 hero " + std::to_string(k2p32 + 42)}, nullptr},
    {"HeroLastElementIsNotRead", {5, 42}, {"#0 hero 42"}, nullptr},
    {"ItemsAndOthers",
     {6, 2001, 8, 3, 7, 4001, 2, 5, 1, 8, 0, 21, 9, 7, 900, 100, 11, 6, 14, 9},
     {"#0 equipment 2001 +3 =8", "#1 artifact 4001*2 +1 =5", "#2 avatar 0:21", "#3 vip +100 =900",
      "#4 frame 6", "#5 gem 9"},
     nullptr},
    {"UnknownKind", {10, 1, 2}, {}, "------ Error parsing bonus received 1"},
    {"CutRecord", {6, 2001, 8}, {}, "------ Error parsing bonus received 2"},
};

// In the received form the new total comes before the amount added: {1, 10500, 500} is a gold
// total of 10500 after +500, and {6, 2001, 8, 3} is equipment 2001, total 8, +3. Experience and
// VIP records put a level in front, as in {4, 12, 3400, 200}. A hero record has a third number
// that is not read, so {5, 42} decodes without error, and its id keeps 64 bits here, unlike in the
// preview.
class ReceivedDecodeTest : public BonusModelTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(ReceivedDecodeTest, Records) {
    const DecodeCase& c = GetParam();
    // The flag is false because these cases compare records only; with true the currencies and the
    // inventory would be updated as well.
    auto bm = BonusModel::ParseBonusReceived(c.list, false);
    EXPECT_EQ(Records(*bm), c.records);
    if (c.errorLine) {
        EXPECT_TRUE(log.Contains(LogType::Error, c.errorLine));
    } else {
        EXPECT_EQ(log.Count(LogType::Error), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReceivedDecodeTest, ::testing::ValuesIn(kReceivedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The received form applied to the session

TEST_F(BonusModelTest, ReceivedCurrenciesSetTheirCountersOnlyWithTheFlag) {
    // Without the flag the counters stay at zero, yet the change is still logged as added/total.
    // Kinds 2 and 12 share the same wording, so {12, 70, 10} logs "Gem changed 10/70".
    BonusModel::ParseBonusReceived({1, 10500, 500, 2, 800, 100, 12, 70, 10}, false);
    EXPECT_EQ(gc().m_Gold, 0);
    EXPECT_EQ(gc().m_Gem, 0);
    EXPECT_TRUE(log.Contains(LogType::Info, "--------- Gem changed 100/800"));
    EXPECT_TRUE(log.Contains(LogType::Info, "--------- Gem changed 10/70"));

    // Counters take the total, not the amount added: gold becomes 10500, not 500. The last record,
    // {3, 1, 5, 77, 7}, is material type 1, key 5, total 77, +7, and that key is mirrored in a
    // session counter.
    BonusModel::ParseBonusReceived({1, 10500, 500, 2, 800, 100, 12, 70, 10, 3, 1, 5, 77, 7}, true);
    EXPECT_EQ(gc().m_Gold, 10500);
    EXPECT_EQ(gc().m_Gem, 800);
    EXPECT_EQ(gc().m_PelkToken, 70);
    EXPECT_EQ(gc().m_StoneOfVoid, 77);  // consumable material 5
    EXPECT_TRUE(gc().m_NeedUpdateNotify);
}

TEST_F(BonusModelTest, ProductTokenChangesNoCounterButEntersTheInventory) {
    dbfixture::AddConsumable(8888);
    // Starting values other than zero make both a reset and a write to the wrong counter visible.
    gc().m_Gem = 3;
    gc().m_PelkToken = 4;

    // Kind 13 has total 40 and +5. The inventory entry below must hold the total, 40.
    BonusModel::ParseBonusReceived({13, 40, 5}, true);

    EXPECT_EQ(gc().m_Gem, 3);
    EXPECT_EQ(gc().m_PelkToken, 4);
    ASSERT_NE(inv().GetItemConsumable(8888), nullptr);
    EXPECT_EQ(inv().GetItemConsumable(8888)->m_Number, 40);
}

TEST_F(BonusModelTest, ExperienceSetsTheLevelAlwaysAndTheTotalWithTheFlag) {
    gc().m_UserId = 77;
    gc().m_PlayerLevel = 4;
    gc().m_Exp = 10;

    // The level goes from 4 to 12 even with the flag off, while the experience total stays at 10.
    // Tracking gets the level reached once, then the milestones passed on the way, 5 and 10.
    BonusModel::ParseBonusReceived({4, 12, 3400, 200}, false);
    EXPECT_EQ(gc().m_PlayerLevel, 12);
    EXPECT_EQ(gc().m_Exp, 10);
    using Call = platform::RecordingInstallAttribution::Call;
    EXPECT_EQ(attribution->calls, (std::vector<Call>{{"TrackLevelAchieved", "77", 12},
                                                     {"TrackMilestoneLevelAchieved", "77", 5},
                                                     {"TrackMilestoneLevelAchieved", "77", 10}}));

    attribution->calls.clear();
    // The level is already 12, so this record changes only the total, and no call is recorded.
    BonusModel::ParseBonusReceived({4, 12, 3500, 100}, true);
    EXPECT_EQ(gc().m_Exp, 3500);
    EXPECT_TRUE(attribution->calls.empty());  // the level did not rise
}

TEST_F(BonusModelTest, VipTrackingWalksEveryPassedLevel) {
    gc().m_LevelVIP = 2;
    gc().m_PlayerLevel = 31;
    gc().m_Username = "bob";
    gc().m_IdServer = "3";

    // The record reads level 7, total 900, +100. Going from 2 to 7, levels 3 and 7 send a named
    // event, level 4 sends the player level "31" with the number 4, and 5 and 6 send nothing.
    BonusModel::ParseBonusReceived({9, 7, 900, 100}, true);

    using Call = platform::RecordingPublisherTracking::Call;
    EXPECT_EQ(publisher->calls,
              (std::vector<Call>{
                  {"user_vip3", R"({"event":"user_vip3","params":{"name":"bob","server":"3"}})", -1},
                  {"", "31", 4},
                  {"user_vip7", R"({"event":"user_vip7","params":{"name":"bob","server":"3"}})", -1}}));
    EXPECT_EQ(gc().m_LevelVIP, 7);
    EXPECT_FLOAT_EQ(gc().m_ExpVIP, 900);

    publisher->calls.clear();
    // The stored level is already 7, so nothing has risen and nothing is reported.
    BonusModel::ParseBonusReceived({9, 7, 950, 50}, false);
    EXPECT_TRUE(publisher->calls.empty());

    // A reply naming the largest level reports the levels passed once each, without walking to it.
    gc().m_LevelVIP = 4;
    // When the level rises, the starting level is part of the range: 4 is reported again here, 3
    // is below it, and 7 is the last level with a report.
    BonusModel::ParseBonusReceived({9, 2147483647, 950, 50}, false);
    EXPECT_EQ(publisher->calls,
              (std::vector<Call>{
                  {"", "31", 4},
                  {"user_vip7", R"({"event":"user_vip7","params":{"name":"bob","server":"3"}})", -1}}));
    // The flag was off in the last two calls, so their total of 950 is not stored.
    EXPECT_FLOAT_EQ(gc().m_ExpVIP, 900);
}

TEST_F(BonusModelTest, AvatarsAndFramesJoinTheOwnedLists) {
    // Avatars are owned per type. Type 1 starts with avatar 5, and type 2 is left out of the map
    // on purpose. Both "get all" flags start true so that clearing them can be seen.
    gc().m_LstAvatar[1] = {5};
    gc().isGetAllAvatar = true;
    gc().isGetAllAvatarFrame = true;

    // Four records: avatar 33 of type 1 is new, avatar 5 of type 1 is already owned and must not
    // be listed twice, avatar 44 has the absent type 2, and frame 6 joins an empty list.
    BonusModel::ParseBonusReceived({8, 1, 33, 8, 1, 5, 8, 2, 44, 11, 6}, true);

    EXPECT_EQ(gc().m_LstAvatar[1], (std::vector<int>{5, 33}));
    EXPECT_FALSE(gc().isGetAllAvatar);
    EXPECT_EQ(gc().m_LstAvatar.count(2), 0u);  // a type the map lacks is not added
    EXPECT_EQ(gc().m_LstAvatarFrame, (std::vector<int>{6}));
    EXPECT_FALSE(gc().isGetAllAvatarFrame);
}

TEST_F(BonusModelTest, UnknownKindStillRunsTheInventoryStep) {
    dbfixture::AddConsumable(7);
    // The material record is complete before kind 10 stops the decoding. An unknown kind ends the
    // reading but not the processing, so consumable 7 still reaches the inventory with its total
    // of 40.
    auto bm = BonusModel::ParseBonusReceived({3, 1, 7, 40, 5, 10, 1, 2}, true);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Error parsing bonus received 1"));
    EXPECT_EQ(Records(*bm), (std::vector<std::string>{"#0 consumable 7 +5 =40"}));
    EXPECT_TRUE(gc().m_NeedUpdateNotify);
    ASSERT_NE(inv().GetItemConsumable(7), nullptr);
    EXPECT_EQ(inv().GetItemConsumable(7)->m_Number, 40);
}

TEST_F(BonusModelTest, EmptyModelOfAnUnknownKindStillRunsTheInventoryStep) {
    // No record is decoded here, so the notify flag shows that the inventory step does not depend
    // on having something to add.
    BonusModel::ParseBonusReceived({10, 1, 2}, true);
    EXPECT_TRUE(gc().m_NeedUpdateNotify);
}

TEST_F(BonusModelTest, CutListSkipsTheInventoryStepButKeepsEarlierSessionWrites) {
    dbfixture::AddEquipment(2001);
    // Gold is written while the list is being read, so 10500 stays. The equipment record lacks its
    // amount, and this error leaves before the inventory step: no notify flag and no equipment. An
    // unknown kind, by contrast, does not skip that step.
    BonusModel::ParseBonusReceived({1, 10500, 500, 6, 2001, 8}, true);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Error parsing bonus received 2"));
    EXPECT_EQ(gc().m_Gold, 10500);
    EXPECT_FALSE(gc().m_NeedUpdateNotify);
    EXPECT_TRUE(inv().m_LstItemEquipment.empty());

    // The level of a cut experience record is already set.
    BonusModel::ParseBonusReceived({4, 12, 3400}, true);
    // Within one record the writes also follow the reading order: the level is stored before the
    // missing third number is noticed, and the experience total is not stored although 3400 was
    // present.
    EXPECT_EQ(gc().m_PlayerLevel, 12);
    EXPECT_EQ(gc().m_Exp, 0);
}

TEST_F(BonusModelTest, InventoryStepAppliesTotalsAndAmounts) {
    dbfixture::AddConsumable(7);
    dbfixture::AddConsumable(1001);
    dbfixture::AddEquipment(2001);
    dbfixture::AddShard(205, ItemShard::TYPE_SHARD_ARTIFACT);
    dbfixture::AddArtifact(4001);
    dbfixture::AddEquipment(2001 + 1);
    // Two pieces are owned beforehand, so the reward has to join an existing stack: 2 owned and 3
    // added agree with the total of 5 in the list.
    inv().AddItemEquipment(2001, 2);

    // Split by record: gold {1, 900, 100}; consumable 7 with total 40; equipment 2001 with total
    // 5, +3; shard 205 of type 3 with total 6; artifact 4001 with star 2, total 1, +1.
    BonusModel::ParseBonusReceived(
        {1, 900, 100, 3, 1, 7, 40, 5, 6, 2001, 5, 3, 3, 3, 205, 6, 6, 7, 4001, 2, 1, 1}, true);

    EXPECT_EQ(inv().GetItemConsumable(7)->m_Number, 40);       // the new total
    EXPECT_EQ(inv().GetItemConsumable(1001), nullptr);         // gold is a session counter only
    EXPECT_EQ(inv().GetItemEquipment(2001)->m_Number, 2 + 3);  // the added amount
    EXPECT_EQ(inv().GetShard(205, 3)->m_Number, 6);
    ASSERT_EQ(inv().m_LstItemArtifact.size(), 1u);
    EXPECT_EQ(inv().m_LstItemArtifact[0]->m_Star, 2);
    EXPECT_EQ(inv().m_LstItemArtifact[0]->m_Number, 1);
}

TEST_F(BonusModelTest, RewardHeroesAreResetAndRequestedWithWholeIds) {
    dbfixture::AddStandardMaxLevels();
    // Created before the parse so that it is in place to capture the request the reward sends.
    engine::testing::ScriptedHttp http;
    // Cut to 32 bits this id would be 9, so the payload check at the end shows whether the id
    // stayed whole.
    const int64_t bigId = k2p32 + 9;
    for (int64_t id : {int64_t{5}, bigId}) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Level = 80;
        hero->m_Tier = 4;
        inv().AddHeroModel(hero);
    }

    GameContext::GetIntance().dataSender->m_NetworkController->m_UrlGameServer = "http://game.test";
    // Heroes 5 and bigId are in the inventory and 6 is not. The unowned hero is logged and left
    // out of the request, and the others are still handled.
    BonusModel::ParseBonusReceived({5, 5, 0, 5, 6, 0, 5, bigId, 0}, true);

    EXPECT_TRUE(log.Contains(LogType::Error, "---- Invalid bonus hero: 6"));
    for (const auto& hero : inv().m_LstHeroModel) {
        EXPECT_EQ(hero->m_Level, 1);
        EXPECT_EQ(hero->m_Tier, 0);
    }
    // The request is read only after frames have run. Both heroes share one request.
    RunFrames(2);
    ASSERT_EQ(http.Count(), 1u);
    EXPECT_NE(http.At(0).url.find("/i/207/"), std::string::npos) << http.At(0).url;
    auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(http.At(0).body);
    ASSERT_TRUE(request);
    // The body is wrapped twice: the outer message holds one action, and that action's data is
    // itself a serialized message that must be decoded again to reach the ids.
    ASSERT_EQ(request->actions().size(), 1u);
    ASSERT_TRUE(request->actions()[0].data());
    auto payload =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(*request->actions()[0].data());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->aLong(), (std::vector<int64_t>{5, bigId}));
}

// ---- Display

TEST_F(BonusModelTest, DisplayFollowsRewardOrderThenTheExtras) {
    dbfixture::AddConsumable(1001);
    dbfixture::AddEquipment(2001);
    dbfixture::AddAvatarFrame(6);
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 42;
    hero->m_Level = 30;
    inv().AddHeroModel(hero);
    auto extra = std::make_shared<ItemVipExp>();

    // Eight records, indexes 0 to 7: gem 9, gold 500, equipment 2001 +3, avatar 21, frame 6, hero
    // 42, equipment 2001 +0, equipment 777 +1. The last two give no display model, which leaves
    // six, and the extra makes seven.
    auto bm = BonusModel::ParseBonusPreview(
        {14, 9, 1, 500, 6, 2001, 3, 8, 0, 21, 11, 6, 5, 42, 6, 2001, 0, 6, 777, 1});
    bm->SetListObjectModelExtra({extra});
    auto models = bm->ToListModelObject(false);

    ASSERT_EQ(models.size(), 7u);
    EXPECT_EQ(models[0].As<ItemGem>()->m_Number, 1);
    EXPECT_EQ(models[1].As<ItemConsumable>()->m_Number, 500);
    EXPECT_EQ(models[2].As<ItemEquipment>()->m_Number, 3);
    EXPECT_EQ(models[3].As<ItemAvatar>()->m_ItemKey, 21);
    EXPECT_EQ(models[4].As<ItemAvatarFrame>()->m_ItemKey, 6);
    EXPECT_EQ(models[5].As<HeroModel>(), hero);  // the inventory's own hero, now at level 1
    EXPECT_EQ(hero->m_Level, 1);
    EXPECT_EQ(models[6].As<ItemVipExp>(), extra);
    // Equipment with nothing added and an unknown key show nothing; by order lists the zero amount.
    auto items = bm->ToListItemModelByOrder();
    ASSERT_EQ(items.size(), 4u);
    // This is the record with index 6, kept with its zero amount. Equipment 777 has no table row
    // and is missing from this list too.
    EXPECT_EQ(items[3]->m_ItemKey, 2001);
    EXPECT_EQ(items[3]->GetNumber(), 0);
}

TEST_F(BonusModelTest, RecordsOfOneIndexShowInKindOrder) {
    dbfixture::AddConsumable(1001);
    BonusModel bm;
    // Records pushed by hand keep their default reward index, so the two tie. The gold is added
    // first but must come second, which shows that the kind decides a tie and not the order of
    // insertion.
    BonusItemConsumable gold(1001, 5, -1);
    bm.m_LstBonusConsumable.push_back(gold);
    BonusAvatar avatar(3);
    bm.m_LstBonusAvatar.push_back(avatar);
    auto models = bm.ToListModelObject(true);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_TRUE(models[0].As<ItemAvatar>());
    EXPECT_TRUE(models[1].As<ItemConsumable>());
}

TEST_F(BonusModelTest, EveryRewardAfterUnknownMaterialsIsShown) {
    dbfixture::AddConsumable(1001);
    std::vector<int64_t> list;
    // Six records of unknown material type 9 use up indexes 0 to 5 without leaving a record, so
    // the gold that follows has index 6.
    for (int i = 0; i < 6; ++i) list.insert(list.end(), {3, 9, 1, 1});
    list.insert(list.end(), {1, 250});

    auto bm = BonusModel::ParseBonusPreview(list);

    EXPECT_EQ(bm->m_LstBonusConsumable.at(0).m_IndexReward, 6);
    // The bound is the highest index plus one, 6 + 1 = 7, not the number of records, which is one.
    // A loop bounded by the record count would end before it reached the gold.
    EXPECT_EQ(bm->GetTotalItemForIterate(), 7);
    auto models = bm->ToListModelObject(false);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].As<ItemConsumable>()->m_Number, 250);
    EXPECT_EQ(BonusModel().GetTotalItemForIterate(), 0);
}

TEST_F(BonusModelTest, DisplayModelOfEachRecord) {
    dbfixture::AddSpecialAvatar(33)->m_ItemName = "Special";
    dbfixture::AddShard(205, ItemShard::TYPE_SHARD_ARTIFACT);
    dbfixture::AddArtifact(4001);
    auto frame = dbfixture::AddAvatarFrame(6, 12);
    auto owned = std::make_shared<ItemGem>();
    owned->m_ItemKey = 9;
    owned->m_Number = 1;
    inv().AddItemGem(owned);

    // Decodes a list holding one record and returns the model shown for it, or an empty one when
    // there is nothing to show.
    auto first = [](std::vector<int64_t> list) {
        return BonusModel::ParseBonusPreview(list)->GetFirstGameItem();
    };

    auto special = first({8, 1, 33}).As<ItemAvatar>();
    ASSERT_TRUE(special);
    EXPECT_EQ(special->m_ItemName, "Special");
    EXPECT_NE(special, dbfixture::Db().m_ListItemSpecialAvatar[0]);  // a copy

    // Type 1 avatars are looked up in the special avatar table, which has only 33, so 34 gives no
    // model and logs an error.
    EXPECT_FALSE(first({8, 1, 34}));
    EXPECT_TRUE(log.Contains(LogType::Error, "------ ERROR:Avatar id not found: 34"));

    auto vip = first({9, 150}).As<ItemVipExp>();
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->m_ExpValue, 150);

    // An unknown frame id shows the table's first frame under that id.
    auto shownFrame = first({11, 99}).As<ItemAvatarFrame>();
    ASSERT_TRUE(shownFrame);
    EXPECT_EQ(shownFrame->m_ItemKey, 99);
    EXPECT_EQ(shownFrame->m_BgrId, 12);
    // The table row still has key 6, so the id 99 was written to a separate object and not into
    // the table.
    EXPECT_EQ(frame->m_ItemKey, 6);

    // An owned gem is shown as the inventory's own object. One that is not owned gets a
    // stand-alone model with key -1 and number 1, so callers cannot read the requested id from it.
    EXPECT_EQ(first({14, 9}).As<ItemGem>(), owned);
    auto notOwned = first({14, 10}).As<ItemGem>();
    ASSERT_TRUE(notOwned);
    EXPECT_EQ(notOwned->m_ItemKey, -1);
    EXPECT_EQ(notOwned->m_Number, 1);

    auto shard = first({3, 3, 205, 4}).As<ItemShard>();
    ASSERT_TRUE(shard);
    EXPECT_EQ(shard->m_Number, 4);
    auto artifact = first({7, 4001, 3, 2}).As<ItemArtifact>();
    ASSERT_TRUE(artifact);
    EXPECT_EQ(artifact->m_Star, 3);
    EXPECT_EQ(artifact->m_Number, 2);

    EXPECT_FALSE(first({5, 42}));       // a hero not owned
    EXPECT_FALSE(first({3, 1, 7, 4}));  // a consumable the tables lack
    EXPECT_EQ(BonusModel::ParseBonusPreview({1, 5})->GetFirstItemConsumable(), nullptr);

    // Comes last because it takes the frame table away. With no table, a frame reward must give an
    // empty model.
    dbfixture::Db().m_ListAvatarFrame = nullptr;
    EXPECT_FALSE(first({11, 6}));
}

TEST_F(BonusModelTest, EmptinessCountsWhatIsGiven) {
    struct Case {
        const char* name;
        std::vector<int64_t> list;
        bool empty;
    };
    // Consumables, shards and artifacts with a zero amount count as nothing. Avatars, frames,
    // gems, heroes and VIP experience count by being present, even VIP experience of zero. An
    // unknown material leaves no record, so its amount of 5 does not matter. No table rows are
    // added here: emptiness is judged from the records, not from what could be displayed.
    const Case cases[] = {
        {"nothing", {}, true},
        {"only an avatar", {8, 0, 1}, false},
        {"a consumable of zero", {3, 1, 7, 0}, true},
        {"equipment of one", {6, 2001, 1}, false},
        {"a shard of zero and an artifact of zero", {3, 2, 5, 0, 7, 1, 1, 0}, true},
        {"a frame", {11, 1}, false},
        {"a gem", {14, 1}, false},
        {"a hero", {5, 1}, false},
        {"VIP experience of zero", {9, 0}, false},
        {"an unknown material", {3, 9, 1, 5}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BonusModel::ParseBonusPreview(c.list)->IsEmpty(), c.empty) << c.name;

    BonusModel extraOnly;
    // Extras count as content for both queries, even with no decoded record.
    extraOnly.SetListObjectModelExtra({std::make_shared<ItemVipExp>()});
    EXPECT_FALSE(extraOnly.IsEmpty());
    EXPECT_TRUE(extraOnly.HasGreaterThanZeroItem());
    EXPECT_FALSE(BonusModel::ParseBonusPreview({3, 1, 7, 0})->HasGreaterThanZeroItem());
}

TEST_F(BonusModelTest, RemovingARecordReturnsItsModel) {
    dbfixture::AddConsumable(1001);
    dbfixture::AddAvatarFrame(6);
    // Indexes: 0 gold 500, 1 frame 6, 2 frame 99, 3 hero 42, 4 gold 0.
    auto bm = BonusModel::ParseBonusPreview({1, 500, 11, 6, 11, 99, 5, 42, 1, 0});

    auto gold = bm->RemoveItemBonus(0).As<ItemConsumable>();
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->m_Number, 500);
    // Removal does not renumber: the remaining gold keeps index 4, so later calls go on using the
    // original indexes.
    EXPECT_TRUE(bm->m_LstBonusConsumable.size() == 1 && bm->m_LstBonusConsumable[0].m_IndexReward == 4);

    EXPECT_EQ(bm->RemoveItemBonus(1).As<ItemAvatarFrame>()->m_ItemKey, 6);
    // Unlike the display, removal takes the table's own frame: none for an unknown id.
    EXPECT_FALSE(bm->RemoveItemBonus(2));
    EXPECT_FALSE(bm->RemoveItemBonus(3));  // the hero is not owned
    // Frame 99 and hero 42 gave no model, yet their records are gone. An empty result therefore
    // does not mean that nothing was removed.
    EXPECT_TRUE(bm->m_LstBonusAvatarFrame.empty());
    EXPECT_TRUE(bm->m_LstBonusHero.empty());
    EXPECT_FALSE(bm->RemoveItemBonus(7));  // no such index

    // Any amount: a zero consumable is removed and shown with its zero.
    EXPECT_EQ(bm->RemoveItemBonus(4).As<ItemConsumable>()->m_Number, 0);
    EXPECT_TRUE(bm->m_LstBonusConsumable.empty());
}

// ---- Owned counts

TEST_F(BonusModelTest, OwnedCountByModelClass) {
    GameContext& ctx = gc();
    ctx.m_MagicDust = 31;
    ctx.m_Gem = 32;
    ctx.m_SealBookNormal = 33;
    ctx.m_VuzivadidaCoin = 34;
    ctx.m_PelkToken = 35;
    for (int key : {3, 49, 2058, 777}) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        // The amount is derived from the key, so the source of a count can be told: key 3 would
        // give 503 from the inventory but must give 31 from the session counter, while key 49 must
        // give 549.
        item->m_Number = 500 + key;
        inv().m_LstItemConsumable.push_back(item);
    }
    auto consumable = [](int key) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        return ModelObject(item);
    };

    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(3)), 31);  // a session counter
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(1000)), 32);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(49)), 549);  // counted in the inventory
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(2058)), 2558);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(99999)), 35);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(777)), 1277);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(778)), 0);
    // Without an island object the count is zero; once one exists, its own number is used.
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(ItemConsumable::ITEM_KEY_DAFFODIL)), 0);
    ctx.m_CelestialIsland = std::make_shared<CelestialModel>();
    ctx.m_CelestialIsland->m_NumberDaffodil = 6;
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(consumable(ItemConsumable::ITEM_KEY_DAFFODIL)), 6);

    auto equipment = std::make_shared<ItemEquipment>();
    equipment->m_ItemKey = 2001;
    equipment->m_Number = 5;
    equipment->m_NumberUsed = 4;
    inv().m_LstItemEquipment.push_back(equipment);
    // The question is asked with a clone, so the match has to go by key and not by object
    // identity.
    auto askEquipment = CloneOf(*equipment);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(askEquipment), 5);  // worn pieces count

    auto shard = std::make_shared<ItemShard>();
    shard->m_ItemKey = 205;
    shard->m_ShardType = 3;
    shard->m_Number = 8;
    inv().m_LstItemShard.push_back(shard);
    auto askShard = CloneOf(*shard);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(askShard), 8);
    // A shard is matched by key and type together, so the same key under type 4 is not owned.
    askShard->m_ShardType = 4;
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(askShard), 0);

    auto gem = std::make_shared<ItemGem>();
    gem->m_ItemKey = 12;
    // An unowned gem answers -1, whereas an unowned consumable or shard answers 0. Code that adds
    // or compares counts must allow for this.
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(gem), -1);  // not owned
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(std::make_shared<ItemArtifact>()), 0);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(std::make_shared<HeroModel>()), 0);
    EXPECT_EQ(BonusModel::GetNumberItemInInventory(nullptr), 0);

    // Builds a demand for key 3, whose owned count is the session counter 31. Exactly 31 is enough
    // and 32 is not.
    auto need = [](int64_t number) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = 3;
        item->m_Number = number;
        return ModelObject(item);
    };
    EXPECT_TRUE(BonusModel::CheckNumberItemEnough(need(31)));
    EXPECT_FALSE(BonusModel::CheckNumberItemEnough(need(32)));
    EXPECT_FALSE(BonusModel::CheckNumberItemEnough(std::make_shared<ItemArtifact>()));
    EXPECT_FALSE(BonusModel::CheckNumberItemEnough(nullptr));
}

TEST_F(BonusModelTest, CountCarriedByADisplayModel) {
    auto artifact = std::make_shared<ItemArtifact>();
    artifact->m_Number = 4;
    auto hero = std::make_shared<HeroModel>();
    hero->m_Number = 3;
    auto gem = std::make_shared<ItemGem>();
    gem->m_Number = 2;  // a gem carries no count of its own
    auto vip = std::make_shared<ItemVipExp>();
    // Experience is a value and not a count, so it must read as 0 below.
    vip->m_ExpValue = 9;

    EXPECT_EQ(BonusModel::GetNumberItemObj(artifact), 4);
    EXPECT_EQ(BonusModel::GetNumberItemObj(hero), 3);
    EXPECT_EQ(BonusModel::GetNumberItemObj(gem), 0);
    EXPECT_EQ(BonusModel::GetNumberItemObj(vip), 0);
    EXPECT_EQ(BonusModel::GetNumberItemObj(nullptr), 0);
}

TEST_F(BonusModelTest, RandomRewardIsGoldRecords) {
    // With argument 0 the first scripted number decides how many records there are, here 3, and
    // the next three become their gold amounts. A positive argument sets the number itself, as
    // with 5 below.
    engine::Random::Script({3, 15000, 10000, 19999});
    auto bm = BonusModel::RandomBonus(0);
    EXPECT_EQ(Records(*bm),
              (std::vector<std::string>{"#0 consumable 1001 +15000 =-1", "#1 consumable 1001 +10000 =-1",
                                        "#2 consumable 1001 +19999 =-1"}));
    EXPECT_EQ(BonusModel::RandomBonus(5)->m_LstBonusConsumable.size(), 5u);
}

TEST_F(BonusModelTest, PrintOutListsTheConsumables) {
    // PrintOut is checked through the info log: the number of consumable records, then the key and
    // amount of the one present.
    BonusModel::ParseBonusPreview({1, 500})->PrintOut();
    EXPECT_TRUE(log.Contains(LogType::Info, "------ Num item consume : 1"));
    EXPECT_TRUE(log.Contains(LogType::Info, "    - Type consume: 1001"));
    EXPECT_TRUE(log.Contains(LogType::Info, "    - Number add: 500"));
}

}  // namespace
