// The shard view: which star row shows, which shards lose their stars, the faction image, and the merge
// slider against the plain count.
#include "state/cells/ItemShardUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Slider.h"
#include "state/ItemCellFixture.h"
#include "state/items/ItemShard.h"

namespace {

// The view has two labels: m_TextNumber belongs to the merge slider and m_TextNumber2 shows the
// plain count.
class ItemShardUITest : public ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        view = m_root->Add<ItemShardUI>();
        view->m_ImgItem = NewImage("Item");
        view->m_GoCheck = NewObject("Check");
        view->m_TextNumber = NewText("SliderNumber");
        view->m_TextNumber2 = NewText("Number");
        view->m_ImgHeroFaction = NewImage("Faction");
        view->m_GroupStar1 = NewObject("GroupStar1");
        view->m_GroupStar2 = NewObject("GroupStar2");
        // The stars are created under their group, so a whole row is shown or hidden through the
        // group while the stars in it are counted separately.
        view->m_LstGoStar = NewStars("Star", 6, view->m_GroupStar1.get());
        view->m_LstGoStar2 = NewStars("StarBig", 6, view->m_GroupStar2.get());
        view->m_SliderNumber = NewObject("Slider")->Add<engine::Slider>();
    }
    // The defaults hold more shards than a merge needs, 15 of 10, with 4 stars. Number, need and
    // star are all integers in a row, so a swapped argument would compile without complaint.
    static std::shared_ptr<ItemShard> Shard(int type, int heroKey, int64_t number = 15, int require = 10,
                                            int star = 4) {
        auto shard = std::make_shared<ItemShard>();
        shard->m_ShardType = type;
        shard->m_HeroKey = heroKey;
        shard->m_Number = number;
        shard->m_RequireToMerge = require;
        shard->m_Star = star;
        return shard;
    }

    ItemShardUI* view = nullptr;
};

TEST_F(ItemShardUITest, ShardKindDecidesStarsAndFaction) {
    struct Case {
        const char* name;
        int type;
        int heroKey;
        bool showStar1;
        bool group1;
        bool group2;
        bool faction;
    };
    // A hero shard needs a real key to show stars and faction; -1 stands for a random hero and
    // hides both. A gem shard hides them even with key 3, while an artifact shard keeps its stars
    // with key -1 but has no faction.
    const Case cases[] = {
        {"known hero, small row", ItemShard::TYPE_SHARD_HERO, 12, true, true, false, true},
        {"known hero, large row", ItemShard::TYPE_SHARD_HERO, 12, false, false, true, true},
        {"random hero", ItemShard::TYPE_SHARD_HERO, -1, true, false, false, false},
        {"gem", ItemShard::TYPE_SHARD_GEM, 3, false, false, false, false},
        {"artifact keeps stars", ItemShard::TYPE_SHARD_ARTIFACT, -1, true, true, false, false},
    };
    for (const Case& c : cases) {
        // The view is reused, so each call must set both groups: the second case has to switch off
        // the small row that the first one left on.
        view->SetItemShard(Shard(c.type, c.heroKey), false, c.showStar1);
        EXPECT_EQ(view->m_GroupStar1->activeSelf(), c.group1) << c.name;
        EXPECT_EQ(view->m_GroupStar2->activeSelf(), c.group2) << c.name;
        EXPECT_EQ(view->m_ImgHeroFaction->sceneObject()->activeSelf(), c.faction) << c.name;
    }
}

TEST_F(ItemShardUITest, StarsOfTheChosenRowFollowTheStar) {
    // Number 1, need 10, star 3. The last flag picks the row: true fills m_LstGoStar, false fills
    // m_LstGoStar2.
    view->SetItemShard(Shard(ItemShard::TYPE_SHARD_HERO, 5, 1, 10, 3), false, true);
    EXPECT_EQ(ActiveCount(view->m_LstGoStar), 3);
    view->SetItemShard(Shard(ItemShard::TYPE_SHARD_HERO, 5, 1, 10, 5), false, false);
    EXPECT_EQ(ActiveCount(view->m_LstGoStar2), 5);
}

// Showing a known hero writes its key to the log at error level, so code that checks for an
// error-free log has to expect this line.
TEST_F(ItemShardUITest, KnownHeroShardLogsItsKey) {
    view->SetItemShard(Shard(ItemShard::TYPE_SHARD_HERO, 42), false, true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Hero Key: 42"));
}

TEST_F(ItemShardUITest, SliderShowsHaveOverNeed) {
    struct Case {
        int64_t number;
        int require;
        const char* text;
        float value;  // the slider starts at 0.25 to show when it is left alone
    };
    // The value is number divided by need, topped at 1: 5/10 gives 0.5, and 15/10 would be 1.5 but
    // shows 1 while the text keeps the real numbers. With a need of 0 there is no division and the
    // slider stays at 0.25.
    for (const Case& c : {Case{15, 10, "15/10", 1.f}, Case{5, 10, "5/10", 0.5f}, Case{15, 0, "15/0", 0.25f}}) {
        view->m_SliderNumber->SetValue(0.25f);
        // A leftover text that the view must clear, so the count does not appear twice next to the
        // slider.
        view->m_TextNumber2->SetText("old");
        view->SetItemShard(Shard(ItemShard::TYPE_SHARD_ARTIFACT, -1, c.number, c.require), true, true);
        EXPECT_TRUE(view->m_SliderNumber->sceneObject()->activeSelf());
        EXPECT_EQ(view->m_TextNumber->text(), c.text);
        EXPECT_FLOAT_EQ(view->m_SliderNumber->value(), c.value) << c.text;
        EXPECT_EQ(view->m_TextNumber2->text(), "");
    }
}

TEST_F(ItemShardUITest, WithoutSliderThePlainCount) {
    struct Case {
        int64_t number;
        const char* text;
    };
    // The plain count is written in full, so 1234567 is not shortened as it would be in the
    // consumable view. Zero is printed and -1 gives an empty text.
    for (const Case& c : {Case{1234567, "1234567"}, Case{0, "0"}, Case{-1, ""}}) {
        view->SetItemShard(Shard(ItemShard::TYPE_SHARD_GEM, -1, c.number), false, true);
        EXPECT_FALSE(view->m_SliderNumber->sceneObject()->activeSelf());
        EXPECT_EQ(view->m_TextNumber2->text(), c.text);
    }
}

TEST_F(ItemShardUITest, TapGivesTheShardShown) {
    auto shard = Shard(ItemShard::TYPE_SHARD_GEM, -1);
    view->SetItemShard(shard, false, true);
    std::shared_ptr<ItemShard> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemShard> s) { tapped = std::move(s); });
    view->OnItemClick();
    EXPECT_EQ(tapped, shard);
    // The gem case in the table above leaves the faction image off; ShowClass can switch it on
    // whatever the shard type.
    view->ShowClass(true);
    EXPECT_TRUE(view->m_ImgHeroFaction->sceneObject()->activeSelf());
}

}  // namespace
