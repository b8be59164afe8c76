// Feature gateways: each gateway just below and at its unlock value, the refusal toasts, ids outside
// the table, and the guild gateway's message box clicked as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "guild/PopupCreateGuild.h"
#include "home/HubEntries.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

using TeleportEx::GateWayID;
using TeleportEx::Teleport;

namespace {

// Every scene a gateway can load, by the names the gateways must use.
const char* const kSceneNames[] = {
    "AllStarsLeagueScene", "AllStarsResultScene", "AltarScene",        "ArenaScene",
    "BattleScene",         "BraveTrialScene2",    "CampaignScene",     "CrystalCrownScene",
    "CelestialScene",      "DungeonScene",        "ForgeScene",        "FusingHeroScene",
    "GuildScene",          "Home2Scene",          "HeroListNewScene",  "ItemListScene",
    "LoginScene",          "LuckySpinScene",      "VuzivadidaScene",   "MonsterScene",
    "SuperLuckySpinScene", "SummonOrbScene",      "SummonScrollScene", "ZirurerScene",
    "SealedLand",          "SplashScene",         "ReplaceHeroScene",  "TrialOfChampionScene",
    "TarvenScene",         "TowerNewScene",       "WorldScene",        "ToolBattle",
    "ToolBattleV2",        "VillageScene",        "BreedScene",        "CrystalCrownNewbieScene",
    "TrialOfNewbieScene",  "StartScene"};

// Each test starts in StartScene, so a refused gateway leaves that scene active and an opened one
// replaces it. A test sets the player's progress, calls Go, then compares the active scene and the
// toast texts that Go returned.
class TeleportTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        // The guild tests look for this popup on screen after a click, so its template has to be
        // registered before they run.
        PopupCreateGuild::RegisterTemplate();
        // A bare canvas is all each scene gets; the message box paths used below begin with its
        // name.
        for (const char* name : kSceneNames)
            engine::SceneManager::Register(name, [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // The placeholders receive the numbers of the refusal, so an expected text such as "Clear
        // stage 3-8" checks the values passed in and not just which message was chosen.
        UseWords({{"MSG_REQUIRE_CAMPAIGN_LEVEL", "Clear stage {0}-{1}"},
                  {"MSG_REQUIRE_LEVEL_2", "Reach level {0}"},
                  {"MSG_REQUIRE_QUEST_LEVEL", "Finish quest {0}"},
                  {"MSG_REQUIRE_VIP_OR_LEVEL", "Reach level {0} or VIP {1}"},
                  {"MISC_2_UTILS_REQUIRED_JOIN_GUILD", "Join a guild first"},
                  {"LBL_JOIN_CLAN", "Join"},
                  {"LBL_CLOSE", "Close"}});
        GameContext::GetIntance();
        Enter("StartScene");
        // The lowest progress used here: campaign 0, quest 0, level 1, VIP 0. It is below every
        // threshold in the tables, so a test that sets nothing else can only enter gateways
        // without a gate.
        SetProgress(0, 0, 1, 0);
    }

    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        // The frame lets the scene change finish before a test reads the active scene or opens
        // another gateway.
        RunFrames(1);
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static void SetProgress(int campaign, int64_t quest, int level, int vip) {
        // Progress is shared state, two static fields and two fields of the GameContext instance.
        // Setting all four at once keeps a value from an earlier case from opening a gateway in
        // the next one.
        StaticData::m_LastCampaignLevelId = campaign;
        StaticData::m_CurrentQuestId = quest;
        GameContext::GetIntance().m_PlayerLevel = level;
        GameContext::GetIntance().m_LevelVIP = vip;
    }
    // Runs the gateway, lets the frame end, and gives the texts of the toasts it put on screen (then
    // clears them away for the next call).
    std::vector<std::string> Go(GateWayID id) {
        Teleport::To(id);
        RunFrames(1);
        std::vector<std::string> texts;
        // Toasts are read after the frame and destroyed at once. If they stayed, the next call
        // would collect them again and report a refusal that belongs to an earlier gateway.
        for (Toast* toast : engine::SceneObject::FindAll<Toast>()) {
            texts.push_back(TextOf(toast->sceneObject()->path()));
            engine::DestroyImmediate(toast->sceneObject());
        }
        return texts;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(TeleportTest, GatedFeaturesRefuseAtTheirThresholdAndOpenJustAboveIt) {
    // Names the one progress value a case varies. The other values are held at their lowest, so
    // they cannot be what opens the gateway.
    enum class Value { Campaign, Quest, Level };
    struct Case {
        GateWayID id;
        const char* scene;
        Value value;
        // The highest value that is still refused; threshold + 1 opens. The altar therefore has 19
        // here while its message asks for level 20.
        int threshold;
        const char* refusal;
    };
    // The stages in the campaign refusals follow from the threshold: threshold / 10 + 1, then
    // threshold % 10, with a remainder of 0 shown as 1. So 28 reads 3-8, and 280 reads 29-1.
    const Case cases[] = {
        {GateWayID::AllStarsLeagueScene, "AllStarsLeagueScene", Value::Campaign, 280, "Clear stage 29-1"},
        {GateWayID::ArenaScene, "ArenaScene", Value::Campaign, 28, "Clear stage 3-8"},
        {GateWayID::BraveTrialScene2, "BraveTrialScene2", Value::Campaign, 70, "Clear stage 8-1"},
        {GateWayID::CrystalCrownScene, "CrystalCrownScene", Value::Campaign, 28, "Clear stage 3-8"},
        {GateWayID::CelestialScene, "CelestialScene", Value::Campaign, 45, "Clear stage 5-5"},
        {GateWayID::DungeonScene, "DungeonScene", Value::Campaign, 130, "Clear stage 14-1"},
        {GateWayID::MonsterScene, "MonsterScene", Value::Campaign, 150, "Clear stage 16-1"},
        {GateWayID::SummonOrbScene, "SummonOrbScene", Value::Campaign, 59, "Clear stage 6-9"},
        {GateWayID::ZirurerScene, "ZirurerScene", Value::Campaign, 70, "Clear stage 8-1"},
        {GateWayID::SealedLand, "SealedLand", Value::Campaign, 270, "Clear stage 28-1"},
        {GateWayID::TrialOfChampionScene, "TrialOfChampionScene", Value::Campaign, 120, "Clear stage 13-1"},
        {GateWayID::TarvenScene, "TarvenScene", Value::Campaign, 100, "Clear stage 11-1"},
        {GateWayID::TowerNewScene, "TowerNewScene", Value::Campaign, 33, "Clear stage 4-3"},
        {GateWayID::WorldScene, "WorldScene", Value::Campaign, 19, "Clear stage 2-9"},
        {GateWayID::CrystalCrownNewbieScene, "CrystalCrownNewbieScene", Value::Campaign, 28,
         "Clear stage 3-8"},
        {GateWayID::TrialOfNewbieScene, "TrialOfNewbieScene", Value::Campaign, 120, "Clear stage 13-1"},
        {GateWayID::ForgeScene, "ForgeScene", Value::Quest, 14, "Finish quest 14"},
        {GateWayID::FusingHeroScene, "FusingHeroScene", Value::Quest, 10, "Finish quest 10"},
        {GateWayID::AltarScene, "AltarScene", Value::Level, 19, "Reach level 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Both sides of the edge are tried. The arena at 28 stays in StartScene with its refusal
        // toast; at 29 it loads ArenaScene with no toast.
        for (int value : {c.threshold, c.threshold + 1}) {
            SetProgress(c.value == Value::Campaign ? value : 0, c.value == Value::Quest ? value : 0,
                        c.value == Value::Level ? value : 1, 0);
            bool opens = value > c.threshold;
            Texts toasts = Go(c.id);
            EXPECT_EQ(ActiveScene(), opens ? c.scene : "StartScene") << "at " << value;
            EXPECT_EQ(toasts, opens ? Texts{} : Texts{c.refusal}) << "at " << value;
            // Needed only after an opening, since a refusal has not left StartScene. Without it
            // the next case's refusal would find the wrong scene active.
            if (opens) Enter("StartScene");
        }
    }
}

TEST_F(TeleportTest, ForgeNeedsAHigherQuestThanFusion) {
    // Quest 14 is the forge's last refused value but lies above fusion's 10, so one setting tells
    // the two gates apart; swapped thresholds would fail here.
    SetProgress(0, 14, 1, 0);
    EXPECT_EQ(Go(GateWayID::ForgeScene), Texts{"Finish quest 14"});
    EXPECT_EQ(Go(GateWayID::FusingHeroScene), Texts{});
    EXPECT_EQ(ActiveScene(), "FusingHeroScene");
    // One quest more opens the forge, this time from FusingHeroScene instead of StartScene.
    SetProgress(0, 15, 1, 0);
    EXPECT_EQ(Go(GateWayID::ForgeScene), Texts{});
    EXPECT_EQ(ActiveScene(), "ForgeScene");
}

TEST_F(TeleportTest, SuperLuckySpinOpensOnLevelOrVip) {
    struct Case {
        int level;
        int vip;
        bool opens;
    };
    // Level 80 or VIP 3 is enough without the other. The case of level 79 with VIP 2 falls one
    // short on both and is the only one refused.
    const Case cases[] = {{80, 0, true}, {1, 3, true}, {79, 2, false}, {79, 3, true}, {80, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " vip " + std::to_string(c.vip));
        SetProgress(0, 0, c.level, c.vip);
        Texts toasts = Go(GateWayID::SuperLuckySpinScene);
        EXPECT_EQ(ActiveScene(), c.opens ? "SuperLuckySpinScene" : "StartScene");
        EXPECT_EQ(toasts, c.opens ? Texts{} : Texts{"Reach level 80 or VIP 3"});
        // Done after a refusal too, where it merely loads StartScene again.
        Enter("StartScene");
    }
}

TEST_F(TeleportTest, OpenGatewaysLoadTheSceneOfTheirName) {
    struct Case {
        GateWayID id;
        const char* scene;
    };
    const Case cases[] = {
        {GateWayID::AllStarsResultScene, "AllStarsResultScene"},
        {GateWayID::BattleScene, "BattleScene"},
        {GateWayID::CampaignScene, "CampaignScene"},
        {GateWayID::Home2Scene, "Home2Scene"},
        {GateWayID::HeroListNewScene, "HeroListNewScene"},
        {GateWayID::ItemListScene, "ItemListScene"},
        {GateWayID::LoginScene, "LoginScene"},
        {GateWayID::LuckySpinScene, "LuckySpinScene"},
        {GateWayID::VuzivadidaScene, "VuzivadidaScene"},
        {GateWayID::SummonScrollScene, "SummonScrollScene"},
        {GateWayID::SplashScene, "SplashScene"},
        {GateWayID::ToolBattle, "ToolBattle"},
        {GateWayID::ToolBattleV2, "ToolBattleV2"},
        {GateWayID::VillageScene, "VillageScene"},
        {GateWayID::BreedScene, "BreedScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Progress is still at the lowest values from SetUp, so a gate put on one of these
        // gateways would show up here as a toast.
        EXPECT_EQ(Go(c.id), Texts{});
        EXPECT_EQ(ActiveScene(), c.scene);
        Enter("StartScene");
    }
}

TEST_F(TeleportTest, ClosedAndUnknownIdsOnlyToast) {
    // Progress far above every threshold rules out an ordinary gate as the reason why nothing
    // opens.
    SetProgress(1000, 1000, 200, 15);
    struct Case {
        int id;
        const char* toast;
    };
    // Toast texts are compared letter for letter, odd spelling included, so changing a message in
    // the gateway code means changing it here. Id 27 has an answer of its own, while 0, -1 and 38
    // share the one for unknown ids.
    const Case cases[] = {{0, "Feature is not avalable !"},
                          {-1, "Feature is not avalable !"},
                          {38, "Feature is not avalable !"},
                          {27, "Comming Soon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Go(static_cast<GateWayID>(c.id)), Texts{c.toast});
        EXPECT_EQ(ActiveScene(), "StartScene");
    }
}

TEST_F(TeleportTest, EnteringResetsThePopupCounterAndARefusalLeavesIt) {
    // Starts well away from 1 so that a reset can be seen. The refused entry keeps 301 and its
    // toast adds 100, giving 401; the successful entry then puts the counter back to 1.
    StaticData::m_LayerOrderCurrent = 301;
    SetProgress(28, 0, 1, 0);
    Go(GateWayID::ArenaScene);
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 401);  // the refusal toast is a popup too
    SetProgress(29, 0, 1, 0);
    Go(GateWayID::ArenaScene);
    EXPECT_EQ(ActiveScene(), "ArenaScene");
    EXPECT_EQ(StaticData::m_LayerOrderCurrent, 1);
}

TEST_F(TeleportTest, GuildGatewayEntersOnlyAMemberAndAsksOthersToJoin) {
    // At 61 the campaign check answers with its toast, before guild membership matters; 62 is the
    // first value that passes.
    SetProgress(61, 0, 1, 0);
    EXPECT_EQ(Go(GateWayID::GuildScene), Texts{"Clear stage 7-1"});

    SetProgress(62, 0, 1, 0);
    // A nonzero guild id makes the player a member, who goes straight in. The 0 set further down
    // stands for having no guild.
    GameContext::GetIntance().m_GuildId = 5;
    EXPECT_EQ(Go(GateWayID::GuildScene), Texts{});
    EXPECT_EQ(ActiveScene(), "GuildScene");
    Enter("StartScene");

    GameContext::GetIntance().m_GuildId = 0;
    // For a player without a guild there is neither a toast nor a scene change, since the answer
    // is the message box checked next.
    EXPECT_EQ(Go(GateWayID::GuildScene), Texts{});
    EXPECT_EQ(ActiveScene(), "StartScene");
    const std::string box = "Canvas/PopupMessage(Clone)/Content/";
    // Stops the test if the box is absent, because the texts and clicks below all depend on it.
    ASSERT_TRUE(Shows(box + "TextMessage"));
    EXPECT_EQ(TextOf(box + "TextMessage"), "Join a guild first");
    EXPECT_EQ(TextOf(box + "ButtonAction1"), "Join");
    EXPECT_EQ(TextOf(box + "ButtonAction2"), "Close");

    RunFor(0.5f);  // the box slides in
    ASSERT_TRUE(Click(box + "ButtonAction1"));
    EXPECT_FALSE(Shows("Canvas/PopupMessage(Clone)"));
    // The join button opens the create-or-join popup.
    EXPECT_TRUE(Shows("Canvas/PopupCreateGuild(Clone)"));
    // This warning is what the tool gateways log for a screen the build lacks, so its absence
    // shows that the join button led to a popup that exists.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, HubEntries::kNotAvailableLog));
}

TEST_F(TeleportTest, GuildBoxCloseButtonOpensNothing) {
    SetProgress(62, 0, 1, 0);
    // The guild id keeps its starting value here, which must count as having no guild for the box
    // to appear.
    Go(GateWayID::GuildScene);
    // Gives the box time to finish sliding in before its button is clicked.
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction2"));
    EXPECT_FALSE(Shows("Canvas/PopupMessage(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupCreateGuild(Clone)"));
    // A missing popup alone could also mean that opening one was tried and failed; the absent
    // warning excludes that.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, HubEntries::kNotAvailableLog));
    EXPECT_EQ(ActiveScene(), "StartScene");
}

// A build without the developer tools has no tool scenes: their gates answer as the hub does for a
// screen the build lacks, and load nothing.
TEST_F(TeleportTest, ToolGatewaysWithoutTheToolScenesAnswerComingSoon) {
    // SetUp has registered the tool scenes already, so the whole registry is emptied and filled
    // again without them. Registering the others on top would leave both tools loadable.
    engine::SceneManager::Reset();
    for (const char* name : kSceneNames)
        if (std::string_view(name) != "ToolBattle" && std::string_view(name) != "ToolBattleV2")
            engine::SceneManager::Register(name, [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
    Enter("StartScene");
    // Spelt differently from the toast of id 27, so the two answers cannot be mistaken for each
    // other.
    UseWords({{HubEntries::kComingSoonKey, "Coming Soon"}});
    for (auto [id, scene] : {std::pair{GateWayID::ToolBattle, "ToolBattle"},
                             std::pair{GateWayID::ToolBattleV2, "ToolBattleV2"}}) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(Go(id), Texts{"Coming Soon"});
        EXPECT_EQ(ActiveScene(), "StartScene");
        // The warning ends with the scene name. As ToolBattle is tried first, the line it logs
        // cannot satisfy the later check for the longer name ToolBattleV2.
        EXPECT_TRUE(
            log.Contains(engine::LogType::Warning, std::string(HubEntries::kNotAvailableLog) + scene));
    }
}

}  // namespace
