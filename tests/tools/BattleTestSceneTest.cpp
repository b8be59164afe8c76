// The two battle test scenes over the developer channel's scripted test game server: the saved line-ups
// they restore and write back, the payloads of 88 and 87, the replays by id, the battle replies, and the
// entries that open them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "battle/BattleRecordGenerator.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Toggle.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/DevHooks.h"
#include "frame/popups/Toast.h"
#include "guild/chat/ChatCommands.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/context/StaticData.h"
#include "tools/BattleHeroTest.h"
#include "tools/BattleTest.h"
#include "tools/BattleTestConfig.h"
#include "tools/BattleTestSaves.h"
#include "tools/BattleTestV2.h"
#include "tools/DevChannel.h"
#include "tools/PopupFormationTest.h"
#include "tools/PopupFormationTestV2.h"
#include "tools/PopupTestBattleSettings.h"

namespace {

using tooltest::Encode;
using tooltest::Longs;

constexpr const char* kTestServer = "https://testgame.test/dev";

// One action the test game server received.
struct DevAction {
    std::string url;
    int id = 0;
    engine::Bytes data;
};

class BattleTestSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        dbfixture::AddHero(11, 5, HeroFaction::FOREST, "Mèo Rừng");
        dbfixture::AddHero(12, 4, HeroFaction::DARK, "Mèo Đen");
        GameContext::GetIntance().m_Session = "player-session-secret";
        store().SetString(DevChannel::KEY_TEST_GAME_SERVER, kTestServer);
        store().SetString(DevChannel::KEY_DEV_TOKEN, "dev-token");
        // The battle scene the replies load, as a bare scene.
        engine::SceneManager::Register("BattleScene", [](engine::SceneBuilder&) {});
    }
    static engine::SettingsStore& store() { return engine::SettingsStore::Current(); }

    static void SaveHero(int side, int key, int pos, int star = 5) {
        BattleHeroTest hero;
        hero.m_HeroKey = key;
        hero.pos = pos;
        hero.star = star;
        hero.point[BattleHeroTest::CRIT] = 100 + pos;
        store().SetString(BattleTestSaves::TeamKey(side, pos), hero.ToJson());
    }

    template <class Scene>
    Scene* Open() {
        engine::SceneManager::LoadScene(Scene::kSceneName);
        RunFrames(4);
        Scene* scene = engine::SceneObject::FindFirst<Scene>();
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    std::vector<DevAction> DevActions() const {
        std::vector<DevAction> out;
        for (const auto& request : http->Requests()) {
            if (!request.url.starts_with(kTestServer)) continue;
            auto body = NetworkController::ParsePb<pbdson::RequestData>(&request.body);
            if (!body) continue;
            for (const auto& action : body->actions())
                out.push_back({request.url, action.actionId(),
                               action.data() ? action.data()->ToBytes() : engine::Bytes()});
        }
        return out;
    }
    std::vector<Longs> SentVectors(int id) const {
        std::vector<Longs> vectors;
        for (const DevAction& a : DevActions())
            if (a.id == id)
                if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(&a.data))
                    for (const auto& v : list->aVector()) vectors.push_back(v.aLong());
        return vectors;
    }
    bool GameServerAsked() const {
        for (const auto& request : http->Requests())
            if (request.url.starts_with("http://game.test")) return true;
        return false;
    }
    static engine::Bytes Record() {
        battlegen::Options options;
        options.turns = 1;
        return Encode(battlegen::Generate(options));
    }
};

// ---- The first scene

