// The tool screens' helpers: typed id lists, amulet lines found by identity, best equipment.
#include <gtest/gtest.h>

#include <memory>

#include "heroes/HeroStoneModel.h"
#include "state/DbFixture.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "tools/ExtensionToolBattle.h"

namespace {

class ExtensionToolBattleTest : public engine::testing::EngineFixture {};

TEST_F(ExtensionToolBattleTest, IdListsKeepThePiecesThatReadAsWholeNumbers) {
    struct Case {
        const char* text;
        std::vector<int64_t> ids;
    };
    const Case cases[] = {
        {"12,x,7,,9", {12, 7, 9}},
        {"", {}},
        {",,", {}},
        {" 12, 15,x,12", {12, 15, 12}},
        {"-3,+4,5 6,9000000000123", {-3, 4, 9000000000123}},
        {"5,6,", {5, 6}},
        {"99999999999999999999,1", {1}},
        {"1.5,2", {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtensionToolBattle::ToListLong(c.text), c.ids);
    }
}

HeroStoneModel Amulet(int groups, int lines) {
    HeroStoneModel stone;
    for (int g = 0; g < groups; ++g) {
        EffectStone effect;
        for (int i = 0; i < lines; ++i) effect.m_PointModels.push_back(dbfixture::Point({g * 10 + i}));
        stone.m_Effects->push_back(effect);
    }
    return stone;
}

TEST_F(ExtensionToolBattleTest, AmuletLinesAreFoundByTheLineObjectItself) {
    const HeroStoneModel stone = Amulet(2, 3);
    const HeroStoneModel other = Amulet(2, 3);
    const PointModel* fifth = &(*stone.m_Effects)[1].m_PointModels[1];
    EXPECT_EQ(ExtensionToolBattle::GetAmuletEffect(stone, fifth), 1);
    EXPECT_EQ(ExtensionToolBattle::GetAmuletIndex(stone, fifth), 1);
    // An equal line of another amulet is not this amulet's line.
    const PointModel* foreign = &(*other.m_Effects)[1].m_PointModels[1];
    EXPECT_EQ(ExtensionToolBattle::GetAmuletEffect(stone, foreign), -1);
    EXPECT_EQ(ExtensionToolBattle::GetAmuletIndex(stone, foreign), -1);
    EXPECT_EQ(ExtensionToolBattle::GetAmuletIndex(stone, nullptr), -1);
}

TEST_F(ExtensionToolBattleTest, ReleasedArtifactsLowAmuletsAndTheBestEquipmentOfAType) {
    auto released = std::make_shared<ItemArtifact>();
    released->m_Release = 1;
    auto hidden = std::make_shared<ItemArtifact>();
    EXPECT_EQ(ExtensionToolBattle::GetRelease({hidden, released, nullptr}),
              ExtensionToolBattle::List<ItemArtifact>{released});

    auto low = std::make_shared<HeroStoneModel>();
    low->m_StoneId = 3;
    auto high = std::make_shared<HeroStoneModel>();
    high->m_StoneId = 9;
    EXPECT_EQ(ExtensionToolBattle::GetListStoneLessThanLevel({high, low}, 3),
              ExtensionToolBattle::List<HeroStoneModel>{low});

    auto grey = dbfixture::AddEquipment(1, EquipmentType::WEAPON, EquipmentQuality::GRAY);
    auto best = dbfixture::AddEquipment(2, EquipmentType::WEAPON, EquipmentQuality::RED);
    auto armor = dbfixture::AddEquipment(3, EquipmentType::ARMOR, EquipmentQuality::RED);
    EXPECT_EQ(ExtensionToolBattle::GetEquipmentMax({grey, armor, best}, EquipmentType::WEAPON), best);
    EXPECT_EQ(ExtensionToolBattle::GetEquipmentMax({grey, best}, EquipmentType::SHOES), nullptr);
}

}  // namespace
