// The guild home through its built-in layout on a driven clock: the start asks the guild and the fund
// in one batch, the war dot follows the guild level, the stage cats are drawn from the whole hero list
// (an empty list draws none) and show one by one, and the war status routes; the role popup's choices.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "guild/GuildScene.h"
#include "guild/PopupGuildManageMember.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/ScrollWarMap.h"
#include "heroes/HeroHome2.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {

class GuildSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        GuildScene::RegisterScene();
        // A bare canvas stands in for the war scene, so that the war status has a scene to load
        // and the active scene's name can be checked.
        engine::SceneManager::Register("GuildWarScene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // Must be set before the scene is entered, because the start sends this id with its guild
        // request.
        GameContext::GetIntance().m_GuildId = 7001;
    }
    // The three frames let the scene start and send its requests before a test looks at it. Each
    // call loads the scene again, so use the pointer it returns and not one from an earlier call.
    // The result is null when no canvas or no GuildScene is found.
    GuildScene* Enter() {
        engine::SceneManager::LoadScene("GuildScene");
        RunFrames(3);
        engine::SceneObject* root = engine::SceneObject::Find("Canvas");
        return root ? root->Get<GuildScene>() : nullptr;
    }
    // Delivers a guild reply with the given level and one member, id 42, at server position 2,
    // which stands for CO_LEADER. The dot test reads that role back from GameContext. The 0.6
    // seconds afterwards give the dots time to follow the new level.
    void Level(int level) {
        pbdson::ClanInfor clan;
        clan.set_id(7001);
        clan.set_level(level);
        pbdson::ClanMember me;
        me.set_id(42);
        me.set_position(2);
        clan.member().push_back(me);
        Deliver(DataSender::GUILD_REQUEST_INFO, NetworkController::Selialize(clan));
        RunFor(0.6f);
    }
};

TEST_F(GuildSceneTest, StartingResetsTheWarViewAndAsksTheGuildAndTheFundTogether) {
    // These are static and outlive a scene, so they are first set to values other than the
    // expected ones; otherwise a start that reset nothing would pass too.
    ScrollWarMap::LastYScroll = 300;
    ScrollWarMap::LastNavigateWardSideAlly = false;
    PopupGuildWarLog::IndexScrollTo = 4;
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(ScrollWarMap::LastYScroll, 0);
    EXPECT_TRUE(ScrollWarMap::LastNavigateWardSideAlly);
    EXPECT_EQ(PopupGuildWarLog::IndexScrollTo, 0);
    EXPECT_EQ(SentIds(), (std::vector<int>{DataSender::GUILD_REQUEST_INFO, DataSender::GUILD_CONTRIBUTE_STATUS}));
    // Two message ids in a single HTTP request show that they were batched.
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::GUILD_REQUEST_INFO)[0].aLong(), std::vector<int64_t>{7001});
}

TEST_F(GuildSceneTest, TheWarDotNeedsALevelAboveTen) {
    // The war mark is present from the beginning, so in the first steps only the level can hold
    // the dot back.
    NotificationManager::Instance().SetListNotifyId(std::vector<int>{NotificationManager::ID_NOTIFY_GUILD_WAR});
    GuildScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    RunFor(0.6f);
    EXPECT_FALSE(Shows("Canvas/NotifyWar"));  // level 0 before the reply
    Level(10);
    EXPECT_FALSE(Shows("Canvas/NotifyWar"));
    EXPECT_EQ(GameContext::GetIntance().m_GuildRole, GuildRole::CO_LEADER);
    Level(11);
    EXPECT_TRUE(Shows("Canvas/NotifyWar"));
    EXPECT_FALSE(Shows("Canvas/NotifyHall"));
    // The new list replaces the old one: the war mark is gone, and the war dot goes out although
    // the level is still 11.
    NotificationManager::Instance().SetListNotifyId(std::vector<int>{NotificationManager::ID_NOTIFY_GUILD_ROLL_CALL});
    RunFor(0.6f);
    EXPECT_TRUE(Shows("Canvas/NotifyHall"));
    EXPECT_FALSE(Shows("Canvas/NotifyWar"));
}

