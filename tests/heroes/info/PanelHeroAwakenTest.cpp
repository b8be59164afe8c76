// The awakening tab: which box shows for a star, the next star's cap and cost (promotion stones for an
// empty or stone cost type, the second upgrade stone otherwise, a refused type name drawing nothing),
// the awaken request only at the top tier, and the copy kept from the 206 reply for the result popup.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoWarningResource.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/info/HeroUpgradeFixture.h"
#include "heroes/info/PanelHeroAwaken.h"
#include "heroes/info/PopupHeroAwakenResult.h"

namespace {

using heroupgrade::Hero;

// Opens the awakening tab alone on the test canvas and checks its boxes, its cost line and its
// exchange with the server. The cost tests edit the max-level rows before opening, because the tab
// draws from that table. The last test goes through click, request, scripted 206 reply and result
// popup in that order; the hero copy kept by the tab connects the reply to the popup.
class PanelHeroAwakenTest : public heroupgrade::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        herowidgets::PutAtlas("IconCurrency", {"icon_promotion_stone"});
        engine::Resources::Register("_Pack2/ItemConsumable/stone_up_hero_2",
                                    herowidgets::NamedSprite("stone_up_hero_2"));
    }
    // OpenTab runs two frames before the hero is set, so the tab has to manage without one at
    // first. The extra frame afterwards lets the new state take effect before a test reads it.
    // Returns null if the tab was not built.
    PanelHeroAwaken* Open(std::shared_ptr<HeroModel> hero) {
        auto* tab = OpenTab<PanelHeroAwaken>(&PanelHeroAwaken::BuildTab);
        if (tab) tab->SetHeroModel(std::move(hero));
        RunFrames(1);
        return tab;
    }
    std::string CostSprite() const {
        return herowidgets::SpriteOf(Find(kTab + "/BoxAwaken/ImageCost")->Get<engine::Image>());
    }
    AutoWarningResource* Warning() const {
        return Find(kTab + "/BoxAwaken/TextCost")->Get<AutoWarningResource>();
    }
};

TEST_F(PanelHeroAwakenTest, TheBoxFollowsTheStarAgainstTheTopStarOfTheTable) {
    // The table's last row is star 7.
    struct Case {
        int star;
        bool awaken;
    };
    // Stars 5 and 6 still have a row above them. Star 4 cannot awaken and gets the same box as
    // star 7, the top of the table, and star 9, which lies beyond it.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{6, true}, Case{7, false}, Case{9, false}}) {
        SCOPED_TRACE(c.star);
        auto* tab = Open(Hero(140, 140, 6, c.star));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Shows(kTab + "/BoxAwaken"), c.awaken);
        EXPECT_EQ(Shows(kTab + "/BoxMaxStar"), !c.awaken);
        EXPECT_FALSE(Shows(kTab + "/BoxNotNFT"));
        EXPECT_EQ(PanelHeroAwaken::Instance, tab);
        // Destroying the parent removes the whole HeroTabs clone, so the next case finds a single
        // tab under kTab. It also has to clear the static Instance, as checked after the loop.
        engine::Destroy(tab->sceneObject()->parent());
        RunFrames(1);
    }
    EXPECT_EQ(PanelHeroAwaken::Instance, nullptr);
}

