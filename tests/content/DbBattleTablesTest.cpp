/*
 * Loads the battle tables from JSON and checks what reaches the database object and the shared
 * registries for auras, battle heroes, pets and effects. Those registries are singletons, so the
 * tests read them after the load and, where built-in content matters, compare with counts taken
 * before it. One test stands apart from the loaders and compares rows read in place from a parse
 * with rows copied into their own node.
 */
#include <gtest/gtest.h>

#include "battle/DbBuff.h"
#include "battle/JSONClassBridge.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/DbBattlePets.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/BattleEffectMapper.h"
#include "content/TableFixture.h"
#include "formation/ModePlay.h"
#include "heroes/LineupAuraInfo.h"
#include "state/context/Constants.h"
#include "state/models/BackgroundBattleModeModel.h"

namespace {

using engine::LogType;

class DbBattleTablesTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // In this set-up the text comes out as its key in braces, so the aura test can look for
        // the key and not for a translated sentence.
        dbfixture::UseKeyTexts({"MISC_2_MSG_TANG_SUC_MANH_CHO_DOI_HINH"});
    }
};

TEST_F(DbBattleTablesTest, AurasInTheFixedOrderWithTheirFactionCounts) {
    ASSERT_TRUE(db().LoadDbAura(File("db_aura.json")));
    // The result follows a fixed order of ids, not the order of the rows in the file.
    const auto& auras = CollectionAura::GetInstance().m_LstAuraInfo;
    ASSERT_EQ(auras.size(), 3u);  // 17 is not in the order; the second 3 is dropped
    EXPECT_EQ(auras[0]->m_AuraId, 10);
    EXPECT_EQ(auras[1]->m_AuraId, 1);
    EXPECT_EQ(auras[2]->m_AuraId, 3);
    EXPECT_EQ(auras[2]->m_AuraName, "Three");
    struct Counts {
        int id, shadow, abyss, fortress, forest, dark, light;
    };
    const Counts cases[] = {
        {3, 2, 0, 0, 0, 3, 0},   // 2 shadow, 3 dark
        {10, 0, 0, 0, 0, 0, 0},  // code 7 is no faction
        {1, 0, 1, 0, 0, 0, 0},   // abyss named twice keeps the later count; the odd 9 is ignored
    };
    for (const auto& c : cases) {
        auto aura = CollectionAura::GetInstance().GetAura(c.id);
        ASSERT_NE(aura, nullptr) << c.id;
        // The six counts are compared as one vector, so a failure prints them all together.
        EXPECT_EQ(std::vector<int>({aura->m_NumShadow, aura->m_NumAbyss, aura->m_NumFortress,
                                    aura->m_NumForest, aura->m_NumDark, aura->m_NumLight}),
                  std::vector<int>({c.shadow, c.abyss, c.fortress, c.forest, c.dark, c.light}))
            << c.id;
    }
    const std::string& desc = auras[2]->m_AuraDesc;
    // A search limited to position 0 is a test for the start of the text; what follows is left
    // open apart from the closing line break.
    EXPECT_EQ(
        desc.rfind("first three\n<color=\"#c6f509\">\n{MISC_2_MSG_TANG_SUC_MANH_CHO_DOI_HINH}\n</color>", 0),
        0u)
        << desc;
    EXPECT_EQ(desc.back(), '\n');
    // An aura outside the order is missing from the lookup as well as from the list.
    EXPECT_EQ(CollectionAura::GetInstance().GetAura(17), nullptr);
}

TEST_F(DbBattleTablesTest, StoryDialogueKeyedByCampaignLevel) {
    ASSERT_TRUE(db().LoadDbSkillMessage(
        R"([{"Chapter": 2, "IndexWave": 3, "HeroName": "Ash", "Message": "Go", "Float": 1, "urlImageLeft": "l"},
            {"Chapter": 1, "IndexWave": 0, "Message": "Start"},
            {"Chapter": "2", "IndexWave": "3", "Message": "Then"}])"));
    ASSERT_NE(db().dictionaryMessage, nullptr);
    // The key is the campaign level, (chapter - 1) * 10 + wave: chapter 2, wave 3 gives 13, and
    // chapter 1, wave 0 gives 0. Numbers written as strings reach the same key, and lines of one
    // level keep their table order.
    const auto& at13 = db().dictionaryMessage->at(13);
    ASSERT_EQ(at13.size(), 2u);
    EXPECT_EQ(at13[0]->heroName, "Ash");
    EXPECT_EQ(at13[0]->floatPosition, 1);
    EXPECT_EQ(at13[1]->message, "Then");
    EXPECT_EQ(db().dictionaryMessage->at(0)[0]->message, "Start");
}

