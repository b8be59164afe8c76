/*
 * Follows Utils::CompleteMission7Days from a reward source to the place it sends the player: a
 * scene, a popup, a tutorial or a question box. The fixture registers the target scenes, sets the
 * progress values high and starts in Home2Scene; a test then makes the call, lets frames run where
 * needed, and reads the active scene, the open popups or the stored tab. Progress and tab values
 * are static and shared, so tests lower or reset them before the call they check. The last test
 * covers the request sent by ResetInforHero instead.
 */
#include <gtest/gtest.h>

#include "engine/testing/ScriptedHttp.h"
#include "events/EventUtils.h"
#include "eventtemplates/host/KvEventScene.h"
#include "events/PopupGameEvents.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/LanguageSources.h"
#include "frame/utils/UtilsScene.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using D = DropPositionType;
using engine::SceneObject;

class NavigationTest : public frametest::FrameFixture {
protected:
    // The base SetUp runs first, then templates and scenes are registered before Home2Scene loads.
    // Progress values start high, so a test that wants a refusal lowers just the value it needs.
    void SetUp() override {
        FrameFixture::SetUp();
        PopupMessage::RegisterTemplate();
        Toast::RegisterTemplate();
        // Odd spellings such as TarvenScene must stay, because the tests compare the active
        // scene's name letter for letter.
        for (const char* name :
             {"ForgeScene", "LuckySpinScene", "TarvenScene", "BraveTrialScene2", "ArenaScene",
              "SummonOrbScene", "GuildScene", "CelestialScene", "AltarScene", "CrystalCrownScene",
              "TowerNewScene", "SuperLuckySpinScene", "FusingHeroScene", "KvEventSCene"})
            frametest::RegisterScene(name);
        // Every gateway open.
        StaticData::m_LastCampaignLevelId = 10000;
        StaticData::m_CurrentQuestId = 10000;
        GameContext& context = GameContext::GetIntance();
        context.m_PlayerLevel = 200;
        context.m_GuildId = 5;
        // The words of the question boxes.
        texts = std::make_shared<LanguageSource>();
        texts->name = "I2Languages_Test";
        // Each term below lists its texts in the order of these languages, here a single English
        // one. The fixed words let the tests compare box and button texts without depending on
        // shipped translations.
        texts->languages = {"English"};
        texts->terms = {{"ACTION_ACCEPT", {"Go"}},
                        {"LBL_CLOSE", {"Close"}},
                        {"MISC_2_UTILS_MSG_MONTH_EVENT", {"Open the month event?"}},
                        {"MISC_2_UTILS_MSG_ENDOW_EVENT", {"Open the endow event?"}}};
        LanguageSources::Add(texts);
        Load("Home2Scene");
    }
    // The source was added to a list that outlives the fixture, so it is taken out here to keep
    // its words from reaching later tests. The same pointer that SetUp added is needed, which is
    // why texts is a member.
    void TearDown() override {
        LanguageSources::Remove(texts.get());
        FrameFixture::TearDown();
    }
    std::shared_ptr<LanguageSource> texts;
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(NavigationTest, SourcesWithAGatewayLoadTheirScene) {
    const std::pair<D, const char*> cases[] = {
        {D::CAMPAIGN, "CampaignScene"},
        {D::FORGE, "ForgeScene"},
        {D::CASINO, "LuckySpinScene"},
        {D::CASINO_STORE, "LuckySpinScene"},
        {D::TAVERN, "TarvenScene"},
        {D::BRAVE_TRIAL_STORE, "BraveTrialScene2"},
        {D::BRAVE_TRIAL, "BraveTrialScene2"},
        {D::TRIAL_OF_CHAMPION_STORE, "ArenaScene"},
        {D::ARENA, "ArenaScene"},
        {D::SUMMON_HERO, "SummonOrbScene"},
        {D::GUILD, "GuildScene"},
        {D::GUILD_STORE, "GuildScene"},
        {D::BOSS_GUILD, "GuildScene"},
        {D::GUILD_SKILL, "GuildScene"},
        {D::CELESTIAL, "CelestialScene"},
        {D::BUY_FOOD_ARMY, "CelestialScene"},
        {D::FIGHT_CAMP, "CelestialScene"},
        {D::ALTAR, "AltarScene"},
        {D::ALTAR_STORE, "AltarScene"},
        {D::TRIAL_OF_CHAMPION, "CrystalCrownScene"},
        {D::TOWER_OF_OBLIVION, "TowerNewScene"},
        {D::SUPER_CASINO, "SuperLuckySpinScene"},
        {D::HERO_LIST, "HeroListNewScene"},
        {D::FUSE_HERO, "FusingHeroScene"},
    };
    // Home2Scene is loaded again for each row. Without that, CASINO_STORE could do nothing and
    // still pass, because CASINO just before it had already left LuckySpinScene active.
    for (auto [source, scene] : cases) {
        Load("Home2Scene");
        Utils::CompleteMission7Days(source);
        // The active scene is read one frame after the call, which gives the load time to take
        // effect.
        RunFrames(1);
        EXPECT_EQ(ActiveScene(), scene) << static_cast<int>(source);
    }
}

TEST_F(NavigationTest, AClosedGatewayRefusesWithItsToastAndStays) {
    StaticData::m_LastCampaignLevelId = 10;
    // The count is read first because the check is on the increase; toasts shown earlier must not
    // matter.
    int toasts = Toast::ShownCount();
    Utils::CompleteMission7Days(D::ARENA);
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "Home2Scene");
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
}

