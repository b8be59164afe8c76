// The hero screen's red dots: each rule at its thresholds, breakthrough and awakening evaluated once
// per hero against the 2 s checks, and gems counted only when present and worn by no hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "heroes/EpicEquipment.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/info/HeroNotificationChecker.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"
#include "state/models/UpgradeHeroData.h"

namespace {

using dbfixture::Db;

// Drives HeroNotificationChecker through SetHeroModel, Update and CheckForNotification and reads
// the outcome from the active state of seven scene objects. SetUp fills the max-level and upgrade
// tables, hands the checker its objects and switches them off; the tests then put heroes,
// equipment and gems into the PlayerInventory singleton and amounts into GameContext. That state
// is shared by the cases of a table, so a loop clears the hero list before the next case adds hero
// id 1 again. BreakThroughTest derives from this fixture and adds the hero rows and star link that
// fusion needs.
class HeroNotificationCheckerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Star caps with the cost of reaching the star; the highest star is 10.
        const int rows[][3] = {{4, 100, 0},   {5, 140, 0},   {6, 160, 0},
                               {7, 180, 300}, {8, 200, 400}, {10, 220, 500}};
        // A row reads star, level cap, cost, while the constructor takes the cap before the star:
        // {7, 180, 300} becomes cap 180 for star 7 at cost 300. Star 9 has no row, which the
        // star-8 awakening case relies on.
        for (const auto& r : rows)
            Db().m_ListHeroMaxLevelData.push_back(std::make_shared<HeroMaxLevel>(
                static_cast<int>(Db().m_ListHeroMaxLevelData.size()) + 1, r[1], r[0], 6, "icon", r[2]));
        // These are the levels after 50, 60 and 140, where the level test puts its heroes: the
        // requirement for leaving level 50 stands in the row for 51.
        for (int level : {51, 61, 141}) {
            auto row = std::make_shared<UpgradeHeroData>();
            row->m_Level = level;
            row->m_SpiritCost = 300;
            row->m_TierUpgradeStoneCost = 20;
            Db().m_ListUpgradeHeroData.push_back(row);
        }
        // The objects are created in the order of the Dot enum, because Lit uses the enum value as
        // the index into dots. An entry added to one has to take the same place in the other.
        for (const char* name : {"Point", "Suit", "Break", "Awaken", "Gem", "Special", "Enable"})
            dots.push_back(engine::SceneObject::Create(name));
        checker.SetGoNotifyPoint(dots[0]);
        checker.SetGoNotifySuit(dots[1]);
        checker.SetGoNotifyBreakThrough(dots[2]);
        checker.SetGoNotifyAwaken(dots[3]);
        checker.SetGoNotifyGem(dots[4]);
        checker.SetGoNotifySpecialEquip(dots[5]);
        checker.SetGoNotifyEnable(dots[6]);
        // Starting inactive makes a lit object proof that the checker switched it on.
        for (auto* dot : dots) dot->SetActive(false);
    }

    // Puts key 1 in all four equipment slots, so the equipment rule sees no empty slot unless a
    // test zeroes one. Tests go on changing the returned hero after it was added and expect the
    // inventory's hero to show it, as with the gem slot of hero 2, so both must be the same
    // object.
    static std::shared_ptr<HeroModel> OwnedHero(int64_t id, int key, int star, HeroFaction faction) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_HeroKey = key;
        hero->m_Star = star;
        hero->m_Faction = faction;
        for (int* slot : {&hero->m_WeaponKey, &hero->m_ArmorKey, &hero->m_ShoesKey, &hero->m_AccessoryKey})
            *slot = 1;
        PlayerInventory::GetInstance().AddHeroModel(hero);
        return hero;
    }

    // The item key is the id cut to int, so with a 32-bit int 5000000000 becomes 705032704. Hero
    // slots refer to a gem by the 64-bit m_GemId, not by this key.
    static std::shared_ptr<ItemGem> Gem(int64_t id, HeroClass clazz, int number = 1) {
        auto gem = std::make_shared<ItemGem>();
        gem->m_GemId = id;
        gem->m_ItemKey = static_cast<int>(id);
        gem->m_Class = clazz;
        gem->m_Number = number;
        PlayerInventory::GetInstance().m_LstItemGem.push_back(gem);
        return gem;
    }

    bool Lit(int dot) const { return dots[static_cast<size_t>(dot)]->activeSelf(); }

    enum Dot { kPoint, kSuit, kBreak, kAwaken, kGem, kSpecial, kEnable };
    std::vector<engine::SceneObject*> dots;
    HeroNotificationChecker checker;
};

