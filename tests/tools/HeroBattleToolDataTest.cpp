// The tool hero store: rosters built from the server's hero lists, equipment refreshes, the roster
// limit and the status reply.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/LogCapture.h"
#include "frame/popups/Toast.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "tools/HeroBattleToolData.h"

namespace {

pbdson::PbHero Pb(int64_t id, int key, int level = 1) {
    pbdson::PbHero hero;
    hero.set_id(id);
    hero.set_heroId(key);
    hero.set_level(level);
    return hero;
}

pbdson::PbListHero List(std::initializer_list<pbdson::PbHero> heroes) {
    pbdson::PbListHero list;
    for (const auto& h : heroes) list.aHero().push_back(h);
    return list;
}

pbdson::CommonVector Status(std::vector<int64_t> values) {
    pbdson::CommonVector cv;
    cv.aLong() = std::move(values);
    return cv;
}

std::shared_ptr<HeroModel> Hero(int64_t id) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 1;
    hero->m_HeroId = id;
    return hero;
}

class HeroBattleToolDataTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dbfixture::AddHero(11, 3, HeroFaction::FOREST);
        dbfixture::AddHero(12, 4, HeroFaction::DARK);
        store.SetStatus(Status({0, 10, 500}));
    }
    HeroBattleToolData store;
};

TEST_F(HeroBattleToolDataTest, ARosterReplySkipsUnknownKeysAndCountsTheRoster) {
    store.BattleTestListAdd(List({Pb(1, 11), Pb(2, 12), Pb(3, 99), Pb(4, 11), Pb(5, 12)}));
    ASSERT_EQ(store.Heroes().size(), 4u);
    EXPECT_EQ(store.Heroes()[2]->m_HeroId, 4);
    EXPECT_EQ(store.Heroes()[2]->m_HeroKey, 11);
    EXPECT_EQ(store.mStatus->NumberHero(), 4);
    EXPECT_TRUE(log.Contains("HeroList - Invalid hero key: 99"));
    EXPECT_TRUE(log.Contains("----- Count inventory hero : 5"));
}

TEST_F(HeroBattleToolDataTest, AnEquipmentReplyReplacesOnlyTheFirstHeroOfItsIdAndDropsStrangers) {
    store.Heroes() = {Hero(7), Hero(8), Hero(7)};
    const auto oldFirst = store.Heroes()[0];
    const auto oldThird = store.Heroes()[2];
    store.UpdateEquipment(List({Pb(7, 12, 30), Pb(40, 11)}));
    ASSERT_EQ(store.Heroes().size(), 3u);
    EXPECT_NE(store.Heroes()[0], oldFirst);
    EXPECT_EQ(store.Heroes()[0]->m_Level, 30);
    EXPECT_EQ(store.Heroes()[2], oldThird);
    EXPECT_EQ(store.mStatus->NumberHero(), 0);
}

TEST_F(HeroBattleToolDataTest, AddsStayUnderTheRosterMaximum) {
    struct Case {
        int held;
        int adding;  // 1: the single add, else a list
        bool added;
    };
    const Case cases[] = {{9, 1, true}, {10, 1, false}, {7, 2, true}, {8, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " + " << c.adding);
        store.Heroes().clear();
        for (int i = 0; i < c.held; ++i) store.Heroes().push_back(Hero(i));
        const int toasts = Toast::ShownCount();
        if (c.adding == 1) {
            store.Add(Hero(100));
        } else {
            store.Add(HeroBattleToolData::HeroList{Hero(100), Hero(101)});
        }
        EXPECT_EQ(store.Heroes().size(), static_cast<size_t>(c.held + (c.added ? c.adding : 0)));
        EXPECT_EQ(Toast::ShownCount(), toasts + (c.added ? 0 : 1));
        if (!c.added) {
            EXPECT_EQ(Toast::LastText(), "OutRange max slot hero !");
        }
    }
}

TEST_F(HeroBattleToolDataTest, RemovingAnIdRemovesEveryHeroOfIt) {
    store.Heroes() = {Hero(7), Hero(8), Hero(7), Hero(9)};
    store.RemoveHeroByID(7);
    ASSERT_EQ(store.Heroes().size(), 2u);
    EXPECT_EQ(store.Heroes()[0]->m_HeroId, 8);
    EXPECT_EQ(store.Heroes()[1]->m_HeroId, 9);
}

TEST_F(HeroBattleToolDataTest, AStatusVectorUnderThreeNumbersIsLoggedAndLeavesTheStatus) {
    const auto before = store.mStatus;
    EXPECT_FALSE(store.SetStatus(Status({3, 20})));
    EXPECT_EQ(store.mStatus, before);
    EXPECT_EQ(store.mStatus->MaxHero(), 10);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "needs 3 numbers, got 2"));
    EXPECT_TRUE(store.SetStatus(Status({3, 20, 0x1'0000'0007LL})));
    EXPECT_EQ(store.mStatus->NumberHero(), 3);
    EXPECT_EQ(store.mStatus->MaxHero(), 20);
    EXPECT_EQ(store.mStatus->Price(), 7);  // narrowed to 32 bits
}

}  // namespace
