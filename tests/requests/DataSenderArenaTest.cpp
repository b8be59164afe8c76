// Arena requests: the five arenas' operations and the all-stars play-offs, each with its action and
// payload as it leaves through the network controller; battles lead with the opponent, then the line-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"

using namespace requesttest;

namespace {

// One team: heroes 11 and 12 in the first two places, pet 3.
const std::vector<int64_t> kOneTeam = {11, 12, 0, 0, 0, 0, 3};
// Three teams with hero ids above 2^32, which must travel whole.
constexpr int64_t kBig = 7'000'000'005;
// Three blocks of seven laid end to end, 21 numbers in all, each in the shape of kOneTeam: six
// hero places, then the pet. They read kBig,2,3,4,5,6 with pet 31, then 7,8,0,0,0,kBig+1 with pet
// 32, then 9 and five zeros with pet 33. The zeros are empty places and must stay, because a place
// is known only by its position. The three pets differ, so a team sent out of order shows up.
const std::vector<int64_t> kThreeTeams = {kBig, 2,        3,  4, 5, 6, 31, 7, 8, 0, 0,
                                          0,    kBig + 1, 32, 9, 0, 0, 0,  0, 0, 33};
// A named vector gives the line-up parameter a definite type. The lambdas below can use it, like
// the two line-ups above, without capturing it because it has namespace scope.
const std::vector<int64_t> kEmpty = {};

// Builds the expected payload of a request that puts other values before a line-up. The head is
// taken by value, so it can grow here while the shared line-up in tail stays untouched. Then({7},
// kOneTeam) gives 7,11,12,0,0,0,0,3, and an empty tail gives back the head alone.
std::vector<int64_t> Then(std::vector<int64_t> head, const std::vector<int64_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Adds nothing to RequestTableTest. The name matters because TEST_F uses it as the suite name, and
// gtest builds a new fixture object for each test, so the tests here cannot lean on one another's
// state.
class DataSenderArenaTest : public RequestTableTest {};

// Saving a defence sends the bare seven numbers, while battle and revenge put one value in front
// and so send eight. Battle and revenge have the same shape, so the ids 1026 and 1022 and the
// leading 7 and 8 are what tell them apart. The ids do not follow the order of the rows, so a new
// row needs its own number rather than the next one up.
TEST_F(DataSenderArenaTest, CrystalCrownNewbie) {
    ExpectEach({
        {"CrystalNewbieStatus", [](DataSender& s) { s.CrystalNewbieStatus(); }, NoPayload(1020)},
        {"CrystalNewbieGetBattleRecord", [](DataSender& s) { s.CrystalNewbieGetBattleRecord(); },
         NoPayload(1021)},
        {"CrystalNewbieSaveDefensive", [](DataSender& s) { s.CrystalNewbieSaveDefensive(kOneTeam); },
         Longs(1023, kOneTeam)},
        {"CrystalNewbieSearchRival", [](DataSender& s) { s.CrystalNewbieSearchRival(); }, NoPayload(1025)},
        {"CrystalNewbieBattle", [](DataSender& s) { s.CrystalNewbieBattle(7, kOneTeam); },
         Longs(1026, Then({7}, kOneTeam))},
        {"CrystalNewbieRevenge", [](DataSender& s) { s.CrystalNewbieRevenge(8, kOneTeam); },
         Longs(1022, Then({8}, kOneTeam))},
        {"CrystalNewbieBuyTicket", [](DataSender& s) { s.CrystalNewbieBuyTicket(2); }, Longs(1024, {2})},
        {"CrystalNewbieGetListReward", [](DataSender& s) { s.CrystalNewbieGetListReward(); },
         NoPayload(1027)},
        {"CrystalNewbieGetTopPlayer", [](DataSender& s) { s.CrystalNewbieGetTopPlayer(); }, NoPayload(1028)},
        {"CrystalNewbieGetTopPlayerLastSeason",
         [](DataSender& s) { s.CrystalNewbieGetTopPlayerLastSeason(); }, NoPayload(1030)},
    });
}

// The battle row spells out its eight numbers instead of calling Then, which pins the order
// without relying on the helper. The revenge row leads with -5 to show that a negative value keeps
// its sign on the way out. Both take the same line-up, so an exchange of 334 and 330 would be
// caught by the id as well as by the first number.
TEST_F(DataSenderArenaTest, CrystalCrown) {
    ExpectEach({
        {"CrystalStatus", [](DataSender& s) { s.CrystalStatus(); }, NoPayload(328)},
        {"CrystalGetBattleRecord", [](DataSender& s) { s.CrystalGetBattleRecord(); }, NoPayload(329)},
        {"CrystalSaveDefensiveLineup", [](DataSender& s) { s.CrystalSaveDefensiveLineup(kOneTeam); },
         Longs(331, kOneTeam)},
        {"CrystalSearchRival", [](DataSender& s) { s.CrystalSearchRival(); }, NoPayload(333)},
        {"CrystalBattle", [](DataSender& s) { s.CrystalBattle(7, kOneTeam); },
         Longs(334, {7, 11, 12, 0, 0, 0, 0, 3})},
        {"CrystalRevenge", [](DataSender& s) { s.CrystalRevenge(-5, kOneTeam); },
         Longs(330, Then({-5}, kOneTeam))},
        {"CrystalBuyTicket", [](DataSender& s) { s.CrystalBuyTicket(10); }, Longs(332, {10})},
        {"CrystalTopPlayer", [](DataSender& s) { s.CrystalTopPlayer(); }, NoPayload(340)},
        {"CrystalTopPlayerLastSeason", [](DataSender& s) { s.CrystalTopPlayerLastSeason(); }, NoPayload(347)},
    });
}

// Saving and revenge are given all three teams, so they send 21 and 1 + 21 = 22 numbers, whereas
// the battle row passes a single team and expects eight. The payload length therefore follows the
// vector that is handed in. The battle row also has a fourth field, the log line, where the same
// eight numbers appear joined by commas with no spaces.
TEST_F(DataSenderArenaTest, TrialOfChampionsNewbie) {
    ExpectEach({
        {"TrialChampNewbieStatus", [](DataSender& s) { s.TrialChampNewbieStatus(); }, NoPayload(1040)},
        {"TrialChampNewbieGetBattleRecord", [](DataSender& s) { s.TrialChampNewbieGetBattleRecord(); },
         NoPayload(1041)},
        {"TrialChampNewbieSaveDefensiveLineup",
         [](DataSender& s) { s.TrialChampNewbieSaveDefensiveLineup(kThreeTeams); }, Longs(1043, kThreeTeams)},
        {"TrialChampNewbieSearchRival", [](DataSender& s) { s.TrialChampNewbieSearchRival(); },
         NoPayload(1044)},
        {"TrialChampNewbieBattle",
         [](DataSender& s) { s.TrialChampNewbieBattle(7, kOneTeam); },
         Longs(1045, Then({7}, kOneTeam)),
         {"--- Data send to Battle Trial Champion Newbie:7,11,12,0,0,0,0,3"}},
        {"TrialChampNewbieRevenge", [](DataSender& s) { s.TrialChampNewbieRevenge(9, kThreeTeams); },
         Longs(1042, Then({9}, kThreeTeams))},
        {"TrialChampNewbieGetListReward", [](DataSender& s) { s.TrialChampNewbieGetListReward(); },
         NoPayload(1049)},
        {"TrialChampNewbieTopPlayer", [](DataSender& s) { s.TrialChampNewbieTopPlayer(); }, NoPayload(1046)},
        {"TrialChampNewbieTopPlayerLastSeason",
         [](DataSender& s) { s.TrialChampNewbieTopPlayerLastSeason(); }, NoPayload(1048)},
    });
}

// Same shapes as the newbie table, but with ids of their own and a log prefix without the word
// Newbie. These ids interleave with the Crystal ones: 340 and 347 belong to that table, 341, 343
// and 348 to this one. A mistyped number can thus land on another real request, so compare both
// tables when changing one.
TEST_F(DataSenderArenaTest, TrialOfChampions) {
    ExpectEach({
        {"TrialChampStatus", [](DataSender& s) { s.TrialChampStatus(); }, NoPayload(336)},
        {"TrialChampGetBattleRecord", [](DataSender& s) { s.TrialChampGetBattleRecord(); }, NoPayload(337)},
        {"TrialChampSaveDefensiveLineup", [](DataSender& s) { s.TrialChampSaveDefensiveLineup(kThreeTeams); },
         Longs(339, kThreeTeams)},
        {"TrialChampSearchRival", [](DataSender& s) { s.TrialChampSearchRival(); }, NoPayload(341)},
        {"TrialChampBattle",
         [](DataSender& s) { s.TrialChampBattle(7, kOneTeam); },
         Longs(342, Then({7}, kOneTeam)),
         {"--- Data send to Battle Trial Champion:7,11,12,0,0,0,0,3"}},
        {"TrialChampRevenge", [](DataSender& s) { s.TrialChampRevenge(4, kThreeTeams); },
         Longs(338, Then({4}, kThreeTeams))},
        {"TrialChampGetListReward", [](DataSender& s) { s.TrialChampGetListReward(); }, NoPayload(358)},
        {"TrialChampTopPlayer", [](DataSender& s) { s.TrialChampTopPlayer(); }, NoPayload(343)},
        {"TrialChampTopPlayerLastSeason", [](DataSender& s) { s.TrialChampTopPlayerLastSeason(); },
         NoPayload(348)},
    });
}

// The two top lists carry no payload and differ only by id, 555 for rank and 561 for points. The
// bet sends its two arguments in call order, and 2 and 500 are unlike enough that a swap would
// show. AllStarsLeagueBattle has a test of its own below because its payload and log line are
// computed first.
TEST_F(DataSenderArenaTest, AllStarsLeagueAndTheHub) {
    ExpectEach({
        {"ArenaStatus", [](DataSender& s) { s.ArenaStatus(); }, NoPayload(327)},
        {"AllStarsLeagueStatus", [](DataSender& s) { s.AllStarsLeagueStatus(); }, NoPayload(550)},
        {"AllStarsLeagueGetBattleRecord", [](DataSender& s) { s.AllStarsLeagueGetBattleRecord(); },
         NoPayload(551)},
        {"AllStarsLeagueSaveDefensiveLineup",
         [](DataSender& s) { s.AllStarsLeagueSaveDefensiveLineup(kThreeTeams); }, Longs(552, kThreeTeams)},
        {"AllStarsLeagueSearchRival", [](DataSender& s) { s.AllStarsLeagueSearchRival(); }, NoPayload(553)},
        {"AllStarsLeagueBuyTurnAttack", [](DataSender& s) { s.AllStarsLeagueBuyTurnAttack(3); },
         Longs(560, {3})},
        {"AllStarsLeagueTopPlayerByRank", [](DataSender& s) { s.AllStarsLeagueTopPlayerByRank(); },
         NoPayload(555)},
        {"AllStarsLeagueTopPlayerByPoint", [](DataSender& s) { s.AllStarsLeagueTopPlayerByPoint(); },
         NoPayload(561)},
        {"AllStarsLeagueBet", [](DataSender& s) { s.AllStarsLeagueBet(2, 500); }, Longs(562, {2, 500})},
        {"AllStarsLeaguePlayOffBetHistory", [](DataSender& s) { s.AllStarsLeaguePlayOffBetHistory(); },
         NoPayload(563)},
        {"AllStarsLeagueGetVoSongStatus", [](DataSender& s) { s.AllStarsLeagueGetVoSongStatus(); },
         NoPayload(564)},
        {"AllStarsLeaguePlayOffPrepare", [](DataSender& s) { s.AllStarsLeaguePlayOffPrepare(); },
         NoPayload(558)},
        {"AllStarsLeaguePlayOffResult", [](DataSender& s) { s.AllStarsLeaguePlayOffResult(); },
         NoPayload(559)},
    });
}

TEST_F(DataSenderArenaTest, AllStarsBattleLeadsWithTheRivalAndItsRankPointThenTheThreeTeams) {
    // Two leading numbers this time, the rival 7 and then 1500, where the other battles have one.
    // The line-up starts at the third position.
    std::vector<int64_t> expected = Then({7, 1500}, kThreeTeams);
    // 2 leading numbers plus 3 teams of 7 make 23. This guards the test's own data: if someone
    // edits kThreeTeams to another length, the test stops here instead of comparing against a
    // malformed expectation.
    ASSERT_EQ(expected.size(), 23u);
    std::string logged = "--- Data send to Battle Trial Champion:7,1500";
    // The comma goes before each number, so the text continues straight from 1500 and ends without
    // a trailing comma: 7,1500,7000000005,2,3 and so on up to 33.
    for (int64_t n : kThreeTeams) logged += "," + std::to_string(n);
    ExpectEach({{"AllStarsLeagueBattle",
                 [](DataSender& s) { s.AllStarsLeagueBattle(7, 1500, kThreeTeams); },
                 Longs(554, expected),
                 {logged}}});
}

// With no line-up only the leading value is left: the battle rows expect exactly {7}, and the save
// row expects an empty list. The log line must then end at 7 with no comma after it, which checks
// that separators are tied to the numbers that follow them.
TEST_F(DataSenderArenaTest, AnEmptyLineUpStillSendsTheRequest) {
    ExpectEach({
        // An empty payload, not a missing one.
        {"save with no teams", [](DataSender& s) { s.CrystalSaveDefensiveLineup(kEmpty); }, Longs(331, {})},
        {"battle with no teams", [](DataSender& s) { s.CrystalBattle(7, kEmpty); }, Longs(334, {7})},
        {"newbie trial battle with no teams",
         [](DataSender& s) { s.TrialChampNewbieBattle(7, kEmpty); },
         Longs(1045, {7}),
         {"--- Data send to Battle Trial Champion Newbie:7"}},
    });
}

}  // namespace