TEST_F(BattleTestSceneTest, TheFirstSceneSends88WithTwentyFiveNumbersAHeroPetsAndTheRelicsAboveZero) {
    SaveHero(1, 11, 0, 5);
    SaveHero(1, 12, 4, 3);
    SaveHero(2, 11, 2, 6);
    store().SetInt("pet_1", 3);
    store().SetInt("pet_2", 5);
    store().SetString("relics_1", R"({"relicId":[4,9,12],"number":[2,0,1]})");
    auto* scene = Open<BattleTest>();
    ASSERT_TRUE(scene && scene->mFormation1 && scene->mFormation2);
    ASSERT_EQ(scene->mFormation1->lstHeroBattle.size(), 2u);
    ASSERT_EQ(scene->mFormation2->lstHeroBattle.size(), 1u);
    EXPECT_EQ(scene->mFormation1->petId, 3);

    scene->battle();
    RunFrames(2);
    const auto actions = DevActions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions[0].url.starts_with(std::string(kTestServer) + "/i/88/")) << actions[0].url;
    const auto v = SentVectors(88);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[0].size(), 1u);  // the time
    ASSERT_EQ(v[1].size(), 50u);
    ASSERT_EQ(v[2].size(), 25u);
    // Hero after hero: key, slot, star, the 17 points, five -1.
    const BattleHeroTest plain;
    for (const auto& [vector, first, key, pos, star] :
         {std::tuple{v[1], 0, 11, 0, 5}, std::tuple{v[1], 25, 12, 4, 3}, std::tuple{v[2], 0, 11, 2, 6}}) {
        Longs expected{key, pos, star};
        for (int i = 0; i < BattleHeroTest::POINT_COUNT; ++i)
            expected.push_back(i == BattleHeroTest::CRIT ? 100 + pos : plain.point[i]);
        expected.insert(expected.end(), 5, -1);
        EXPECT_EQ(Longs(vector.begin() + first, vector.begin() + first + 25), expected) << key << "@" << pos;
    }
    EXPECT_EQ(v[3], (Longs{3, 120, 30, 30, 30, 30}));
    EXPECT_EQ(v[4], (Longs{5, 120, 30, 30, 30, 30}));
    EXPECT_EQ(v[5], (Longs{4, 2, 12, 1}));
    EXPECT_TRUE(v[6].empty());
    EXPECT_FALSE(GameServerAsked());
}

TEST_F(BattleTestSceneTest, EachHeroIsSavedUnderItsOwnSlotAndARemovedHeroDoesNotComeBack) {
    SaveHero(1, 11, 1);
    SaveHero(1, 12, 4);
    SaveHero(2, 11, 0);
    auto* scene = Open<BattleTest>();
    ASSERT_TRUE(scene);
    auto& team1 = scene->mFormation1->lstHeroBattle;
    ASSERT_EQ(team1.size(), 2u);
    ASSERT_EQ(team1[1]->pos, 4);
    scene->mFormation1->RemoveHero(team1[0]->heroId);
    ASSERT_EQ(team1.size(), 1u);
    scene->battle();
    RunFrames(2);
    for (int n = 0; n < 6; ++n) {
        const std::string text = store().GetString(BattleTestSaves::TeamKey(1, n), "?");
        if (n == 4) {
            const auto saved = BattleHeroTest::FromJson(text);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->pos, 4);
            EXPECT_EQ(saved->m_HeroKey, 12);
        } else {
            EXPECT_EQ(text, "") << "team_1_" << n;
        }
    }
    // The next start brings back what was sent, and only that.
    scene = Open<BattleTest>();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->mFormation1->lstHeroBattle.size(), 1u);
    EXPECT_EQ(scene->mFormation1->lstHeroBattle[0]->m_HeroKey, 12);
    EXPECT_EQ(scene->mFormation1->lstHeroBattle[0]->pos, 4);
    EXPECT_EQ(scene->mFormation2->lstHeroBattle.size(), 1u);
}

TEST_F(BattleTestSceneTest, AnEmptyTeamIsToastedAndNothingIsSavedOrSent) {
    const struct {
        int side;
        const char* toast;
    } kCases[] = {{2, BattleTest::kToastNoTeam1}, {1, BattleTest::kToastNoTeam2}};
    for (const auto& c : kCases) {
        store().DeleteAll();
        store().SetString(DevChannel::KEY_TEST_GAME_SERVER, kTestServer);
        SaveHero(c.side, 11, 3);
        auto* scene = Open<BattleTest>();
        ASSERT_TRUE(scene);
        scene->battle();
        RunFrames(2);
        EXPECT_EQ(Toast::LastText(), c.toast);
        EXPECT_TRUE(DevActions().empty()) << c.toast;
        EXPECT_FALSE(store().HasKey("pet_1")) << c.toast;
        EXPECT_NE(store().GetString(BattleTestSaves::TeamKey(c.side, 3), ""), "") << c.toast;
    }
}