GameContext& Context() { return GameContext::GetIntance(); }

// Calls the check directly without a SetHeroModel before it, so the checker has to cope with
// having no hero.
TEST_F(HeroNotificationCheckerTest, NoHeroLightsNothing) {
    checker.CheckForNotification();
    for (int dot = kPoint; dot <= kEnable; ++dot) EXPECT_FALSE(Lit(dot)) << dot;
}

// Below m_MaxLevel the spirit decides, 299 against 300 being one short; at m_MaxLevel with a tier
// under 6 the stones decide, 19 against 20. The cases that fall one short hold plenty of the other
// resource, and the ones that light hold none of it, so neither can stand in for the other.
TEST_F(HeroNotificationCheckerTest, LevelNoticeFollowsSpiritBelowTheTierCapAndStonesAtIt) {
    struct Case {
        const char* name;
        int level, maxLevel, tier, star;
        int64_t spirit, stones;
        bool lit;
    };
    // At level 140 a row for 141 exists and m_MaxLevel is 160, so what keeps the object off is the
    // star-5 cap of 140. At level 70 there is no row for 71, and 9999 of both resources light
    // nothing.
    const Case cases[] = {
        {"spirit one short", 50, 60, 2, 5, 299, 999, false},
        {"spirit enough", 50, 60, 2, 5, 300, 0, true},
        {"at the tier cap, stones one short", 60, 60, 2, 5, 9999, 19, false},
        {"at the tier cap, stones enough", 60, 60, 2, 5, 0, 20, true},
        {"at the tier cap with the top tier", 60, 60, 6, 5, 9999, 9999, false},
        {"at the star's cap", 140, 160, 2, 5, 9999, 9999, false},
        {"no requirement row", 70, 80, 2, 5, 9999, 9999, false},
    };
    for (const auto& c : cases) {
        auto hero = OwnedHero(1, 10, c.star, HeroFaction::DARK);
        hero->m_Level = c.level;
        hero->m_MaxLevel = c.maxLevel;
        hero->m_Tier = c.tier;
        Context().m_Spirit = c.spirit;
        Context().m_PromotionStone = c.stones;
        Context().m_Gold = 0;  // gold is not part of the rule
        // Loading the hero runs the checks at once, without an Update, so hero fields and amounts
        // have to be set before this call.
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kPoint), c.lit) << c.name;
        PlayerInventory::GetInstance().ClearListHero();
    }
}

// An empty slot holds key 0, and a held piece counts for it only if its type matches: with the
// armour slot empty, one weapon in stock changes nothing. Empty shoes stay unlit with both pieces
// held, and with all slots filled a spare armour is no reason to light either.
TEST_F(HeroNotificationCheckerTest, EquipmentNoticeNeedsAnEmptySlotAndAnUnusedPieceOfItsType) {
    dbfixture::AddEquipment(301, EquipmentType::ARMOR);
    dbfixture::AddEquipment(401, EquipmentType::WEAPON);
    struct Case {
        const char* name;
        int HeroModel::*emptySlot;  // null: all worn
        int armourHeld, weaponHeld;
        bool lit;
    };
    const Case cases[] = {
        {"all worn, a new armour held", nullptr, 1, 1, false},
        {"armour slot empty, an armour held", &HeroModel::m_ArmorKey, 1, 0, true},
        {"armour slot empty, only a weapon held", &HeroModel::m_ArmorKey, 0, 1, false},
        {"weapon slot empty, a weapon held", &HeroModel::m_WeaponKey, 0, 1, true},
        {"shoes slot empty, nothing of its type", &HeroModel::m_ShoesKey, 1, 1, false},
    };
    for (const auto& c : cases) {
        auto& inventory = PlayerInventory::GetInstance();
        // Pieces held in the previous case would otherwise still be in stock and could light this
        // one.
        inventory.m_LstItemEquipment.clear();
        if (c.armourHeld) inventory.AddItemEquipment(301, c.armourHeld);
        if (c.weaponHeld) inventory.AddItemEquipment(401, c.weaponHeld);
        auto hero = OwnedHero(1, 10, 5, HeroFaction::DARK);
        // The dot in c.emptySlot binds tighter than .*, so the row's member pointer is read first
        // and then picks the slot of this hero to zero.
        if (c.emptySlot) (*hero).*c.emptySlot = 0;
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kSuit), c.lit) << c.name;
        inventory.ClearListHero();
    }
}

