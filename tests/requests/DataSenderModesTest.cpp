// Campaign and challenge-mode requests as they leave through the network controller: line-ups in server
// form (the campaign converting its formation), test variants with their type, and the broken-space
// attacks' two-vector payload.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "formation/HeroesFormation.h"
#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"

using namespace requesttest;

namespace {

// Does not fit in 32 bits, so each line-up built from it also checks that ids stay whole on the
// way out.
constexpr int64_t kHero = 5'000'000'123;
// One team in server form: six slots (0 = empty) and the pet.
const std::vector<int64_t> kLineUp = {kHero, 12, 0, 0, 0, 0, 3};
// Two teams.
const std::vector<int64_t> kTwoTeams = {kHero, 12, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 21, 0};
// An empty list as an argument; the expected payload is then an empty vector, not a missing one.
const std::vector<int64_t> kNone = {};

// Builds the formation that must convert to kLineUp: the same six slots and pet, but held in
// separate fields. The two have to be changed together, because the campaign cases pass this one
// in and compare the result with the other.
HeroesFormation OneTeam() {
    HeroesFormation formation;
    // The team entry has to exist before the [0] accesses below.
    formation.m_Team.emplace_back();
    // The zeros keep the empty slots in place, so the converted line-up still has six hero numbers
    // before the pet.
    formation.m_Team[0].m_LineUpHeroID = {kHero, 12, 0, 0, 0, 0};
    // Comes out as the seventh number, straight after the six slots.
    formation.m_Team[0].m_PetId = 3;
    return formation;
}

class DataSenderModesTest : public RequestTableTest {};

// Conversion flattens the team into seven numbers, the slots and then the pet. A formation without
// a team is still sent, as an empty vector, and logs an empty line. CampaginBattleTest adds its
// type as an eighth number, but its log line shows only the seven of the line-up, so the text is
// the same for types 0 and 1.
TEST_F(DataSenderModesTest, CampaignConvertsItsFormationToTheServerForm) {
    ExpectEach({
        {"CampaignStatus", [](DataSender& s) { s.CampaignStatus(); }, NoPayload(300)},
        {"CampaignCollectAutoAwards", [](DataSender& s) { s.CampaignCollectAutoAwards(); }, NoPayload(302)},
        {"CampaignCollectAutoLoots", [](DataSender& s) { s.CampaignCollectAutoLoots(); }, NoPayload(303)},
        {"CampaginBattle",
         [](DataSender& s) { s.CampaginBattle(OneTeam()); },
         Longs(304, kLineUp),
         {"5000000123,12,0,0,0,0,3"}},
        {"CampaginBattle no team",
         [](DataSender& s) { s.CampaginBattle(HeroesFormation{}); },
         Longs(304, {}),
         {""}},
        {"CampaignAutoLevel", [](DataSender& s) { s.CampaignAutoLevel(7); }, Longs(306, {7})},
        {"CampaignCollectGetQuickBonus", [](DataSender& s) { s.CampaignCollectGetQuickBonus(); },
         NoPayload(352)},
        {"CampaginBattleTest",
         [](DataSender& s) { s.CampaginBattleTest(OneTeam(), 0); },
         Longs(353, Then(kLineUp, {0})),
         {"5000000123,12,0,0,0,0,3"}},
        {"CampaginBattleTest done",
         [](DataSender& s) { s.CampaginBattleTest(OneTeam(), 1); },
         Longs(353, Then(kLineUp, {1})),
         {"5000000123,12,0,0,0,0,3"}},
        {"CampaignCollectGetQuickBonusStatus", [](DataSender& s) { s.CampaignCollectGetQuickBonusStatus(); },
         NoPayload(354)},
    });
}

// DungeonResponeMerchantInBattle turns its bool into one number, 1 to buy and 0 to skip, under the
// same action 505. A skip is therefore a payload holding 0, not a request without payload.
TEST_F(DataSenderModesTest, Dungeon) {
    ExpectEach({
        {"DungeonStatus", [](DataSender& s) { s.DungeonStatus(); }, NoPayload(500)},
        {"DungeonSelectHero",
         [](DataSender& s) {
             // A plain list of the chosen heroes: three ids give three numbers, with no zero
             // padding to six slots and no pet.
             s.DungeonSelectHero({kHero, 12, 40});
         },
         Longs(502, {kHero, 12, 40})},
        {"DungeonSelectHero empty", [](DataSender& s) { s.DungeonSelectHero(kNone); }, Longs(502, {})},
        {"DungeonBattle", [](DataSender& s) { s.DungeonBattle(2); }, Longs(504, {2})},
        {"DungeonResponeMerchantInBattle buy", [](DataSender& s) { s.DungeonResponeMerchantInBattle(true); },
         Longs(505, {1})},
        {"DungeonResponeMerchantInBattle skip",
         [](DataSender& s) { s.DungeonResponeMerchantInBattle(false); }, Longs(505, {0})},
        {"DungeonRequestedSmashedMerchant", [](DataSender& s) { s.DungeonRequestedSmashedMerchant(9); },
         Longs(506, {9})},
        {"DungeonBuySmashedMerchantItem", [](DataSender& s) { s.DungeonBuySmashedMerchantItem(9, 4); },
         Longs(507, {9, 4})},
        {"DungeonUsePotionHp", [](DataSender& s) { s.DungeonUsePotionHp(1, 77); }, Longs(510, {1, 77})},
    });
}

// The test variants have action ids of their own (762 and 763) and put the type last, which leaves
// the seven line-up numbers at the same positions as in the real battles. TowerBossAttack takes
// two teams in one vector, 14 numbers. The history requests send a log id; kHero is used there
// simply as a number too wide for 32 bits.
TEST_F(DataSenderModesTest, TowersSendTheLineUpAndTheTestTypeAfterIt) {
    ExpectEach({
        {"TowerStatus", [](DataSender& s) { s.TowerStatus(); }, NoPayload(216)},
        {"TowerBattle", [](DataSender& s) { s.TowerBattle(kLineUp); }, Longs(217, kLineUp)},
        {"TowerBuyTurn", [](DataSender& s) { s.TowerBuyTurn(3); }, Longs(257, {3})},
        {"TowerPlayHistoryLog", [](DataSender& s) { s.TowerPlayHistoryLog(kHero); }, Longs(258, {kHero})},
        {"TowerBattleTest", [](DataSender& s) { s.TowerBattleTest(kLineUp, 0); },
         Longs(762, Then(kLineUp, {0}))},
        {"Tower2Status", [](DataSender& s) { s.Tower2Status(); }, NoPayload(585)},
        {"Tower2Battle", [](DataSender& s) { s.Tower2Battle(kLineUp); }, Longs(581, kLineUp)},
        {"Tower2BuyTurn", [](DataSender& s) { s.Tower2BuyTurn(1); }, Longs(583, {1})},
        {"Tower2PlayHistoryLog", [](DataSender& s) { s.Tower2PlayHistoryLog(88); }, Longs(584, {88})},
        {"Tower2CollectDailyBonus", [](DataSender& s) { s.Tower2CollectDailyBonus(); }, NoPayload(586)},
        {"Tower2BattleTest", [](DataSender& s) { s.Tower2BattleTest(kLineUp, 1); },
         Longs(763, Then(kLineUp, {1}))},
        {"TowerBossAttack", [](DataSender& s) { s.TowerBossAttack(kTwoTeams); }, Longs(766, kTwoTeams)},
    });
}

// The old attack takes one team and logs a heading followed by the line-up, as two separate texts.
// The new one has its own action and sends two teams as 14 numbers in a single vector. Reviving
// and healing differ only in action id, 659 against 660, so each row uses a different hero.
TEST_F(DataSenderModesTest, BraveTrialOldAndNew) {
    ExpectEach({
        {"BraveCheckOpening", [](DataSender& s) { s.BraveCheckOpening(); }, NoPayload(311)},
        {"BraveStatus", [](DataSender& s) { s.BraveStatus(); }, NoPayload(312)},
        {"BraveOpenChest", [](DataSender& s) { s.BraveOpenChest(); }, NoPayload(313)},
        {"BraveAttack",
         [](DataSender& s) { s.BraveAttack(kLineUp); },
         Longs(314, kLineUp),
         {"---- List hero id battle: ", "5000000123,12,0,0,0,0,3"}},
        {"BraveNewCheckOpening", [](DataSender& s) { s.BraveNewCheckOpening(); }, NoPayload(655)},
        {"BraveNewStatus", [](DataSender& s) { s.BraveNewStatus(); }, NoPayload(656)},
        {"BraveNewBuyBadge", [](DataSender& s) { s.BraveNewBuyBadge(5); }, Longs(657, {5})},
        {"BraveNewAttack", [](DataSender& s) { s.BraveNewAttack(kTwoTeams); }, Longs(658, kTwoTeams)},
        {"BraveNewReviveHero", [](DataSender& s) { s.BraveNewReviveHero(1105); }, Longs(659, {1105})},
        {"BraveNewHealHero", [](DataSender& s) { s.BraveNewHealHero(1106); }, Longs(660, {1106})},
        {"BraveNewBuff", [](DataSender& s) { s.BraveNewBuff(); }, NoPayload(661)},
        {"BraveNewOpenChest", [](DataSender& s) { s.BraveNewOpenChest(4, 2); }, Longs(662, {4, 2})},
    });
}

// The raid's own numbers come before the line-up: two for a battle, 2 + 7 = 9 in all, and three
// for a smash, 3 + 7 = 10. The smash log names only the first two, 1 and 4, and leaves out the 10.
// EventRaidBuyTurn gets two different numbers, so swapped arguments would be caught.
TEST_F(DataSenderModesTest, EventRaidAndZirurer) {
    ExpectEach({
        {"EventRaidStatus", [](DataSender& s) { s.EventRaidStatus(2); }, Longs(316, {2})},
        {"EventRaidBattle", [](DataSender& s) { s.EventRaidBattle(2, 5, kLineUp); },
         Longs(317, Then({2, 5}, kLineUp))},
        {"EventRaidBuyTurn", [](DataSender& s) { s.EventRaidBuyTurn(3, 2); }, Longs(318, {3, 2})},
        {"EventRaidSmash",
         [](DataSender& s) { s.EventRaidSmash(1, 4, 10, kLineUp); },
         Longs(349, Then({1, 4, 10}, kLineUp)),
         {"--------- Smash Raid type/level:1 - 4"}},
        {"ZirurerGetConfig", [](DataSender& s) { s.ZirurerGetConfig(); }, NoPayload(274)},
    });
}

// Zeros are real arguments in this mode. MFChooseRelic(0) must send one number and MFHealing(2, 0)
// two; leaving the 0 out would turn the first into an empty payload. MFAdvanceFloor sends its
// difficulty as it is given, 1 for hard and 0 for easy.
TEST_F(DataSenderModesTest, LabyrinthMapMode) {
    ExpectEach({
        {"MFGetStatus", [](DataSender& s) { s.MFGetStatus(); }, NoPayload(610)},
        {"MFAttack", [](DataSender& s) { s.MFAttack(3, 1, kLineUp); }, Longs(611, Then({3, 1}, kLineUp))},
        {"MFChooseSupport", [](DataSender& s) { s.MFChooseSupport(3, 1, 2); }, Longs(612, {3, 1, 2})},
        {"MFChooseRelic", [](DataSender& s) { s.MFChooseRelic(0); }, Longs(613, {0})},
        {"MFHealing", [](DataSender& s) { s.MFHealing(2, 0); }, Longs(614, {2, 0})},
        {"MFAdvanceFloor hard", [](DataSender& s) { s.MFAdvanceFloor(1); }, Longs(615, {1})},
        {"MFAdvanceFloor easy", [](DataSender& s) { s.MFAdvanceFloor(0); }, Longs(615, {0})},
        {"MFRevineRandom", [](DataSender& s) { s.MFRevineRandom(4, 2); }, Longs(616, {4, 2})},
        {"MFRevineAll", [](DataSender& s) { s.MFRevineAll(); }, NoPayload(617)},
        {"MFGetItemDescription", [](DataSender& s) { s.MFGetItemDescription(); }, NoPayload(618)},
    });
}

// SealedLandChallenge logs exactly what it sends, the leading 4 included, unlike the campaign test
// battle, whose log omits the extra number. In SealedLandBuyAttack the first number chooses which
// turns are bought, 0 for smash and 1 for attack, and the second follows unchanged.
TEST_F(DataSenderModesTest, SealedLand) {
    ExpectEach({
        {"SealedLandGetStatus", [](DataSender& s) { s.SealedLandGetStatus(); }, NoPayload(650)},
        {"SealedLandSmash", [](DataSender& s) { s.SealedLandSmash(4, 2, 3); }, Longs(651, {4, 2, 3})},
        {"SealedLandChallenge",
         [](DataSender& s) { s.SealedLandChallenge(4, kLineUp); },
         Longs(652, Then({4}, kLineUp)),
         {"4,5000000123,12,0,0,0,0,3"}},
        {"SealedLandBuyAttack smash turns", [](DataSender& s) { s.SealedLandBuyAttack(0, 2); },
         Longs(653, {0, 2})},
        {"SealedLandBuyAttack attack turns", [](DataSender& s) { s.SealedLandBuyAttack(1, 1); },
         Longs(653, {1, 1})},
        {"SealedLandGetReward", [](DataSender& s) { s.SealedLandGetReward(); }, NoPayload(654)},
    });
}

// The attack's three numbers and the heroes stay in separate vectors, so neither is prefixed to
// the other as in the raid requests. Both methods use this layout and differ in action id, 600
// against 602.
TEST_F(DataSenderModesTest, BrokenSpaceSendsTheAttackAndTheLineUpAsTwoVectors) {
    // The second id is 2^33, whose low 32 bits are all zero: cut to 32 bits it would look just
    // like an empty slot. The lambdas below hold this vector by reference, so it has to outlive
    // the ExpectEach call.
    const std::vector<int64_t> heroes = {kHero, int64_t{1} << 33, 0, 0, 0, 0, 2};
    // The logged count is the number of vectors, not of heroes, which is why it stays 2 when the
    // hero list is empty.
    ExpectEach({
        {"AtkBrokenSpace",
         [&](DataSender& s) { s.AtkBrokenSpace(91, 4, 1, heroes); },
         Vectors(600, {Common({91, 4, 1}), Common(heroes)}),
         {"count===>2"}},
        {"AtkBrokenSpaceNew repeated",
         [&](DataSender& s) { s.AtkBrokenSpaceNew(91, 0, 5, heroes); },
         Vectors(602, {Common({91, 0, 5}), Common(heroes)}),
         {"count===>2"}},
        // No hero still gives the second vector, empty.
        {"AtkBrokenSpace no hero",
         [&](DataSender& s) { s.AtkBrokenSpace(91, 4, 1, kNone); },
         Vectors(600, {Common({91, 4, 1}), Common({})}),
         {"count===>2"}},
    });
}

}  // namespace