TEST_F(DbBattleTablesTest, BackgroundsLastRowWinsAndLegends) {
    ASSERT_TRUE(db().LoadDbBackgroundBattleMode(
        R"([{"ModeID": 3, "Name": "a", "BackgroundID": "bg1"}, {"ModeID": 3, "Name": "b", "BackgroundID": "bg2"}])"));
    auto mode = db().GetBackgroundMode(static_cast<ModePlay>(3));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->m_BackgroundID, "bg2");
    // An unknown mode gives null and a log line, so callers have to check the result.
    EXPECT_EQ(db().GetBackgroundMode(static_cast<ModePlay>(4)), nullptr);
    EXPECT_TRUE(log.Contains("Null Here !- Can't found "));
    // Blank text counts as an empty table and removes the rows loaded before.
    ASSERT_TRUE(db().LoadDbBackgroundBattleMode("  "));
    EXPECT_TRUE(db().m_ListBackgroundBattleMode.empty());

    ASSERT_TRUE(db().LoadDbBuff(R"([{"Icon": "atk_up", "HieuQua": "More attack"}, {}])"));
    ASSERT_EQ(db().lstBuff.size(), 2u);
    EXPECT_EQ(db().lstBuff[0]->imgUrl, "atk_up");
    // An empty row still makes an entry with empty texts, which keeps positions in line with the
    // table.
    EXPECT_EQ(db().lstBuff[1]->desc, "");
    ASSERT_TRUE(db().LoadDbDeBuff(R"([{"Icon": "stun", "HieuQua": "Stunned"}])"));
    EXPECT_EQ(db().lstDeBuff[0]->desc, "Stunned");
}

TEST_F(DbBattleTablesTest, BattleHeroesTakeTheirNamesAndHandSkillsFallBackToTheFirstRow) {
    // The hero model has to exist before the battle table is loaded, because its name replaces the
    // "x" written in the row.
    dbfixture::AddHero(1, 5, HeroFaction::DARK, "Ash");
    ASSERT_TRUE(
        db().LoadDbBattleHeroes(R"([{"key": "1", "name": "x", "skills": []}, {"key": "2", "name": "y"}])"));
    // A reference to the registry's own list, so the checks after the second load see its current
    // state.
    const auto& heroes = DbBattleHeroes::GetInstance().m_LstHeroInfo;
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->m_HeroName, "Ash");
    EXPECT_TRUE(log.Contains(LogType::Info, "---- Count hero battle read from db: 2"));

    ASSERT_TRUE(
        db().LoadDbGenHandSkill(R"([{"key": "1", "gen_weapon": "601"}, {"key": "2", "gen_weapon": "602"}])"));
    EXPECT_EQ(db().GetHandSkill(602)->m_HeroKey, 2);
    // An unknown weapon does not give null: the lookup logs the miss and returns the first row,
    // here that of hero 1.
    auto fallback = db().GetHandSkill(999);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->m_HeroKey, 1);
    EXPECT_TRUE(log.Contains("Can't Found Hero weapon"));

    // With the flag cleared the registry keeps its list but still refreshes the names.
    Constants::LOAD_BATTLE_HERO_FROM_DB = false;
    db().m_ListHeroModel[0]->m_HeroName = "Renamed";
    // The empty table would leave no heroes if it were applied. With the flag cleared the two
    // stay, and the first takes the model's new name.
    ASSERT_TRUE(db().LoadDbBattleHeroes("[]"));
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->m_HeroName, "Renamed");
    ASSERT_TRUE(db().LoadDbGenHandSkill("[]"));
    // The hand-skill rows also survive an empty table loaded while the flag is cleared.
    EXPECT_EQ(db().GetHandSkill(602)->m_HeroKey, 2);
    // The flag is static, so it is set back for the tests that follow.
    Constants::LOAD_BATTLE_HERO_FROM_DB = true;
}

