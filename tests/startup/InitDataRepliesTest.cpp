// The initial load's reply readers against the sample tables: groups by whole division, unknown keys
// and kinds skipped, gem stat pairs, the data configuration by index and the client configuration's
// keys (absent keys leave their fields).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/DbLoaderFixture.h"
#include "formation/PetModel.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "startup/PanelInitData.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

// Builds the general reply shape the readers take: a row of longs and a row of texts, whose
// meaning depends on position alone.
pbdson::CommonVector Vec(std::vector<int64_t> longs, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(texts);
    return v;
}

engine::Bytes Bytes(const pbdson::Message& m) { return *pbdson::PbMethodSerializer::SerializeToBytes(m); }

// Wraps several vectors in one payload, for the replies that carry one vector per pet or gem, or a
// second vector of settings.
engine::Bytes List(std::vector<pbdson::CommonVector> vectors) {
    pbdson::ListCommonVector list;
    list.aVector() = std::move(vectors);
    return Bytes(list);
}

class InitDataRepliesTest : public DbLoaderFixture {
protected:
    // The old table instance is dropped before the tables are read again, so nothing carries over
    // from an earlier test. A failed load is fatal here, and gtest then skips the test body
    // instead of running it on empty tables.
    void SetUp() override {
        DbLoaderFixture::SetUp();
        engine::TextFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
        DbManager::ClearInstance();
        ReadAll(DbManager::GetInstance());
        ASSERT_TRUE(DbManager::GetInstance().LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
    }
    PlayerInventory& inventory() { return PlayerInventory::GetInstance(); }
};

// A group is key, count and a third long that must not end up in the used number: 9 is sent and 0
// expected. Seven longs make 7 / 3 = 2 groups. The cases run on one inventory, so the last one,
// expecting an empty list, also shows that a read replaces what was there.
TEST_F(InitDataRepliesTest, EquipmentGroupsOfThreeSkipUnknownKeysAndIgnoreTheRest) {
    const struct {
        std::vector<int64_t> longs;
        std::vector<std::pair<int, int64_t>> items;  // key, count
    } cases[] = {
        {{200, 3, 9, 201, 1, 9, 202}, {{200, 3}, {201, 1}}},  // the seventh long is ignored
        {{200, 3, 9, 999, 4, 9}, {{200, 3}}},                 // unknown key logged and skipped
        {{200, 3}, {}},                                       // two longs: no group
    };
    for (const auto& c : cases) {
        const engine::Bytes data = Bytes(Vec(c.longs));
        InitDataReplies::ReadEquipments(&data);
        std::vector<std::pair<int, int64_t>> got;
        for (const auto& e : inventory().m_LstItemEquipment) {
            got.emplace_back(e->m_ItemKey, e->m_Number);
            EXPECT_EQ(e->m_NumberUsed, 0);
        }
        EXPECT_EQ(got, c.items);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Unknown equipment key: 999"));
}

TEST_F(InitDataRepliesTest, ConsumablesAndShardsByKindFillTheCurrencyCounters) {
    // Groups of kind, key and count, 15 longs making five. Kind 1 is a consumable (1001 and 2),
    // kind 3 a shard (5001), kind 4 a gem shard whose key 777 is not in the tables, and kind 5 is
    // not handled.
    const engine::Bytes data = Bytes(Vec({1, 1001, 5000, 3, 5001, 12, 5, 1001, 7, 1, 2, 40, 4, 777, 1}));
    InitDataReplies::ReadConsumables(&data);
    ASSERT_EQ(inventory().m_LstItemConsumable.size(), 2u);
    EXPECT_EQ(inventory().m_LstItemConsumable[0]->m_ItemKey, 1001);
    EXPECT_EQ(inventory().m_LstItemConsumable[0]->m_Number, 5000);
    EXPECT_EQ(inventory().m_LstItemConsumable[1]->m_Number, 40);
    ASSERT_EQ(inventory().m_LstItemShard.size(), 1u) << "kind 5 and the unknown gem shard are skipped";
    EXPECT_EQ(inventory().m_LstItemShard[0]->m_ItemKey, 5001);
    EXPECT_EQ(inventory().m_LstItemShard[0]->m_Number, 12);
    // The skipped kind 5 group carries key 1001 too, with count 7, so 5000 also shows that it
    // neither replaced nor added to the gold.
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 5000) << "gold is consumable 1001";

    // An empty payload empties both lists.
    const engine::Bytes empty = Bytes(Vec({}));
    InitDataReplies::ReadConsumables(&empty);
    EXPECT_TRUE(inventory().m_LstItemConsumable.empty());
    EXPECT_TRUE(inventory().m_LstItemShard.empty());
}

TEST_F(InitDataRepliesTest, ArtifactsInFoursKeepStarAndCountAndSkipKeyZeroQuietly) {
    // Thirteen longs make 13 / 4 = 3 groups, read as key, star, count and one more. The trailing
    // 301 is a known key but has no full group, so it adds no second artifact.
    const engine::Bytes data = Bytes(Vec({301, 4, 2, 0, 0, 1, 1, 0, 555, 1, 1, 0, 301}));
    InitDataReplies::ReadArtifacts(&data);
    ASSERT_EQ(inventory().m_LstItemArtifact.size(), 1u);
    EXPECT_EQ(inventory().m_LstItemArtifact[0]->m_Star, 4);
    EXPECT_EQ(inventory().m_LstItemArtifact[0]->m_Number, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Unknown artifact key: 555"));
    // Key 0 is passed over without a warning, unlike 555, which is a real key that the tables
    // lack.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Unknown artifact key: 0"));
}

TEST_F(InitDataRepliesTest, PetsReadIdLevelTierAndPowerWithMissingLongsAsZero) {
    // Level and tier follow the id, and power sits at index 10. The second pet sends its id alone
    // and must still be listed, with the missing positions read as 0, not dropped or read past the
    // end.
    const engine::Bytes data = List({Vec({1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 1500}), Vec({1})});
    InitDataReplies::ReadPets(&data);
    const auto& pets = *inventory().m_LstPetModel;
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->m_PetId, 1);
    EXPECT_EQ(pets[0]->m_Level, 3);
    EXPECT_EQ(pets[0]->m_Tier, 2);
    EXPECT_EQ(pets[0]->m_Power, 1500);
    EXPECT_EQ(pets[1]->m_Level, 0);
    EXPECT_EQ(pets[1]->m_Power, 0);
}

TEST_F(InitDataRepliesTest, GemsReadStatPairsWhileBothMembersExist) {
    const engine::Bytes data =
        List({Vec({7, 0, 1001, 2, 1, 3}, {"0,50,1", ""}), Vec({8, 9, 0, 1, 2, 4}, {"", "5,6"})});
    InitDataReplies::ReadGems(&data);
    const auto& gems = inventory().m_LstItemGem;
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->m_ItemKey, 7);
    EXPECT_EQ(gems[0]->m_HeroId, 1001);
    EXPECT_EQ(gems[0]->m_NumberUsed, 1) << "worn by a hero";
    EXPECT_EQ(gems[0]->m_Number, 1);
    ASSERT_EQ(gems[0]->lstPoint->size(), 1u) << "the odd last number is ignored";
    EXPECT_EQ((*gems[0]->lstPoint)[0].points, (std::vector<int>{0, 50}));
    EXPECT_TRUE(gems[0]->lstPointSet->empty());
    EXPECT_EQ(gems[1]->m_NumberUsed, 0);
    EXPECT_EQ(gems[1]->m_NftId, 9);
    EXPECT_TRUE(gems[1]->lstPoint->empty());
    ASSERT_EQ(gems[1]->lstPointSet->size(), 1u);
}

