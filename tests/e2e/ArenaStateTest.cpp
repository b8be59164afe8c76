// The stand-in server's kept point arenas: the hub status and its newbie switch, each arena's status,
// defence, twelve rivals, battles moving points, attacks and Pelk with a record each, replays, revenge
// after a pushed defence record, top lists, tickets, profiles by rival id and the hub's descriptions.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <span>

#include "GameServerOnly.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using e2e::List;
using e2e::Numbers;

// The action id of the reply that a refused request gets. A request that went through echoes its
// own action instead, so comparing actionId is enough to tell the two apart.
constexpr int kPush = 1;
constexpr int64_t kOwnId = 42;
constexpr int64_t kFirstCrystalRival = 90101;
// A line-up is six hero slots closed by -1, seven numbers in all, with 0 for an empty slot. This
// team is also the crystal crown's kept defence at the start, which the refusal test relies on.
const std::vector<int64_t> kStrongTeam = {1011, 1010, 1009, 1008, 1007, 1006, -1};
// Two line-ups end to end, each with its own -1, so 14 numbers. The trial arenas want this form
// and refuse a single team, while the crystal crown refuses this one.
const std::vector<int64_t> kTrialTeams = {1011, 1010, 1009, 1008, 1007, 1006, -1,
                                          1012, 1013, 1014, 1005, 1004, 1001, -1};

