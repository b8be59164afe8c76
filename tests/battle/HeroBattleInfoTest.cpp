/*
 * Checks how a HeroBattleInfo is filled from JSON, from the numbers of a unit in a battle record
 * and from a record's body part, and how DbBattleHeroes finds one by hero key or weapon. Lookups
 * by key try the hero's own entry, then the entry its spine key names, then one of the same
 * faction. What they return is a copy with its own fields but the table's skill list. Much of the
 * rest concerns input at the edges: missing JSON keys, short number lists, NaN, infinities and
 * heroes nobody knows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "battle/JSONClass.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillRange.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/DbFixture.h"

namespace {

using dbfixture::Db;

// The helpers fill the two sides a lookup joins: battle entries in the shared table and static
// heroes in the database.
class HeroBattleInfoTest : public DbFixture {
protected:
    static DbBattleHeroes& Table() { return DbBattleHeroes::GetInstance(); }

    // The name carries the key, so a test can tell from a copy which entry it was taken from.
    static std::shared_ptr<HeroBattleInfo> AddInfo(int key, int weapon = 0) {
        auto info = std::make_shared<HeroBattleInfo>(key, "Info" + std::to_string(key));
        info->genWeapon = weapon;
        info->m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("Attack", 0.3f));
        Table().addHero(info);
        return info;
    }
    // spineKey is the key of the battle entry that draws this hero. It may equal key, point to
    // another hero or, like 99 below, to no entry at all.
    static std::shared_ptr<HeroModel> AddStatic(int key, int spineKey, HeroFaction faction) {
        auto hero = dbfixture::AddHero(key, 3, faction);
        hero->m_SpineKey = spineKey;
        return hero;
    }
};

TEST_F(HeroBattleInfoTest, JsonRoundTripKeepsTheFormAndDropsTheRest) {
    HeroBattleInfo info(12, "Ash");
    info.m_Gender = HeroGender::FEMALE;
    info.m_SizeBody = {0.9f, 1.75f};
    info.m_AttackRange = 2.25f;
    info.m_AttackRangeSkill = 3.5f;
    info.m_Scale = 0.8f;
    info.m_AnimationType = HeroAnimationType::ANIMATOR;
    info.genWeapon = 41;
    info.genEar = 7;
    info.m_TeamId = 2;
    info.m_BattleSlotIndex = 4;
    // Set away from its default of 100, as the ear gene, team and slot are from -1, so that a
    // value surviving the round trip would be noticed.
    info.mp_Attack = 999;
    info.m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("Attack", 0.3f));
    info.m_ListHeroSkill->push_back(std::make_shared<SkillRange>(
        "Skill", 0.5f, std::make_shared<SkillObjectInfo>("spine/arrow", "fly", 0.6f, 0)));

    // Goes through text and the parser instead of handing the object over, so number formatting is
    // tested too.
    HeroBattleInfo back(*JSONClass::Parse(info.ToJSONObject().ToString()));
    EXPECT_EQ(back.m_HeroKey, 12);
    EXPECT_EQ(back.m_HeroName, "Ash");
    EXPECT_EQ(back.m_Gender, HeroGender::FEMALE);
    EXPECT_FLOAT_EQ(back.m_SizeBody.x, 0.9f);
    EXPECT_FLOAT_EQ(back.m_SizeBody.y, 1.75f);
    EXPECT_FLOAT_EQ(back.m_AttackRange, 2.25f);
    EXPECT_FLOAT_EQ(back.m_AttackRangeSkill, 3.5f);
    EXPECT_FLOAT_EQ(back.m_Scale, 0.8f);
    EXPECT_EQ(back.m_AnimationType, HeroAnimationType::ANIMATOR);
    EXPECT_EQ(back.genWeapon, 41);
    ASSERT_EQ(back.m_ListHeroSkill->size(), 2u);
    // The cast shows that the JSON brings back the concrete skill class, not merely the right
    // number of skills.
    EXPECT_NE(std::dynamic_pointer_cast<SkillRange>(back.GetSkill(1)), nullptr);
    // Writing the copy out again compares every key of the form, including those with no check of
    // their own.
    EXPECT_EQ(back.ToJSONObject().ToString(), info.ToJSONObject().ToString());
    // Not part of the form: genes besides the weapon, side, slot, stats.
    EXPECT_EQ(back.genEar, -1);
    EXPECT_EQ(back.m_TeamId, -1);
    EXPECT_EQ(back.m_BattleSlotIndex, -1);
    EXPECT_EQ(back.mp_Attack, 100);
}

TEST_F(HeroBattleInfoTest, MissingKeysReadZeroAndNoSkillsKeepsTheList) {
    HeroBattleInfo info(*JSONClass::Parse(R"({"key":"3","name":"Bo"})"));
    // A new info has scale 1; importing JSON without the key overwrites it with 0 and does not
    // keep the default.
    EXPECT_FLOAT_EQ(info.m_Scale, 0);  // not 1
    EXPECT_FLOAT_EQ(info.m_AttackRange, 0);
    EXPECT_TRUE(info.m_ListHeroSkill->empty());
    info.m_ListHeroSkill->push_back(std::make_shared<SkillMelee>("A", 0));
    // Skills differ from the other keys: a missing list leaves the old one in place, while an
    // empty list clears it.
    info.ImportFromJSONObject(*JSONClass::Parse(R"({"key":"3"})"));
    EXPECT_EQ(info.m_ListHeroSkill->size(), 1u);
    info.ImportFromJSONObject(*JSONClass::Parse(R"({"key":"3","skills":[]})"));
    EXPECT_TRUE(info.m_ListHeroSkill->empty());
}

TEST_F(HeroBattleInfoTest, RecordUnitStatsByIndex) {
    pbdson::PbBattleHero unit;
    unit.set_heroId(77);
    // Position gives the meaning: 0 attack, 1 armour, 2 HP, 3 speed, 5 to 13 the factors from
    // skill to holy damage, 16 full HP, 19 full rage. The first group and both maxima lose their
    // fraction, 120.9 to 120; the factors keep theirs.
    unit.point() = {120.9f, 45.5f, 800.7f, 99.2f, 300, 1.5f, 2.5f,    3.5f, 4.5f, 5.5f,
                    6.5f,   7.5f,  8.5f,   9.5f,  0,   0,    1000.9f, 0,    0,    1200.6f};
    HeroBattleInfo info;
    info.ImportFromPbBattleHero(unit);
    EXPECT_EQ(info.mp_Attack, 120);
    EXPECT_EQ(info.mp_Armor, 45);
    EXPECT_FLOAT_EQ(info.m_Hp, 800);
    EXPECT_EQ(info.mp_Speed, 99);
    // The 300 at index 4 is not taken over.
    EXPECT_FLOAT_EQ(info.m_Rage, 500);  // index 4 is the decode's
    EXPECT_FLOAT_EQ(info.mp_SkillDamage, 1.5f);
    EXPECT_FLOAT_EQ(info.mp_HolyDamage, 9.5f);
    EXPECT_FLOAT_EQ(info.m_HpMax, 1000);
    EXPECT_FLOAT_EQ(info.m_RageMax, 1200);
    // The unit brings no name, so one is built from the hero id.
    EXPECT_EQ(info.m_HeroName, "Zubo 77");

    pbdson::PbBattleHero shortUnit;
    // Imported into the same info on purpose: positions past the end read 0 and replace the
    // earlier 45 and 1000.
    shortUnit.point() = {5};
    info.ImportFromPbBattleHero(shortUnit);
    EXPECT_EQ(info.mp_Armor, 0);
    EXPECT_FLOAT_EQ(info.m_HpMax, 0);
}

TEST_F(HeroBattleInfoTest, FiguresThatAreNoNumbersOrPastTheRangeReadWithoutAnUndefinedCast) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // In C++ casting a float to int64_t is undefined when its whole part does not fit, and for
    // NaN. WholeOf gives 0 for NaN and the nearest limit for the rest. INT64_MAX itself has no
    // exact float and rounds up to 2^63, so a value equal to that must already count as too large.
    const struct {
        float value;
        int64_t whole;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::quiet_NaN(), 0},
        {kInf, INT64_MAX},
        {-kInf, INT64_MIN},
        {9.3e18f, INT64_MAX},
        {9.2233720e18f, INT64_MAX},  // 2^63 as a float
        {-9.2233720e18f, INT64_MIN},
        {-1e30f, INT64_MIN},
        {1234.9f, 1234},
        {-5.5f, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HeroBattleInfo::WholeOf(c.value), c.whole);
        // As a unit of a record that came over the wire: attack, armour, HP, speed and full HP.
        pbdson::PbBattleResult battle;
        // A reference into the team's list, so no further unit may be added while it is in use.
        pbdson::PbBattleHero& unit = battle.team1().emplace_back();
        unit.set_heroId(77);
        // Twenty places are needed so that index 16 exists before it is written.
        unit.point().assign(20, 0);
        for (int index : {0, 1, 2, 3, 16}) unit.point()[static_cast<size_t>(index)] = c.value;
        // Sent through bytes and back, so NaN and the infinities are shown to reach the import as
        // a real record would bring them.
        const auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(battle);
        ASSERT_TRUE(bytes);
        const auto read = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbBattleResult>(*bytes);
        ASSERT_TRUE(read);
        HeroBattleInfo info;
        info.ImportFromPbBattleHero(read->team1().front());
        EXPECT_EQ(info.mp_Attack, c.whole);
        EXPECT_EQ(info.mp_Speed, c.whole);
        // HP is held as a float and can still be infinite, so it is brought into range here before
        // comparing.
        EXPECT_EQ(HeroBattleInfo::WholeOf(info.m_Hp), c.whole);
        EXPECT_EQ(HeroBattleInfo::WholeOf(info.m_HpMax), c.whole);
    }
}

// HP and full HP keep the record's figure cut to a whole number, however large, and an infinity stays
// one: only NaN, which is no figure at all, reads 0.
TEST_F(HeroBattleInfoTest, HpKeepsTheRecordsFigureAndItsInfinities) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The large rows tell this apart from WholeOf: going through int64_t, -1e30 would come out as
    // about -9.2e18.
    const struct {
        float value;
        float hp;
    } cases[] = {
        {kInf, kInf},
        {-kInf, -kInf},
        {-1e30f, -1e30f},
        {3.4e38f, 3.4e38f},
        {1234.9f, 1234.f},
        {-5.5f, -5.f},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        pbdson::PbBattleHero unit;
        unit.point().assign(20, 0);
        unit.point()[2] = c.value;
        unit.point()[16] = c.value;
        HeroBattleInfo info;
        info.ImportFromPbBattleHero(unit);
        // Exact comparison works because each expected value is a whole float, an infinity or 0.
        EXPECT_EQ(info.m_Hp, c.hp);
        EXPECT_EQ(info.m_HpMax, c.hp);
    }
}

TEST_F(HeroBattleInfoTest, BodyPartFromTheRecord) {
    pbdson::PbBodyPart part;
    // A hand of 0 marks a part without generated genes. All of it is skipped, even the name Cat,
    // and the info keeps its defaults.
    part.set_hand(0);
    part.set_name("Cat");
    HeroBattleInfo info(5);
    info.m_HeroName = "Zubo 5";
    info.SetBodyPart(&part);
    EXPECT_EQ(info.m_HeroName, "Zubo 5");
    EXPECT_EQ(info.m_AnimationType, HeroAnimationType::SPINE);
    EXPECT_FLOAT_EQ(info.m_Scale, 1);
    EXPECT_EQ(info.genEar, -1);

    // With a hand gene the same part is applied in full. Some fields change name on the way: hair
    // lands in genHat, clothing in shirtID and factionColor in bodyColor.
    part.set_hand(31);
    part.set_ears(4);
    part.set_hair(5);
    part.set_factionColor(2);
    part.set_clothing(9);
    part.set_faction(4);
    part.set_clazz(2);
    part.set_name("");
    info.SetBodyPart(&part);
    EXPECT_EQ(info.m_HeroName, "Zubo 5");  // an empty name keeps the old one
    EXPECT_TRUE(info.isNFTHeroes);
    EXPECT_EQ(info.m_AnimationType, HeroAnimationType::SPINE_MIX_GEN);
    EXPECT_EQ(info.genWeapon, 31);
    EXPECT_EQ(info.genEar, 4);
    EXPECT_EQ(info.genHat, 5);
    EXPECT_EQ(info.bodyColor, 2);
    EXPECT_EQ(info.shirtID, 9);
    EXPECT_FLOAT_EQ(info.m_Scale, HeroBattleInfo::CAT_BATTLE_SCALE);
    EXPECT_EQ(info.m_Faction, HeroFaction::FOREST);
    EXPECT_EQ(info.m_Class, HeroClass::WARRIOR);
    // A null part is accepted and changes nothing.
    info.SetBodyPart(nullptr);
    EXPECT_EQ(info.genWeapon, 31);
}

TEST_F(HeroBattleInfoTest, GetHeroInfoFallBacks) {
    // The three entries each belong to a different faction. The pick within a faction is random,
    // so a single candidate keeps the result fixed.
    auto own = AddInfo(10);
    AddInfo(20);
    AddInfo(30);
    AddStatic(10, 10, HeroFaction::DARK);
    AddStatic(20, 20, HeroFaction::FOREST);
    AddStatic(30, 30, HeroFaction::LIGHT);
    AddStatic(11, 20, HeroFaction::DARK);   // drawn with 20's description
    AddStatic(12, 99, HeroFaction::LIGHT);  // no spine: same faction (30)

    struct Case {
        int key;
        int expectedSourceKey;  // whose name the copy carries; 0 = none
        const char* log;
    } cases[] = {{10, 10, nullptr},
                 {11, 20, nullptr},
                 {12, 30, "---- Found no hero in DbHeroBattle :12. Use random hero same faction!"},
                 {404, 20, "------ ERROR:FOUND NO HERO MODEL:404"}};  // unknown: FOREST
    // 10 has its own entry, and 11 borrows that of its spine key 20. 12 names the absent 99 and
    // falls to its faction LIGHT, entry 30. 404 has no static hero, counts as FOREST and gets 20.
    for (const auto& c : cases) {
        auto info = Table().GetHeroInfo(c.key, true);
        ASSERT_NE(info, nullptr) << c.key;
        EXPECT_EQ(info->m_HeroName, "Info" + std::to_string(c.expectedSourceKey)) << c.key;
        // A copy through the spine key takes the key asked for, so 11 stays 11. A copy by faction
        // keeps the key of its source.
        EXPECT_EQ(info->m_HeroKey, c.key == 404 ? 20 : c.key == 12 ? 30 : c.key);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << c.key;
        }
    }
    // A copy: its fields are its own, its skill list is the table's.
    auto copy = Table().GetHeroInfo(10, false);
    copy->m_TeamId = 2;
    EXPECT_EQ(own->m_TeamId, -1);
    EXPECT_EQ(copy->m_ListHeroSkill, own->m_ListHeroSkill);
    // Nothing of the faction: none.
    AddStatic(13, 99, HeroFaction::ABYSS);
    // Callers must expect null: the search ends when no entry has the hero's faction.
    EXPECT_EQ(Table().GetHeroInfo(13, false), nullptr);
    EXPECT_EQ(Table().LookUpHeroSpineReplacement(11), 20);
    EXPECT_EQ(Table().LookUpHeroSpineReplacement(12), 30);
    // Unlike GetHeroInfo, an unknown key comes back unchanged here and is not sent to a FOREST
    // hero.
    EXPECT_EQ(Table().LookUpHeroSpineReplacement(404), 404);
    EXPECT_TRUE(Table().IsHeroHasSpine(20));
    // Asks for an entry of its own; being drawn with that of 20 does not count.
    EXPECT_FALSE(Table().IsHeroHasSpine(11));
}

TEST_F(HeroBattleInfoTest, WeaponLookUpAndHandSkill) {
    // A separate table, so the weapon search sees just the entries added here. An empty one yields
    // null.
    DbBattleHeroes hand;
    EXPECT_EQ(hand.GetHeroInfoByWeapon(5, true), nullptr);
    auto first = std::make_shared<HeroBattleInfo>(1, "First");
    first->genWeapon = 5;
    hand.addHero(first);
    auto second = std::make_shared<HeroBattleInfo>(2, "Second");
    second->genWeapon = 8;
    hand.addHero(second);
    EXPECT_EQ(hand.GetHeroInfoByWeapon(8, true)->m_HeroName, "Second");
    EXPECT_EQ(hand.GetHeroInfoByWeapon(9, true)->m_HeroName, "First");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't Found Hero weapon9"));

    EXPECT_EQ(Db().GetHandSkill(5), nullptr);  // no table yet
    Db().dbBattleHandSkill = std::make_shared<DbBattleHeroes>();
    Db().dbBattleHandSkill->SetListBattleHeroInfo({first, second});
    // A weapon gene on the model picks the entry, here 8 for Second. The model's ear gene, faction
    // and the cat scale are then laid over it.
    HeroModel cat;
    cat.genWeapon = 8;
    cat.genEar = 3;
    cat.m_Faction = HeroFaction::SHADOW;
    auto converted = HeroBattleInfo::Convert(cat);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->m_HeroName, "Second");
    EXPECT_EQ(converted->m_AnimationType, HeroAnimationType::SPINE_MIX_GEN);
    EXPECT_EQ(converted->genEar, 3);
    EXPECT_EQ(converted->m_Faction, HeroFaction::SHADOW);
    EXPECT_FLOAT_EQ(converted->m_Scale, HeroBattleInfo::CAT_BATTLE_SCALE);
    // Without a weapon gene: the static hero's gene, no genes of the model.
    auto statik = AddStatic(50, 50, HeroFaction::DARK);
    // The plain model has no weapon gene, so key 50 leads to this static hero, whose gene 5
    // selects First.
    statik->genWeapon = 5;
    HeroModel plain;
    plain.m_HeroKey = 50;
    plain.genEar = 9;
    auto byStatic = HeroBattleInfo::Convert(plain);
    ASSERT_NE(byStatic, nullptr);
    EXPECT_EQ(byStatic->m_HeroName, "First");
    EXPECT_EQ(byStatic->genEar, -1);
    // No static hero has key 51, so there is no gene to search with and the result is null, not
    // the first entry.
    plain.m_HeroKey = 51;
    EXPECT_EQ(HeroBattleInfo::Convert(plain), nullptr);
}

TEST_F(HeroBattleInfoTest, UpdateHeroNameFromStaticHeroes) {
    AddInfo(1);
    AddInfo(2);
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 2;
    hero->m_HeroName = "Static two";
    // Names are matched by key, not by position: the list's only hero has key 2 and renames the
    // second entry, while the first stays as it was.
    Table().UpdateHeroName({hero});
    EXPECT_EQ(Table().GetAllHero()[0]->m_HeroName, "Info1");
    EXPECT_EQ(Table().GetAllHero()[1]->m_HeroName, "Static two");
}

}  // namespace