TEST_F(BattleTestSceneTest, AReplayIdIsANumberFor93Or97AndAnyOtherTextGoesTo91) {
    const struct {
        const char* typed;
        bool old;
        int id;
        Longs longs;
        std::vector<std::string> texts;
    } kCases[] = {
        {"123", false, 93, {123}, {}},
        {"123", true, 97, {123}, {}},
        {"9000000000123", false, 93, {9000000000123}, {}},
        {"abc", false, 91, {}, {"abc"}},
        {"abc", true, 91, {}, {"abc"}},
        {"12a", false, 91, {}, {"12a"}},
    };
    auto* scene = Open<BattleTest>();
    ASSERT_TRUE(scene && scene->inputBattleId && scene->mOldInput);
    size_t seen = 0;
    for (const auto& c : kCases) {
        scene->inputBattleId->SetTextWithoutNotify(c.typed);
        scene->mOldInput->SetIsOnWithoutNotify(c.old);
        scene->viewReplay();
        RunFrames(2);
        const auto actions = DevActions();
        ASSERT_EQ(actions.size(), seen + 1) << c.typed;
        EXPECT_EQ(actions.back().id, c.id) << c.typed;
        auto v = NetworkController::ParsePb<pbdson::CommonVector>(&actions.back().data);
        ASSERT_TRUE(v) << c.typed;
        EXPECT_EQ(v->aLong(), c.longs) << c.typed;
        EXPECT_EQ(v->aString(), c.texts) << c.typed;
        seen = actions.size();
    }
    EXPECT_FALSE(GameServerAsked());
}

TEST_F(BattleTestSceneTest, EachBattleReplyOfTheFirstSceneIsReplayedAndComesBackToIt) {
    for (int id : {88, 91, 93, 94, 97}) {
        Open<BattleTest>();
        StaticData::m_ListBattleData = nullptr;
        Deliver(id, Record());
        RunFrames(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene") << id;
        EXPECT_NE(StaticData::m_ListBattleData, nullptr) << id;
        EXPECT_EQ(StaticData::m_SceneBackAfterBattle, BattleTest::kSceneName) << id;
    }
}

TEST_F(BattleTestSceneTest, AReplyThatIsNoBattleRecordIsToastedAndLogged) {
    Open<BattleTest>();
    const int toasts = Toast::ShownCount();
    Deliver(88, engine::Bytes{0xff, 0xff, 0x01});
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), BattleTest::kSceneName);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), BattleTestSaves::kToastBadReply);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no battle record"));
}

TEST_F(BattleTestSceneTest, WithoutATestServerNothingIsSentAndTheSettingIsNamed) {
    store().SetString(DevChannel::KEY_TEST_GAME_SERVER, "");
    SaveHero(1, 11, 0);
    SaveHero(2, 11, 0);
    auto* scene = Open<BattleTest>();
    ASSERT_TRUE(scene);
    scene->battle();
    RunFrames(3);
    EXPECT_EQ(http->Count(), 0u);
    EXPECT_TRUE(log.Contains(DevChannel::KEY_TEST_GAME_SERVER));
    // The line-ups are still kept for the next start.
    EXPECT_NE(store().GetString(BattleTestSaves::TeamKey(1, 0), ""), "");
}

// ---- The second scene

const std::string kStat = "7,90,9,900,60,3100,120,50,10,11,12,13,14,15,16,17,18,3200";