// Builds a battle request: the rival's id first, then the line-up. With one team that makes 8
// numbers, with the trial's two 15.
std::vector<int64_t> Join(int64_t first, const std::vector<int64_t>& rest) {
    std::vector<int64_t> out = {first};
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Each test sends actions with Step to the kept state and decodes what comes back. Battles, saves
// and purchases stay in m_State, so a later status or record list in the same test shows them, and
// the order of the steps matters.
class ArenaStateTest : public e2e::KeptStateTest {
protected:
    // Decodes a reply's payload as the message type the caller names. A payload that does not
    // decode marks the test failed and yields an empty message, so the caller still gets a value
    // to go on with.
    template <class Message>
    static Message Read(const PlayerState::Reply& reply) {
        auto message = pbdson::PbMethodSerializer::DeserializeBytes<Message>(std::span(reply.payload));
        EXPECT_TRUE(message.has_value()) << reply.actionId;
        return message ? *message : Message{};
    }
    // The first row of a status, read by index in the tests: 0 power, 1 rank, 2 points, 3 attacks
    // used, 4 attacks allowed. at(0) throws on a status without rows, which gtest reports as a
    // failure.
    std::vector<int64_t> Head(int statusAction) { return List(Step(statusAction)).aVector().at(0).aLong(); }
    // Sends a battle that is expected to go through. A refusal shows up at the actionId check,
    // because its reply carries kPush and not the asked action.
    pbdson::PbListBattleResult Battle(int action, std::vector<int64_t> asked) {
        const auto reply = Step(action, std::move(asked));
        EXPECT_EQ(reply.actionId, action);
        return Read<pbdson::PbListBattleResult>(reply);
    }
};

TEST_F(ArenaStateTest, TheHubStatusCarriesTheSeasonClocksAndTheNewbieSwitch) {
    auto status = Numbers(Step(327));
    ASSERT_EQ(status.size(), 10u);
    EXPECT_GT(status[1], 0);
    EXPECT_EQ(status[2], 1);  // the trial open
    EXPECT_GT(status[3], 0);
    EXPECT_EQ(status[6], 0);
    EXPECT_EQ(status[7], 0);
    // The switch acts on the kept state, so the same request has to be sent again to see it:
    // numbers 6 and 7 go from zero to 1 and a positive value.
    m_State->SetArenaNewbie(true);
    status = Numbers(Step(327));
    EXPECT_EQ(status[6], 1);
    EXPECT_GT(status[7], 0);
}

TEST_F(ArenaStateTest, EachStatusHasItsNumbersAndDefenceInItsPlace) {
    struct Case {
        int action;
        std::vector<int64_t> head;  // power, rank, points, used, allowed (, energy)
        // The newbie forms (1020, 1040) put a reward row between the head and the defence. That
        // makes three rows and moves the defence from index 1 to index 2.
        size_t vectors;
        size_t defenceAt, defenceSize;
    };
    // Power is the sum over the defence's heroes. The trial forms add the second team to the
    // first: 15325 + 900 + 885 + 2240 + 630 + 14 + 130 = 20124. Their heads also end with a sixth
    // number, the energy.
    const Case cases[] = {
        {328, {15325, 10, 1000, 0, 5}, 2, 1, 7},
        {336, {15325 + 900 + 885 + 2240 + 630 + 14 + 130, 5, 1200, 0, 5, 3}, 2, 1, 14},
        {1020, {15325, 12, 300, 0, 5}, 3, 2, 7},
        {1040, {15325 + 900 + 885 + 2240 + 630 + 14 + 130, 12, 300, 0, 5, 3}, 3, 2, 14},
    };
    for (const Case& c : cases) {
        const auto reply = Step(c.action);
        EXPECT_EQ(reply.actionId, c.action);
        const auto list = List(reply);
        // Fatal on purpose: the rows below are read by index, and defenceAt is within range only
        // when the row count is right.
        ASSERT_EQ(list.aVector().size(), c.vectors) << c.action;
        EXPECT_EQ(list.aVector()[0].aLong(), c.head) << c.action;
        EXPECT_EQ(list.aVector()[c.defenceAt].aLong().size(), c.defenceSize) << c.action;
        // Rank 12 is past the season's reward bands: the newbie reward row is empty.
        if (c.vectors == 3) {
            EXPECT_TRUE(list.aVector()[1].aLong().empty()) << c.action;
        }
    }
}

TEST_F(ArenaStateTest, ASearchOffersTwelveRivalsWithThePopupSeconds) {
    const auto crystal = Read<pbdson::PbListUser>(Step(333));
    ASSERT_EQ(crystal.aUser().size(), 12u);
    // In a search reply this field is not the player's rank, which status 328 gives as 10. Here it
    // carries the popup's seconds.
    EXPECT_EQ(crystal.myRank(), 30);
    const pbdson::PbUser& first = crystal.aUser()[0];
    EXPECT_EQ(first.id(), kFirstCrystalRival);
    EXPECT_EQ(first.name(), "Rowan");
    ASSERT_TRUE(first.info().has_value());
    // A rival's info holds his points. The battle test starts from these 900: a won attack takes
    // 12 and leaves him 888.
    EXPECT_EQ(first.info()->aLong(), (std::vector<int64_t>{900}));
    EXPECT_EQ(first.team().size(), 6u);
    EXPECT_EQ(first.teamPet(), (std::vector<int32_t>{1, 1}));
    EXPECT_FALSE(crystal.aUser()[3].clanInfo().has_value());  // no guild
    const auto trial = Read<pbdson::PbListUser>(Step(341));
    ASSERT_EQ(trial.aUser().size(), 12u);
    EXPECT_EQ(trial.aUser()[0].id(), 90201);
    // Two teams of six in one flat list. The crystal crown's rivals above have six heroes.
    EXPECT_EQ(trial.aUser()[0].team().size(), 12u);
    EXPECT_EQ(Read<pbdson::PbListUser>(Step(1025)).aUser()[0].info()->aLong()[0], 300);
}

TEST_F(ArenaStateTest, ABattleMovesPointsAttacksAndPelkAndLeavesARecordToReplay) {
    const int64_t pelk = m_State->Pelk();
    // The cases run in order on one state, so the second starts where the first ended. The win
    // takes the player from 1000 to 1025 and the rival from 900 to 888; the loss then gives 1025 -
    // 12 = 1013 and 888 + 25 = 913. Pelk grows by 5, then by 1.
    struct Case {
        std::vector<int64_t> lineUp;
        int teamWin;
        std::vector<int64_t> info;  // own points, change, rival points, change, Pelk total, gain
    };
    // The strong team beats rival 1 (power 8000); one hero alone (3740) loses to him.
    const Case cases[] = {
        {kStrongTeam, 1, {1025, 25, 888, -12, pelk + 5, 5}},
        {{1011, 0, 0, 0, 0, 0, -1}, 2, {1013, -12, 913, 25, pelk + 6, 1}},
    };
    for (const Case& c : cases) {
        const auto record = Battle(334, Join(kFirstCrystalRival, c.lineUp));
        EXPECT_EQ(record.teamWin(), c.teamWin);
        EXPECT_EQ(record.battleMode(), 13);
        EXPECT_FALSE(record.aBattle().empty());
        ASSERT_TRUE(record.info().has_value());
        EXPECT_EQ(record.info()->aLong(), c.info);
    }
    EXPECT_EQ(m_State->Pelk(), pelk + 6);
    // The crystal crown's 240 energy shared by the line-up: 40 each of six, then 240 of one.
    EXPECT_EQ(m_State->HeroOf(1010)->stamina, 680);
    // Hero 1011 fought in both battles: 720 - 40 - 240 = 440. Hero 1010 was only in the first,
    // hence 720 - 40 = 680 above.
    EXPECT_EQ(m_State->HeroOf(1011)->stamina, 440);
    EXPECT_EQ(Head(328)[3], 2);  // attacks used
    EXPECT_EQ(Head(328)[2], 1013);

    const auto records = List(Step(329));
    ASSERT_EQ(records.aVector().size(), 4u);  // the two battles before the file's two
    // The newest record comes first, so index 0 is the lost battle and index 1 the won one. In a
    // record, number 0 is the rival, 5 the player's point change, 8 whether the player won and 9
    // who attacked.
    const auto& last = records.aVector()[0];
    ASSERT_EQ(last.aLong().size(), 11u);
    EXPECT_EQ(last.aString(), (std::vector<std::string>{"Rowan"}));
    EXPECT_EQ(last.aLong()[0], kFirstCrystalRival);
    EXPECT_EQ(last.aLong()[5], -12);
    EXPECT_EQ(last.aLong()[6], 1);
    EXPECT_EQ(last.aLong()[8], 0);  // lost
    EXPECT_EQ(last.aLong()[9], kOwnId);
    EXPECT_EQ(records.aVector()[1].aLong()[8], 1);

    // Number 1 of a record is the id that action 97 replays. The replay shows the points as they
    // stood after that battle, 1025, although the player is at 1013 by now, and it leaves out the
    // two Pelk numbers.
    const auto replay = Read<pbdson::PbListBattleResult>(Step(97, {records.aVector()[1].aLong()[1]}));
    EXPECT_EQ(replay.teamWin(), 1);
    ASSERT_TRUE(replay.info().has_value());
    EXPECT_EQ(replay.info()->aLong(), (std::vector<int64_t>{1025, 25, 888, -12}));
    // The file's records replay too; a battle the arenas never had is left to the others.
    EXPECT_EQ(Step(97, {930001}).actionId, 97);
    // Answer is called directly because the missing reply is the point: an unknown battle gives an
    // empty optional, not a push 1 refusal.
    EXPECT_FALSE(m_State->Answer(97, Ask({123})).has_value());
}

TEST_F(ArenaStateTest, TheTrialFightsWithTwoTeams) {
    const auto record = Battle(342, Join(90201, kTrialTeams));
    EXPECT_EQ(record.battleMode(), 14);
    // One battle for each pair of teams, both inside a single reply, and the whole counts as one
    // attack used.
    EXPECT_EQ(record.aBattle().size(), 2u);
    EXPECT_EQ(record.info()->aLong().size(), 6u);
    EXPECT_EQ(Head(336)[3], 1);
    EXPECT_EQ(m_State->HeroOf(1011)->stamina, 720);  // the trial spends no energy
    EXPECT_EQ(List(Step(337)).aVector().size(), 2u);
    EXPECT_EQ(Battle(1045, Join(90501, kTrialTeams)).battleMode(), 28);
}

TEST_F(ArenaStateTest, WhatCannotBeDoneIsRefusedAndChangesNothing) {
    struct Case {
        int action;
        std::vector<int64_t> asked;
    };
    // A copy with slot 1 overwritten by slot 0, so hero 1011 stands twice. Length and closing -1
    // stay valid, which leaves the repeated hero as the reason for the refusal.
    std::vector<int64_t> twice = kStrongTeam;
    twice[1] = twice[0];
    const Case cases[] = {
        {334, Join(123, kStrongTeam)},                                  // no such rival
        {334, Join(90201, kStrongTeam)},                                // the trial's rival
        {334, Join(kFirstCrystalRival, {1011, -1})},                    // too few ids
        {334, Join(kFirstCrystalRival, kTrialTeams)},                   // two teams in the crystal crown
        {334, Join(kFirstCrystalRival, {9999, 0, 0, 0, 0, 0, -1})},     // not a kept hero
        {334, Join(kFirstCrystalRival, twice)},                         // one hero twice
        {334, Join(kFirstCrystalRival, {0, 0, 0, 0, 0, 0, -1})},        // no hero
        {334, Join(kFirstCrystalRival, {1011, 1012, 0, 0, 0, 0, -1})},  // 1012 has no energy
        {342, Join(90201, kStrongTeam)},                                // one team in the trial
        {330, Join(kFirstCrystalRival, kStrongTeam)},                   // he never attacked
        {331, {1011, 1010}},
        {339, kStrongTeam},
        {332, {0}},
        {332, {20}},  // 1000 gems
        {332, {101}},
    };
    const int64_t gem = m_State->Gem();
    // The refusals all run on one state and the checks come after the loop, so a change made by
    // any of them would show in the head, the defence or the gems.
    for (const Case& c : cases) EXPECT_EQ(Step(c.action, c.asked).actionId, kPush) << c.action;
    EXPECT_EQ(Head(328), (std::vector<int64_t>{15325, 10, 1000, 0, 5}));
    EXPECT_EQ(List(Step(328)).aVector()[1].aLong(), kStrongTeam);
    EXPECT_EQ(m_State->Gem(), gem);
}

TEST_F(ArenaStateTest, AttacksRunOutAtTheAllowedCount) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Step(334, Join(kFirstCrystalRival, kStrongTeam)).actionId, 334) << i;
    // The count stops the sixth attack, not the energy: at 40 a battle hero 1011 still has 720 -
    // 200 = 520. No search is needed before an attack, and the same rival can be fought again.
    EXPECT_EQ(Step(334, Join(kFirstCrystalRival, kStrongTeam)).actionId, kPush);
    EXPECT_EQ(Head(328)[3], 5);
}

