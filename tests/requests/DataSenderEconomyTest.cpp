// Economy and daily requests as they leave through the network controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"

using namespace requesttest;

namespace {

// Larger than 2^32, so a request that cut it to 32 bits would send 705032827 and fail its row.
constexpr int64_t kHero = 5'000'000'123;
// An empty hero list with a definite type, used for the rows where a request has a leading number
// but no heroes to add.
const std::vector<int64_t> kNone = {};

// gtest wants all tests of one suite to share one fixture class, so this name has to stay
// different from the fixtures of the other request tests when they are linked into one program.
class DataSenderEconomyTest : public RequestTableTest {};

// ShopRefresh uses one id, 122, for both kinds of refresh; the truth value travels as the second
// number, so shop 4 gives {4, 1} when true and {4, 0} when false. ShopBuy is called with 4, 17 and
// 5, all different, so that any change in the argument order breaks the row.
TEST_F(DataSenderEconomyTest, Shops) {
    ExpectEach({
        {"ShopRequestData", [](DataSender& s) { s.ShopRequestData(4); }, Longs(128, {4})},
        {"ShopBuy", [](DataSender& s) { s.ShopBuy(4, 17, 5); }, Longs(121, {4, 17, 5})},
        {"ShopRefresh free", [](DataSender& s) { s.ShopRefresh(4, true); }, Longs(122, {4, 1})},
        {"ShopRefresh paid", [](DataSender& s) { s.ShopRefresh(4, false); }, Longs(122, {4, 0})},
        {"ShopFish2RequestItems", [](DataSender& s) { s.ShopFish2RequestItems(); }, NoPayload(620)},
        {"ShopFish2CheckItem", [](DataSender& s) { s.ShopFish2CheckItem(33); }, Longs(621, {33})},
    });
}

// CasinoByTicket and CasinoByPelk are both called with 1 and send the same payload, so the action
// alone, 320 or 321, says which one was meant. Exchanging those ids would leave the payloads
// correct, and only the id check would notice.
TEST_F(DataSenderEconomyTest, CasinoAndLuckySpins) {
    ExpectEach({
        {"CasinoRequestStatus", [](DataSender& s) { s.CasinoRequestStatus(); }, NoPayload(319)},
        {"CasinoByTicket", [](DataSender& s) { s.CasinoByTicket(1); }, Longs(320, {1})},
        {"CasinoByPelk", [](DataSender& s) { s.CasinoByPelk(1); }, Longs(321, {1})},
        {"CasinoRecord top", [](DataSender& s) { s.CasinoRecord(2); }, Longs(322, {2})},
        {"LuckyBuyChip", [](DataSender& s) { s.LuckyBuyChip(50); }, Longs(323, {50})},
        {"SuperLuckySpinRefresh", [](DataSender& s) { s.SuperLuckySpinRefresh(); }, NoPayload(324)},
        {"SuperLuckySpinRotate", [](DataSender& s) { s.SuperLuckySpinRotate(10); }, Longs(325, {10})},
        {"SuperLuckySpinStatus", [](DataSender& s) { s.SuperLuckySpinStatus(); }, NoPayload(344)},
    });
}

// Speed-up, lock switch, completion and cancelling all send just {7}, so the ids 225, 226, 228 and
// 229 are the whole difference between them. Starting a quest sends its number first and then the
// heroes in one flat list, with no count in between; without heroes the list shrinks to {5} and
// the request is still sent.
TEST_F(DataSenderEconomyTest, CrosswordAndTavern) {
    ExpectEach({
        {"GetCrossWordInfo", [](DataSender& s) { s.GetCrossWordInfo(); }, NoPayload(275)},
        // No answer travels as a negative 64-bit number.
        {"SendCrossWordSendAnswer none", [](DataSender& s) { s.SendCrossWordSendAnswer(12, -1); },
         Longs(276, {12, -1})},
        {"SendCrossWordSendAnswer", [](DataSender& s) { s.SendCrossWordSendAnswer(12, 3); },
         Longs(276, {12, 3})},
        {"SendCrossWordSelectBonus", [](DataSender& s) { s.SendCrossWordSelectBonus(2); }, Longs(277, {2})},
        {"TarvenRequestStatus", [](DataSender& s) { s.TarvenRequestStatus(); }, NoPayload(222)},
        {"TarvenGenNewQuest", [](DataSender& s) { s.TarvenGenNewQuest(18); }, Longs(223, {18})},
        {"TarvenRefresh", [](DataSender& s) { s.TarvenRefresh(); }, NoPayload(224)},
        {"TarvenSpeedUpQuest", [](DataSender& s) { s.TarvenSpeedUpQuest(7); }, Longs(225, {7})},
        {"TarvenSwitchLockQuest", [](DataSender& s) { s.TarvenSwitchLockQuest(7); }, Longs(226, {7})},
        {"TarvenStartQuest",
         [](DataSender& s) {
             // The braces turn into the hero list parameter. The expected payload is 5,
             // 5000000123, 12: the quest first, then the heroes in the order given.
             s.TarvenStartQuest(5, {kHero, 12});
         },
         Longs(227, {5, kHero, 12})},
        {"TarvenStartQuest no hero", [](DataSender& s) { s.TarvenStartQuest(5, kNone); }, Longs(227, {5})},
        {"TarvenCompleteQuest", [](DataSender& s) { s.TarvenCompleteQuest(7); }, Longs(228, {7})},
        {"TarvenCancelQuest", [](DataSender& s) { s.TarvenCancelQuest(7); }, Longs(229, {7})},
    });
}

// The daily quest and the challenge requests come in like pairs, a status without payload and a
// collect with one number: 307 and 308 for the one, 309 and 310 for the other. The collect rows
// use different numbers, 3 and 14, so a mix-up between the pairs shows in the payload too.
TEST_F(DataSenderEconomyTest, DailyActivitiesAndRewards) {
    ExpectEach({
        {"LocalNotificationGetStatus", [](DataSender& s) { s.LocalNotificationGetStatus(); }, NoPayload(130)},
        {"ChallengeStatus", [](DataSender& s) { s.ChallengeStatus(); }, NoPayload(309)},
        {"ChallengeCollectReward", [](DataSender& s) { s.ChallengeCollectReward(14); }, Longs(310, {14})},
        {"DailyQuestStatus", [](DataSender& s) { s.DailyQuestStatus(); }, NoPayload(307)},
        {"DailyQuestCollectReward", [](DataSender& s) { s.DailyQuestCollectReward(3); }, Longs(308, {3})},
        {"GetListArenaReward", [](DataSender& s) { s.GetListArenaReward(); }, NoPayload(335)},
        {"UpdateBonus", [](DataSender& s) { s.UpdateBonus(); }, NoPayload(116)},
        {"ReceiveBonusOnline", [](DataSender& s) { s.ReceiveBonusOnline(); }, NoPayload(118)},
        {"GetMidasStatus", [](DataSender& s) { s.GetMidasStatus(); }, NoPayload(350)},
        {"ReceiveMidas", [](DataSender& s) { s.ReceiveMidas(2); }, Longs(351, {2})},
        {"SendConfirmShowPopupNotifyNewEvent", [](DataSender& s) { s.SendConfirmShowPopupNotifyNewEvent(); },
         NoPayload(92)},
        {"InviteFriendStatus", [](DataSender& s) { s.InviteFriendStatus(); }, NoPayload(607)},
        {"InviteFriendReceive", [](DataSender& s) { s.InviteFriendReceive(); }, NoPayload(608)},
    });
}

// The text travels in the list of texts and the list of numbers stays empty. The sample holds
// characters that URL encoding, formatting or trimming would change: &, =, #, %, blanks at both
// ends and the two UTF-8 bytes of an accented letter. In C++ a hex escape runs on through every
// following hex digit, so keep the blank after \xa9 or split the literal if you extend it. The
// second row expects one empty text, which is not the same as no text.
TEST_F(DataSenderEconomyTest, FeedbackTextGoesUnchangedAndAnEmptyOneIsStillOneText) {
    ExpectEach({
        {"SendFeedback", [](DataSender& s) { s.SendFeedback(" a&b=c #1 % \xc3\xa9 "); },
         Longs(115, {}, {" a&b=c #1 % \xc3\xa9 "})},
        {"SendFeedback empty", [](DataSender& s) { s.SendFeedback(""); }, Longs(115, {}, {""})},
    });
}

// SpendPelk gets 2^35, whose lower 32 bits are all zero, so a cut to 32 bits would send 0 rather
// than a number that looks plausible. The 1 is widened to 64 bits before the shift because
// shifting a 32-bit int that far is undefined. MasteringHeroCollectReward sends hero then reward,
// in call order.
TEST_F(DataSenderEconomyTest, HeroMasteringPelkAccountAndResources) {
    ExpectEach({
        {"MasteringHeroStatus", [](DataSender& s) { s.MasteringHeroStatus(); }, NoPayload(270)},
        {"MasteringHeroDetail", [](DataSender& s) { s.MasteringHeroDetail(1105); }, Longs(271, {1105})},
        {"MasteringHeroGrandStatus", [](DataSender& s) { s.MasteringHeroGrandStatus(); }, NoPayload(272)},
        {"MasteringHeroCollectReward", [](DataSender& s) { s.MasteringHeroCollectReward(1105, 4); },
         Longs(273, {1105, 4})},
        {"CollectPelk",
         [](DataSender& s) {
             // The amount comes first and the heroes follow in the same flat list, giving 100,
             // 5000000123, 12. With kNone, as in the next row, only the amount is left.
             s.CollectPelk(100, {kHero, 12});
         },
         Longs(1001, {100, kHero, 12})},
        {"CollectPelk no hero", [](DataSender& s) { s.CollectPelk(10, kNone); }, Longs(1001, {10})},
        {"SpendPelkStatus", [](DataSender& s) { s.SpendPelkStatus(); }, NoPayload(1002)},
        {"SpendPelk", [](DataSender& s) { s.SpendPelk(int64_t{1} << 35); }, Longs(1003, {int64_t{1} << 35})},
        {"DeleteAccount", [](DataSender& s) { s.DeleteAccount(41909); }, Longs(11, {41909})},
        {"UpdateResource", [](DataSender& s) { s.UpdateResource(); }, NoPayload(5)},
    });
}

}  // namespace
