// The rule popup: the listed heroes greyed under a ban, and the faction and class icons the rule
// excludes greyed.
#include <gtest/gtest.h>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "formation/lineup/RuleInfomation.h"
#include "home/HomeFixture.h"

namespace {

// Checks the rule popup by building a HeroesFormationRule in code, passing it to
// RuleInfomation::ShowUp and reading the objects that appear in the scene. SetUp registers the
// popup template and built-in materials, then stores three heroes that differ in kind and release
// flag, so a test sees both filters at work. A test must let time run after ShowUp before it looks
// objects up by path.
class RuleInfomationTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        RuleInfomation::RegisterTemplate();
        ResourceHelper::RegisterBuiltInMaterials();
        for (auto [key, spine, released] :
             {std::tuple{1, 40, 1}, std::tuple{2, 41, 1}, std::tuple{3, 40, 0}}) {
            auto hero = dbfixture::AddHero(key, 5, HeroFaction::DARK);
            hero->m_SpineKey = spine;
            hero->m_Release = released;
        }
    }
    // An icon counts as grey when its image carries a material. The path must name an existing
    // object with an Image, because both lookups are dereferenced.
    bool Grey(const std::string& path) const {
        auto* image = Find(path)->Get<engine::Image>();
        return image->material() != nullptr;
    }
};

TEST_F(RuleInfomationTest, WithoutARuleNothingOpens) {
    EXPECT_EQ(RuleInfomation::ShowUp(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Khi khong co dieu kien j thi show ?"));
}

TEST_F(RuleInfomationTest, ExcludedFactionsClassesAndBannedHeroesAreGreyed) {
    auto rule = std::make_shared<HeroesFormationRule>();
    // A permission of 0 makes the list a ban, matched here on m_SpineKey: 40 is the spine of
    // heroes 1 and 3.
    rule->mRuleHeroes.info.permisstion = 0;
    rule->mRuleHeroes.data = {40};
    rule->mRuleClass.info.permisstion = 0;
    rule->mRuleClass.data = {static_cast<int>(HeroClass::RANGER)};
    // A permission of 1 turns the list into the allowed set, so the faction left out, Faction3, is
    // the grey one.
    rule->mRuleFaction.info.permisstion = 1;
    rule->mRuleFaction.data = {static_cast<int>(HeroFaction::DARK), static_cast<int>(HeroFaction::LIGHT)};
    ASSERT_NE(RuleInfomation::ShowUp(rule), nullptr);
    RunFor(0.3f);
    // Only the released hero of kind 40, greyed: its kind is banned.
    EXPECT_NE(Find("GridHeroes/Hero1"), nullptr);
    EXPECT_EQ(Find("GridHeroes/Hero2"), nullptr);
    EXPECT_EQ(Find("GridHeroes/Hero3"), nullptr);
    EXPECT_TRUE(Grey("GridHeroes/Hero1"));
    EXPECT_FALSE(Grey("BoxFaction/Faction1"));
    EXPECT_FALSE(Grey("BoxFaction/Faction2"));
    EXPECT_TRUE(Grey("BoxFaction/Faction3"));
    EXPECT_TRUE(Grey("BoxClass/Class3"));
    EXPECT_FALSE(Grey("BoxClass/Class1"));
    EXPECT_EQ(Find("BoxClass/Class999"), nullptr);
    EXPECT_FALSE(IsActive("Content/TextBanned"));
}

}  // namespace