TEST_F(ArenaStateTest, ASavedDefenceShowsInTheNextStatus) {
    const std::vector<int64_t> defence = {1014, 1013, 0, 0, 0, 0, -1};
    EXPECT_EQ(Numbers(Step(331, defence)), defence);
    EXPECT_EQ(List(Step(328)).aVector()[1].aLong(), defence);
    // The status power follows the saved defence: 1014 and 1013 give 2240 + 885 = 3125, and the
    // empty slots add nothing.
    EXPECT_EQ(Head(328)[0], 2240 + 885);
    EXPECT_EQ(Numbers(Step(1043, kTrialTeams)), kTrialTeams);
    EXPECT_EQ(List(Step(1040)).aVector()[2].aLong(), kTrialTeams);
}

TEST_F(ArenaStateTest, AnArmedPushFollowsTheNextStatusOnceAndOpensARevenge) {
    // Arms one push for each arena. The push travels in the after list of the arena's next status
    // and is used up by it, so the second 328 has none while 336 still brings its own.
    m_State->ArmArenaPushes();
    const auto status = Step(328);
    ASSERT_EQ(status.after.size(), 1u);
    EXPECT_EQ(status.after[0].first, 345);
    EXPECT_TRUE(Step(328).after.empty());
    const auto trial = Step(336);
    ASSERT_EQ(trial.after.size(), 1u);
    EXPECT_EQ(trial.after[0].first, 346);

    const auto defended = List(Step(329)).aVector().at(0).aLong();
    EXPECT_EQ(defended[8], 1);            // the player held
    EXPECT_EQ(defended[9], defended[0]);  // the rival attacked
    // The revenge needs the record the push left behind: its rival is the one who attacked. The
    // same action against a rival who has not attacked is refused.
    const auto revenge = Battle(330, Join(defended[0], kStrongTeam));
    EXPECT_EQ(revenge.info()->aLong().size(), 6u);
    EXPECT_EQ(Head(328)[3], 0);  // a revenge uses no attack
}

