// The tavern's quest records: the status reply read into quests (vector counts, short vectors, the
// requirement pairs and their kinds, the single reward), the board's order and what each requirement
// accepts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "net/proto/Envelope.h"
#include "shop/ShopTestSupport.h"
#include "shop/tavern/QuestRequirement.h"
#include "shop/tavern/TarvenQuestInfo.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Wraps each list of numbers in a message of its own, keeping the order. The order matters because
// the reader goes by position: the board's numbers first, then two vectors per quest.
pbdson::ListCommonVector Reply(const std::vector<Longs>& vectors) {
    pbdson::ListCommonVector list;
    for (const Longs& v : vectors) {
        pbdson::CommonVector c;
        c.aLong() = v;
        list.aVector().push_back(std::move(c));
    }
    return list;
}

// A quest vector with a reward of 30 gems.
Longs Quest(int id, int star, int state, int locked = 0, int total = 600, int remaining = 200, int gem = 40) {
    // The numbers are the id, star, state, lock flag, total time, time left and speed-up price,
    // followed by one reward pair. The elapsed time is not sent; it comes from the total less the
    // time left, 600 - 200 = 400 by default.
    return {id, star, state, locked, total, remaining, gem, 2, 30};
}

class TarvenQuestInfoTest : public shoptest::ShopFixture {};

TEST_F(TarvenQuestInfoTest, TheQuestCountFollowsTheVectorCount) {
    struct Case {
        std::vector<Longs> vectors;
        size_t quests;
    };
    // In order: basic scrolls, senior scrolls, seconds to the next refresh, and the gems counted
    // per quest.
    const Longs head{3, 1, 7200, 5};
    // After the first vector a quest takes two, its own and its requirements, so n vectors give (n
    // - 1) / 2 quests, rounded down. Four vectors give one quest: the last has no requirement
    // vector and is dropped. A requirement vector that stops early still counts, as the last case
    // shows.
    const Case cases[] = {
        {{head}, 0},
        {{head, Quest(1, 3, 0)}, 0},
        {{head, Quest(1, 3, 0), {1, 0, 0, 4, 0}}, 1},
        {{head, Quest(1, 3, 0), {1, 0, 0, 4, 0}, Quest(2, 3, 0)}, 1},
        {{head, Quest(1, 3, 0), {1, 0, 0}, Quest(2, 2, 1), {1, 7, 70}}, 2},
    };
    for (const Case& c : cases) {
        const auto status = TarvenQuestInfo::ReadStatus(Reply(c.vectors));
        EXPECT_EQ(status.m_Quests.size(), c.quests) << c.vectors.size();
        EXPECT_EQ(status.m_NumberBasic, 3);
        EXPECT_EQ(status.m_NumberSenior, 1);
        EXPECT_EQ(status.m_TimeNextRefresh, 7200);
        EXPECT_EQ(status.m_GemPerQuest, 5);
    }
    // An empty reply and a short first vector read as zeros.
    const auto empty = TarvenQuestInfo::ReadStatus(Reply({}));
    EXPECT_TRUE(empty.m_Quests.empty());
    const auto shortHead = TarvenQuestInfo::ReadStatus(Reply({{9}}));
    // The one number that did arrive is kept, and the places after it read as 0.
    EXPECT_EQ(shortHead.m_NumberBasic, 9);
    EXPECT_EQ(shortHead.m_GemPerQuest, 0);
}

TEST_F(TarvenQuestInfoTest, AQuestKeepsItsNumbersAndAWaitingQuestHasNoElapsedTime) {
    const auto status = TarvenQuestInfo::ReadStatus(Reply({{0, 0, 0, 5},
                                                           Quest(11, 4, 1, 1, 600, 200, 40),
                                                           {1, 3, 77, 1, 4},
                                                           Quest(12, 2, 0, 0, 900, 900, 15),
                                                           {1, 0, 0, 4, 0}}));
    // The running quest has 600 - 200 = 400 seconds behind it. The waiting one has all of its 900
    // left, so the same subtraction gives 0.
    ASSERT_EQ(status.m_Quests.size(), 2u);
    const TarvenQuestInfo& running = *status.m_Quests[0];
    EXPECT_EQ(running.m_QuestId, 11);
    EXPECT_EQ(running.m_QuestStar, 4);
    EXPECT_EQ(running.m_QuestState, TarvenQuestInfo::STATE_ON_PROCESS);
    EXPECT_TRUE(running.m_IsLocked);
    EXPECT_EQ(running.m_TimeTotal, 600);
    EXPECT_EQ(running.m_TimeElapsed, 400);
    EXPECT_EQ(running.m_GemSpeedUp, 40);
    ASSERT_NE(running.m_RewardItem, nullptr);
    // The cast gives null if the reward is some other kind of item, and the assertion stops the
    // test before the pointer is used.
    auto reward = std::dynamic_pointer_cast<ItemConsumable>(running.m_RewardItem);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_ItemKey, ItemConsumable::ITEM_KEY_GEM);
    ASSERT_EQ(running.m_LstRequirement.size(), 1u);
    // These come from the vector {1, 3, 77, 1, 4}: one slot, hero key 3 with id 77, then kind 1
    // with the value 4, a star requirement.
    EXPECT_EQ(running.m_LstRequirement[0].m_HeroKey, 3);
    EXPECT_EQ(running.m_LstRequirement[0].m_HeroId, 77);
    EXPECT_EQ(running.m_LstRequirement[0].m_Star, 4);
    const TarvenQuestInfo& waiting = *status.m_Quests[1];
    EXPECT_FALSE(waiting.m_IsLocked);
    EXPECT_EQ(waiting.m_TimeElapsed, 0);
}

