// The second battle test scene's team text, filled into two sides of six places: pictures first, then
// statistics, stopping at the first entry that does not fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/BattleTestText.h"

namespace {

// Two sides of six, each hero a record carrying its model as the editors make them.
class Sides : public BattleTestText::Target {
public:
    bool AddHero(int side, std::shared_ptr<HeroModel> model) override {
        if (records[side].size() == 6) return false;
        auto record = std::make_shared<BattleHeroTest>();
        record->m_HeroModel = model;
        records[side].push_back(record);
        return true;
    }
    BattleHeroTest* Record(int side, size_t k) override {
        return k < records[side].size() ? records[side][k].get() : nullptr;
    }
    std::vector<std::shared_ptr<BattleHeroTest>> records[2];
};

const std::string kPic = "6,157,5,205,85,12,13,14,15";
// Eighteen statistics: star, level, tier, then ATTACK .. HOLY_DAMAGE, then the base HP.
std::string Stat(int star, int level, int tier, int attack = 900) {
    return std::to_string(star) + "," + std::to_string(level) + "," + std::to_string(tier) + "," +
           std::to_string(attack) + ",60,3100,120,50,10,11,12,13,14,15,16,17,18,3200";
}

class BattleTestTextTest : public engine::testing::EngineFixture {};

TEST_F(BattleTestTextTest, PicturesFillBothSidesInOrderWithTheServerFactionNumbering) {
    Sides sides;
    const std::string text = "1,2,3,4,5,6,7,8,9-6,157,5,205,85,12,13,14,15~3,0,0,0,0,0,0,0,0/" +
                             Stat(1, 1, 0) + "-" + Stat(1, 1, 0) + "~" + Stat(1, 1, 0);
    EXPECT_TRUE(BattleTestText::Fill(text, sides));
    ASSERT_EQ(sides.records[0].size(), 2u);
    ASSERT_EQ(sides.records[1].size(), 1u);
    const HeroModel& first = *sides.records[0][0]->m_HeroModel;
    EXPECT_EQ(first.m_Faction, HeroFaction::SHADOW);
    EXPECT_EQ(first.bodyColor, 2);
    EXPECT_EQ(first.shirtID, 3);
    EXPECT_EQ(first.genEar, 4);
    EXPECT_EQ(first.genHat, 5);
    EXPECT_EQ(first.genMouth, 6);
    EXPECT_EQ(first.genTail, 7);
    EXPECT_EQ(first.genEye, 8);
    EXPECT_EQ(first.genWeapon, 9);
    EXPECT_EQ(sides.records[0][1]->m_HeroModel->m_Faction, HeroFaction::LIGHT);
    EXPECT_EQ(sides.records[1][0]->m_HeroModel->m_Faction, HeroFaction::FORTRESS);
}

TEST_F(BattleTestTextTest, FactionValuesOutsideOneToSixAreUnknown) {
    const struct {
        int value;
        HeroFaction faction;
    } kCases[] = {{1, HeroFaction::SHADOW},  {2, HeroFaction::ABYSS},  {3, HeroFaction::FORTRESS},
                  {4, HeroFaction::FOREST},  {5, HeroFaction::DARK},   {6, HeroFaction::LIGHT},
                  {0, HeroFaction::UNKNOWN}, {7, HeroFaction::UNKNOWN}};
    for (const auto& c : kCases) {
        const int values[9] = {c.value, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(BattleTestText::PictureModel(values)->m_Faction, c.faction) << c.value;
    }
}

TEST_F(BattleTestTextTest, AStatisticsEntryGivesStarLevelTierAndPointsWithTheBaseValues) {
    Sides sides;
    ASSERT_TRUE(BattleTestText::Fill(kPic + "/" + Stat(7, 90, 9), sides));
    const BattleHeroTest& hero = *sides.records[0][0];
    EXPECT_EQ(hero.star, 7);  // [0] is the star, though the help text calls it the level
    EXPECT_EQ(hero.level, 90);
    EXPECT_EQ(hero.tier, 6);  // 9 is kept to the highest tier
    const std::vector<int> points(hero.point.begin(), hero.point.end());
    EXPECT_EQ(points,
              (std::vector<int>{900, 60, 3100, 120, 50, 10, 11, 12, 13, 14, 15, 16, 17, 18, 900, 60, 3200}));
}

TEST_F(BattleTestTextTest, NegativeValuesBecomeZeroExceptTheFirstFiveStatistics) {
    // A minus sign in the text separates entries, so negative values reach the record only this way.
    BattleTestText::Stats values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = -static_cast<int>(i) - 1;
    BattleHeroTest hero;
    BattleTestText::ApplyStats(hero, values);
    EXPECT_EQ(hero.star, -1);
    EXPECT_EQ(hero.level, -2);
    EXPECT_EQ(hero.tier, 0);
    const std::vector<int> points(hero.point.begin(), hero.point.end());
    EXPECT_EQ(points, (std::vector<int>{-4, -5, -6, -7, -8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(BattleTestTextTest, EveryStatisticsTeamTextAfterTheFirstGoesToTheSecondSide) {
    Sides sides;
    const std::string text = kPic + "~" + kPic + "-" + kPic + "/" + Stat(1, 1, 1) + "~" + Stat(2, 2, 2) +
                             "-" + Stat(3, 3, 3) + "~" + Stat(4, 4, 4);
    EXPECT_TRUE(BattleTestText::Fill(text, sides));
    EXPECT_EQ(sides.records[0][0]->star, 1);
    // The third team text sets the second side's first hero again.
    EXPECT_EQ(sides.records[1][0]->star, 4);
    EXPECT_EQ(sides.records[1][1]->star, 3);
}

TEST_F(BattleTestTextTest, PicturesBeyondTheSecondTeamTextAreIgnored) {
    Sides sides;
    EXPECT_TRUE(BattleTestText::Fill(kPic + "~" + kPic + "~" + kPic + "/" + Stat(1, 1, 1), sides));
    EXPECT_EQ(sides.records[0].size(), 1u);
    EXPECT_EQ(sides.records[1].size(), 1u);
}

TEST_F(BattleTestTextTest, AnEntryThatDoesNotFitStopsTheFillingAndKeepsWhatCameBefore) {
    const std::string six = kPic + "-" + kPic + "-" + kPic + "-" + kPic + "-" + kPic + "-" + kPic;
    const struct {
        const char* label;
        std::string text;
        size_t side1, side2;  // heroes placed
        int starOfFirst;      // side 1's first star after the filling
    } kCases[] = {
        {"a value that is no number", kPic + "-6,x,5,205,85,1,1,1,1~" + kPic + "/" + Stat(5, 1, 1), 1, 0, 1},
        {"a picture of eight values", "6,1,1,1,1,1,1,1~" + kPic + "/" + Stat(5, 1, 1), 0, 0, 0},
        {"a seventh hero", six + "-" + kPic + "~" + kPic + "/" + Stat(5, 1, 1), 6, 0, 1},
        {"an empty hero entry", kPic + "-~" + kPic, 1, 0, 1},
        {"seventeen statistics", kPic + "~" + kPic + "/" + Stat(5, 1, 1).substr(2) + "~" + Stat(6, 1, 1), 1,
         1, 1},
        {"nineteen statistics", kPic + "/" + Stat(5, 1, 1) + ",9", 1, 0, 1},
        {"more statistics than heroes",
         kPic + "/" + Stat(5, 1, 1) + "-" + Stat(6, 1, 1) + "~" + Stat(7, 1, 1), 1, 0, 5},
        {"no statistics part", kPic, 1, 0, 1},
        {"a blank between values is no fault", kPic + "/ 5, 1,1" + Stat(5, 1, 1).substr(5), 1, 0, 5},
    };
    for (const auto& c : kCases) {
        Sides sides;
        const bool whole = BattleTestText::Fill(c.text, sides);
        EXPECT_EQ(whole, std::string(c.label).starts_with("a blank")) << c.label;
        EXPECT_EQ(sides.records[0].size(), c.side1) << c.label;
        EXPECT_EQ(sides.records[1].size(), c.side2) << c.label;
        if (c.side1 > 0) {
            EXPECT_EQ(sides.records[0][0]->star, c.starOfFirst) << c.label;
        }
    }
}

TEST_F(BattleTestTextTest, AnEmptyTextFillsNothing) {
    Sides sides;
    EXPECT_FALSE(BattleTestText::Fill("", sides));
    EXPECT_TRUE(sides.records[0].empty());
    EXPECT_TRUE(sides.records[1].empty());
}

}  // namespace
