/*
 * Checks how ListBattleData::Parse turns a battle record from the wire into scores, players,
 * rewards and per-battle data, and how BattleResultInfo copies from the outcome. Parse first
 * weighs the record's size and gives null when building it would cost too much. The battle list
 * supplies the scores, while the win or loss comes from the record's own winning team. The players
 * arrive as plain number vectors whose positions carry the meaning.
 */
#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/record/BattleData.h"
#include "battle/record/ListBattleData.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"

namespace {

using namespace battletest;
using engine::LogType;

class ListBattleDataTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // The rewards in these records are parsed into consumables, so the fixture's tables get
        // both kinds before a test runs.
        dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD, "Gold");
        dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GEM, "Gem");
    }

    static pbdson::PbBattleResult Won(int team) {
        pbdson::PbBattleResult b;
        b.set_teamWin(team);
        return b;
    }
    static pbdson::CommonVector Player(std::vector<int64_t> numbers, std::vector<std::string> texts) {
        pbdson::CommonVector v;
        v.aLong() = std::move(numbers);
        v.aString() = std::move(texts);
        return v;
    }
};

TEST_F(ListBattleDataTest, ScoresNumbersAndResultFromTheRecordAlone) {
    // Scores count the battles won by team 1 and team 2, and the result looks only at teamWin,
    // where 1 is a win and anything else a loss. In RecordSaysTwo team 1 leads 2-0 and still
    // loses. In OddWinnersCountForNobody the winners 0 and 3 are skipped, leaving 0-1.
    struct Case {
        const char* name;
        std::vector<int> winners;
        int teamWin;
        int score1, score2;
        BattleResultType result;
    } cases[] = {
        {"NoBattles", {}, 1, 0, 0, BattleResultType::WIN},
        {"OneTwoOne", {1, 2, 1}, 1, 2, 1, BattleResultType::WIN},
        {"RecordSaysTwo", {1, 1}, 2, 2, 0, BattleResultType::LOSE},
        {"RecordSaysZero", {1}, 0, 1, 0, BattleResultType::LOSE},
        {"OddWinnersCountForNobody", {0, 3, 2}, 5, 0, 1, BattleResultType::LOSE},
    };
    for (const auto& c : cases) {
        pbdson::PbListBattleResult record;
        for (int w : c.winners) record.aBattle().push_back(Won(w));
        record.set_teamWin(c.teamWin);
        record.set_battleId(77);
        record.set_battleMode(13);
        auto data = ListBattleData::Parse(record, false);
        EXPECT_EQ(data->m_Team1Score, c.score1) << c.name;
        EXPECT_EQ(data->m_Team2Score, c.score2) << c.name;
        EXPECT_EQ(data->m_ResultType, c.result) << c.name;
        ASSERT_EQ(data->m_LstBattleData.size(), c.winners.size()) << c.name;
        // Battles are numbered from 1 in record order, whoever won them.
        for (size_t i = 0; i < c.winners.size(); ++i)
            EXPECT_EQ(data->m_LstBattleData[i]->m_Number, int(i) + 1);
        EXPECT_EQ(data->battleID, 77);
        EXPECT_EQ(data->m_Mode, ModePlay::MODE_CRYSTALCROWN);
        // No decoys were sent, so there is no choice to offer; the optional stays empty instead of
        // holding an empty list.
        EXPECT_FALSE(data->m_LstRewardSelection.has_value());
        EXPECT_TRUE(data->m_AllowSkipBattle);
    }
    EXPECT_TRUE(log.Contains(LogType::Info, "----------------------- MODE REPLAY: MODE_CRYSTALCROWN"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------SCORE BATTLE: 2-1"));
}

// A record's battles are built only when reading and building them keeps within the allowance the
// codec reads a record of that size with; otherwise nothing is built and the record is refused.
TEST_F(ListBattleDataTest, BattlesThatWouldTakeMoreThanTheRecordsAllowanceAreRefusedBeforeAnyIsBuilt) {
    // The allowance covers the whole record, not each battle: 40,000 units are refused in one
    // battle and just as well when split as 4 * 10,000. A thousand units, or a thousand battles
    // without units, stay within it.
    struct Case {
        const char* name;
        int battles;
        int emptyUnits;  // units without key or genes in each battle, two bytes each on the wire
        bool built;
    } const cases[] = {
        {"a thousand empty units", 1, 1000, true},
        {"forty thousand empty units", 1, 40'000, false},
        {"the same in four battles", 4, 10'000, false},
        {"a thousand empty battles", 1000, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log, and a refusal left from the case before would spoil the checks
        // for an accepted record.
        log.Clear();
        pbdson::PbListBattleResult written;
        for (int b = 0; b < c.battles; ++b) {
            pbdson::PbBattleResult& battle = written.aBattle().emplace_back();
            battle.team2().resize(static_cast<size_t>(c.emptyUnits));
        }
        // As it comes over the wire: the codec reads it within its own allowance.
        const auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(written);
        ASSERT_TRUE(bytes);
        const auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(*bytes);
        // The codec accepts every case, the large ones too, so a null result below can only come
        // from Parse.
        ASSERT_TRUE(record);
        ASSERT_EQ(record->aBattle().size(), static_cast<size_t>(c.battles));
        const auto data = ListBattleData::Parse(*record, false);
        EXPECT_EQ(data != nullptr, c.built);
        EXPECT_EQ(log.Contains(LogType::Error, "Battle record refused"), !c.built);
        if (data) {
            EXPECT_EQ(data->m_LstBattleData.size(), static_cast<size_t>(c.battles));
            // Units without key or genes still get a row each, so the defender list is as long as
            // team2 was on the wire.
            EXPECT_EQ(data->GetBattlePointDetail(0)->m_LstBattlePointDefender.size(),
                      static_cast<size_t>(c.emptyUnits));
        } else {
            // Refused at once: no unit was looked at.
            EXPECT_FALSE(log.Contains(LogType::Error, "battle unit left out"));
        }
    }
}

TEST_F(ListBattleDataTest, Players) {
    pbdson::PbListBattleResult record;
    // Positions 1, 2 and 3 hold avatar type, avatar id and level, and the last number is the
    // frame. With {0, 2, 31, 45, 7} that gives type 2, avatar 31, level 45 and frame 7. In the
    // two-number vector below, the 1 serves as both type and frame.
    record.set_attacker(Player({0, 2, 31, 45, 7}, {"Ann"}));
    record.set_defender(Player({0, 1}, {}));
    // Larger than 32 bits can hold, so a narrowing anywhere on the way would show.
    record.set_attackerPower(123456789012);
    record.set_defenderPower(42);
    auto data = ListBattleData::Parse(record, false);
    ASSERT_NE(data->m_PlayerAttack, nullptr);
    EXPECT_EQ(data->m_PlayerAttack->m_TypeAvatar, 2);
    EXPECT_EQ(data->m_PlayerAttack->m_AvatarId, 31);
    EXPECT_EQ(data->m_PlayerAttack->m_Level, 45);
    EXPECT_EQ(data->m_PlayerAttack->m_PlayerName, "Ann");
    EXPECT_EQ(data->m_PlayerAttack->m_AvatarFrameId, 7);
    EXPECT_EQ(data->m_PlayerAttack->m_Power, 123456789012);
    // A short vector: missing numbers read 0, no name; the last number 1 is the frame.
    ASSERT_NE(data->m_PlayerDefense, nullptr);
    EXPECT_EQ(data->m_PlayerDefense->m_TypeAvatar, 1);
    EXPECT_EQ(data->m_PlayerDefense->m_AvatarId, 0);
    EXPECT_EQ(data->m_PlayerDefense->m_Level, 0);
    EXPECT_EQ(data->m_PlayerDefense->m_PlayerName, "");
    EXPECT_EQ(data->m_PlayerDefense->m_AvatarFrameId, 1);
    EXPECT_TRUE(log.Contains(LogType::Info, "power :42"));

    // A negative frame reads as 0, and an absent defender gives a null player, not an empty one.
    record.set_attacker(Player({0, 2, 31, 45, -1}, {"Ann"}));
    record.set_defender(std::nullopt);
    auto second = ListBattleData::Parse(record, false);
    EXPECT_EQ(second->m_PlayerAttack->m_AvatarFrameId, 0);
    EXPECT_EQ(second->m_PlayerDefense, nullptr);
}

TEST_F(ListBattleDataTest, RewardChoiceOnlyWithTwoDecoys) {
    struct Case {
        const char* name;
        // A received reward takes three numbers and a decoy two, so six numbers make two rewards
        // and four make two decoys. With exactly two decoys one received reward moves into the
        // choice: 2 - 1 = 1 remains in the bonus model. With any other count both stay. An empty
        // reward leaves nothing to choose, even with two decoys.
        std::vector<int64_t> received;
        std::vector<int64_t> decoys;
        bool choice;
        size_t remaining;
    } cases[] = {
        {"TwoDecoys", {1, 10500, 500, 2, 800, 100}, {1, 100, 2, 5}, true, 1},
        {"OneDecoy", {1, 10500, 500, 2, 800, 100}, {1, 100}, false, 2},
        {"ThreeDecoys", {1, 10500, 500, 2, 800, 100}, {1, 100, 2, 5, 1, 7}, false, 2},
        {"EmptyReward", {}, {1, 100, 2, 5}, false, 0},
    };
    for (const auto& c : cases) {
        pbdson::PbListBattleResult record;
        record.aBonus() = c.received;
        record.aFakeBonus() = c.decoys;
        auto data = ListBattleData::Parse(record, false);
        ASSERT_EQ(data->m_LstRewardSelection.has_value(), c.choice) << c.name;
        EXPECT_EQ(data->m_BonusModel->ToListModelObject(false).size(), c.remaining) << c.name;
        if (c.choice) {
            // One real reward and the two decoys.
            EXPECT_EQ(data->m_LstRewardSelection->size(), 3u) << c.name;
        }
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "------ ERROR IN PARSING BATTLE BONUS"));
}

TEST_F(ListBattleDataTest, StatisticsAccessAndResultCopy) {
    pbdson::PbListBattleResult record;
    record.aBattle() = {Won(1), Won(2)};
    record.set_teamWin(1);
    record.set_battleId(9);
    record.set_attacker(Player({0, 1, 2, 3}, {"A"}));
    auto data = ListBattleData::Parse(record, false);
    EXPECT_EQ(data->GetBattlePointDetail(1), data->m_LstBattleData[1]->m_PointDetail);
    // Two battles were parsed, so 2 is the first index past the end; it and negative ones give
    // null.
    EXPECT_EQ(data->GetBattlePointDetail(2), nullptr);
    EXPECT_EQ(data->GetBattlePointDetail(-1), nullptr);
    data->SetShowBattleTotalDamage();
    EXPECT_TRUE(data->m_LstBattleData[0]->m_PointDetail->m_ShowTotalDamage);
    EXPECT_TRUE(data->m_LstBattleData[1]->m_PointDetail->m_ShowTotalDamage);
    data->m_ArenaPointResult = std::make_shared<ArenaPointResult>();
    // The copy shares the player and bonus objects with the data instead of cloning them, and a
    // missing defender stays null.
    BattleResultInfo result(*data);
    EXPECT_EQ(result.m_BattleId, 9);
    EXPECT_EQ(result.m_ResultType, BattleResultType::WIN);
    EXPECT_EQ(result.m_Team1Score, 1);
    EXPECT_EQ(result.m_Team2Score, 1);
    EXPECT_EQ(result.m_AttackerInfo, data->m_PlayerAttack);
    EXPECT_EQ(result.m_DefenderInfo, nullptr);
    EXPECT_EQ(result.m_BonusModel, data->m_BonusModel);
    // A fresh ArenaPointResult starts at -1, not 0.
    EXPECT_EQ(result.m_ArenaPointResult->m_NumberPelkAdd, -1);
    // A mode value without a name is written as its number.
    EXPECT_EQ(ModePlayName(static_cast<ModePlay>(40)), "40");
}

}  // namespace
