// The hero screen's picture block: name, faction and stars of the hero, and the NFT badge only for an NFT
// hero outside store review.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroInfo.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

// Opens PanelHeroInfo for one hero and reads its picture block back through scene paths that start
// with this prefix. SetUp registers the templates and puts in the atlases with the sprite names
// the checks expect, so it has to run before the panel is shown. The test then changes the same
// hero record and loads it again for each case.
const std::string kBlock = "Canvas/PanelHeroInfo(Clone)/Content/HeroSpineInfo/";

class HeroSpineInfoTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        PanelHeroInfo::RegisterTemplate();
        herowidgets::PutFrameAtlases();
        herowidgets::PutAtlas("HeroInfo2", {HeroSpineInfo::kNftSprite});
        herowidgets::PutAtlas("HeroFaction", {"faction_light_md"});
    }
    // The flag is static and would carry over into later tests, so it is put back here whatever
    // case ran last.
    void TearDown() override {
        StaticData::IsSummitingStore = false;
        FeedbackFixture::TearDown();
    }
};

TEST_F(HeroSpineInfoTest, ShowsTheHeroAndItsBadgeOnlyForAnNftHeroOutsideReview) {
    struct Case {
        bool nft;
        bool review;
        bool badge;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = 3;
    hero->m_HeroKey = 10;
    hero->m_HeroName = "Mira";
    hero->m_Faction = HeroFaction::LIGHT;
    hero->m_Star = 7;
    PanelHeroInfo* screen = PanelHeroInfo::ShowUp(hero, nullptr);
    ASSERT_NE(screen, nullptr);
    RunFrames(1);
    for (const Case& c : cases) {
        hero->m_IsHeroNFT = c.nft;
        StaticData::IsSummitingStore = c.review;
        // The hero is the same object each time, so the block must be redrawn even though neither
        // pointer nor key has changed.
        screen->LoadHeroModel(hero, true);
        EXPECT_EQ(Shows(kBlock + "ImageNFT"), c.badge) << c.nft << c.review;
        // The sprite is compared only while the badge shows; a hidden badge may keep its last
        // picture.
        if (c.badge) {
            EXPECT_EQ(herowidgets::SpriteOf(Find(kBlock + "ImageNFT")->Get<engine::Image>()), "icon_nft_md");
        }
    }
    EXPECT_EQ(TextOf(kBlock + "TextName"), "Mira");
    EXPECT_EQ(herowidgets::SpriteOf(Find(kBlock + "ImageFaction")->Get<engine::Image>()), "faction_light_md");
    // Seven stars: the second row holds two.
    EXPECT_EQ(herowidgets::LitStars(screen->m_HeroSpineInfo->m_HeroStars->m_LstStar6), 2);
    // This is the hero's key, 10, and not its id, which is 3.
    EXPECT_EQ(screen->m_HeroSpineInfo->m_CurrentHeroKey, 10);
}

}  // namespace
