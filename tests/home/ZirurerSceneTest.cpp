// The Zirurer hub: the two cards from reply 274 (captions, times, the Vuzivadida closing countdown),
// the slide-in, the Vuzivadida lock at the campaign gate, the requirement text, the card, shop and back
// taps, the built-in layout and a locked card.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "home/CardZirurer.h"
#include "home/CardZirurerData.h"
#include "home/HubEntries.h"
#include "home/ZirurerScene.h"
#include "modes/VuzivadidaScene.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"

namespace {

using hometest::VectorBytes;

// Both card paths end in a slash so that child names can be appended directly; a tap on the card
// itself has to cut the slash off.
const std::string kBrave = "Canvas/Content/CardBraveTrial/";
const std::string kVuzi = "Canvas/Content/CardVuzivadida/";

// Enter loads the hub at a chosen campaign level, and a delivered configuration reply then fills
// the cards and starts the slide-in. Locks are decided on entry, while titles, times and the
// requirement text come with the reply.
class ZirurerSceneTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        UseWords({{"LBL_CLOSE_AFTER", "Closes in"},
                  {"LBL_OPEN_AFTER", "Opens in"},
                  {"LBL_WORLD_SCENE_BRAVE_TRIAL", "Brave trial"},
                  {"MISC_2_LBL_NOT_OPEN", "Not open"},
                  {"MSG_REQUIRE_CAMPAIGN_LEVEL", "Clear {0}-{1} first"}});
        PopupShop::RegisterTemplate();
        // Only the scene behind the back button is registered here. The card modes are left out,
        // because one test needs them to be absent.
        frametest::RegisterScene("WorldScene");
        ZirurerScene::RegisterScene();
        AcceptEveryBatch();
    }
    void Enter(int campaignLevel = 300) {
        // The level has to be set before the load, since the Vuzivadida lock is checked right
        // after entry without a reply.
        StaticData::m_LastCampaignLevelId = campaignLevel;
        engine::SceneManager::LoadScene(ZirurerScene::kSceneName);
        RunFrames(1);
        RunFor(0.25f);  // the first batch answered, the waiting cover goes
    }
    ZirurerScene* Scene() const { return engine::SceneObject::FindFirst<ZirurerScene>(); }
    float ContentX() const { return Find("Canvas/Content")->transform()->localPosition().x; }
};

TEST_F(ZirurerSceneTest, StartsAtTheFirstPointAndAsksForTheConfiguration) {
    Enter();
    EXPECT_EQ(CountSent(DataSender::ZIRURER_GET_CONFIG), 1);
    // Until the reply arrives the content waits 1200 units to the right of its resting place at 0.
    EXPECT_FLOAT_EQ(ContentX(), 1200.f);
}

TEST_F(ZirurerSceneTest, ReplyFillsBothCardsAndTheVuzivadidaCloseCountdown) {
    Enter();
    // The reply holds an open flag and a number of seconds for each card, brave trial first. Flag
    // 1 with 3600 gives "Closes in" and 01:00:00; flag 0 with 7200 gives "Opens in" and 02:00:00.
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{1, 3600, 0, 7200}}));
    EXPECT_EQ(TextOf(kBrave + "Title/Text"), "Brave trial");
    EXPECT_EQ(TextOf(kBrave + "OpenClose/Caption"), "Closes in");
    EXPECT_EQ(TextOf(kBrave + "OpenClose/Time"), "01:00:00");
    EXPECT_EQ(TextOf(kVuzi + "Title/Text"), "Challenge");
    EXPECT_EQ(TextOf(kVuzi + "OpenClose/Caption"), "Opens in");
    EXPECT_EQ(TextOf(kVuzi + "OpenClose/Time"), "02:00:00");
    // The second card's seconds are also kept in a static of its own scene, whatever the flag
    // says.
    EXPECT_EQ(VuzivadidaScene::TimeCountDownClose, 7200);
    // Slightly over a second, so each countdown has ticked exactly once.
    RunFor(1.05f);
    EXPECT_EQ(TextOf(kBrave + "OpenClose/Countdown"), "00:59:59");
    EXPECT_EQ(TextOf(kVuzi + "OpenClose/Countdown"), "01:59:59");
}

TEST_F(ZirurerSceneTest, AnEmptyReplyReadsAsClosedAndOpeningNow) {
    Enter();
    // A leftover value, so the 0 below proves that the reply overwrote it.
    VuzivadidaScene::TimeCountDownClose = 99;
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{}}));
    for (const std::string& card : {kBrave, kVuzi}) {
        EXPECT_EQ(TextOf(card + "OpenClose/Caption"), "Opens in") << card;
        EXPECT_EQ(TextOf(card + "OpenClose/Time"), "00:00:00") << card;
    }
    EXPECT_EQ(VuzivadidaScene::TimeCountDownClose, 0);
}

TEST_F(ZirurerSceneTest, TheContentSlidesInWithAnOvershoot) {
    Enter();
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{1, 60, 1, 60}}));
    float lowest = ContentX();
    // Samples every frame, because the overshoot below 0 is brief and the final position alone
    // wouldn't show it.
    for (int i = 0; i < 40; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, ContentX());
    }
    EXPECT_LT(lowest, 0.f) << "the back curve passes the target";
    EXPECT_FLOAT_EQ(ContentX(), 0.f);
}

