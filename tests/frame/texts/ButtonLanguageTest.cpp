/*
 * Exercises one language row wired by hand: the test builds the flag image, the name label and the
 * tick as scene objects, puts them into the component's public fields, then calls SetData,
 * SetTicked and OnClick directly. The flag is looked up by its path among the registered
 * resources, so the sprite has to be registered before SetData runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/ButtonLanguage.h"

namespace {

class ButtonLanguageTest : public engine::testing::EngineFixture {};

TEST_F(ButtonLanguageTest, RowShowsItsLanguageAndPassesItOn) {
    auto flag = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    engine::Resources::Register<engine::Sprite>("Images/Flags/vi", flag);

    auto* row = engine::SceneObject::CreateUi("ButtonLanguage");
    auto* tick = engine::SceneObject::CreateUi("Tick", row);
    auto* button = row->Add<ButtonLanguage>();
    button->m_ImageFlag = engine::SceneObject::CreateUi("Flag", row)->Add<engine::Image>();
    button->m_TextName = engine::SceneObject::CreateUi("Name", row)->Add<engine::Text>();
    button->m_GoTick = tick;

    button->SetData({"Tiếng Việt", "Images/Flags/vi", Language::VI});
    EXPECT_EQ(button->m_ImageFlag->sprite(), flag);
    EXPECT_EQ(button->m_TextName->text(), "Tiếng Việt");
    EXPECT_EQ(button->GetLanguageInfo().m_LanguageCode, Language::VI);

    button->SetTicked(false);
    EXPECT_FALSE(tick->activeSelf());
    button->SetTicked(true);
    EXPECT_TRUE(tick->activeSelf());

    button->OnClick();  // no callback yet: nothing happens
    std::vector<Language> clicked;
    // The callback gets the same info that SetData stored. The vector ends with exactly one entry,
    // so the earlier click without a callback was dropped, not kept for later.
    button->m_ClickCb = [&](const LanguageInfo& info) { clicked.push_back(info.m_LanguageCode); };
    button->OnClick();
    EXPECT_EQ(clicked, std::vector<Language>{Language::VI});
}

TEST_F(ButtonLanguageTest, DefaultsAreEnglishWithoutAFlag) {
    LanguageInfo info;
    EXPECT_EQ(info.m_LanguageCode, Language::EN);
    auto* button = engine::SceneObject::CreateUi("Row")->Add<ButtonLanguage>();
    button->m_ImageFlag = button->sceneObject()->Add<engine::Image>();
    // m_TextName is not wired in this test, so SetData has to cope without a label as well as
    // without a flag.
    button->SetData(info);
    EXPECT_EQ(button->m_ImageFlag->sprite(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