// A 5-star hero of key 50 whose 6-star form is 60: two copies of key 50 and four more 5-star DARK heroes.
class BreakThroughTest : public HeroNotificationCheckerTest {
protected:
    // The link joins keys 40, 50 and 60, one for each star from 4 to 6, which gives key 50 its
    // fusion target. Key 55, used by the orphan hero below, is left out of it.
    void SetUp() override {
        HeroNotificationCheckerTest::SetUp();
        dbfixture::AddHero(40, 4, HeroFaction::DARK);
        dbfixture::AddHero(50, 5, HeroFaction::DARK);
        dbfixture::AddHero(60, 6, HeroFaction::DARK);
        dbfixture::AddStarLink(40, 50, 60, 100);
    }
};

// Six places need six different heroes, and the shown hero takes one of the two key-50 places. One
// copy and four others make exactly six; with three others there are five heroes, and a copy may
// not be counted twice. Six others without a copy leave a key-50 place open. Five copies work
// alone: one joins the shown hero and four serve as faction heroes, since key 50 is itself a
// 5-star DARK hero.
TEST_F(BreakThroughTest, SlotsNeedDistinctHeroesAndTheShownHeroFillsItsOwnKey) {
    struct Case {
        const char* name;
        int extraCopies;   // key-50 heroes besides the shown one
        int extraFaction;  // other 5-star DARK heroes
        bool lit;
    };
    const Case cases[] = {
        {"one copy besides itself, four of the faction", 1, 4, true},
        {"copies would double as faction heroes", 1, 3, false},
        {"no second copy", 0, 6, false},
        {"copies fill both slots", 5, 0, true},
    };
    for (const auto& c : cases) {
        auto hero = OwnedHero(1, 50, 5, HeroFaction::DARK);
        int64_t id = 2;
        for (int i = 0; i < c.extraCopies; ++i) OwnedHero(id++, 50, 5, HeroFaction::DARK);
        // At most six are added, with keys 70 to 75, so none of them can pass as a copy of key 50.
        for (int i = 0; i < c.extraFaction; ++i) OwnedHero(id++, 70 + i, 5, HeroFaction::DARK);
        OwnedHero(id++, 90, 5, HeroFaction::LIGHT);  // another faction never counts
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kBreak), c.lit) << c.name;
        PlayerInventory::GetInstance().ClearListHero();
    }
}

TEST_F(BreakThroughTest, OnlyFourAndFiveStarHeroesWithAFusionTarget) {
    for (int star : {3, 6}) {
        auto hero = OwnedHero(1, 50, star, HeroFaction::DARK);
        // Ten further copies of key 50 would fill both slots, so the star of the shown hero is
        // what keeps the object off.
        for (int64_t id = 2; id < 12; ++id) OwnedHero(id, 50, 5, HeroFaction::DARK);
        checker.SetHeroModel(hero);
        EXPECT_FALSE(Lit(kBreak)) << star;
        PlayerInventory::GetInstance().ClearListHero();
    }
    auto orphan = OwnedHero(1, 55, 5, HeroFaction::DARK);  // no star link
    checker.SetHeroModel(orphan);
    EXPECT_FALSE(Lit(kBreak));
    // With no other hero owned the object would stay dark in any case; the log line is what shows
    // that the search for a link came up empty.
    EXPECT_TRUE(log.Contains("------ Break check: Cannot find hero fusing using this hero: 55"));
}