TEST_F(ZirurerSceneTest, TheVuzivadidaLockFollowsTheCampaignGate) {
    // Level 120 is still locked and 121 is open, so the gate level itself must be passed, not just
    // reached.
    Enter(120);
    EXPECT_TRUE(IsActive("Canvas/Content/LockVuzivadida"));
    ASSERT_TRUE(Click("Canvas/Content/LockVuzivadida"));
    // Tapping the lock explains the requirement but must not remove it.
    EXPECT_TRUE(IsActive("Canvas/Content/LockVuzivadida"));
    EXPECT_EQ(Toast::LastText(), Utils::GetTextRequireClearCampagin(120));
    EXPECT_EQ(Toast::LastText(), "Clear 13-1 first");

    Enter(121);
    EXPECT_FALSE(IsActive("Canvas/Content/LockVuzivadida"));
}

struct RequireCase {
    int campaignLevel;
    bool shown;
};

class ZirurerRequireTest : public ZirurerSceneTest, public ::testing::WithParamInterface<RequireCase> {};

// The brave trial's gate is 70, and the text is built from the gate, not from the player's level:
// at 69 it still names the requirement for 70. It disappears at 71.
TEST_P(ZirurerRequireTest, TheRequirementShowsUntilTheCampaignPassesIt) {
    Enter(GetParam().campaignLevel);
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{0, 10, 0, 10}}));
    EXPECT_EQ(IsActive(kBrave + "RequireLv/Text"), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(TextOf(kBrave + "RequireLv/Text"), Utils::GetTextRequireClearCampagin(70));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ZirurerRequireTest,
                         ::testing::Values(RequireCase{69, true}, RequireCase{70, true},
                                           RequireCase{71, false}),
                         [](const auto& info) { return "C" + std::to_string(info.param.campaignLevel); });

TEST_F(ZirurerSceneTest, CardsLeadToTheirModes) {
    for (const char* name : {"BraveTrialScene2", "VuzivadidaScene"}) frametest::RegisterScene(name);
    Enter();
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{1, 60, 1, 60}}));
    // Lets the slide-in finish, so that the card rests at its final place when it is tapped.
    RunFor(1.f);
    ASSERT_TRUE(Click(kBrave.substr(0, kBrave.size() - 1)));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BraveTrialScene2");

    // The first tap left the hub, so it is entered again and needs a new reply and a new slide.
    Enter();
    Deliver(DataSender::ZIRURER_GET_CONFIG, VectorBytes({{1, 60, 1, 60}}));
    RunFor(1.f);
    ASSERT_TRUE(Click(kVuzi.substr(0, kVuzi.size() - 1)));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "VuzivadidaScene");
}

TEST_F(ZirurerSceneTest, AModeThisBuildLacksSaysSo) {
    Enter();
    // Calls the handler directly, which needs neither a reply nor a finished slide. The target
    // scene isn't registered, so the hub must stay active and answer with a toast and a warning.
    Scene()->OnCardClick(ZirurerScene::CARD_BRAVE_TRIAL);
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), ZirurerScene::kSceneName);
    EXPECT_EQ(Toast::LastText(), HubEntries::ComingSoonText());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Feature not available yet: BraveTrialScene2"));
}

TEST_F(ZirurerSceneTest, ShopAndBack) {
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonShop"));
    RunFrames(1);
    // The brave-trial shop alone.
    auto* shop = engine::SceneObject::FindFirst<PopupShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->m_LstTabShopInfo.size(), 1u);
    EXPECT_EQ(shop->m_LstTabShopInfo[0].m_ShopId, 10);
    // Shop and hub each have a ButtonBack, told apart by their paths. The shop is closed first,
    // then the hub's own button leads to the world map.
    ASSERT_TRUE(Click("Canvas/PopupShop(Clone)/Content/ButtonBack"));
    RunFrames(2);

    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "WorldScene");
}

TEST_F(ZirurerSceneTest, TheBuiltInLayoutNeedsNoServer) {
    Enter();
    Scene()->Layout();
    // The built-in time is 111 seconds, 1 minute and 51 seconds, shown with an empty caption and
    // without any reply.
    EXPECT_EQ(TextOf(kBrave + "OpenClose/Time"), "00:01:51");
    EXPECT_EQ(TextOf(kBrave + "OpenClose/Caption"), "");
    EXPECT_EQ(TextOf(kVuzi + "Title/Text"), "Thử Thách");
}

TEST_F(ZirurerSceneTest, ALockedCardShowsOnlyItsLock) {
    Enter();
    auto data = std::make_shared<CardZirurerData>();
    data->m_Locked = true;
    data->m_StrTitle = "hidden";
    // The first card in the list is the brave trial. Its title text must differ from the data's
    // title, so a locked card isn't filled behind its lock.
    Scene()->m_ListCard[0]->SetCardData(data);
    EXPECT_FALSE(IsActive(kBrave + "Title"));
    EXPECT_FALSE(IsActive(kBrave + "OpenClose"));
    EXPECT_FALSE(IsActive(kBrave + "RequireLv"));
    EXPECT_TRUE(IsActive(kBrave + "Locked"));
    EXPECT_EQ(TextOf(kBrave + "Locked/Text"), "Not open");
    EXPECT_NE(TextOf(kBrave + "Title/Text"), "hidden");
}

}  // namespace
