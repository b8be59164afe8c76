// The test hero record's saved form: every scalar a decimal string, the points as strings, the picture
// model nested (defaults without one), and the reader's leniency.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/testing/EngineFixture.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"

namespace {

using Json = nlohmann::ordered_json;

class BattleHeroTestTest : public engine::testing::EngineFixture {};

// A gene of -1 means not chosen yet, while tier and faction start at 0.
TEST_F(BattleHeroTestTest, ANewRecordHasPlainBaseStatsAndUnchosenGenes) {
    const BattleHeroTest hero;
    EXPECT_EQ(hero.star, 1);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.tier, 0);
    EXPECT_EQ(hero.faction, 0);
    for (int gene : {hero.genEar, hero.genHat, hero.genMouth, hero.genTail, hero.genEye, hero.genWeapon,
                     hero.bodyColor, hero.shirtID})
        EXPECT_EQ(gene, -1);
    // Current attack, armor and health start equal to their base values; speed has no base entry
    // in this table.
    const struct {
        int index;
        int value;
    } kStats[] = {{BattleHeroTest::ATTACK, 1000},      {BattleHeroTest::ARMOR, 50},
                  {BattleHeroTest::HP, 3000},          {BattleHeroTest::SPEED, 100},
                  {BattleHeroTest::BASE_ATTACK, 1000}, {BattleHeroTest::BASE_ARMOR, 50},
                  {BattleHeroTest::BASE_HP, 3000}};
    // Seven matches the length of the table, so together the two checks prove that the stats not
    // listed are zero.
    int nonZero = 0;
    for (int32_t p : hero.point) nonZero += p != 0;
    EXPECT_EQ(nonZero, 7);
    for (const auto& s : kStats) EXPECT_EQ(hero.point[s.index], s.value) << s.index;
}

// The expected key list fixes the order of the fields as well as their names, so a new or moved
// field has to be entered here.
TEST_F(BattleHeroTestTest, FieldsAreWrittenInOrderWithEveryScalarAsDecimalText) {
    BattleHeroTest hero;
    hero.pos = 4;
    // The record's key is 12 while the nested model is expected to show -1, so the model's
    // defaults are not filled in from the record.
    hero.m_HeroKey = 12;
    // Too large for 32 bits, so a narrowed id would show up as a different text.
    hero.heroId = 5000000000LL;
    hero.point[BattleHeroTest::CRIT] = 250;
    // Parsed into the ordered JSON type, which keeps the keys as written; the plain type would
    // sort them and hide a wrong order.
    const Json j = Json::parse(hero.ToJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"point", "pos", "star", "tier", "m_HeroKey", "heroId", "level",
                                        "genEar", "genHat", "genMouth", "genTail", "genEye", "genWeapon",
                                        "bodyColor", "shirtID", "faction", "m_HeroModel"}));
    // Comparing with a string also checks the type, since a JSON number 4 is not equal to the text
    // "4".
    EXPECT_EQ(j["pos"], "4");
    EXPECT_EQ(j["heroId"], "5000000000");
    EXPECT_EQ(j["genEar"], "-1");
    ASSERT_EQ(j["point"].size(), 17u);
    EXPECT_EQ(j["point"][BattleHeroTest::CRIT], "250");
    // No model: the nested object holds a new model's values.
    EXPECT_EQ(j["m_HeroModel"]["m_HeroKey"], "-1");
    EXPECT_EQ(j["m_HeroModel"]["m_HeroDesc"], "Hero description");
    EXPECT_EQ(j["m_HeroModel"]["mp_AttackScale"], "99");
}