TEST_F(InitDataRepliesTest, DataConfigurationByIndex) {
    // A marker value: the loop below sends one vector at a time, and 7 must survive it.
    GameContext::GetIntance().m_HideVIP = 7;
    const struct {
        int64_t long11;
        bool guildSkillOpen;
        std::vector<std::string> texts;
        int64_t braveTrial;
        bool tool;
    } cases[] = {
        {0, true, {"bravetrial1"}, 1, false}, {1, false, {"herotest"}, 2, true}, {5, false, {}, 2, false}};
    for (const auto& c : cases) {
        const engine::Bytes data =
            List({Vec({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, c.long11}, c.texts)});
        InitDataReplies::ReadDataConfig(&data);
        EXPECT_EQ(MiscData::m_IsOpenGuildSkill, c.guildSkillOpen);
        EXPECT_EQ(MiscData::m_CurrentBraveTrial, c.braveTrial);
        EXPECT_EQ(MiscData::m_ToolOpen, c.tool);
    }
    EXPECT_EQ(MiscData::m_CostGemRename, 10);
    EXPECT_EQ(MiscData::m_HeroCapacity, 12);
    EXPECT_EQ(MiscData::m_CostCreateGuild, 14);
    EXPECT_EQ(GameContext::GetIntance().feeBrokenSpace, 15);
    EXPECT_EQ(MiscData::m_MaxLevelStone, 20);
    EXPECT_EQ(GameContext::GetIntance().m_HideVIP, 7) << "one vector leaves it";

    // The second vector is what brings a new value for the marked field. The first one now stops
    // after two longs, so the guild cost at index 4 becomes 0 instead of keeping the earlier 14.
    const engine::Bytes two = List({Vec({1, 2}), Vec({1})});
    InitDataReplies::ReadDataConfig(&two);
    EXPECT_EQ(GameContext::GetIntance().m_HideVIP, 1);
    EXPECT_EQ(MiscData::m_CostCreateGuild, 0) << "a missing index reads 0";
}

