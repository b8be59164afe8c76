// The paged war map: parts by ally count with the last one marked, the parts shown for the scrolled
// window taken from and given back to the pools, buildings made on demand past the pool, a refresh that
// refills shown buildings, and a drag that moves the content within its limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PointerEvents.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "guild/GuildWarScene.h"
#include "guild/ScrollWarMap.h"
#include "guild/war/GuildWarData.h"
#include "guild/war/WarBase.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

// Makes a war whose player ids tell side and index: ally 3 is 103 and enemy 3 is 903, so a test
// can read from a building's id which list it was filled from. Indexes start at 0 on both sides.
// The role parameter reaches the allies only; enemies are plain members.
GuildWarData War(int allies, int enemies, GuildRole role = GuildRole::MEMBER) {
    GuildWarData war;
    for (int i = 0; i < allies; ++i) {
        GuildWarPlayer p;
        p.m_Index = i;
        p.m_PlayerId = 100 + i;
        p.m_Role = role;
        p.m_StarLost = 0;
        war.m_LstPlayerAlly.push_back(p);
    }
    for (int i = 0; i < enemies; ++i) {
        GuildWarPlayer p;
        p.m_Index = i;
        p.m_PlayerId = 900 + i;
        p.m_Side = WarSide::Enemy;
        p.m_Role = GuildRole::MEMBER;
        war.m_LstPlayerEnemy.push_back(p);
    }
    return war;
}

class ScrollWarMapTest : public ServerFeedbackFixture {
protected:
    // The templates must be registered before Create can build the map. The two Last values are
    // static and outlive a test, so they are put back to the top of the ally side here; otherwise
    // a test that scrolls would move the start of the next one.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        GuildWarScene::RegisterScene();
        ScrollWarMap::RegisterTemplate();
        ScrollWarMap::LastYScroll = 0;
        ScrollWarMap::LastNavigateWardSideAlly = true;
        map = ScrollWarMap::Create(canvas);
        ASSERT_NE(map, nullptr);
        RunFrames(2);
    }
    // Counts the parts that hold a pooled object now; the flag adds 1 or 0.
    int Shown() const {
        int n = 0;
        for (const auto& info : map->m_LstMapPartInfo) n += info.m_HasMapObject;
        return n;
    }
    ScrollWarMap* map = nullptr;
};

TEST_F(ScrollWarMapTest, PartsByAllyCountWithTheLastMarked) {
    struct Case {
        int allies;
        size_t parts;
    };
    // A part holds ten allies and a started ten needs its own part: 20 gives 2, 21 gives 3 and 1
    // gives 1. Without allies the list is empty and no part is marked as last.
    for (const Case& c : {Case{20, 2}, Case{21, 3}, Case{10, 1}, Case{1, 1}, Case{0, 0}}) {
        // The same map is refilled in each pass, so the list must be replaced and not extended:
        // after 3 parts for 21 allies it must drop to 1 for 10.
        map->SetWarData(War(c.allies, c.allies));
        ASSERT_EQ(map->m_LstMapPartInfo.size(), c.parts) << c.allies;
        for (size_t i = 0; i < c.parts; ++i)
            EXPECT_EQ(map->m_LstMapPartInfo[i].m_IsLastPart, i + 1 == c.parts) << c.allies << " part " << i;
    }
}

TEST_F(ScrollWarMapTest, ScrollingReusesPooledPartsAndBuildings) {
    map->SetWarData(War(100, 100));
    RunFrames(1);
    // 100 allies make 10 parts, twice as many as may be shown at once, so scrolling has to give
    // parts back.
    ASSERT_EQ(map->m_LstMapPartInfo.size(), 10u);
    EXPECT_GE(Shown(), 1);
    EXPECT_TRUE(map->m_LstMapPartInfo[0].m_HasMapObject);
    // Down to the bottom and back up again: never more parts than the pool holds.
    for (float y = 0; y <= map->MaxY(); y += 100) {
        // The content is moved directly, without a drag, and the frame that follows lets the map
        // swap its parts. The steps of 100 can end a little short of MaxY, and the last part must
        // be in view by then.
        map->m_Content->SetAnchoredPosition({0, y});
        RunFrames(1);
        EXPECT_LE(Shown(), 5);
    }
    EXPECT_TRUE(map->m_LstMapPartInfo.back().m_HasMapObject);
    // The first part has gone back to its pool at the bottom. It must be taken and filled again on
    // the way up, which the checks below read.
    EXPECT_FALSE(map->m_LstMapPartInfo[0].m_HasMapObject);
    map->m_Content->SetAnchoredPosition({0, 0});
    RunFrames(1);
    ASSERT_TRUE(map->m_LstMapPartInfo[0].m_HasMapObject);
    auto part = map->m_LstMapPartInfo[0].m_GoMapPart;
    ASSERT_TRUE(part);
    // Ten ally buildings come first and ten enemy buildings after them, so slot 10 is enemy 0 with
    // id 900. Stale data from another part would show as a different id.
    ASSERT_EQ(part->m_LstWarBase.size(), 20u);
    EXPECT_EQ(part->m_LstWarBase[0]->m_WarPlayer.m_PlayerId, 100);
    EXPECT_EQ(part->m_LstWarBase[10]->m_WarPlayer.m_PlayerId, 900);
}

