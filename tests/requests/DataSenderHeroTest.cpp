// Hero requests: every method's action and payload as it leaves through the network controller, the
// unequip slot ids, the orb's faction texts and whole 64-bit hero ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "requests/DataSender.h"
#include "requests/RequestCaseTable.h"
#include "state/items/ItemModel.h"
#include "state/models/HeroFaction.h"

using namespace requesttest;

namespace {

// Hero ids above 2^32: a request that cut them to 32 bits would send other numbers.
constexpr int64_t kHero = 5'000'000'123;
// The 1 is made 64 bits wide before the shift, since shifting a plain int by 40 is undefined. The
// value is 1099511627783; its lower 32 bits are just 7, so a shortened id would look like an
// ordinary small one.
constexpr int64_t kHero2 = (int64_t{1} << 40) + 7;
// A small id stands between two large ones, and the list is not in ascending order. A request that
// sorted it, or cut its ids to 32 bits (705032827, 12, 7), would not match.
const std::vector<int64_t> kHeroes = {kHero, 12, kHero2};
// The typed empty list. It also selects the list form where a method has both a one-id and a list
// form, as HeroRequestInfo does.
const std::vector<int64_t> kNone = {};

// Nothing is added to RequestTableTest. Each test gets a fresh fixture object from gtest, so the
// tests can run in any order or alone.
class DataSenderHeroTest : public RequestTableTest {};

// HeroRequestInfo is overloaded, and passing the single number kHero picks the one-id form; the
// last test of the file covers the list form under the same id 207. HeroSetLock sends its truth
// value as a second number, {kHero, 1} or {kHero, 0}, so locking and unlocking share the id 240.
TEST_F(DataSenderHeroTest, ListInfoAndState) {
    ExpectEach({
        {"HeroRequestList", [](DataSender& s) { s.HeroRequestList(); }, NoPayload(200)},
        {"HeroRequestInfo one", [](DataSender& s) { s.HeroRequestInfo(kHero); }, Longs(207, {kHero})},
        {"HeroSetLock true", [](DataSender& s) { s.HeroSetLock(kHero, true); }, Longs(240, {kHero, 1})},
        {"HeroSetLock false", [](DataSender& s) { s.HeroSetLock(kHero, false); }, Longs(240, {kHero, 0})},
        {"HeroUnlockAll", [](DataSender& s) { s.HeroUnlockAll(kHero); }, Longs(247, {kHero})},
        {"HeroBuyCapacity", [](DataSender& s) { s.HeroBuyCapacity(); }, NoPayload(234)},
        {"HeroMaxLevel", [](DataSender& s) { s.HeroMaxLevel(); }, NoPayload(248)},
        {"SyncHero", [](DataSender& s) { s.SyncHero(); }, NoPayload(1004)},
        // The reset carries the whole id, as every other hero request does.
        {"ResetHero", [](DataSender& s) { s.ResetHero(kHero2); }, Longs(773, {kHero2})},
    });
}

// The log lines spell the hero id out as 5000000123, so changing kHero means changing these texts
// as well, here and in the tests further down. HeroUnequipItem takes a slot number, not an
// equipment type, and passes it on as given: even -1 is sent and logged. The artifact row sends
// hero, artifact and star as three numbers.
TEST_F(DataSenderHeroTest, EquipmentAndArtifactsWithTheirLogLines) {
    ExpectEach({
        {"HeroEquipItem",
         [](DataSender& s) { s.HeroEquipItem(kHero, 1204); },
         Longs(201, {kHero, 1204}),
         {"----- Hero id 5000000123 equip item key 1204"}},
        {"HeroUnequipItem",
         [](DataSender& s) { s.HeroUnequipItem(kHero, 3); },
         Longs(208, {kHero, 3}),
         {"----- Hero id 5000000123 remove item at slot 3"}},
        {"HeroUnequipItem unknown type",
         [](DataSender& s) { s.HeroUnequipItem(kHero, -1); },
         Longs(208, {kHero, -1}),
         {"----- Hero id 5000000123 remove item at slot -1"}},
        {"HeroQuickEquipItem", [](DataSender& s) { s.HeroQuickEquipItem(kHero); }, Longs(203, {kHero})},
        {"HeroEquipArtifact",
         [](DataSender& s) { s.HeroEquipArtifact(kHero, 31, 4); },
         Longs(202, {kHero, 31, 4}),
         {"----- Hero id 5000000123 equip artifact key 31 star 4"}},
    });
}

// These are static calls that send nothing; they check the conversion whose result is meant for
// the second argument of HeroUnequipItem. The slots count upwards, weapon 1 to accessory 4, while
// under the rule in the test's name the type values count downwards, so a type must not be passed
// as a slot directly.
TEST_F(DataSenderHeroTest, UnequipSlotIsFiveMinusTheEquipmentType) {
    EXPECT_EQ(DataSender::HeroUnequipSlotId(EquipmentType::WEAPON), 1);
    EXPECT_EQ(DataSender::HeroUnequipSlotId(EquipmentType::ARMOR), 2);
    EXPECT_EQ(DataSender::HeroUnequipSlotId(EquipmentType::SHOES), 3);
    EXPECT_EQ(DataSender::HeroUnequipSlotId(EquipmentType::ACCESSORY), 4);
    // The artifact's slot is a constant, not a result of the conversion, and takes the number
    // right after the four equipment slots.
    EXPECT_EQ(DataSender::HERO_SLOT_ARTIFACT, 5);
    // A type without a slot gives -1. The table above shows that HeroUnequipItem sends such a -1
    // rather than dropping it, so a caller that wants no request has to check first.
    EXPECT_EQ(DataSender::HeroUnequipSlotId(EquipmentType::UNKNOWN), -1);
    // Five minus zero would be 5, the number of the artifact slot. The conversion therefore has to
    // turn a stray 0 away with -1 instead of applying the subtraction to whatever it gets.
    EXPECT_EQ(DataSender::HeroUnequipSlotId(static_cast<EquipmentType>(0)), -1);
}

// HeroUpgradeLevelMax sends six numbers in call order, all different, so that no two can change
// places unnoticed; its log line names only the hero. HeroAwaken is expected to write two separate
// log lines, a heading and then the id. Tier upgrade and its preview have equal payloads and
// differ only by id, 205 against 239.
TEST_F(DataSenderHeroTest, LevelTierAndAwakening) {
    ExpectEach({
        {"HeroUpgradeLevel",
         [](DataSender& s) { s.HeroUpgradeLevel(kHero, 10); },
         Longs(470, {kHero, 10}),
         {"------ Hero id: 5000000123"}},
        {"HeroUpgradeLevelMax",
         [](DataSender& s) { s.HeroUpgradeLevelMax(kHero, 140, 6, 900000, 4500, 30); },
         Longs(471, {kHero, 140, 6, 900000, 4500, 30}),
         {"------ Hero id: 5000000123"}},
        {"HeroUpgradeTier", [](DataSender& s) { s.HeroUpgradeTier(kHero); }, Longs(205, {kHero})},
        {"HeroPreviewUpgradeTier", [](DataSender& s) { s.HeroPreviewUpgradeTier(kHero); },
         Longs(239, {kHero})},
        {"HeroAwaken",
         [](DataSender& s) { s.HeroAwaken(kHero); },
         Longs(206, {kHero}),
         {"------ Lst Hero id awaken:", "5000000123"}},
    });
}

// The lock choice of HeroUpgradeStone travels as the second number, 1 for true and 0 for false,
// and is sent in both cases. Saving a converted stone sends no hero id, unlike the conversion
// before it. The unlock log line has no blank after its colon, whereas the level-up lines do.
TEST_F(DataSenderHeroTest, Stones) {
    ExpectEach({
        {"HeroUnlockStone",
         [](DataSender& s) { s.HeroUnlockStone(kHero); },
         Longs(231, {kHero}),
         {"------ Hero id unlock:5000000123"}},
        {"HeroUpgradeStone locked", [](DataSender& s) { s.HeroUpgradeStone(kHero, true); },
         Longs(232, {kHero, 1})},
        {"HeroUpgradeStone", [](DataSender& s) { s.HeroUpgradeStone(kHero, false); }, Longs(232, {kHero, 0})},
        {"HeroConvertStone", [](DataSender& s) { s.HeroConvertStone(kHero); }, Longs(235, {kHero})},
        {"HeroSaveConvertedStone", [](DataSender& s) { s.HeroSaveConvertedStone(); }, NoPayload(238)},
        {"HeroGetStoneInfo", [](DataSender& s) { s.HeroGetStoneInfo(kHero); }, Longs(236, {kHero})},
    });
}

// The altar, return and plain fusion requests send the list alone, in the given order, and an
// empty list becomes an empty payload. HeroFuseSS puts its first argument in front of the list,
// giving 1105, kHero, 12, kHero2, and just 1105 without materials. The return preview is 246 and
// the action itself 245, so the lower id is not the preview.
TEST_F(DataSenderHeroTest, AltarReturnAndFusionSendTheirListsAndAnEmptyListStillGoes) {
    ExpectEach({
        {"HeroAltarPreview", [](DataSender& s) { s.HeroAltarPreview(kHeroes); }, Longs(237, kHeroes)},
        {"HeroAltarPreview empty", [](DataSender& s) { s.HeroAltarPreview(kNone); }, Longs(237, {})},
        {"HeroAltarDisassemble", [](DataSender& s) { s.HeroAltarDisassemble(kHeroes); }, Longs(209, kHeroes)},
        {"HeroReturnPreview", [](DataSender& s) { s.HeroReturnPreview(kHeroes); }, Longs(246, kHeroes)},
        {"HeroReturnDisassemnle", [](DataSender& s) { s.HeroReturnDisassemnle(kHeroes); },
         Longs(245, kHeroes)},
        {"HeroReturnDisassemnle empty", [](DataSender& s) { s.HeroReturnDisassemnle(kNone); },
         Longs(245, {})},
        {"HeroFuse", [](DataSender& s) { s.HeroFuse(kHeroes); }, Longs(230, kHeroes)},
        {"HeroFuseSS", [](DataSender& s) { s.HeroFuseSS(1105, kHeroes); },
         Longs(811, {1105, kHero, 12, kHero2})},
        {"HeroFuseSS no material", [](DataSender& s) { s.HeroFuseSS(1105, kNone); }, Longs(811, {1105})},
        {"HeroFuseStatusSS", [](DataSender& s) { s.HeroFuseStatusSS(); }, NoPayload(810)},
    });
}

// Summoning by energy is a request of its own, 233 without payload, and not a type passed to
// SummonHero. Replace and cancel are 213 and 214; the prophet summon between them and 211 has id
// 212 and is tested next, since it also carries a text.
TEST_F(DataSenderHeroTest, Summoning) {
    ExpectEach({
        {"SummonRequestStatus", [](DataSender& s) { s.SummonRequestStatus(); }, NoPayload(210)},
        {"SummonHero",
         [](DataSender& s) { s.SummonHero(8); },
         Longs(211, {8}),
         {"--- Summon hero with type 8"}},
        {"SummonHeroByEnergy", [](DataSender& s) { s.SummonHeroByEnergy(); }, NoPayload(233)},
        {"HeroProphetStatus", [](DataSender& s) { s.HeroProphetStatus(); }, NoPayload(215)},
        {"HeroProphetReplace", [](DataSender& s) { s.HeroProphetReplace(kHero); }, Longs(213, {kHero})},
        {"HeroProphetCancel", [](DataSender& s) { s.HeroProphetCancel(); }, NoPayload(214)},
    });
}

TEST_F(DataSenderHeroTest, ProphetSummonSendsTheFactionTextAndTheNumber) {
    // One faction and the texts expected with it. An empty text vector means that no text is sent
    // at all, which differs from a vector holding one empty string.
    struct Row {
        HeroFaction faction;
        std::vector<std::string> text;
    };
    // The last two rows cover values without a word of their own: UNKNOWN, and a 0 forced into the
    // enum by a cast. Both expect an empty text list, yet the number 10 still goes out under 212,
    // so an unknown faction does not hold the request back.
    const Row rows[] = {
        {HeroFaction::DARK, {"dark"}},
        // Light is sent with the word of dark.
        {HeroFaction::LIGHT, {"dark"}},
        {HeroFaction::SHADOW, {"shadow"}},
        {HeroFaction::FORTRESS, {"fortress"}},
        {HeroFaction::FOREST, {"forest"}},
        {HeroFaction::ABYSS, {"abyss"}},
        {HeroFaction::UNKNOWN, {}},
        {static_cast<HeroFaction>(0), {}},
    };
    std::vector<RequestCase> cases;
    // The lambda keeps its own copy of the faction in f, so a stored case does not depend on the
    // loop's reference. Because it captures something, it cannot turn into a plain function
    // pointer, unlike the lambdas in the other tables.
    for (const Row& row : rows)
        cases.push_back({std::string("faction ") + HeroFactionName(row.faction),
                         [f = row.faction](DataSender& s) { s.HeroProphetSummon(f, 10); },
                         Longs(212, {10}, row.text)});
    // The rows above all ask for 10, so this one with 1 shows that the number comes from the
    // argument.
    cases.push_back({"one hero", [](DataSender& s) { s.HeroProphetSummon(HeroFaction::FOREST, 1); },
                     Longs(212, {1}, {"forest"})});
    // Eight faction rows and the single-hero case make nine cases, handed over together once the
    // list is complete.
    ExpectEach(cases);
}

// Only the skill group is shifted by one. Group 0 with index 2 goes out as 1 and 2, and group 2
// with index 0 as 3 and 0, so the index must not be raised along with it. A caller passes the
// zero-based group; adding one beforehand would shift it twice.
TEST_F(DataSenderHeroTest, AwakeningReplacementRegressionAndExclusiveSkill) {
    ExpectEach({
        {"HeroAwakenReplace",
         [](DataSender& s) {
             // The hero being changed leads and the materials follow in one flat list: kHero2,
             // kHero, 12. The receiver can tell them apart only by position.
             s.HeroAwakenReplace(kHero2, {kHero, 12});
         },
         Longs(241, {kHero2, kHero, 12})},
        {"HeroAwakenReplace no material", [](DataSender& s) { s.HeroAwakenReplace(kHero2, kNone); },
         Longs(241, {kHero2})},
        {"HeroAwakenRegress", [](DataSender& s) { s.HeroAwakenRegress(kHero); }, Longs(242, {kHero})},
        // The skill group goes out one-based, the skill index as given.
        {"HeroPickESkill", [](DataSender& s) { s.HeroPickESkill(kHero, 0, 2); }, Longs(243, {kHero, 1, 2})},
        {"HeroPickESkill last group", [](DataSender& s) { s.HeroPickESkill(kHero, 2, 0); },
         Longs(243, {kHero, 3, 0})},
    });
}

// The labels are shortened: each stands for the method that begins with RequestUpgradeHeroSpecial
// and ends with that word. FistUnlock and Info both send just the hero id, so the actions 264 and
// 267 are what separate them; the others add one or two numbers after the hero.
TEST_F(DataSenderHeroTest, EpicEquipmentUpgrade) {
    ExpectEach({
        {"FistUnlock", [](DataSender& s) { s.RequestUpgradeHeroSpecialFistUnlock(kHero); },
         Longs(264, {kHero})},
        {"Enhance", [](DataSender& s) { s.RequestUpgradeHeroSpecialEnhance(kHero, 2); },
         Longs(265, {kHero, 2})},
        {"Upgrade", [](DataSender& s) { s.RequestUpgradeHeroSpecialUpgrade(kHero, 3); },
         Longs(266, {kHero, 3})},
        {"Info", [](DataSender& s) { s.RequestUpgradeHeroSpecialInfo(kHero); }, Longs(267, {kHero})},
        {"Reup", [](DataSender& s) { s.RequestUpgradeHeroSpecialReup(kHero, 1, 1); },
         Longs(268, {kHero, 1, 1})},
    });
}

// The parents go out in call order. The left one is given the larger id here, so a request that
// sorted its two ids would send kHero first and fail. A normal claim has no payload, while the
// quick claim sends one number under its own id.
TEST_F(DataSenderHeroTest, Breeding) {
    ExpectEach({
        {"BreedStatus", [](DataSender& s) { s.BreedStatus(); }, NoPayload(284)},
        {"HeroBreeding left parent first", [](DataSender& s) { s.HeroBreeding(kHero2, kHero); },
         Longs(285, {kHero2, kHero})},
        {"HeroBreedingClaim", [](DataSender& s) { s.HeroBreedingClaim(); }, NoPayload(286)},
        {"HeroBreedingQuickClaim", [](DataSender& s) { s.HeroBreedingQuickClaim(3); }, Longs(287, {3})},
    });
}

// The list form of the hero-info request sends each id as the one-id form does.
TEST_F(DataSenderHeroTest, HeroInfoForAListSendsEveryIdWhole) {
    // The list uses the same action as a single id, 207, and carries no count or marker, so a list
    // of one would look exactly like the one-id form. The empty list is still sent, with an empty
    // payload.
    ExpectEach({
        {"HeroRequestInfo list", [](DataSender& s) { s.HeroRequestInfo(kHeroes); }, Longs(207, kHeroes)},
        {"HeroRequestInfo empty list", [](DataSender& s) { s.HeroRequestInfo(kNone); }, Longs(207, {})},
    });
}

}  // namespace
