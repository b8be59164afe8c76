/*
 * Checks a short floating text that ShowUp copies from a registered template, puts under a given
 * object and fills with the message. The template must be registered under its path first; without
 * it ShowUp gives null.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/TextEffect.h"

namespace {

class TextEffectTest : public engine::testing::EngineFixture {};

TEST_F(TextEffectTest, CopiesTheTemplateUnderTheGivenObject) {
    engine::Templates::Register(TextEffect::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Add<TextEffect>().Child("Text", [](engine::TreeBuilder& t) { t.Add<engine::Text>(); });
        // This fills m_Text in each copy from its child named "Text"; ShowUp writes the message
        // through that field.
        b.Ref(&TextEffect::m_Text, "Text");
    });
    auto* parent = engine::SceneObject::CreateUi("Hero");
    TextEffect* effect = TextEffect::ShowUp("+100", parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->sceneObject()->parent(), parent);
    EXPECT_EQ(effect->m_Text->text(), "+100");
}

// The built-in template rises and fades over its time, then the copy goes; the parent stays.
TEST_F(TextEffectTest, TheBuiltInTemplateRisesFadesAndGoes) {
    TextEffect::RegisterTemplate();
    auto* parent = engine::SceneObject::CreateUi("Hero");
    TextEffect* effect = TextEffect::ShowUp("Level up", parent);
    ASSERT_NE(effect, nullptr);
    engine::SceneObject* copy = effect->sceneObject();
    EXPECT_EQ(effect->m_Text->text(), "Level up");
    const float startY = copy->transform()->localPosition().y;
    RunFor(TextEffect::kSeconds / 2);
    EXPECT_GT(copy->transform()->localPosition().y, startY);
    EXPECT_LT(effect->m_Text->color().a, 1.f);
    EXPECT_EQ(parent->childCount(), 1);
    // One and a half times the effect's life has now passed. The copy and its component are
    // destroyed by then, so only the parent may still be used.
    RunFor(TextEffect::kSeconds);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(TextEffectTest, MissingTemplateGivesNothing) {
    // This relies on the fixture starting without templates that earlier tests registered.
    EXPECT_EQ(TextEffect::ShowUp("+1", engine::SceneObject::CreateUi("Hero")), nullptr);
    EXPECT_GT(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