TEST_F(ScrollWarMapTest, ABuildingPastThePoolIsMadeOnDemand) {
    std::vector<WarBase*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(map->GetPoolWarBase(WarBaseType::Stronghold));
    for (WarBase* base : taken) {
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base->m_BaseType, WarBaseType::Stronghold);
    }
    // The third building must be a new object and not the first one handed out twice.
    EXPECT_NE(taken[0], taken[2]);
    // The two calls change the pool, so their order matters: the first takes the only part of type
    // 0 and the second finds none. Unlike buildings, map parts are not made on demand, and a
    // caller has to expect null.
    EXPECT_EQ(map->GetPoolMapPart(0) != nullptr, true);
    EXPECT_EQ(map->GetPoolMapPart(0), nullptr) << "one part of type 0";
}

TEST_F(ScrollWarMapTest, RefreshRefillsShownBuildings) {
    map->SetWarData(War(10, 10));
    RunFrames(1);
    GuildWarData changed = War(10, 10);
    changed.m_LstPlayerEnemy[3].m_StarLost = 3;
    map->RefreshWarData(changed);
    auto part = map->m_LstMapPartInfo[0].m_GoMapPart;
    ASSERT_TRUE(part);
    // Slot 13 is enemy 3, after the ten allies. No frame runs between the refresh and this check,
    // so RefreshWarData itself must refill the buildings already on show.
    EXPECT_EQ(part->m_LstWarBase[13]->nameBuilding, "small");
}

TEST_F(ScrollWarMapTest, RememberedSideAndYAreRestored) {
    // Set after SetUp has made the map and before the war data is given, since SetWarData is what
    // puts the content back to the remembered place.
    ScrollWarMap::LastYScroll = 300;
    ScrollWarMap::LastNavigateWardSideAlly = false;
    map->SetWarData(War(50, 50));
    EXPECT_EQ(map->m_Content->anchoredPosition().x, ScrollWarMap::kEnemySideX);
    EXPECT_EQ(map->m_Content->anchoredPosition().y, 300);
    map->MoveToAllyMap();
    // The move to the ally side must be over within 0.4 s, and it also updates the remembered
    // side.
    RunFor(0.4f);
    EXPECT_EQ(map->m_Content->anchoredPosition().x, 0);
    EXPECT_TRUE(ScrollWarMap::LastNavigateWardSideAlly);
}

TEST_F(ScrollWarMapTest, ADragMovesTheContentWithinItsLimitsAndGlidesToAStop) {
    map->SetWarData(War(50, 50));
    RunFrames(1);
    engine::PointerEvent e;
    // The pointer goes from y 100 to y 300, which is upward and raises the content's y from 0. Its
    // x stays at 500, so the side shown must not change.
    e.position = {500, 100};
    map->OnPointerDown(e);
    map->OnBeginDrag(e);
    e.position = {500, 300};
    map->OnDrag(e);
    const float dragged = map->m_Content->anchoredPosition().y;
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(map->m_Content->anchoredPosition().x, 0) << "x unchanged";
    // A fast upward release glides further, never past the bottom limit, and stops within 0.8 s.
    RunFor(0.02f);
    map->OnEndDrag(e);
    RunFor(1.0f);
    const float stopped = map->m_Content->anchoredPosition().y;
    EXPECT_GT(stopped, dragged);
    EXPECT_LE(stopped, map->MaxY());
    // Half a second more must leave the content where it is, which proves that the glide has ended
    // and not just slowed down.
    RunFor(0.5f);
    EXPECT_EQ(map->m_Content->anchoredPosition().y, stopped);
    // Dragging far down clamps at the top.
    map->OnBeginDrag(e);
    // A pull far below the start would give a negative y; the drag itself has to hold it at
    // exactly 0, with no frame run in between.
    e.position = {500, -5000};
    map->OnDrag(e);
    EXPECT_EQ(map->m_Content->anchoredPosition().y, 0);
}

}  // namespace
