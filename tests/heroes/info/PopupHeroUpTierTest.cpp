// Both tier popups ask for the preview (239) and show its four numbers in place (attack, armour,
// health, speed) under the next tier's level cap; the tier-up button checks the stones, opens the
// result and sends 205; the result shows the skill the new tier unlocks.
#include <gtest/gtest.h>

#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/info/HeroUpgradeFixture.h"
#include "heroes/info/PopupHeroUpTier.h"
#include "heroes/info/PopupHeroUpTierResult.h"
#include "items/PopupInfoDropPosition.h"

namespace {

using heroupgrade::Hero;

// Both roots name the popup's Content child, not the popup itself, so the tests destroy
// Find(root)->parent() to take the whole clone away. The "(Clone)" suffix belongs to the
// instantiated copy's name and must stay in the path.
const std::string kTier = "Canvas/PopupHeroUpTier(Clone)/Content";
const std::string kResult = "Canvas/PopupHeroUpTierResult(Clone)/Content";

class PopupHeroUpTierTest : public heroupgrade::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PopupInfoDropPosition::RegisterTemplate();
    }
};

// One table drives both popups through the same steps, since they differ only in how they open and
// where their texts sit. The paths in values are relative to root and must keep the order of
// expected below, because the two lists are compared index by index.
TEST_F(PopupHeroUpTierTest, BothPopupsShowThePreviewNumbersInPlace) {
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<HeroModel>)> open;
        std::string root;
        std::vector<std::string> values;  // level, attack, armour, hp, speed texts
    };
    const Case cases[] = {
        {"tier-up",
         [](auto hero) { PopupHeroUpTier::ShowUp(hero); },
         kTier,
         {"BoxInfo/RowLevel/TextTo", "BoxInfo/RowAtk/TextTo", "BoxInfo/RowArmor/TextTo",
          "BoxInfo/RowHp/TextTo", "BoxInfo/RowSpeed/TextTo"}},
        {"result",
         [](auto hero) { PopupHeroUpTierResult::ShowUp(hero); },
         kResult,
         {"RowLevel/TextNow", "RowAtk/TextNow", "RowArmor/TextNow", "RowHp/TextNow", "RowSpeed/TextNow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent payloads pile up across the cases, so the count is taken before opening. Comparing
        // with asked + 1 shows that this popup sent exactly one request of its own.
        const size_t asked = SentPayloads(239).size();
        c.open(Hero(40, 40, 2));
        RunFrames(2);
        auto sent = SentPayloads(239);
        ASSERT_EQ(sent.size(), asked + 1);
        // The hero's id does not fit in 32 bits, so a narrowing anywhere on the way to the payload
        // would fail here.
        EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{9000000123}));
        for (const auto& at : c.values) EXPECT_EQ(TextOf(c.root + "/" + at), "") << at;

        // A short preview is logged and changes nothing.
        Deliver(239, heroupgrade::Numbers({1, 2, 3}));
        EXPECT_EQ(TextOf(c.root + "/" + c.values[1]), "");
        EXPECT_TRUE(log.Contains("------ Tier preview without its four numbers"));

        Deliver(239, heroupgrade::Numbers({1100, 2200, 3300, 4400}));
        // Only the last four values come from the reply; the level cap does not. The four differ
        // from each other, so two swapped rows fail: with armour and health exchanged, RowArmor
        // would read 3300 instead of 2200.
        const std::vector<std::string> expected{"50", "1100", "2200", "3300", "4400"};  // tier 3 caps at 50
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(TextOf(c.root + "/" + c.values[i]), expected[i]);
        // The frame after Destroy lets the popup go before the next case looks up its own paths.
        engine::Destroy(Find(c.root)->parent());
        RunFrames(1);
    }
}

