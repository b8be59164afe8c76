/*
 * Checks a button descriptor, which carries a type number, a caption with its colour and an
 * action, and the lookup that turns a type number into a sprite. The lookup reads a table
 * registered under a resource path and gives null when it has no sprite to offer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/ButtonTmp.h"
#include "frame/widgets/SpriteTable.h"

namespace {

class ButtonTmpTest : public engine::testing::EngineFixture {};

TEST_F(ButtonTmpTest, ADescriptorHasAWhiteCaptionAndRunsItsAction) {
    int runs = 0;
    ButtonTmp button(ButtonTmp::RED, "Delete", [&] { ++runs; });
    EXPECT_EQ(button.m_Type, 6);
    EXPECT_EQ(button.m_text, "Delete");
    EXPECT_EQ(button.m_colorText, engine::Color::white());
    button.m_action();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ButtonTmp::YELLOW, static_cast<int>(TypeButton::YELLOW_SM));
    EXPECT_EQ(ButtonTmp::BLUE, static_cast<int>(TypeButton::BLUE_SM));
}

TEST_F(ButtonTmpTest, TheSpriteComesFromTheTableOnEveryCall) {
    EXPECT_EQ(ButtonManeger::LoadSpite(0), nullptr);  // no table yet

    auto table = std::make_shared<SpriteTable>();
    // Eight separate sprites let the pointer comparison prove which index was read; BLUE_MD must
    // select index 5.
    for (int i = 0; i < 8; ++i) table->dictSprite.push_back(std::make_shared<engine::Sprite>());
    engine::Resources::Register<SpriteTable>("TableObj/ButtonImg", table);
    EXPECT_EQ(ButtonManeger::LoadSpite(static_cast<int>(TypeButton::BLUE_MD)), table->dictSprite[5]);

    auto other = std::make_shared<SpriteTable>();
    other->dictSprite.push_back(std::make_shared<engine::Sprite>());
    // Registering under the same path replaces the table. A lookup that kept the first table would
    // return the wrong sprite here.
    engine::Resources::Register<SpriteTable>("TableObj/ButtonImg", other);
    EXPECT_EQ(ButtonManeger::LoadSpite(0), other->dictSprite[0]);
    EXPECT_EQ(ButtonManeger::LoadSpite(3), nullptr);  // outside the table
}

}  // namespace
