// The stone record: its epic cost look-ups by faction from the stone table, and parseDesc on the
// server's effect form and on plain texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/testing/EngineFixture.h"
#include "heroes/HeroStoneModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Needs no fixture state of its own. The stone table is loaded through the DbManager singleton
// inside the test that reads it.
class HeroStoneModelTest : public engine::testing::EngineFixture {};

TEST_F(HeroStoneModelTest, EpicCostsComeFromTheFirstEntryOfTheFaction) {
    DbManager& db = DbManager::GetInstance();
    // This is JSON inside a JSON string. The raw literal keeps the backslashes, so after the outer
    // parse the column holds a list whose data_upgrade and data_convert are strings that are
    // parsed once more. Faction 3 appears twice to show that the first entry wins: [3, 1001, 2] is
    // expected and the later [9] is ignored.
    const std::string epic =
        R"([{\"faction\": 3, \"data_upgrade\": \"[3, 1001, 2]\", \"data_convert\": \"\"}, )"
        R"({\"faction\": 3, \"data_upgrade\": \"[9]\", \"data_convert\": \"[9]\"}, )"
        R"({\"faction\": 1, \"data_upgrade\": \"\", \"data_convert\": \"[3, 7, 1]\"}])";
    ASSERT_TRUE(
        db.LoadDbHeroStone(R"([{"id": 4, "name": "Ash", "type_stone": 7, "star": 3, "upgrade_cost": 5, )"
                           R"("convert_upgrade_epic": ")" +
                           epic +
                           R"(", "effect1": "", )"
                           R"("effect2": "[{\"clazz\": 0, \"faction\": 0, \"point\": [0, 5]}]", )"
                           R"("effect3": ""}])"));
    auto stone = db.GetHeroStoneModelCopy(4);
    ASSERT_NE(stone, nullptr);
    // Of the three effect columns just effect2 has text, and empty columns add no entry, hence 1.
    EXPECT_EQ(stone->m_Effects->size(), 1u);
    // The enum values are taken from the parsed entries instead of being written out, so the test
    // does not depend on how faction numbers map to HeroFaction.
    const HeroFaction forest = (*stone->m_LstDataEpic)[0].m_HeroFaction;
    const HeroFaction other = (*stone->m_LstDataEpic)[2].m_HeroFaction;
    struct Case {
        HeroFaction faction;
        Longs upgrade, convert;
    };
    // An empty cost string gives an empty list, and so does a faction that has no entry.
    const Case cases[] = {
        {forest, {3, 1001, 2}, {}},
        {other, {}, {3, 7, 1}},
        {HeroFaction::UNKNOWN, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.faction));
        EXPECT_EQ(stone->GetListLongUpgradeEpic(c.faction), c.upgrade);
        EXPECT_EQ(stone->GetListLongConvertEpic(c.faction), c.convert);
    }
    // A stone without epic data answers with empty lists.
    EXPECT_TRUE(HeroStoneModel().GetListLongUpgradeEpic(forest).empty());
}

TEST_F(HeroStoneModelTest, ParseDescReadsTheServersFormAndKeepsOtherTexts) {
    // Mirrors the first case's JSON, so the expected text is built by PointModel itself and
    // follows its wording. parseDesc adds one trailing space after it.
    PointModel point;
    point.clazz = 1;
    point.points = {0, 10, 2, 30};
    struct Case {
        std::string desc;
        std::string shown;
    };
    // Being valid JSON is not enough for a text to be parsed. The list and the object with a
    // non-numeric point both come back unchanged, as do plain words and the empty text.
    const Case cases[] = {
        {R"({"clazz": 1, "faction": 0, "point": [0, 10, 2, 30]})", point.getPointDesc() + " "},
        {"????", "????"},
        {"Maxed", "Maxed"},
        {"Attack +10", "Attack +10"},
        {"[1, 2]", "[1, 2]"},
        {R"({"clazz": 1, "point": ["x"]})", R"({"clazz": 1, "point": ["x"]})"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        EXPECT_EQ(HeroStoneModel::parseDesc(c.desc), c.shown);
    }
}

}  // namespace