TEST_F(TarvenQuestInfoTest, AShortQuestVectorIsSkippedAndARewardOfOtherThanOneItemIsDropped) {
    const auto status = TarvenQuestInfo::ReadStatus(Reply({{0, 0, 0, 5},
                                                           {21, 3, 0, 0, 600, 600},
                                                           {1, 0, 0, 4, 0},
                                                           {22, 3, 0, 0, 600, 600, 10, 2, 30, 1, 500},
                                                           {1, 0, 0, 4, 0},
                                                           {23, 3, 0, 0, 600, 600, 10},
                                                           {1, 0, 0, 4, 0}}));
    // Quest 21 has six numbers and is skipped along with its requirement vector, so the pairs
    // behind it stay aligned. Quest 23 has seven numbers, which is enough for a quest without a
    // reward.
    ASSERT_EQ(status.m_Quests.size(), 2u);
    // Quest 22 carries two reward pairs. The quest is kept, but neither item is chosen and the
    // reward is null.
    EXPECT_EQ(status.m_Quests[0]->m_QuestId, 22);
    EXPECT_EQ(status.m_Quests[0]->m_RewardItem, nullptr);
    EXPECT_EQ(status.m_Quests[1]->m_QuestId, 23);
    EXPECT_EQ(status.m_Quests[1]->m_RewardItem, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, TarvenQuestInfo::kShortQuest));
    // The warning ends with the number of items found: 2 for quest 22 and 0 for quest 23.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string(TarvenQuestInfo::kInvalidReward) + "2"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string(TarvenQuestInfo::kInvalidReward) + "0"));
}

TEST_F(TarvenQuestInfoTest, RequirementsTakeTheirPairsInOrder) {
    // What one requirement should hold after reading, with the fields its kind does not use
    // included, so that a value landing in the wrong field is caught.
    struct Want {
        int kind;
        int star;
        HeroFaction faction;
        HeroClass heroClass;
        int heroKey;
        int heroId;
    };
    struct Case {
        const char* name;
        Longs vector;
        std::vector<Want> want;
    };
    // The faction and class a requirement keeps when its kind sets neither. They stand in the
    // expected values as defaults, not as conditions on the hero.
    const HeroFaction A = HeroFaction::ABYSS;
    const HeroClass S = HeroClass::ASSASSIN;
    // A vector starts with the slot count, then has a key and id per slot, then a kind and value
    // per slot. {2, 31, 301, 32, 302, 1, 5} is two slots: the first gets kind 1 with 5 stars, and
    // the second has no pair left and becomes kind 4, any hero. An unknown kind differs from an
    // absent one: 9 adds no requirement at all, so two slots give one. A lone number at the end is
    // not a pair and is ignored.
    const Case cases[] = {
        {"star then any", {2, 31, 301, 32, 302, 1, 5}, {{1, 5, A, S, 31, 301}, {4, 1, A, S, 32, 302}}},
        {"faction and class codes",
         {2, 0, 0, 0, 0, 2, 6, 3, 1},
         {{2, 1, HeroFaction::LIGHT, S, 0, 0}, {3, 1, A, HeroClass::MAGE, 0, 0}}},
        {"a kind outside 1-4 adds nothing", {2, 0, 0, 0, 0, 9, 3, 4, 0}, {{4, 1, A, S, 0, 0}}},
        {"missing hero pairs read as no hero", {2}, {{4, 1, A, S, -1, -1}, {4, 1, A, S, -1, -1}}},
        {"a half pair is missing", {1, 5, 50, 1}, {{4, 1, A, S, 5, 50}}},
        {"no slots", {0, 1, 5}, {}},
        {"negative slots", {-3, 1, 5}, {}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        const auto got = TarvenQuestInfo::ReadRequirements(c.vector);
        // The sizes must agree before the loop, because it runs over the result and indexes the
        // expected list with the same counter.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].m_RequirementType, c.want[i].kind) << c.name << " " << i;
            EXPECT_EQ(got[i].m_Star, c.want[i].star) << c.name << " " << i;
            EXPECT_EQ(got[i].m_Faction, c.want[i].faction) << c.name << " " << i;
            EXPECT_EQ(got[i].m_HeroClass, c.want[i].heroClass) << c.name << " " << i;
            EXPECT_EQ(got[i].m_HeroKey, c.want[i].heroKey) << c.name << " " << i;
            EXPECT_EQ(got[i].m_HeroId, c.want[i].heroId) << c.name << " " << i;
        }
    }
    // A slot count beyond reason is read as the most a quest holds.
    EXPECT_EQ(TarvenQuestInfo::ReadRequirements({2000000000}).size(),
              static_cast<size_t>(TarvenQuestInfo::kMaxSlots));
}