TEST_F(BattleTestSceneTest, TheSecondSceneFillsFromItsTextAndSends87WithEmptyPlacesUpToSix) {
    auto* scene = Open<BattleTestV2>();
    ASSERT_TRUE(scene && scene->m_InputSetInforHero && scene->mFormation1 && scene->mFormation2);
    std::string team2, stats2;
    for (int i = 0; i < 6; ++i) {
        team2 += std::string(i ? "-" : "") + "2,1,1,1,1,1,1,1," + std::to_string(10 + i);
        stats2 += std::string(i ? "-" : "") + kStat;
    }
    scene->m_InputSetInforHero->SetTextWithoutNotify("1,2,3,4,5,6,7,8,9~" + team2 + "/" + kStat + "~" +
                                                     stats2);
    scene->SaveDataHero();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), BattleTestV2::kToastFilled);
    ASSERT_EQ(scene->mFormation1->lstHeroBattle.size(), 1u);
    ASSERT_EQ(scene->mFormation2->lstHeroBattle.size(), 6u);

    scene->battle();
    RunFrames(2);
    const auto actions = DevActions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].id, 87);
    auto big = NetworkController::ParsePb<pbdson::BigListCommonVector>(&actions[0].data);
    ASSERT_TRUE(big);
    ASSERT_EQ(big->bigVector().size(), 2u);
    const auto& side1 = big->bigVector()[0].aVector();
    const auto& side2 = big->bigVector()[1].aVector();
    ASSERT_EQ(side1.size(), 6u);
    ASSERT_EQ(side2.size(), 6u);  // a full side: no empty places
    // Look (faction, body colour, shirt, the six genes), star, level, tier, the 17 points.
    const Longs& hero = side1[0].aLong();
    ASSERT_EQ(hero.size(), 29u);
    EXPECT_EQ(Longs(hero.begin() + 1, hero.begin() + 12), (Longs{2, 3, 4, 5, 6, 7, 8, 9, 7, 90, 6}));
    EXPECT_EQ(Longs(hero.begin() + 12, hero.end()),
              (Longs{900, 60, 3100, 120, 50, 10, 11, 12, 13, 14, 15, 16, 17, 18, 900, 60, 3200}));
    for (size_t i = 1; i < 6; ++i) EXPECT_TRUE(side1[i].aLong().empty()) << i;
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(side2[i].aLong().size(), 29u) << i;
        EXPECT_EQ(side2[i].aLong()[8], static_cast<int64_t>(10 + i)) << "in the order filled";
    }
    EXPECT_FALSE(GameServerAsked());

    // Both teams come back at the next start, with their looks.
    scene = Open<BattleTestV2>();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->mFormation1->lstHeroBattle.size(), 1u);
    ASSERT_EQ(scene->mFormation2->lstHeroBattle.size(), 6u);
    EXPECT_EQ(scene->mFormation1->lstHeroBattle[0]->genWeapon, 9);
    EXPECT_EQ(scene->mFormation1->lstHeroBattle[0]->star, 7);
}

TEST_F(BattleTestSceneTest, TheSecondScenesTextToastsAsItEnds) {
    const struct {
        const char* text;
        const char* toast;  // "" = none
        size_t side1;
    } kCases[] = {
        {"", BattleTestV2::kToastEmptyText, 0},
        {"1,2,3,4,5,6,7,8,9/x", "", 1},
    };
    auto* scene = Open<BattleTestV2>();
    ASSERT_TRUE(scene);
    // Something on the board first: every filling empties both teams.
    scene->m_InputSetInforHero->SetTextWithoutNotify("1,2,3,4,5,6,7,8,9~1,2,3,4,5,6,7,8,9/" + kStat + "~" +
                                                     kStat);
    scene->SaveDataHero();
    for (const auto& c : kCases) {
        const int toasts = Toast::ShownCount();
        scene->m_InputSetInforHero->SetTextWithoutNotify(c.text);
        scene->SaveDataHero();
        RunFrames(1);
        EXPECT_EQ(Toast::ShownCount(), toasts + (*c.toast ? 1 : 0)) << c.text;
        if (*c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        EXPECT_EQ(scene->mFormation1->lstHeroBattle.size(), c.side1) << c.text;
        EXPECT_TRUE(scene->mFormation2->lstHeroBattle.empty()) << c.text;
    }
}

TEST_F(BattleTestSceneTest, TheSecondSceneReplays87AndItsHelpNamesTheFormat) {
    auto* scene = Open<BattleTestV2>();
    ASSERT_TRUE(scene);
    Deliver(88, Record());  // the first scene's reply is not this scene's
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), BattleTestV2::kSceneName);
    const std::string help = BattleTestV2::HelpText();
    EXPECT_TRUE(help.starts_with("Array body part của hero sẽ điền đầu tiên"));
    EXPECT_NE(help.find("[17] -- Max Máu\n\n"), std::string::npos);
    Deliver(87, Record());
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, BattleTestV2::kSceneName);
}