TEST_F(PanelHeroAwakenTest, TheCostComesFromTheNextStarsRow) {
    GameContext& context = GameContext::GetIntance();
    // The two amounts are far apart so that the number before the slash tells which resource was
    // read.
    context.m_PromotionStone = 1'250'000;
    context.m_HeroUpgradeStone2 = 12;
    // A 5-star hero pays what the star-6 row says.
    struct Case {
        std::string typeCost;
        std::string sprite;
        ResourceType type;
        std::string text;
    };
    const Case cases[] = {
        {"icon_promotion_stone", "icon_promotion_stone", ResourceType::PROMOTION_STONE,
         Utils::FormatM(1'250'000) + "/1500"},
        {"", "icon_promotion_stone", ResourceType::PROMOTION_STONE, Utils::FormatM(1'250'000) + "/1500"},
        {"stone_up_hero_2", "stone_up_hero_2", ResourceType::STONE_UP_HERO_2, "12/1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCost);
        // Only the cost type varies. Cap 160 and cost 1500 come from the fixture's star-6 row and
        // stay the same in all three cases.
        for (auto& row : DbManager::GetInstance().m_ListHeroMaxLevelData)
            if (row->m_Star == 6) row->m_TypeCost = c.typeCost;
        Open(Hero(140, 140, 6, 5));
        EXPECT_EQ(CostSprite(), c.sprite);
        EXPECT_EQ(TextOf(kTab + "/BoxAwaken/TextCost"), c.text);
        EXPECT_EQ(Warning()->m_ResouceType, c.type);
        EXPECT_EQ(Warning()->m_ValueRequire, 1500);
        EXPECT_EQ(TextOf(kTab + "/BoxAwaken/TextLevelCap"), "160");
        EXPECT_EQ(TextOf(kTab + "/BoxAwaken/TextPowerGain"), "30%");
        engine::Destroy(Find(kTab)->parent());
        RunFrames(1);
    }
}

// A 6-star hero reads the star-7 row, so the type is replaced there. The text contains path parts
// and would point outside the content folder if it were used to load a picture.
TEST_F(PanelHeroAwakenTest, ACostTypeThatIsNoPlainKeyDrawsNoPictureAndLogs) {
    auto& rows = DbManager::GetInstance().m_ListHeroMaxLevelData;
    for (auto& row : rows)
        if (row->m_Star == 7) row->m_TypeCost = "../../secret";
    Open(Hero(140, 140, 6, 6));
    EXPECT_EQ(CostSprite(), "");
    EXPECT_TRUE(log.Contains("---- Refused content name \"../../secret\""));
    // A refused name is neither empty nor the promotion stone, so the cost still counts as the
    // second upgrade stone; only the picture is missing.
    EXPECT_EQ(Warning()->m_ResouceType, ResourceType::STONE_UP_HERO_2);
}

TEST_F(PanelHeroAwakenTest, AwakeningNeedsTheTopTierAndKeepsTheHeroFromThe206Reply) {
    // Level 140 is already the cap, so tier 5 of 6 is the one thing that stops the first click.
    auto hero = Hero(140, 140, 5, 5);
    hero->mp_Attack = 1000;
    auto* tab = Open(hero);
    ASSERT_TRUE(Click(kTab + "/BoxAwaken/ButtonAwaken"));
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), PanelHeroAwaken::kNotReadyToast);
    EXPECT_TRUE(SentPayloads(206).empty());

    // The hero is changed without another SetHeroModel, so the tab has to read the tier at the
    // moment of the click.
    hero->m_Tier = 6;
    ASSERT_TRUE(Click(kTab + "/BoxAwaken/ButtonAwaken"));
    RunFrames(2);
    auto sent = SentPayloads(206);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{9000000123}));
    // Sending the request makes no copy yet; a request that gets no reply must leave nothing for
    // the popup to show.
    EXPECT_EQ(tab->m_HeroModelBeforeAwaken, nullptr);

    // An empty list of numbers is enough as a reply: its arrival makes the tab copy the hero,
    // before the live record changes.
    Deliver(206, heroupgrade::Numbers({}));
    ASSERT_NE(tab->m_HeroModelBeforeAwaken, nullptr);
    EXPECT_NE(tab->m_HeroModelBeforeAwaken, hero);  // a copy, not the live record
    // Plays the update that follows the reply. The copy must keep star 5 and attack 1000, since
    // the popup takes its left column from it.
    hero->m_Star = 6;
    hero->mp_Attack = 1300;
    EXPECT_EQ(tab->m_HeroModelBeforeAwaken->m_Star, 5);
    EXPECT_FALSE(Shows("Canvas/PopupHeroAwakenResult(Clone)"));  // not on the reply itself

    // The level row shows the caps of stars 5 and 6, 140 to 160, although the hero's own
    // m_MaxLevel is still 140; the attack row compares the copy with the live hero.
    tab->ShowAwakenResultIfNeed(hero);
    RunFrames(2);
    const std::string result = "Canvas/PopupHeroAwakenResult(Clone)/Content";
    ASSERT_TRUE(Shows(result));
    EXPECT_EQ(TextOf(result + "/RowLevel/TextFrom"), "140");
    EXPECT_EQ(TextOf(result + "/RowLevel/TextTo"), "160");
    EXPECT_EQ(TextOf(result + "/RowAtk/TextFrom"), "1000");
    EXPECT_EQ(TextOf(result + "/RowAtk/TextTo"), "1300");
    // Showing the popup uses up the copy, so it does not linger as an old state after this
    // awakening.
    EXPECT_EQ(tab->m_HeroModelBeforeAwaken, nullptr);
    ASSERT_TRUE(Click(result + "/ButtonOk"));
    RunFor(1);
    EXPECT_FALSE(Shows("Canvas/PopupHeroAwakenResult(Clone)"));
}

}  // namespace