TEST_F(TarvenQuestInfoTest, EachKindAcceptsItsHeroes) {
    HeroModel hero;
    hero.m_Star = 5;
    hero.m_Faction = HeroFaction::ABYSS;
    hero.m_Class = HeroClass::SUPPORT;
    QuestRequirement unknown;
    // A default requirement accepts any hero. Changing its kind to 7, which is none of the four
    // known ones, makes it accept none.
    unknown.m_RequirementType = 7;
    struct Case {
        QuestRequirement requirement;
        bool accepted;
    };
    // The hero has 5 stars, so a requirement of 5 takes it and one of 6 does not. Faction and
    // class have to be equal. A hero failing one kind's test says nothing about the others, since
    // a requirement checks just its own kind.
    const Case cases[] = {
        {QuestRequirement(5), true},
        {QuestRequirement(6), false},
        {QuestRequirement(HeroFaction::ABYSS), true},
        {QuestRequirement(HeroFaction::LIGHT), false},
        {QuestRequirement(HeroClass::SUPPORT), true},
        {QuestRequirement(HeroClass::MAGE), false},
        {QuestRequirement(), true},
        {unknown, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.requirement.IsHeroModelSatisfied(hero), c.accepted) << c.requirement.m_RequirementType;
}

TEST_F(TarvenQuestInfoTest, TheBoardSortsWaitingUnlockedThenLockedThenRunningThenCompleteEachByStarThenId) {
    struct Q {
        int id, star, state;
        bool locked;
    };
    // Within a group the higher star comes first, and at equal stars the higher id. Waiting and
    // unlocked gives 3, then 7 before 2 (both 3 stars), then 10. Waiting and locked gives 4 and 8.
    // Running gives 6 and 5, where the lock on 6 makes no difference. Complete gives 9 before 1.
    const Q quests[] = {
        {1, 5, 2, false}, {2, 3, 0, false}, {3, 5, 0, false}, {4, 5, 0, true},  {5, 2, 1, false},
        {6, 4, 1, true},  {7, 3, 0, false}, {8, 1, 0, true},  {9, 5, 2, false}, {10, 1, 0, false},
    };
    std::vector<TarvenQuestInfo::Ptr> board;
    for (const Q& q : quests) {
        auto info =
            std::make_shared<TarvenQuestInfo>(q.id, q.star, q.state, std::vector<QuestRequirement>{}, 60, 0);
        // The lock is not among the constructor's arguments here, so it has to be set before the
        // sort, which reads it.
        info->m_IsLocked = q.locked;
        board.push_back(info);
    }
    TarvenQuestInfo::SortBoard(board);
    std::vector<int> ids;
    for (const auto& q : board) ids.push_back(q->m_QuestId);
    EXPECT_EQ(ids, (std::vector<int>{3, 7, 2, 10, 4, 8, 6, 5, 9, 1}));
}

TEST_F(TarvenQuestInfoTest, TheTutorialQuestIsOneWaitingSlotOfFourStarsForTenGems) {
    auto quest = TarvenQuestInfo::MakeTutorialQuest();
    EXPECT_EQ(quest->m_QuestId, TarvenQuestInfo::kTutorialQuestId);
    EXPECT_EQ(quest->m_QuestStar, 1);
    EXPECT_EQ(quest->m_QuestState, TarvenQuestInfo::STATE_WAITING);
    EXPECT_EQ(quest->m_TimeTotal, 60);
    ASSERT_EQ(quest->m_LstRequirement.size(), 1u);
    // The quest's own star, 1, and the star asked of the hero, 4, are separate numbers. The first
    // places the quest on the board and the second decides who may go.
    EXPECT_EQ(quest->m_LstRequirement[0].m_RequirementType, QuestRequirement::REQUIREMENT_STAR);
    EXPECT_EQ(quest->m_LstRequirement[0].m_Star, 4);
    // The item's type is checked before its key and number, since a null cast here must end the
    // test.
    auto reward = std::dynamic_pointer_cast<ItemConsumable>(quest->m_RewardItem);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_ItemKey, ItemConsumable::ITEM_KEY_GEM);
    EXPECT_EQ(reward->m_Number, 10);
}

}  // namespace
