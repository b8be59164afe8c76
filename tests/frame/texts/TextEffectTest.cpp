#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/TextEffect.h"

namespace {

class TextEffectTest : public engine::testing::EngineFixture {};

TEST_F(TextEffectTest, CopiesTheTemplateUnderTheGivenObject) {
    engine::Templates::Register(TextEffect::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<TextEffect>().Child("Text", [](engine::TreeBuilder& t) { t.Add<engine::Text>(); });
        b.Ref(&TextEffect::m_Text, "Text");
    });
    auto* parent = engine::SceneObject::CreateUi("Hero");
    TextEffect* effect = TextEffect::ShowUp("+100", parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->sceneObject()->parent(), parent);
    EXPECT_EQ(effect->m_Text->text(), "+100");
}

TEST_F(TextEffectTest, MissingTemplateGivesNothing) {
    EXPECT_EQ(TextEffect::ShowUp("+1", engine::SceneObject::CreateUi("Hero")), nullptr);
    EXPECT_GT(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