TEST_F(GuildSceneTest, AnEmptyHeroListPutsNoCatOnTheStage) {
    GuildScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->m_ListHeroModelHome.empty());
    // The cats show one by one over time, so the clock runs on for three seconds to give a wrongly
    // drawn one the chance to appear. The spots must exist even when they stay unused.
    RunFor(3);
    for (const auto& spot : scene->m_ListHeroHome) ASSERT_TRUE(spot);
}

TEST_F(GuildSceneTest, StageCatsComeFromTheWholeListTheLastIncluded) {
    auto first = dbfixture::AddHero(1, 3, HeroFaction::DARK);
    auto last = dbfixture::AddHero(2, 3, HeroFaction::DARK);
    std::set<int> drawn;
    // Fixed seeds make the draws repeatable, and the loop stops as soon as both heroes were seen.
    // Seven places are filled from two heroes, so a hero can be drawn more than once. If the draw
    // left out the end of the list, key 2 would be absent under all four seeds.
    for (uint64_t seed = 1; seed <= 4 && drawn.size() < 2; ++seed) {
        engine::Random::Seed(seed);
        GuildScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->m_ListHeroModelHome.size(), 7u);
        for (const auto& model : scene->m_ListHeroModelHome) drawn.insert(model->m_HeroKey);
    }
    EXPECT_TRUE(drawn.count(2)) << "the last hero of the list is drawn";
    EXPECT_TRUE(drawn.count(1));
}

TEST_F(GuildSceneTest, TheWarStatusLoadsTheWarSceneWhileAWarRuns) {
    ASSERT_NE(Enter(), nullptr);
    pbdson::ListCommonVector status;
    pbdson::CommonVector head;
    // The first number of the first row decides the route; with 2 the guild home goes to the war
    // scene without a click.
    head.aLong() = {2};
    status.aVector().push_back(head);
    Deliver(DataSender::GUILD_WAR_STATUS, NetworkController::Selialize(status));
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "GuildWarScene");
}

class GuildPromotePopupTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupGuildPromote::RegisterTemplate();
        UseWords({{"MISC_2_CREW", "Member"}, {"MISC_2_MATE", "Co-leader"}, {"MISC_2_CAPTAIN", "Leader"},
                  {"MISC_2_CAPTAIN_2", "Elder"}});
    }
};

TEST_F(GuildPromotePopupTest, TheTwoButtonsOfferTheRolesTheMemberDoesNotHold) {
    struct Case {
        GuildRole role;
        std::string first, second;
        // Server position of the role on the first button: 0 for Member, 2 for Co-leader.
        int firstPosition;
    };
    // The popup has two buttons, so they take the first two of the role choices. For an elder
    // these are Member and Co-leader, and the third choice, Leader, gets no button.
    const Case cases[] = {{GuildRole::ELDER, "Member", "Co-leader", 0},
                          {GuildRole::CO_LEADER, "Member", "Leader", 0},
                          {GuildRole::MEMBER, "Co-leader", "Leader", 2}};
    for (const Case& c : cases) {
        PopupGuildPromote* popup = PopupGuildPromote::ShowUp(GuildMemberInfo(9, 1, 1, "cat", 5, c.role));
        ASSERT_NE(popup, nullptr);
        RunFrames(2);
        const std::string at = "Canvas/PopupGuildPromote(Clone)/Content/";
        EXPECT_EQ(TextOf(at + "ButtonRole1/Text"), c.first);
        EXPECT_EQ(TextOf(at + "ButtonRole2/Text"), c.second);
        // The click only opens a confirm message; the role is sent once its first action button is
        // clicked. The half second lets that message open.
        popup->ButtonRole1Click();
        RunFor(0.5f);
        ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
        RunFrames(2);
        // Requests of earlier cases stay in the record, so the newest one is read. It carries the
        // member's id and then the position.
        EXPECT_EQ(SentPayloads(DataSender::GUILD_SET_ROLE).back().aLong(),
                  (std::vector<int64_t>{9, c.firstPosition}));
        // Removed at once, so that the fixed object path finds the popup of the next case and not
        // this one.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

}  // namespace