// Loads a hero while nothing is affordable, then supplies everything and lets time pass. The level
// object must follow within the interval, while breakthrough and awakening keep the result from
// the load until the hero is loaded again.
TEST_F(BreakThroughTest, EvaluatedOncePerHeroWhileTheOthersFollowTheTwoSecondChecks) {
    auto hero = OwnedHero(1, 50, 5, HeroFaction::DARK);
    hero->m_Level = 50;
    hero->m_MaxLevel = 60;
    hero->m_IsHeroNFT = true;
    Context().m_Spirit = 0;
    Context().m_PromotionStone = 0;
    checker.SetHeroModel(hero);
    ASSERT_FALSE(Lit(kBreak));
    ASSERT_FALSE(Lit(kAwaken));
    ASSERT_FALSE(Lit(kPoint));

    // After this block all three rules are met: two heroes of key 50 plus four of the faction, 300
    // spirit, and 1000 stones for star 6. Whatever stays dark does so only because it was not
    // evaluated again.
    OwnedHero(2, 50, 5, HeroFaction::DARK);
    for (int64_t id = 3; id < 7; ++id) OwnedHero(id, 80, 5, HeroFaction::DARK);
    Context().m_Spirit = 300;
    Context().m_PromotionStone = 1000;
    checker.Update(1.0f);
    // Two steps of 1.0f add up to exactly 2 in float, so this pins the comparison as strictly
    // greater; the 0.05 that follows brings the sum to 2.05 and triggers the check.
    checker.Update(1.0f);  // exactly 2 s: not past the interval
    EXPECT_FALSE(Lit(kPoint));
    checker.Update(0.05f);
    EXPECT_TRUE(Lit(kPoint));
    // Each step alone is longer than the interval, so five more timed checks run, and none may
    // touch the two rules that were settled at the load.
    for (int i = 0; i < 5; ++i) checker.Update(2.05f);
    EXPECT_FALSE(Lit(kBreak));
    EXPECT_FALSE(Lit(kAwaken));

    // The same hero object is passed again, so the once-per-hero state has to be reset by the call
    // itself and not by a change of pointer or id.
    checker.SetHeroModel(hero);  // loaded again
    EXPECT_TRUE(Lit(kBreak));
    EXPECT_TRUE(Lit(kAwaken));
}

// Stars 5 and 6 pay 1000 and 2000 promotion stones, the costs of the built-in sets for stars 6 and
// 7; the max-level rows for those stars say 0 and 300 here, so they are not the source. From star
// 7 on the next star's row counts: star 8 costs 400 upgrade stones, and 399 leave the object dark.
TEST_F(HeroNotificationCheckerTest, AwakeningNoticeByStarAndItsStones) {
    struct Case {
        const char* name;
        bool nft;
        int star;
        int64_t promotionStones, upgradeStones;
        bool lit;
    };
    const Case cases[] = {
        {"not an NFT hero", false, 5, 99999, 99999, false},
        {"star 4", true, 4, 99999, 99999, false},
        {"star 5, stones one short of 1000", true, 5, 999, 0, false},
        {"star 5, 1000 stones", true, 5, 1000, 0, true},
        {"star 6, 1999 stones", true, 6, 1999, 0, false},
        {"star 6, 2000 stones", true, 6, 2000, 0, true},
        {"star 7, upgrade stones short of 400", true, 7, 0, 399, false},
        {"star 7, 400 upgrade stones", true, 7, 0, 400, true},
        {"star 8 without a row for star 9", true, 8, 99999, 99999, false},
        {"the highest star", true, 10, 99999, 99999, false},
    };
    for (const auto& c : cases) {
        auto hero = OwnedHero(1, 10, c.star, HeroFaction::DARK);
        hero->m_IsHeroNFT = c.nft;
        Context().m_PromotionStone = c.promotionStones;
        Context().m_HeroUpgradeStone2 = c.upgradeStones;
        log.Clear();
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kAwaken), c.lit) << c.name;
        PlayerInventory::GetInstance().ClearListHero();
    }
    auto hero = OwnedHero(1, 10, 8, HeroFaction::DARK);
    hero->m_IsHeroNFT = true;
    // Clearing first ties the warning to this load and not to a case of the table above.
    log.Clear();
    checker.SetHeroModel(hero);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no max-level row for star 9"));
    // Star 10 is the highest in the rows from SetUp. A gap in the table is logged as a warning,
    // its end as an error.
    auto top = OwnedHero(2, 10, 10, HeroFaction::DARK);
    top->m_IsHeroNFT = true;
    checker.SetHeroModel(top);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------------ Max Star: 10"));
}

