// The town home's panels and follow-ups: the gift placed by the screen's shape, the bottom bar's
// campaign gates and tutorial set-up, the top-right sale-off tutorial, the decorations played a frame
// after the start, and the naming tutorial's rename storing the new name.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/testing/LogCapture.h"
#include "events/EventUtils.h"
#include "events/PopupGameEvents.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/SpineDecorObject.h"
#include "home/HomeScene.h"
#include "home/PanelHomeTown.h"
#include "home/ParallaxLayerMng.h"
#include "home/PopupRename.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

using hometest::Row;
using hometest::VectorBytes;

// Ends in a slash because the tests append a button's name directly.
const std::string kBottom = "Canvas/PanelHomeBottom/GroupButton/";

class PanelHomeTownTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupRename::RegisterTemplate();
        HandTutorial::RegisterTemplates();
        HomeScene::RegisterScene();
        // This position is static and outlives a scene, so it is reset for each test; otherwise
        // the scroll left by one town could place the next.
        HomeScene::LastPositionMainLayer = {HomeScene::kNeverScrolled, 0};
    }
    // Loads the home scene afresh and runs two frames so that its start has happened. Calling it
    // again replaces the scene, so pointers taken from the earlier one must not be used
    // afterwards. The result can be null, which is why callers assert it.
    HomeScene* Enter() {
        engine::SceneManager::LoadScene(HomeScene::kSceneName);
        RunFrames(2);
        return HomeScene::Instance.get();
    }
    // True when the object exists, is active together with all its parents, and its button takes
    // clicks. Hiding a parent group therefore makes its buttons unusable here. The object must
    // carry a Button, as the component is not checked for null.
    bool Usable(const std::string& path) {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy() && o->Get<engine::Button>()->interactable();
    }
};

TEST_F(PanelHomeTownTest, TheGiftSitsAtTheTabletAnchorUpTo1034By768) {
    // The cases sit on both sides of the edge: 1034 by 768 (about 1.346) still takes the tablet
    // anchor, 1035 by 768 (about 1.348) takes the phone one. The portrait 768 by 1024 has a ratio
    // of 0.75 and counts as a tablet.
    const struct {
        int width, height;
        bool tablet;
    } cases[] = {
        {1024, 768, true}, {1034, 768, true}, {1035, 768, false}, {1136, 640, false}, {768, 1024, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size is set before the scene loads, because the gift is placed while the home is set
        // up.
        SetScreen(c.width, c.height);
        ASSERT_NE(Enter(), nullptr);
        const auto gift = Find("Canvas/PanelHomeLeft/ButtonGift")->transform()->position();
        const auto tablet = Find("Canvas/PanelHomeLeft/PointGiftTablet")->transform()->position();
        const auto phone = Find("Canvas/PanelHomeLeft/PointGiftPhone")->transform()->position();
        // The gift is compared with the anchors' positions in the same scene and not with fixed
        // numbers, so the layout can move without breaking the test.
        const auto expected = c.tablet ? tablet : phone;
        EXPECT_FLOAT_EQ(gift.x, expected.x);
        EXPECT_FLOAT_EQ(gift.y, expected.y);
    }
}

TEST_F(PanelHomeTownTest, MonsterAndGuildButtonsAnswerTheCampaignGates) {
    ASSERT_NE(Enter(), nullptr);
    // The guild opens at 62 cleared levels: at 61 the click gives a toast and sends nothing, at 62
    // it sends one guild status request and gives no toast. The monster button still answers with
    // a toast at 150.
    const struct {
        const char* button;
        int cleared;
        bool toast;
        int guildStatusSent;
    } cases[] = {
        {"ButtonGuild", 61, true, 0},
        {"ButtonGuild", 62, false, 1},
        {"ButtonMonster", 150, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.cleared));
        // The scene is not loaded again between cases, so the buttons must read the campaign level
        // at the moment of the click.
        StaticData::m_LastCampaignLevelId = c.cleared;
        AcceptEveryBatch();  // no request left waiting over the screen
        RunFor(5);           // the last toast gone: it lies over the bar
        // Both counters keep growing over the cases, so each case compares with the values taken
        // just before its click.
        const int toasts = Toast::ShownCount();
        const int before = CountSent(DataSender::GUILD_STATUS);
        ASSERT_TRUE(Click(kBottom + c.button));
        RunFrames(2);
        EXPECT_EQ(Toast::ShownCount() > toasts, c.toast);
        EXPECT_EQ(CountSent(DataSender::GUILD_STATUS) - before, c.guildStatusSent);
    }
}