TEST_F(NavigationTest, SourcesWithAPopup) {
    // The shop, the gold exchange and the token swap open; the friend sources open the friends popup on
    // the friend list or on scouting.
    Utils::CompleteMission7Days(D::MARKET);
    EXPECT_EQ(CountOf<PopupShop>(), 1);
    Utils::CompleteMission7Days(D::BUY_COIN);
    EXPECT_EQ(CountOf<PopupHandOfMidas>(), 1);
    Utils::CompleteMission7Days(D::PURCHASE);
    EXPECT_EQ(CountOf<PopupSpendPelk>(), 1);
    GameContext::GetIntance().m_PlayerLevel = 40;
    const std::pair<D, int> cases[] = {{D::FRIEND, PopupFriendController::TAB_FRIEND_LIST},
                                       {D::SCOUT, PopupFriendController::TAB_SCOUT}};
    for (const auto& [source, tab] : cases) {
        SCOPED_TRACE(tab);
        // The popup of the previous row is removed at once, without waiting for a frame, so the
        // size check below counts just the popup this row opens.
        for (auto* open : engine::SceneObject::FindAll<PopupFriendController>()) engine::DestroyImmediate(open->sceneObject());
        Utils::CompleteMission7Days(source);
        const auto popups = engine::SceneObject::FindAll<PopupFriendController>();
        // An assertion rather than an expectation, because popups[0] is read next and must exist.
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->currTab, tab);
    }
}

TEST_F(NavigationTest, TheEventRaidStartsItsTutorialFromCampaignStage221) {
    TutorialManager& tutorials = TutorialManager::GetInstance();
    // Tutorial 29 gets a single action with id 119, so the current action tells whether this
    // tutorial has started.
    tutorials.m_DicTutData[29] = {std::make_shared<TutorialAction>(119)};
    // The two calls sit on either side of the limit: 220 starts nothing and 221 does. The refused
    // call has to come first, because a started tutorial would leave a current action behind.
    StaticData::m_LastCampaignLevelId = 220;
    Utils::CompleteMission7Days(D::EVENT_RAID);
    EXPECT_EQ(tutorials.GetCurrentTutorialAction(), nullptr);
    StaticData::m_LastCampaignLevelId = 221;
    Utils::CompleteMission7Days(D::EVENT_RAID);
    ASSERT_NE(tutorials.GetCurrentTutorialAction(), nullptr);
    EXPECT_EQ(tutorials.GetCurrentTutorialAction()->m_ActionID, 119);
}