// One flag of the four is enough, but not below level 140. A record without flags and a hero that
// was given no record are separate cases, as the second requires the checker to do without
// epicEquipment.
TEST_F(HeroNotificationCheckerTest, SpecialEquipmentNoticeFromLevel140WithAnyFlag) {
    struct Case {
        const char* name;
        int level;
        bool EpicEquipment::*flag;  // null: record without flags
        bool record;
        bool lit;
    };
    const Case cases[] = {
        {"level 139 with a flag", 139, &EpicEquipment::haveNotifyEnhanceATK, true, false},
        {"level 140 enhance attack", 140, &EpicEquipment::haveNotifyEnhanceATK, true, true},
        {"level 140 upgrade attack", 140, &EpicEquipment::haveNotifyUpgradeATK, true, true},
        {"level 140 enhance armor", 140, &EpicEquipment::haveNotifyEnhanceArmor, true, true},
        {"level 140 upgrade armor", 140, &EpicEquipment::haveNotifyUpgradeArmor, true, true},
        {"level 140 no flag", 140, nullptr, true, false},
        {"level 140 no record", 140, nullptr, false, false},
    };
    for (const auto& c : cases) {
        auto hero = OwnedHero(1, 10, 5, HeroFaction::DARK);
        hero->m_Level = c.level;
        if (c.record) {
            hero->epicEquipment = std::make_shared<EpicEquipment>();
            if (c.flag) (*hero->epicEquipment).*c.flag = true;
        }
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kSpecial), c.lit) << c.name;
        PlayerInventory::GetInstance().ClearListHero();
    }
}

// A gem lights the object when its class is the hero's, no owned hero has its id in a slot, and
// the shown hero still has a slot to fill. The cases break one of these conditions at a time, or
// miss the level by one.
TEST_F(HeroNotificationCheckerTest, GemNoticeFromLevel100ForAFreeGemOfTheClass) {
    struct Case {
        const char* name;
        int level;
        int wornSlots;        // slots holding gems 901.. that the inventory has
        bool missingWornGem;  // slot 4 holds a gem id the inventory lacks
        HeroClass freeGemClass;
        bool freeGemWornByOther;
        bool lit;
    };
    const Case cases[] = {
        {"level 99", 99, 0, false, HeroClass::MAGE, false, false},
        {"level 100, a free gem of the class", 100, 0, false, HeroClass::MAGE, false, true},
        {"a gem of another class", 100, 0, false, HeroClass::WARRIOR, false, false},
        {"the gem is worn by another hero", 100, 0, false, HeroClass::MAGE, true, false},
        {"four gems worn", 100, 4, false, HeroClass::MAGE, false, false},
        {"a worn gem the inventory lacks is an empty slot", 100, 3, true, HeroClass::MAGE, false, true},
    };
    for (const auto& c : cases) {
        auto& inventory = PlayerInventory::GetInstance();
        // The free gem is added anew in each case with its own class, so one left over from the
        // case before would spoil the result.
        inventory.m_LstItemGem.clear();
        auto hero = OwnedHero(1, 10, 5, HeroFaction::DARK);
        hero->m_Level = c.level;
        hero->m_Class = HeroClass::MAGE;
        int64_t* slots[] = {&hero->m_GemSlot1Key, &hero->m_GemSlot2Key, &hero->m_GemSlot3Key,
                            &hero->m_GemSlot4Key};
        for (int i = 0; i < 4; ++i) *slots[i] = 0;
        // Gem also puts the worn gem into the inventory, so with three worn slots the ids 901 to
        // 903 can be found there. Id 999 in slot 4 has no gem behind it, which makes that slot
        // count as empty.
        for (int i = 0; i < c.wornSlots; ++i) *slots[i] = Gem(901 + i, HeroClass::MAGE)->m_GemId;
        if (c.missingWornGem) *slots[3] = 999;
        // This id does not fit in 32 bits. If one side of the comparison were cut to int, the gem
        // in hero 2's slot would no longer match and would pass as free.
        Gem(5000000000LL, c.freeGemClass);
        if (c.freeGemWornByOther) OwnedHero(2, 11, 5, HeroFaction::DARK)->m_GemSlot2Key = 5000000000LL;
        checker.SetHeroModel(hero);
        EXPECT_EQ(Lit(kGem), c.lit) << c.name;
        inventory.ClearListHero();
    }
}

// Switches the object on first, because one that is already off could not reveal being switched
// off. Star 12 lies above the top star of 10, and the 2.5 s step adds a timed check to the one at
// the load.
TEST_F(HeroNotificationCheckerTest, TheEnableNoticeIsNeverSwitched) {
    dots[kEnable]->SetActive(true);
    auto hero = OwnedHero(1, 10, 12, HeroFaction::DARK);
    checker.SetHeroModel(hero);
    checker.Update(2.5f);
    EXPECT_TRUE(Lit(kEnable));
}

}  // namespace
