// Friends, chat and mail requests: every method's action and payload as it leaves through the network
// controller, the chat's hero-or-text rule, the refusal pairs, whole 64-bit hero ids and mail id -1.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"
#include "state/context/GameContext.h"

using namespace requesttest;

namespace {

// Hero ids above 2^32: a request that cut them to 32 bits would send other numbers.
constexpr int64_t kHero = 5'000'000'123;
// Equals 1,099,511,627,783; cut to 32 bits it would become 7.
constexpr int64_t kHero2 = (int64_t{1} << 40) + 7;
// Wide ids on both sides of a small one, so the order and the width of each entry are checked
// together.
const std::vector<int64_t> kHeroes = {kHero, 12, kHero2};
// Six slots and pet 4, with the wide ids in the first and last slot and the empty ones between
// them kept as 0.
const std::vector<int64_t> kLineup = {kHero, 0, 0, 0, 0, kHero2, 4};
// A chat channel's last request time, in milliseconds.
constexpr int64_t kTime = 1'766'000'000'000;

class DataSenderSocialTest : public RequestTableTest {};

// SendMailFriend puts the friend id among the numbers and the text among the strings. The text
// holds = and &, which separate fields in a form body, and must still arrive unchanged.
// ResponesApply sends its answer as a second number, 1 to accept and 0 to refuse. FightFriend puts
// the friend before the line-up, 1 + 7 = 8 numbers.
TEST_F(DataSenderSocialTest, Friends) {
    ExpectEach({
        {"FriendStatus", [](DataSender& s) { s.FriendStatus(); }, NoPayload(430)},
        {"GetListFriend", [](DataSender& s) { s.GetListFriend(); }, NoPayload(448)},
        {"GetListApply", [](DataSender& s) { s.GetListApply(); }, NoPayload(432)},
        {"GetRecommendFriend", [](DataSender& s) { s.GetRecommendFriend(); }, NoPayload(433)},
        {"ApplyFriend", [](DataSender& s) { s.ApplyFriend(5); }, Longs(434, {5})},
        {"ResponesApply accept", [](DataSender& s) { s.ResponesApply(5, 1); }, Longs(435, {5, 1})},
        {"ResponesApply refuse", [](DataSender& s) { s.ResponesApply(5, 0); }, Longs(435, {5, 0})},
        {"DeleteFriend", [](DataSender& s) { s.DeleteFriend(5); }, Longs(436, {5})},
        {"SendMailFriend", [](DataSender& s) { s.SendMailFriend(5, "hello=world&more"); },
         Longs(437, {5}, {"hello=world&more"})},
        {"SendFriendship", [](DataSender& s) { s.SendFriendship(5); }, Longs(440, {5})},
        {"ReceiveFriendship", [](DataSender& s) { s.ReceiveFriendship(5); }, Longs(441, {5})},
        {"SendAndReceiveHeart", [](DataSender& s) { s.SendAndReceiveHeart(); }, NoPayload(445)},
        {"FightFriend", [](DataSender& s) { s.FightFriend(5, kLineup); },
         Longs(438, {5, kHero, 0, 0, 0, 0, kHero2, 4})},
    });
}

// Uses action 435, the same as ResponesApply, so each user needs an answer beside the id: users 5
// and 8 become 5, 0, 8, 0. With no users the request still goes out, carrying an empty vector.
TEST_F(DataSenderSocialTest, RefusingAllApplicationsSendsOnePairWithZeroPerUser) {
    ExpectEach({
        {"DeleteAllApply",
         [](DataSender& s) {
             s.DeleteAllApply({5, 8});
         },
         Longs(435, {5, 0, 8, 0})},
        {"DeleteAllApply none", [](DataSender& s) { s.DeleteAllApply({}); }, Longs(435, {})},
    });
}

// Heroes go as a plain list without slots or a pet. FightBossScout and SmashBossScout send nothing
// else, so an empty list gives an empty vector. Helping a friend puts the friend id first, and
// SmashHelpFightBoss adds one more number after it: 5, 3 and then the heroes.
TEST_F(DataSenderSocialTest, ScoutBossFightsCarryWholeHeroIds) {
    ExpectEach({
        {"GetScoutStatus", [](DataSender& s) { s.GetScoutStatus(); }, NoPayload(439)},
        {"GetScout", [](DataSender& s) { s.GetScout(); }, NoPayload(444)},
        {"FightBossScout", [](DataSender& s) { s.FightBossScout(kHeroes); }, Longs(443, kHeroes)},
        {"SmashBossScout", [](DataSender& s) { s.SmashBossScout(kHeroes); }, Longs(446, kHeroes)},
        {"HelpFightBossFriend", [](DataSender& s) { s.HelpFightBossFriend(5, kHeroes); },
         Longs(442, {5, kHero, 12, kHero2})},
        {"SmashHelpFightBoss", [](DataSender& s) { s.SmashHelpFightBoss(5, 3, kHeroes); },
         Longs(447, {5, 3, kHero, 12, kHero2})},
        {"FightBossScout no heroes", [](DataSender& s) { s.FightBossScout({}); }, Longs(443, {})},
    });
}

// The second argument decides the form. With 0 the payload is the time, the 0 and one string, and
// the hero argument is not sent; with 1 it is the time, the 1 and the hero id, with no string. An
// empty text still counts as a string, so it is expected as one empty entry rather than none.
// World, clan and server channels follow the same rule under actions 102, 104 and 280.
TEST_F(DataSenderSocialTest, AChatMessageCarriesAHeroOrATextNeverBoth) {
    ExpectEach({
        {"sendChatWorld text", [](DataSender& s) { s.sendChatWorld(kTime, 0, 0, "hi #all"); },
         Longs(102, {kTime, 0}, {"hi #all"})},
        {"sendChatWorld empty text", [](DataSender& s) { s.sendChatWorld(kTime, 0, 0, ""); },
         Longs(102, {kTime, 0}, {""})},
        // A shared hero drops whatever text came with it.
        {"sendChatWorld hero", [](DataSender& s) { s.sendChatWorld(kTime, 1, kHero, "ignored"); },
         Longs(102, {kTime, 1, kHero})},
        {"sendChatClan text", [](DataSender& s) { s.sendChatClan(kTime, 0, 0, "guild"); },
         Longs(104, {kTime, 0}, {"guild"})},
        {"sendChatClan hero", [](DataSender& s) { s.sendChatClan(kTime, 1, kHero2, ""); },
         Longs(104, {kTime, 1, kHero2})},
        {"SendChatPrivateServer text", [](DataSender& s) { s.SendChatPrivateServer(kTime, 0, 0, "server"); },
         Longs(280, {kTime, 0}, {"server"})},
        // The server channel shares heroes by their whole id too.
        {"SendChatPrivateServer hero", [](DataSender& s) { s.SendChatPrivateServer(kTime, 1, kHero2, "x"); },
         Longs(280, {kTime, 1, kHero2})},
    });
}

// Each history request is a single number under its channel's own action. The millisecond time is
// wider than 32 bits and must stay whole, and a time of 0 is sent as a number too, not turned into
// a request without payload.
TEST_F(DataSenderSocialTest, ChatHistoriesLeadWithTheChannelsLastRequestTime) {
    ExpectEach({
        {"getHistoryChatWorld", [](DataSender& s) { s.getHistoryChatWorld(kTime); }, Longs(103, {kTime})},
        {"getHistoryChatClan", [](DataSender& s) { s.getHistoryChatClan(kTime); }, Longs(105, {kTime})},
        {"getHistoryChatPrivateServer", [](DataSender& s) { s.getHistoryChatPrivateServer(kTime); },
         Longs(281, {kTime})},
        {"getHistoryClanRecruit", [](DataSender& s) { s.getHistoryClanRecruit(0); }, Longs(108, {0})},
        {"getHistoryChatAdmin", [](DataSender& s) { s.getHistoryChatAdmin(kTime); }, Longs(701, {kTime})},
    });
}

// SetChatHidenVIP takes no argument and reads the flag from the shared GameContext, so the flag
// must be set before the call.
TEST_F(DataSenderSocialTest, HidingVipSendsTheFlagAsItIsWhenCalled) {
    GameContext::GetIntance().m_HideVIP = 1;
    ExpectEach({{"SetChatHidenVIP on", [](DataSender& s) { s.SetChatHidenVIP(); }, Longs(106, {1})}});
    // The flag has to change between the two requests, hence a second ExpectEach call instead of
    // two rows in one table.
    GameContext::GetIntance().m_HideVIP = 0;
    ExpectEach({{"SetChatHidenVIP off", [](DataSender& s) { s.SetChatHidenVIP(); }, Longs(106, {0})}});
}

// The -1 has no special form on the wire: it goes out as an ordinary signed number in the place of
// a mail id, so an unsigned conversion would break it.
TEST_F(DataSenderSocialTest, MailWithMinusOneForEveryMail) {
    ExpectEach({
        {"MailRequestList", [](DataSender& s) { s.MailRequestList(); }, NoPayload(219)},
        {"MailCollectBonus", [](DataSender& s) { s.MailCollectBonus(31); }, Longs(220, {31})},
        {"MailCollectBonus all", [](DataSender& s) { s.MailCollectBonus(-1); }, Longs(220, {-1})},
        {"MailDelete", [](DataSender& s) { s.MailDelete(31); }, Longs(221, {31})},
        {"MailDelete all", [](DataSender& s) { s.MailDelete(-1); }, Longs(221, {-1})},
    });
}

}  // namespace