TEST_F(PanelHomeTownTest, BottomTutorialsLeaveOnlyTheirButtonAndOtherTutorialsHideTheBar) {
    const struct {
        int tutorial;
        const char* usable;  // "" when the bar is hidden
    } cases[] = {{5, "ButtonHeroes"}, {20, "ButtonHeroes"}, {34, "ButtonBag"}, {13, ""}, {18000, ""}};
    const char* buttons[] = {"ButtonCampaign", "ButtonHeroes", "ButtonBag", "ButtonMonster", "ButtonGuild"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tutorial);
        // Each case starts from a new scene, so buttons switched off by the previous tutorial
        // cannot carry over.
        HomeScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        scene->SetUpUIForTutorial(c.tutorial);
        // For a hidden bar the loop below expects no usable button at all, which holds because
        // Usable() also looks at the parents.
        EXPECT_EQ(IsActive("Canvas/PanelHomeBottom/GroupButton"), *c.usable != '\0');
        EXPECT_FALSE(IsActive("Canvas/PanelHomeLeft/GroupButton"));
        EXPECT_FALSE(IsActive("Canvas/PanelHomeTopRight/GroupEventSpecial"));
        for (const char* button : buttons)
            EXPECT_EQ(Usable(kBottom + button), std::string(button) == c.usable) << button;
    }
    HomeScene* scene = Enter();
    // The free-town value gives everything back: all five bottom buttons work again and the left
    // group is visible.
    scene->SetUpUIForTutorial(HomeScene::kTutorialFreeTown);
    for (const char* button : buttons) EXPECT_TRUE(Usable(kBottom + button)) << button;
    EXPECT_TRUE(IsActive("Canvas/PanelHomeLeft/GroupButton"));
}

TEST_F(PanelHomeTownTest, TheSaleOffTutorialSwapsTheEventButtonForTheSaleOffWithAHand) {
    ASSERT_NE(Enter(), nullptr);
    auto* panel = Find("Canvas/PanelHomeTopRight")->Get<PanelHomeTopRight>();
    const std::string group = "Canvas/PanelHomeTopRight/GroupEventSpecial/";
    // An ordinary tutorial such as 7 marks the panel as being in a tutorial but leaves the event
    // button usable; the swap belongs to the sale-off number alone among the two tried here.
    panel->SetUpForTutorial(7);
    EXPECT_TRUE(panel->m_OnTutorial);
    EXPECT_TRUE(Usable(group + "ButtonEvent"));
    panel->SetUpForTutorial(PanelHomeTopRight::kTutorialSaleOff);
    EXPECT_FALSE(Usable(group + "ButtonEvent"));
    EXPECT_TRUE(Usable(group + "ButtonEndow"));
    EXPECT_GT(Find(group + "ButtonEndow/PointHand")->childCount(), 0) << "the hand";
}

TEST_F(PanelHomeTownTest, TopRightScenesLoadWhenTheClientCarriesThemAndTheEndowmentOpensTab2) {
    ASSERT_NE(Enter(), nullptr);
    // An empty builder is enough to make the scene loadable. The event scene is not registered in
    // this test, so the two clicks below cover both outcomes.
    engine::SceneManager::Register("RankScene", [](engine::SceneBuilder&) {});
    const std::string group = "Canvas/PanelHomeTopRight/GroupEventSpecial/";
    engine::testing::LogCapture log;
    // The tab is static, so it is set to 0 first; the endowment tab found later can then only come
    // from the click.
    PopupGameEvents::m_IdTab = 0;
    ASSERT_TRUE(Click(group + "ButtonEndow"));
    RunFrames(2);
    EXPECT_EQ(PopupGameEvents::m_IdTab, PanelHomeTopRight::kEndowTab);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "---- Feature not available yet: " + EventUtils::GetNameSceneEvent()));
    // The refused load leaves the player at home, although the tab has already been chosen by
    // then.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), HomeScene::kSceneName);
    RunFor(5);
    ASSERT_TRUE(Click(group + "ButtonRank"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "RankScene");
}

