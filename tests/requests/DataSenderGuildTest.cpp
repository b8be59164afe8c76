// Guild requests: every method's action and payload as it leaves through the network controller,
// truth values as 1 and 0, the creation's empty second text and the line-up and member lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"

using namespace requesttest;

namespace {

// A line-up with a hero id above 2^32, which must travel whole.
constexpr int64_t kBig = 6'000'000'017;
// Seven numbers whose positions carry the meaning, so the zeros are sent too. Cut to 32 bits, the
// first one would become 1705032721.
const std::vector<int64_t> kLineup = {kBig, 0, 5, 0, 0, 0, 2};

// An empty fixture that passes on what RequestTableTest provides. Its class name becomes the suite
// name in test reports and filters.
class DataSenderGuildTest : public RequestTableTest {};

// Numbers and texts are expected in two separate lists, so the argument order of the call is not
// visible across them: GuildCreate("Cats", 4) and GuildUpdateInfo(3, "we & us") both end up as one
// number plus texts. Within the texts the order counts, with the name first and the empty one
// second. An empty search still sends one empty text under 408, and GuildSendRecruit takes a
// number far above 2^32 that must not be shortened.
TEST_F(DataSenderGuildTest, GuildMembersAndApplications) {
    ExpectEach({
        {"GuildGetStatus", [](DataSender& s) { s.GuildGetStatus(); }, NoPayload(427)},
        {"GuildCreate", [](DataSender& s) { s.GuildCreate("Cats", 4); }, Longs(400, {4}, {"Cats", ""})},
        {"GuildUpdateInfo", [](DataSender& s) { s.GuildUpdateInfo(3, "we & us"); },
         Longs(466, {3}, {"we & us"})},
        {"GuildRename", [](DataSender& s) { s.GuildRename("Dogs"); }, Longs(429, {}, {"Dogs"})},
        {"GuildSearch", [](DataSender& s) { s.GuildSearch(""); }, Longs(408, {}, {""})},
        {"GuildApply", [](DataSender& s) { s.GuildApply(77); }, Longs(402, {77})},
        {"GuildRequestInfo", [](DataSender& s) { s.GuildRequestInfo(77); }, Longs(405, {77})},
        {"GuildRequestMember", [](DataSender& s) { s.GuildRequestMember(77); }, Longs(404, {77})},
        {"GuildRequestWaitingApplication", [](DataSender& s) { s.GuildRequestWaitingApplication(); },
         NoPayload(401)},
        {"GuildResponseApplication approve", [](DataSender& s) { s.GuildResponseApplication(9, true); },
         Longs(403, {9, 1})},
        {"GuildResponseApplication reject", [](DataSender& s) { s.GuildResponseApplication(9, false); },
         Longs(403, {9, 0})},
        {"GuildKick", [](DataSender& s) { s.GuildKick(9); }, Longs(406, {9})},
        {"GuildSetRole", [](DataSender& s) { s.GuildSetRole(9, 2); }, Longs(410, {9, 2})},
        {"GuildQuit", [](DataSender& s) { s.GuildQuit(); }, NoPayload(407)},
        {"GuildRollCall", [](DataSender& s) { s.GuildRollCall(); }, NoPayload(463)},
        {"GuildSendMailMember", [](DataSender& s) { s.GuildSendMailMember("hi all"); },
         Longs(428, {}, {"hi all"})},
        {"GuildSendRecruit", [](DataSender& s) { s.GuildSendRecruit(1'700'000'000'123, "join"); },
         Longs(107, {1'700'000'000'123}, {"join"})},
    });
}

// The rows without payload can only be told apart by id, and here the status, ranking and reward
// ids sit close together between 830 and 836. Check the number itself when adding a row, since a
// neighbouring id belongs to a different request.
TEST_F(DataSenderGuildTest, DonationsSummonAndSkills) {
    ExpectEach({
        {"GuildContributeStatus", [](DataSender& s) { s.GuildContributeStatus(); }, NoPayload(830)},
        {"GuildContributeDonate", [](DataSender& s) { s.GuildContributeDonate(500); }, Longs(831, {500})},
        {"GuildContributeRanking", [](DataSender& s) { s.GuildContributeRanking(); }, NoPayload(832)},
        {"GuildSummonStatus", [](DataSender& s) { s.GuildSummonStatus(); }, NoPayload(833)},
        {"GuildSummonViewReward", [](DataSender& s) { s.GuildSummonViewReward(); }, NoPayload(834)},
        {"GuildSummonAction", [](DataSender& s) { s.GuildSummonAction(10); }, Longs(835, {10})},
        {"GuildSkillStatus", [](DataSender& s) { s.GuildSkillStatus(); }, NoPayload(836)},
        // The same payload under two ids.
        {"GuildSkillUpgradeNormalSkill", [](DataSender& s) { s.GuildSkillUpgradeNormalSkill(2); },
         Longs(837, {2})},
        {"GuildSkillUpgradeBigSkill", [](DataSender& s) { s.GuildSkillUpgradeBigSkill(2); }, Longs(838, {2})},
    });
}

// Only the battle carries a payload, and it is the bare line-up with nothing in front, unlike
// GuildWarAttack, which leads with a number. Battle is 514 and sign-up 515, the reverse of the
// order of the rows.
TEST_F(DataSenderGuildTest, GuildBoss) {
    ExpectEach({
        {"GuildBossStatus", [](DataSender& s) { s.GuildBossStatus(); }, NoPayload(511)},
        {"GuildBossTop", [](DataSender& s) { s.GuildBossTop(); }, NoPayload(512)},
        {"GuildBossBonus", [](DataSender& s) { s.GuildBossBonus(); }, NoPayload(513)},
        {"GuildBossSignUp", [](DataSender& s) { s.GuildBossSignUp(); }, NoPayload(515)},
        {"GuildBossBattle", [](DataSender& s) { s.GuildBossBattle(kLineup); }, Longs(514, kLineup)},
    });
}

// Registering sends the seven line-up numbers alone, while the attack puts 31 in front and sends
// eight, written out here to pin each position. Most ids run from 2100 to 2108, but the global
// list and the bet use 841 and 842, so the range cannot be assumed for a new guild war request.
// The bet's first value is kBig, which checks that it is handled as a 64-bit number.
TEST_F(DataSenderGuildTest, GuildWar) {
    ExpectEach({
        {"GuildWarStatus", [](DataSender& s) { s.GuildWarStatus(); }, NoPayload(2100)},
        {"GuildWarRegister", [](DataSender& s) { s.GuildWarRegister(kLineup); }, Longs(2101, kLineup)},
        {"GuildWarGetRegisterMember", [](DataSender& s) { s.GuildWarGetRegisterMember(77); },
         Longs(2103, {77})},
        {"GuildWarApplyMember",
         [](DataSender& s) {
             // The -1 in the middle must arrive unchanged and in its place: the list is passed on
             // as given, neither filtered nor sorted.
             s.GuildWarApplyMember({5, -1, 8});
         },
         Longs(2104, {5, -1, 8})},
        // No member chosen is an empty list, still sent.
        {"GuildWarApplyMember empty", [](DataSender& s) { s.GuildWarApplyMember({}); }, Longs(2104, {})},
        {"GuildWarAttack", [](DataSender& s) { s.GuildWarAttack(31, kLineup); },
         Longs(2105, {31, kBig, 0, 5, 0, 0, 0, 2})},
        {"GuildWarGetBattleLog", [](DataSender& s) { s.GuildWarGetBattleLog(); }, NoPayload(2106)},
        {"GuildWarGetHistory", [](DataSender& s) { s.GuildWarGetHistory(77); }, Longs(2107, {77})},
        {"GuildWarPreviewReward", [](DataSender& s) { s.GuildWarPreviewReward(); }, NoPayload(2108)},
        {"GuildWarGlobalListStatus", [](DataSender& s) { s.GuildWarGlobalListStatus(); }, NoPayload(841)},
        {"GuildWarSendBet", [](DataSender& s) { s.GuildWarSendBet(kBig, 1); }, Longs(842, {kBig, 1})},
    });
}

// An upgrade sends two numbers in call order, {1, 4}, and a reset only the first kind, {1}. The
// reset status has id 467, well away from 450 to 452, so it is not the next number after the
// reset.
TEST_F(DataSenderGuildTest, GuildTechnologies) {
    ExpectEach({
        {"GuildTechStatus", [](DataSender& s) { s.GuildTechStatus(); }, NoPayload(450)},
        {"GuildTechUpgrade", [](DataSender& s) { s.GuildTechUpgrade(1, 4); }, Longs(451, {1, 4})},
        {"GuildTechReset", [](DataSender& s) { s.GuildTechReset(1); }, Longs(452, {1})},
        {"GuildTechGetResetStatus", [](DataSender& s) { s.GuildTechGetResetStatus(); }, NoPayload(467)},
    });
}

}  // namespace