// Each stat gets its own number, so a text bound to the wrong field shows up. The second half
// opens a fresh popup because the cost depends on the hero's level: level 40 reads row 41 and
// shows 0, level 49 reads row 50 and shows 5.
TEST_F(PopupHeroUpTierTest, TheCurrentStatsAndTheCostShow) {
    auto hero = Hero(40, 40, 2);
    hero->mp_Attack = 11;
    hero->mp_Hp = 22;
    hero->mp_Armor = 33;
    hero->mp_Speed = 44;
    PopupHeroUpTier::ShowUp(hero);
    RunFrames(2);
    EXPECT_EQ(TextOf(kTier + "/BoxInfo/RowLevel/TextFrom"), "40");
    EXPECT_EQ(TextOf(kTier + "/BoxInfo/RowAtk/TextFrom"), "11");
    EXPECT_EQ(TextOf(kTier + "/BoxInfo/RowHp/TextFrom"), "22");
    EXPECT_EQ(TextOf(kTier + "/BoxInfo/RowArmor/TextFrom"), "33");
    EXPECT_EQ(TextOf(kTier + "/BoxInfo/RowSpeed/TextFrom"), "44");
    // Row 41 carries no tier cost; row 50 does.
    EXPECT_EQ(TextOf(kTier + "/TextPromotionCost"), "0");
    Destroy(Find(kTier)->parent());
    RunFrames(1);
    PopupHeroUpTier::ShowUp(Hero(49, 49, 2));
    RunFrames(2);
    EXPECT_EQ(TextOf(kTier + "/TextPromotionCost"), "5");
}

// The tier-up from level 49 costs 5 stones. Four are refused and exactly five are accepted, so the
// limit itself is enough. Gold and spirit stay at 0 throughout, which shows that neither is needed
// here.
TEST_F(PopupHeroUpTierTest, TierUpNeedsTheStonesThenOpensTheResultAndSends205) {
    SetPurse(0, 0, 4);
    PopupHeroUpTier::ShowUp(Hero(49, 49, 2));
    RunFrames(2);
    ASSERT_TRUE(Click(kTier + "/ButtonUpTier"));
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), I2LanguagesHelper::GetTranslation("MSG_HERO_UP_TIER_NULL"));
    EXPECT_TRUE(SentPayloads(205).empty());
    EXPECT_TRUE(Shows("Canvas/PopupHeroUpTier(Clone)"));

    // The popup stays open while the purse changes, so the second click passes only if the stones
    // are counted at the click and not remembered from ShowUp.
    SetPurse(0, 0, 5);
    RunFor(2);  // the toast goes
    ASSERT_TRUE(Click(kTier + "/ButtonUpTier"));
    RunFor(1);
    auto sent = SentPayloads(205);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{9000000123}));
    EXPECT_EQ(SentPayloads(239).size(), 2u);  // the result asks again
    EXPECT_TRUE(Shows("Canvas/PopupHeroUpTierResult(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupHeroUpTier(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupInfoDropPosition(Clone)"));  // the stones were enough

    ASSERT_TRUE(Click(kResult + "/ButtonOk"));
    RunFor(1);
    EXPECT_FALSE(Shows("Canvas/PopupHeroUpTierResult(Clone)"));
}

// The tier in each case is the one the hero has now, and the skill belongs to the tier after it.
// Tier 1 therefore expects the skill of tier 2, "Skill 120", while tier 3 leads to tier 4, which
// unlocks nothing, and the box hides.
TEST_F(PopupHeroUpTierTest, TheSkillTheNextTierUnlocksShowsElseTheBoxHides) {
    // A 5-star hero unlocks skill 1 at tier 2, 2 at 3 and 3 at 5; tier 4 unlocks none.
    struct Case {
        int tier;
        const char* skill;  // null: box hidden
    };
    for (const Case& c :
         {Case{1, "Skill 120"}, Case{2, "Skill 130"}, Case{3, nullptr}, Case{4, "Skill 140"}}) {
        SCOPED_TRACE(c.tier);
        PopupHeroUpTierResult::ShowUp(Hero(40, 40, c.tier));
        RunFrames(2);
        EXPECT_EQ(Shows(kResult + "/BoxSkill"), c.skill != nullptr);
        // A null skill must not reach the comparison below, where it would be read as a C string,
        // so the button is looked up only for cases that expect a skill.
        if (c.skill) {
            auto* button = Find(kResult + "/BoxSkill/ButtonSkill")->Get<ButtonSkillInfo>();
            ASSERT_TRUE(button->m_SkillInfo);
            EXPECT_EQ(button->m_SkillInfo->m_SkillName, c.skill);
        }
        engine::Destroy(Find(kResult)->parent());
        RunFrames(1);
    }
}

}  // namespace