TEST_F(ArenaStateTest, TopListsRankThePlayerAmongTheRivals) {
    const auto top = Read<pbdson::PbListUser>(Step(340));
    // The twelve rivals and the player. Rank counts from 1, so rank 10 is the entry at index 9.
    ASSERT_EQ(top.aUser().size(), 13u);
    EXPECT_EQ(top.myRank(), 10);
    EXPECT_EQ(top.aUser()[9].id(), kOwnId);
    // Compares each entry with the one before it, hence the start at 1. Equal points may stand
    // side by side.
    for (size_t i = 1; i < top.aUser().size(); ++i)
        EXPECT_GE(top.aUser()[i - 1].info()->aLong()[0], top.aUser()[i].info()->aLong()[0]);
    for (int action : {343, 1028, 1046})
        EXPECT_EQ(Read<pbdson::PbListUser>(Step(action)).aUser().size(), 13u);
    const auto last = Read<pbdson::PbListUser>(Step(347));
    ASSERT_EQ(last.aUser().size(), 3u);
    EXPECT_EQ(last.aUser()[0].name(), "Halden");
    for (int action : {348, 1030, 1048}) EXPECT_EQ(Read<pbdson::PbListUser>(Step(action)).aUser().size(), 3u);
}

TEST_F(ArenaStateTest, TicketsCostGemsAndAreKept) {
    const int64_t gem = m_State->Gem();
    // A ticket costs 50 gems. The reply gives the tickets now held and the gems left: two for 100,
    // then one more through 1024, which names no count, making three for 150.
    EXPECT_EQ(Numbers(Step(332, {2})), (std::vector<int64_t>{0, 2, gem - 100}));
    EXPECT_EQ(Numbers(Step(1024)), (std::vector<int64_t>{0, 3, gem - 150}));
    EXPECT_EQ(m_State->Consumable(4), 3);
}