TEST_F(InitDataRepliesTest, ClientConfigurationKeysAndTheHomeThemeRule) {
    auto read = [](const std::string& json) {
        // The configuration travels as two texts, a name and then the JSON.
        const engine::Bytes data = Bytes(Vec({}, {"client_config", json}));
        InitDataReplies::ReadClientConfig(&data);
    };
    // These reads build on one another, as the settings are static, so their order matters.
    // Without the theme, the sent 3 and 4 are passed over and the times stand at 10 and 20. The
    // tower stage arrives as text and is stored as the number 30.
    read(R"({"refresh_home_chat": 3, "time_hide_home_chat": 4, "pet_ruin_on": 1, "tower2_unlock": "30"})");
    EXPECT_EQ(MiscData::m_TimeRefeshHomeChat, 10) << "only with home_theme 2";
    EXPECT_EQ(MiscData::m_TimerHideHomeChat, 20);
    EXPECT_TRUE(MiscData::m_PetRuinOn);
    EXPECT_EQ(MiscData::m_Tower1StageRequireToUnlockTower2, 30);
    // With theme 2 the sent refresh time of 3 is taken, while the hide time, absent here, stays at
    // 20. A 0 for the pet ruin is a value, not an absence, so it switches the flag off.
    read(R"({"home_theme": 2, "refresh_home_chat": 3, "pet_ruin_on": 0, "msg_invalid_iap": "No"})");
    EXPECT_EQ(MiscData::m_TimeRefeshHomeChat, 3);
    EXPECT_EQ(MiscData::m_TimerHideHomeChat, 20) << "absent keys leave their field";
    EXPECT_FALSE(MiscData::m_PetRuinOn);
    EXPECT_EQ(MiscData::m_MsgInvalidIap, "No");
    EXPECT_EQ(MiscData::m_Tower1StageRequireToUnlockTower2, 30);
    // Nothing changes for an empty text or one that is not an object.
    for (const char* bad : {"", "[1]", "{oops"}) {
        read(bad);
        EXPECT_EQ(MiscData::m_TimeRefeshHomeChat, 3);
    }
}

}  // namespace