TEST_F(NavigationTest, EventSourcesAskFirstAndOpenTheEventHostOnTheirTab) {
    // Each event source is paired with the tab it must select in the event host.
    const std::pair<D, int> cases[] = {{D::MONTH_EVENT, 1}, {D::ENDOW_EVENT, 2}};
    for (auto [source, tab] : cases) {
        Load("Home2Scene");
        // Both tab values are static. Clearing them keeps a value left by the previous row from
        // satisfying the checks below.
        PopupGameEvents::m_IdTab = 0;
        KvEventScene::ResumeTabId = 0;
        Utils::CompleteMission7Days(source);
        RunFor(0.5f);
        auto* box = SceneObject::FindFirst<PopupMessage>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box->sceneObject()->path() + "/Content/ButtonAction1"), "Go");
        // The endow text is expected with a trailing space that its term lacks, so the space comes
        // from the code and not from the translation.
        EXPECT_EQ(TextOf(box->sceneObject()->path() + "/Content/TextMessage"),
                  source == D::MONTH_EVENT ? "Open the month event?" : "Open the endow event? ");
        EXPECT_TRUE(Click(box->sceneObject()->path() + "/Content/ButtonAction1"));
        RunFrames(1);
        EXPECT_EQ(ActiveScene(), EventUtils::GetNameSceneEvent());
        // The tab has to be stored in both places, and by the time the event scene is active.
        EXPECT_EQ(PopupGameEvents::m_IdTab, tab);
        EXPECT_EQ(KvEventScene::ResumeTabId, tab);
    }
    // Closing leaves everything as it was.
    Load("Home2Scene");
    PopupGameEvents::m_IdTab = 0;
    Utils::CompleteMission7Days(D::MONTH_EVENT);
    RunFor(0.5f);
    auto* box = SceneObject::FindFirst<PopupMessage>();
    // The second button declines. The tab is still 0 afterwards, which shows that it is stored on
    // acceptance and not when the question appears.
    EXPECT_TRUE(Click(box->sceneObject()->path() + "/Content/ButtonAction2"));
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "Home2Scene");
    EXPECT_EQ(PopupGameEvents::m_IdTab, 0);
}

TEST_F(NavigationTest, OtherSourcesDoNothing) {
    for (D source :
         {D::NONE, D::CHALLENGE, D::DAILY_QUEST, D::WEEK_EVENT, D::SHOP_BIRD_FEATURE, D::COOL_EVENT}) {
        Utils::CompleteMission7Days(source);
        // A frame runs before the checks so that a scene change requested by the call would have
        // shown up.
        RunFrames(1);
        EXPECT_EQ(ActiveScene(), "Home2Scene");
        EXPECT_EQ(CountOf<BasePopup>(), 0) << static_cast<int>(source);
    }
}

TEST_F(NavigationTest, ResetInforHeroAsksForEveryHeroInListOrder) {
    // Created before the call so that it captures the request, which lets the test read the
    // address and body without a server.
    engine::testing::ScriptedHttp http;
    GameContext& context = GameContext::GetIntance();
    context.m_UserId = 42;
    context.dataSender->m_NetworkController->m_UrlGameServer = "http://game.test";
    PlayerInventory::List<HeroModel> heroes;
    // The ids are out of numeric order, so a request that sorted them would fail the last check.
    for (int64_t id : {30, 10, 20}) {
        heroes.push_back(std::make_shared<HeroModel>());
        heroes.back()->m_HeroId = id;
    }
    PlayerInventory::GetInstance().SetHeroModels(heroes);
    Utils::ResetInforHero();
    RunFrames(1);
    ASSERT_EQ(http.Count(), 1u);
    // The address is the server base followed by /i/207/ and the user id 42.
    EXPECT_EQ(http.At(0).url, "http://game.test/i/207/42");
    auto request = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(http.At(0).body);
    // Also guards the next step, which dereferences the request and takes its first action.
    ASSERT_TRUE(request && request->actions().size() == 1);
    auto ids =
        pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(*request->actions()[0].data());
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->aLong(), (std::vector<int64_t>{30, 10, 20}));
}

}  // namespace