// The values set here differ from a new record's, so a field lost in writing or reading comes back
// as its default and fails its check.
TEST_F(BattleHeroTestTest, ARecordReadsBackWithItsPictureModel) {
    BattleHeroTest hero;
    hero.pos = 2;
    hero.star = 7;
    hero.level = 90;
    hero.tier = 5;
    hero.heroId = 3;
    hero.genWeapon = 205;
    hero.faction = 4;
    hero.point[BattleHeroTest::HOLY_DAMAGE] = 33;
    hero.m_HeroModel = std::make_shared<HeroModel>();
    hero.m_HeroModel->m_HeroId = 3;
    hero.m_HeroModel->genWeapon = 205;
    hero.m_HeroModel->m_Faction = HeroFaction::FOREST;
    // 12.5 is exact in binary, so its decimal text can give back the same float.
    hero.m_HeroModel->mp_Crit = 12.5f;
    // The accented letters and the quotes check that UTF-8 and escaping survive the round trip.
    hero.m_HeroModel->m_HeroName = "Mèo \"một\"";
    *hero.m_HeroModel->m_ListSkillId = {101, 102};

    // The result is empty when reading fails, so it is asserted before being dereferenced.
    const auto back = BattleHeroTest::FromJson(hero.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->point, hero.point);
    EXPECT_EQ(back->pos, 2);
    EXPECT_EQ(back->star, 7);
    EXPECT_EQ(back->level, 90);
    EXPECT_EQ(back->tier, 5);
    EXPECT_EQ(back->heroId, 3);
    EXPECT_EQ(back->genWeapon, 205);
    EXPECT_EQ(back->faction, 4);
    ASSERT_TRUE(back->m_HeroModel);
    EXPECT_EQ(back->m_HeroModel->m_HeroId, 3);
    EXPECT_EQ(back->m_HeroModel->genWeapon, 205);
    EXPECT_EQ(back->m_HeroModel->m_Faction, HeroFaction::FOREST);
    EXPECT_FLOAT_EQ(back->m_HeroModel->mp_Crit, 12.5f);
    EXPECT_EQ(back->m_HeroModel->m_HeroName, "Mèo \"một\"");
    EXPECT_EQ(*back->m_HeroModel->m_ListSkillId, (std::vector<int>{101, 102}));
}

// A field that is present but unreadable becomes 0, while an absent one keeps its default: star is
// 0 for "x" but 1 for an empty object. The same goes for attack, which is 0 for a null element and
// 1000 without a point list. A point list may hold fewer entries than the record has stats.
TEST_F(BattleHeroTestTest, TheReaderTakesNumbersOrDecimalTextAndZeroForAnythingElse) {
    const struct {
        const char* text;
        int star;
        int64_t heroId;
        int attack;
    } kCases[] = {
        {R"({"star":"3","heroId":"9000000000","point":["-20"]})", 3, 9000000000LL, -20},
        {R"({"star":3,"heroId":12,"point":[7]})", 3, 12, 7},
        {R"({"star":"x","heroId":true,"point":[null]})", 0, 0, 0},
        {R"({"star":"99999999999"})", 0, 0, 1000},  // beyond 32 bits; the absent keep their defaults
        {R"({})", 1, 0, 1000},
    };
    for (const auto& c : kCases) {
        const auto hero = BattleHeroTest::FromJson(c.text);
        ASSERT_TRUE(hero) << c.text;
        EXPECT_EQ(hero->star, c.star) << c.text;
        EXPECT_EQ(hero->heroId, c.heroId) << c.text;
        EXPECT_EQ(hero->point[BattleHeroTest::ATTACK], c.attack) << c.text;
    }
}

// "[1,2]" and "12" are valid JSON but not objects, and they are refused just like the empty and
// the cut-off text.
TEST_F(BattleHeroTestTest, TextThatIsNoObjectReadsNothingAndIsLogged) {
    for (const char* text : {"", "[1,2]", "{\"star\":", "12"}) {
        // Cleared for each text, so every one of them has to log its own error.
        log.Clear();
        EXPECT_FALSE(BattleHeroTest::FromJson(text)) << text;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "no JSON object")) << text;
    }
}

}  // namespace