TEST_F(PanelHomeTownTest, TheBagDotFollowsMergeableShardsEveryHalfSecond) {
    ASSERT_NE(Enter(), nullptr);
    const std::string dot = kBottom + "ButtonBag/NotifyBag";
    EXPECT_FALSE(IsActive(dot)) << "checked at once with an empty bag";
    EXPECT_FALSE(IsActive("Canvas/Header/NotifyFusing")) << "no heroes, nothing to fuse";
    // The test keeps its own pointer to the shard, so changing m_Number later changes the item in
    // the inventory as well. Ten of ten needed makes it mergeable.
    auto shard = std::make_shared<ItemShard>();
    shard->m_ShardType = ItemShard::TYPE_SHARD_GEM;
    shard->m_RequireToMerge = 10;
    shard->m_Number = 10;
    PlayerInventory::GetInstance().m_LstItemShard.push_back(shard);
    // The checks come half a second apart: at 0.25 s the dot is still off, at 0.65 s one check has
    // passed and it is on.
    RunFor(0.25f);
    EXPECT_FALSE(IsActive(dot)) << "not before the next check";
    RunFor(0.4f);
    EXPECT_TRUE(IsActive(dot));
    // Nine of ten is one short. The 0.6 s wait is longer than one period, so a check is certain to
    // fall inside it.
    shard->m_Number = 9;
    RunFor(0.6f);
    EXPECT_FALSE(IsActive(dot));
}

TEST_F(PanelHomeTownTest, DecorationsPlayOneFrameAfterTheStart) {
    engine::testing::LogCapture log;
    engine::SceneManager::LoadScene(HomeScene::kSceneName);
    // Enter() is not used here because its second frame would already run the start. After one
    // frame the scene object exists and its decoration list can still be filled.
    RunFrames(1);
    HomeScene* scene = engine::SceneObject::FindFirst<HomeScene>();
    ASSERT_NE(scene, nullptr);
    engine::SceneObject* decor = engine::SceneObject::CreateUi("DecorSmoke", Find("Canvas/Town/LayerMain"));
    auto* spine = decor->Add<SpineDecorObject>();
    spine->m_PathSpine = "Home/Smoke";
    // The entry must be in the list before the start, which is the next frame.
    scene->m_LstDecorAnim.emplace_back(spine);
    RunFrames(1);  // the start
    EXPECT_FALSE(log.Contains("Invalid decor spine: Spine/Home/Smoke"));
    RunFrames(2);
    // No such animation exists, so the log line is the proof that playing was attempted. It shows
    // the path with "Spine/" put in front of m_PathSpine.
    EXPECT_TRUE(log.Contains("Invalid decor spine: Spine/Home/Smoke")) << "asked to load and play";
}

TEST_F(PanelHomeTownTest, TheNamingTutorialTextOpensAnUnclosableRenameThatStoresTheName) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Cleared first, so that the name found at the end can only come from the delivered reply.
    GameContext::GetIntance().m_ScreenName.clear();
    scene->TutorialTextCompleted(1);
    RunFrames(1);
    ASSERT_NE(engine::SceneObject::FindFirst<PopupRename>(), nullptr);
    // With the close button hidden, the player cannot leave this rename without a name.
    EXPECT_FALSE(IsActive("Canvas/PopupRename(Clone)/Content/ButtonClose"));
    // The reply carries no numbers and one string, the accepted name. The popup stores it and then
    // closes by itself.
    Deliver(DataSender::UPDATE_NAME_FREE, VectorBytes(Row{{}, {"Kira"}}));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_ScreenName, "Kira");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupRename>(), nullptr);
}

TEST_F(PanelHomeTownTest, ScrollingTutorialTextsStopTheTown) {
    HomeScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    scene->TutorialTextCompleted(13);
    EXPECT_FALSE(scene->m_ParalaxLayerMng->m_EnableScroll);
    // The old pointer belongs to the scene just replaced, so it is taken again. The new scene has
    // a new scroller, which starts with scrolling on.
    scene = Enter();
    EXPECT_TRUE(scene->m_ParalaxLayerMng->m_EnableScroll) << "until the scene loads again";
}

}  // namespace