// ---- The settings popup and the entries

TEST_F(BattleTestSceneTest, TheSettingsPopupReadsEachInputAsANumberOrMinusOne) {
    const struct {
        const char* weapon;
        const char* effect;
        int weaponId, effectId;
    } kCases[] = {
        {"", "7", -1, 7},
        {"12", "", 12, -1},
        {" 3 ", "abc", 3, -1},
        {"99999999999", "-4", -1, -4},
    };
    for (const auto& c : kCases) {
        const BattleTestConfig config = PopupTestBattleSettings::ConfigOf(c.weapon, c.effect);
        EXPECT_EQ(config.m_WeaponId, c.weaponId) << c.weapon;
        EXPECT_EQ(config.m_ControlEffectId, c.effectId) << c.effect;
    }
}

TEST_F(BattleTestSceneTest, TheSettingsPopupLeavesItsSettingsAndLoadsTheBattleSceneWithNoBattle) {
    auto* popup = PopupTestBattleSettings::ShowUp();
    ASSERT_TRUE(popup && popup->m_InputWeapon && popup->m_InputControlEffect);
    RunFrames(1);
    popup->m_InputWeapon->SetTextWithoutNotify("");
    popup->m_InputControlEffect->SetTextWithoutNotify("7");
    StaticData::m_ListBattleData = nullptr;
    ASSERT_TRUE(Click("PopupTestBattleSettings(Clone)/Content/ButtonFight"));
    RunFrames(2);
    ASSERT_TRUE(StaticData::m_BattleTestConfig);
    EXPECT_EQ(StaticData::m_BattleTestConfig->m_WeaponId, -1);
    EXPECT_EQ(StaticData::m_BattleTestConfig->m_ControlEffectId, 7);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BattleScene");
    EXPECT_EQ(StaticData::m_ListBattleData, nullptr);
}

TEST_F(BattleTestSceneTest, TheSettingsPopupClosesWithoutSettings) {
    ASSERT_TRUE(PopupTestBattleSettings::ShowUp());
    RunFrames(1);
    ASSERT_TRUE(Click("PopupTestBattleSettings(Clone)/Content/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupTestBattleSettings>(), nullptr);
    EXPECT_EQ(StaticData::m_BattleTestConfig, nullptr);
}

TEST_F(BattleTestSceneTest, TheHiddenChatCommandOpensTheSettingsOnlyWithTheDeveloperCommands) {
    EXPECT_TRUE(ChatCommands::Handle("kv_quivermolt", false));
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupTestBattleSettings>(), nullptr);
    EXPECT_TRUE(ChatCommands::Handle(" KV_QUIVERMOLT ", true));
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupTestBattleSettings>(), nullptr);
}

TEST_F(BattleTestSceneTest, TheHooksOpenTheFirstSceneAndTheToolButtonLeadsToTheBalancingTool) {
    ASSERT_TRUE(DevHooks::Get().openBattleTest);
    DevHooks::Get().openBattleTest();
    RunFrames(4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), BattleTest::kSceneName);
    ASSERT_TRUE(Click("Canvas/ButtonGoBattleTest"));
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ToolBattleV2");
}

}  // namespace
