// The shard picker and the hero list popup: earlier picks read as item keys, the maximum, the minimum's
// toast, the cells' scale, and the list's greyed heads and empty state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "heroes/pickers/PickerFixture.h"
#include "heroes/pickers/PopupSelectItemShard.h"
#include "heroes/pickers/PopupShowListHero.h"
#include "state/cells/ItemShardUI.h"
#include "state/items/ItemShard.h"

namespace {

// Opens the shard picker and the hero list through their static ShowUp calls and checks them
// through shared shard objects, pooled cells and the log. The picker works on the same ItemShard
// instances the test holds, so a click in a cell shows up in the test's own list as m_ExtraTag: 1
// for picked, -1 for not picked. Popups need time to build their cells, so RunFor comes after
// ShowUp and before anything is read.
std::shared_ptr<ItemShard> Shard(int itemKey, int heroKey) {
    auto shard = std::make_shared<ItemShard>();
    shard->m_ItemKey = itemKey;
    shard->m_HeroKey = heroKey;
    shard->m_Number = 5;
    return shard;
}

std::vector<int> Marks(const PopupSelectItemShard::ShardList& shards) {
    std::vector<int> marks;
    for (const auto& s : shards) marks.push_back(s->m_ExtraTag);
    return marks;
}

class PopupSelectItemShardTest : public pickerfixture::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ResourceHelper::RegisterBuiltInMaterials();
        UseWords({{"MSG_ALTAR_SCENE_SELECT_MIN", "Pick at least"}, {"MISC_LBL_THUYEN_VIEN", "shards"}});
    }
    // Matches by pointer, not by key, so it finds the cell that shows this very shard. The result
    // is null when no active cell shows it, so a caller that clicks at once needs a shard on
    // display.
    static ItemShardUI* CellOf(GridPoolGroup* grid, const std::shared_ptr<ItemShard>& shard) {
        for (engine::SceneObject* go : grid->getListGoCellActive())
            if (auto* cell = go->Get<ItemShardUI>(); cell && cell->m_ItemShard == shard) return cell;
        return nullptr;
    }
};

TEST_F(PopupSelectItemShardTest, EarlierPicksAreItemKeysAndTheMaximumHolds) {
    // The second shard's hero key equals the earlier pick: only item keys count.
    PopupSelectItemShard::ShardList shards{Shard(20001, 7), Shard(20002, 20001), Shard(20003, 1)};
    PopupSelectItemShard* picker = PopupSelectItemShard::ShowUp(shards, {20001}, 2);
    RunFor(0.5f);
    EXPECT_EQ(Marks(shards), (std::vector<int>{1, -1, -1}));
    EXPECT_TRUE(log.Contains("----------- shard hero id: 1"));
    ItemShardUI* first = CellOf(picker->m_PoolShardHero.get(), shards[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->m_GoCheck->activeSelf());
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, 0.9f);

    // One of the two places is already taken, so 20002 gets the last one and the click on 20003
    // leaves it at -1.
    for (int i : {1, 2}) CellOf(picker->m_PoolShardHero.get(), shards[i])->OnItemClick();
    EXPECT_EQ(Marks(shards), (std::vector<int>{1, 1, -1}));
    // A click on a picked shard releases it, and the freed place lets 20003 in.
    CellOf(picker->m_PoolShardHero.get(), shards[0])->OnItemClick();
    CellOf(picker->m_PoolShardHero.get(), shards[2])->OnItemClick();
    EXPECT_EQ(Marks(shards), (std::vector<int>{-1, 1, 1}));

    std::vector<int> handed;
    picker->SetShardHeroDidSelectCallback([&](const PopupSelectItemShard::ShardList& picked) {
        for (const auto& s : picked) handed.push_back(s->m_ItemKey);
    });
    // Two shards are picked, so a minimum of 3 makes OK show the toast and keep the popup open.
    picker->m_MinSelectedRequire = 3;
    // The Ref turns false once the popup is destroyed; the raw pointer cannot tell that.
    engine::Ref<PopupSelectItemShard> alive(picker);
    picker->ButtonOkClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), "Pick at least 3 shards");
    EXPECT_TRUE(alive);
    picker->m_MinSelectedRequire = 2;
    picker->ButtonOkClick();
    RunFrames(1);
    EXPECT_EQ(handed, (std::vector<int>{20002, 20003}));
    EXPECT_FALSE(alive);
}

TEST_F(PopupSelectItemShardTest, TheHeroListGreysWhatItIsToldAndShowsTheEmptyState) {
    auto light = pickerfixture::Hero(1, 101);
    auto grey = pickerfixture::Hero(2, 102);
    PopupShowListHero* list = PopupShowListHero::ShowUp("Team", {{light, false}, {grey, true}});
    bool closed = false;
    list->SetCloseClickCallback([&] { closed = true; });
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupShowListHero(Clone)/Content/TextTitle"), "Team");
    std::vector<bool> greyed;
    for (engine::SceneObject* go : list->m_PoolHeroes->getListGoCellActive())
        greyed.push_back(go->Get<HeroHeadSimpleUI>()->m_ImageHead->material() != nullptr);
    EXPECT_EQ(greyed, (std::vector<bool>{false, true}));
    ASSERT_TRUE(Click("Canvas/PopupShowListHero(Clone)/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_TRUE(closed);

    // This popup has the same path as the one closed above, so the lookups below count on that one
    // being gone.
    PopupShowListHero::ShowUp("None", {});
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Canvas/PopupShowListHero(Clone)/Content/GroupNoHeroes"));
    EXPECT_FALSE(Shows("Canvas/PopupShowListHero(Clone)/Content/GroupHeroes"));
}

}  // namespace