TEST_F(ArenaStateTest, ARivalsLineUpComesBySlotAndOtherIdsAreLeftAlone) {
    struct Case {
        std::vector<int64_t> asked;
        size_t heroes, petValues;
    };
    // Asked are a rival's id and a slot. The reply has two pet values for every six heroes: 6 and
    // 2 for one team, 12 and 4 for two.
    const Case cases[] = {{{kFirstCrystalRival, 4}, 6, 2}, {{90201, 5}, 12, 4}, {{90512, 1}, 6, 2}};
    for (const Case& c : cases) {
        const auto reply = Step(119, c.asked);
        ASSERT_EQ(reply.actionId, 119);
        const auto user = Read<pbdson::PbUser>(reply);
        EXPECT_EQ(user.id(), c.asked[0]);
        EXPECT_EQ(user.team().size(), c.heroes);
        EXPECT_EQ(user.teamPet().size(), c.petValues);
        ASSERT_TRUE(user.userInfo().has_value());
    }
    // Id 7 is no arena rival, so the arenas give no reply at all and do not refuse with a push.
    EXPECT_FALSE(m_State->Answer(119, Ask({7, 4})).has_value());
}

TEST_F(ArenaStateTest, TheHubDescriptionsComeAsOneJsonText) {
    // This request carries a string, while Ask takes numbers, so the message is filled and
    // serialized by hand.
    pbdson::CommonVector asked;
    asked.aString() = {"arena_inform"};
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(asked);
    const auto reply = m_State->Answer(96, std::vector<uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_TRUE(reply.has_value());
    const auto text = Read<pbdson::CommonVector>(*reply).aString();
    ASSERT_EQ(text.size(), 2u);
    const auto descriptions = nlohmann::json::parse(text[1]);
    for (const char* key : {"thachdau", "liendau", "vodau", "thachdaunewbie", "liendaunewbie"})
        EXPECT_TRUE(descriptions.contains(key)) << key;
    // The modes' rules answer for the newbie forms too.
    for (int64_t mode : {13, 14, 27, 28}) EXPECT_EQ(Step(279, {mode, -1}).actionId, 279) << mode;
}

TEST_F(ArenaStateTest, TheSwitchesAnswerOverHttp) {
    e2e::GameServerOnly server;
    httplib::Client client("127.0.0.1", server.port());
    for (const char* word : {"newbie", "push", "normal"}) {
        auto result = client.Post((std::string("/_player/arena/") + word).c_str());
        // The result is empty when no connection was made, so it has to be checked before its
        // status is read.
        ASSERT_TRUE(result) << word;
        EXPECT_EQ(result->status, 204) << word;
    }
    auto wrong = client.Post("/_player/arena/other");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 404);
}

}  // namespace