// A battle row is read in place from the table's parse; every reader gives what a copy of the row into
// its own node gives.
TEST(BattleRowsInPlace, ReadAsTheirNodeCopy) {
    // The values sit where two readers could drift apart: an integer beyond the signed 64-bit
    // range, numbers and booleans inside strings, null, and names repeated at both levels with
    // different types.
    const tablejson::Json rows = tablejson::Parse(R"([{"key": "7", "n": 12, "u": 18446744073709551615,
        "neg": -3, "f": 0.45, "big": 1e300, "t": true, "ft": "FALSE", "s": " 12 ", "x": "1.5", "nul": null,
        "dup": 1, "obj": {"a": "2", "dup": 1, "dup": 3}, "dup": "last", "arr": [{"a": 1}, 2, {"a": [3]}],
        "empty": "", "txt": "[1]"}, 5])");
    // These rows read from the parse held by rows, which therefore has to stay alive as long as
    // they do.
    const auto inPlace = OrderedRows(rows.value());
    ASSERT_EQ(inPlace.size(), 2u);
    const JSONClass copy = MakeJSONClass(ToOrderedJson(rows[0]));
    const JSONClass& row = inPlace[0];
    EXPECT_EQ(row.ToString(), copy.ToString());
    // The bare 5 is no object but still yields an empty row, so the row count matches the array.
    EXPECT_EQ(inPlace[1].ToString(), "{}");
    // Each getter is tried on each key, including those of the wrong type, so conversions and
    // defaults have to agree too. The last key does not exist in the row.
    for (const char* key : {"key", "n", "u", "neg", "f", "big", "t", "ft", "s", "x", "nul", "dup", "obj",
                            "arr", "empty", "txt", "missing"}) {
        EXPECT_EQ(row.HasKey(key), copy.HasKey(key)) << key;
        EXPECT_EQ(row.GetString(key), copy.GetString(key)) << key;
        EXPECT_EQ(row.GetFloat(key), copy.GetFloat(key)) << key;
        EXPECT_EQ(row.GetInt(key), copy.GetInt(key)) << key;
        EXPECT_EQ(row.GetLong(key), copy.GetLong(key)) << key;
        EXPECT_EQ(row.GetBool(key), copy.GetBool(key)) << key;
        EXPECT_EQ(row.HasArray(key), copy.HasArray(key)) << key;
        EXPECT_EQ(row.GetObject(key).has_value(), copy.GetObject(key).has_value()) << key;
        const auto a = row.GetArray(key);
        const auto b = copy.GetArray(key);
        EXPECT_EQ(JSONClass::ArrayToString(a), JSONClass::ArrayToString(b)) << key;
    }
    // For a repeated name the last value counts, so 1 followed by 3 reads as 3.
    EXPECT_EQ(row.GetObject("obj")->GetInt("dup"), 3);
    // GetArray leaves out elements that are not objects: the 2 is skipped, and the third element
    // of "arr" stands at index 1. OrderedRows above keeps such an element as an empty row instead.
    EXPECT_TRUE(row.GetArray("arr")[1].HasArray("a"));

    // A writer on a row read in place works on its own copy; the row it came from is untouched.
    JSONClass edited = row;
    edited.Set("n", int32_t{13});
    edited.SetObject("o2", *row.GetObject("obj"));
    EXPECT_EQ(edited.GetInt("n"), 13);
    // Reading an object as a string gives empty text; its content is reached through GetObject.
    EXPECT_EQ(edited.GetString("o2"), "");
    EXPECT_EQ(edited.GetObject("o2")->ToString(), copy.GetObject("obj")->ToString());
    EXPECT_EQ(row.GetInt("n"), 12);
    EXPECT_EQ(row.ToString(), copy.ToString());
    // The node behind a row read in place is its copy.
    EXPECT_EQ(inPlace[0].impl().node.dump(), copy.impl().node.dump());
}

TEST_F(DbBattleTablesTest, PetAndEffectRowsAreReadAndTheBuiltInTablesStay) {
    // The sizes of the built-in tables are taken before the loads, so the test needs no fixed
    // numbers and still holds when those tables grow.
    const int pets = DbBattlePets::GetInstance().Count();
    const int effects = BattleEffectMapper::GetInstance().CountBattleEffect();
    const int buffs = BattleEffectMapper::GetInstance().CountBattleBuff();
    // The loaders accept these rows and report success, but the new pet and effect must not change
    // the counts.
    ASSERT_TRUE(db().LoadDbBattlePets(R"([{"pet_id": "99", "name": "Row pet"}])"));
    ASSERT_TRUE(db().LoadDbHeroBattleEffects(R"([{"effect_id": "500", "position_type": "1"}])", "[1, 2, 3]"));
    EXPECT_EQ(DbBattlePets::GetInstance().Count(), pets);
    EXPECT_EQ(BattleEffectMapper::GetInstance().CountBattleEffect(), effects);
    EXPECT_EQ(BattleEffectMapper::GetInstance().CountBattleBuff(), buffs);
    // The second argument is parsed on its own: cut-off JSON there throws even though the effect
    // table itself is valid and empty.
    EXPECT_THROW(db().LoadDbHeroBattleEffects("[]", "[1,"), std::exception);
}

}  // namespace
