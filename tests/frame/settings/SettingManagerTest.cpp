#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/CredentialStore.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "frame/settings/SettingManager.h"
#include "state/context/GameContext.h"

namespace {

using engine::SettingsStore;

class SettingManagerTest : public engine::testing::EngineFixture {
protected:
    SettingsStore& store() { return SettingsStore::Current(); }
    void LogIn(int userId, const std::string& name) {
        GameContext::GetIntance().m_UserId = userId;
        GameContext::GetIntance().m_Username = name;
    }
    static HeroesTeam Team(std::vector<int64_t> ids, int32_t pet) {
        HeroesTeam t;
        t.m_LineUpHeroID = std::move(ids);
        t.m_PetId = pet;
        return t;
    }
};

TEST_F(SettingManagerTest, FreshInstallDefaults) {
    EXPECT_TRUE(SettingManager::GetSoundSetting());
    EXPECT_TRUE(SettingManager::GetMusicSetting());
    EXPECT_EQ(SettingManager::GetLastTimeScale(), 1);
    EXPECT_EQ(SettingManager::GetCp(), "fk");
    EXPECT_EQ(SettingManager::GetFpsSettingValue(), 2);
    EXPECT_FALSE(SettingManager::GetDungeonSkipBattle());
    EXPECT_EQ(SettingManager::GetLastTowerLevel(), 1);
    EXPECT_FALSE(SettingManager::HasUserChooseLanguage());
    EXPECT_EQ(SettingManager::GetClientLanguage(2), 2);
    EXPECT_EQ(SettingManager::GetLastLoginType(), 0);
    EXPECT_FALSE(SettingManager::HasTutorialPlayed());
    EXPECT_EQ(SettingManager::GetLastLevelCheckUnlockFeature(), 0);
    EXPECT_EQ(SettingManager::GetLastCampaignLevelIdCheckUnlockFeature(), 0);
    EXPECT_EQ(SettingManager::GetUsername(), "");
    EXPECT_EQ(SettingManager::EmailLogin(), "");
    EXPECT_EQ(SettingManager::GetWimoId(), "");
    EXPECT_EQ(SettingManager::GetUsernameLink(), "");
    EXPECT_EQ(SettingManager::GetPassword(), "");
    EXPECT_EQ(SettingManager::GetLastLoginServerName(), "");
    EXPECT_EQ(SettingManager::LoadIntValue(SettingManager::KEY_BOX_DOMAIN, 0), 0);
}

// Each write lands under its exact key, is saved at once, and reads back through its getter.
TEST_F(SettingManagerTest, EveryWriteLandsUnderItsKeyAndIsSaved) {
    LogIn(17, "ann");
    using Value = std::variant<int, std::string>;
    struct Case {
        const char* what;
        std::function<void()> write;
        std::string key;
        Value stored;
        std::function<bool()> readsBack;
    };
    using S = SettingManager;
    const std::vector<Case> cases = {
        {"language", [] { S::SaveClientLanguage(1); }, "key_cli_lang_code", 1,
         [] { return S::GetClientLanguage(2) == 1 && S::HasUserChooseLanguage(); }},
        {"cp", [] { S::SaveCp("test"); }, "key_cp", "test", [] { return S::GetCp() == "test"; }},
        {"login type", [] { S::SaveLastLoginType(3); }, "key_login_type", 3,
         [] { return S::GetLastLoginType() == 3; }},
        {"fps", [] { S::SaveFpsSettingValue(1); }, "key_fps_setting", 1,
         [] { return S::GetFpsSettingValue() == 1; }},
        {"sound", [] { S::SaveSoundSetting(false); }, "key_sound", 0, [] { return !S::GetSoundSetting(); }},
        {"music", [] { S::SaveMusicSetting(false); }, "key_music", 0, [] { return !S::GetMusicSetting(); }},
        {"dungeon skip", [] { S::SaveDungeonSkipBattle(true); }, "key_dungeon_skip_battle", 1,
         [] { return S::GetDungeonSkipBattle(); }},
        {"wimo id", [] { S::SaveWimoId("w1"); }, "key_wimoid", "w1", [] { return S::GetWimoId() == "w1"; }},
        {"username", [] { S::SaveUsername("ann"); }, "key_username", "ann",
         [] { return S::GetUsername() == "ann"; }},
        {"email", [] { S::SaveEmailLogin("a@b.c"); }, "key_emaillogin", "a@b.c",
         [] { return S::EmailLogin() == "a@b.c"; }},
        {"username link", [] { S::SaveUsernameLink("l"); }, "key_usernamelink", "l",
         [] { return S::GetUsernameLink() == "l"; }},
        {"time scale", [] { S::SaveLastTimeScale(3); }, "key_time_scale", 3,
         [] { return S::GetLastTimeScale() == 3; }},
        {"text value", [] { S::SaveStringValue(S::KEY_URL_ASSET_BUNDLE_LOGIN_BGR, "u"); },
         "key_url_ass_login_bgr", "u",
         [] { return S::LoadStringValue(S::KEY_URL_ASSET_BUNDLE_LOGIN_BGR, "") == "u"; }},
        {"int value", [] { S::SaveIntValue(S::KEY_LOGIN_ID_ENABLE, 1); }, "key_logid_enable", 1,
         [] { return S::LoadIntValue(S::KEY_LOGIN_ID_ENABLE, 0) == 1; }},
        {"last server", [] { S::SaveLastLoginServerName("S1"); }, "annkey_last_login", "S1",
         [] { return S::GetLastLoginServerName() == "S1"; }},
        {"tower level", [] { S::SaveLastTowerLevel(9); }, "17key_tower_level", 9,
         [] { return S::GetLastTowerLevel() == 9; }},
        {"tutorial", [] { S::SetTutorialPlayed(true); }, "17key_tut_played", 1,
         [] { return S::HasTutorialPlayed(); }},
        {"level check", [] { S::SetLastLevelCheckUnlockFeature(30); }, "17key_lv_check_ft", 30,
         [] { return S::GetLastLevelCheckUnlockFeature() == 30; }},
        {"campaign check", [] { S::SetLastCampaignLevelIdCheckUnlockFeature(12); },
         "17key_campaign_lvid_check_ft", 12,
         [] { return S::GetLastCampaignLevelIdCheckUnlockFeature() == 12; }},
        {"line-up", [] { S::SaveFormationBrokenSpaceNew(HeroesFormation()); },
         "17key_formation_broken_space_new", R"({"m_Team":[]})",
         [] { return S::GetFormationBrokenSpaceNew().m_Team.empty(); }},
        {"caller's line-up", [] { S::SaveFormation(S::KEY_LINEUP_SEAL_LAND_DARK, HeroesFormation()); },
         "17KEY_LINEUP_SEAL_LAND_DARK", R"({"m_Team":[]})", [] { return true; }},
    };
    for (const Case& c : cases) {
        int saves = store().saveCount();
        c.write();
        EXPECT_GT(store().saveCount(), saves) << c.what << ": not saved";
        if (const int* i = std::get_if<int>(&c.stored)) {
            EXPECT_EQ(store().GetInt(c.key, -12345), *i) << c.what;
        } else {
            EXPECT_EQ(store().GetString(c.key, "<missing>"), std::get<std::string>(c.stored)) << c.what;
        }
        EXPECT_TRUE(c.readsBack()) << c.what;
    }
}

TEST_F(SettingManagerTest, SwitchesAreOnOnlyWhenTheyHoldOne) {
    store().SetInt(SettingManager::KEY_SOUND, 2);
    store().SetInt(SettingManager::KEY_MUSIC, 1);
    EXPECT_FALSE(SettingManager::GetSoundSetting());
    EXPECT_TRUE(SettingManager::GetMusicSetting());
}

TEST_F(SettingManagerTest, UsersOnOneDeviceKeepSeparateLineUps) {
    HeroesFormation a;
    a.m_Team.push_back(Team({11, 0, 0, 0, 0, 0}, 1));
    HeroesFormation b;
    b.m_Team.push_back(Team({22, 0, 0, 0, 0, 0}, 2));

    LogIn(17, "ann");
    SettingManager::SaveFormationHome(a);
    LogIn(170, "bob");
    EXPECT_TRUE(SettingManager::GetFormationHome().m_Team.empty());
    SettingManager::SaveFormationHome(b);

    EXPECT_TRUE(store().HasKey("17key_formation_home"));
    EXPECT_TRUE(store().HasKey("170key_formation_home"));
    LogIn(17, "ann");
    ASSERT_EQ(SettingManager::GetFormationHome().m_Team.size(), 1u);
    EXPECT_EQ(SettingManager::GetFormationHome().m_Team[0].m_LineUpHeroID[0], 11);
}

TEST_F(SettingManagerTest, BeforeLoginTheIdPrefixIsZeroAndTheNamePrefixEmpty) {
    SettingManager::SaveLastTowerLevel(4);
    SettingManager::SaveLastLoginServerName("S9");
    EXPECT_EQ(store().GetInt("0key_tower_level"), 4);
    EXPECT_EQ(store().GetString("key_last_login"), "S9");
}

TEST_F(SettingManagerTest, LineUpJsonHasTheExactSavedForm) {
    LogIn(17, "ann");
    HeroesFormation f;
    f.m_Team.push_back(Team({2051, 2077, 0, 0, 0, 0}, 3));
    const std::string expected = R"({"m_Team":[{"m_LineUpHeroID":[2051,2077,0,0,0,0],"m_PetId":3}]})";
    EXPECT_EQ(SettingManager::ConvertHeroesFormationToString(f), expected);
    SettingManager::SaveFormationCampaign(f);
    EXPECT_EQ(store().GetString("17key_formation_campaign"), expected);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, expected));  // the campaign save logs its JSON
}

TEST_F(SettingManagerTest, LineUpsRoundTripTeamsIdsAndPets) {
    LogIn(17, "ann");
    HeroesFormation f;
    f.m_Team.push_back(Team({9007199254740993, 0, 5, 0, 0, 7}, -1));  // above 2^53: no double on the way
    f.m_Team.push_back(Team({1, 2, 3, 4, 5, 6}, 0));
    f.m_Team.push_back(HeroesTeam());
    SettingManager::SaveFormation(SettingManager::KEY_LINEUP_TOWER_2, f);
    HeroesFormation back = SettingManager::GetFormation(SettingManager::KEY_LINEUP_TOWER_2);
    ASSERT_EQ(back.m_Team.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.m_Team[i].m_LineUpHeroID, f.m_Team[i].m_LineUpHeroID) << i;
        EXPECT_EQ(back.m_Team[i].m_PetId, f.m_Team[i].m_PetId) << i;
    }
}

TEST_F(SettingManagerTest, MissingOrUnreadableLineUpsAreEmpty) {
    LogIn(17, "ann");
    EXPECT_TRUE(SettingManager::GetFormation(SettingManager::KEY_LINEUP_TOWER_2).m_Team.empty());
    store().SetString("17key_formation_raid", "{not json");
    EXPECT_TRUE(SettingManager::GetFormationRaid().m_Team.empty());
    store().SetString("17key_formation_raid", R"({"m_Team":[{"m_PetId":"x"}]})");
    EXPECT_TRUE(SettingManager::GetFormationRaid().m_Team.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "m_PetId"));
}

TEST_F(SettingManagerTest, BattleToolJsonAndRoundTrip) {
    LogIn(17, "ann");
    EXPECT_EQ(SettingManager::ConvertHeroesBattleToolToString(HeroesBattleTool()),
              R"({"m_HeroesID":[],"team_1":{"m_LineUpHeroID":[0,0,0,0,0,0],"m_PetId":0},)"
              R"("team_2":{"m_LineUpHeroID":[0,0,0,0,0,0],"m_PetId":0},"team1Id":-1,"team1Name":""})");
    HeroesBattleTool tool;
    tool.m_HeroesID = {5, 6};
    tool.team_2 = Team({5, 0, 0, 0, 0, 6}, 4);
    tool.team1Id = 8;
    tool.team1Name = "A \"quoted\" team";
    SettingManager::SaveHeroesBattleTool(tool);
    EXPECT_TRUE(store().HasKey("17KEY_HEROES_BATTLE_TOOL"));
    HeroesBattleTool back = SettingManager::GetHeroesBattleTool();
    EXPECT_EQ(back.m_HeroesID, tool.m_HeroesID);
    EXPECT_EQ(back.team_2.m_LineUpHeroID, tool.team_2.m_LineUpHeroID);
    EXPECT_EQ(back.team_2.m_PetId, 4);
    EXPECT_EQ(back.team1Id, 8);
    EXPECT_EQ(back.team1Name, tool.team1Name);
    EXPECT_EQ(SettingManager::ConvertStringToHeroesBattleTool("[1]").team1Id, -1);
}

TEST_F(SettingManagerTest, PasswordLivesInTheProtectedStoreOnly) {
    SettingManager::SavePassword("s3cret");
    EXPECT_EQ(engine::CredentialStore::Get("key_password"), "s3cret");
    EXPECT_FALSE(store().HasKey("key_password"));
    EXPECT_EQ(SettingManager::GetPassword(), "s3cret");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

TEST_F(SettingManagerTest, APlainPasswordFromAnEarlierVersionIsMovedOnFirstRead) {
    store().SetString("key_password", "old-pass");
    int saves = store().saveCount();
    EXPECT_EQ(SettingManager::GetPassword(), "old-pass");
    EXPECT_FALSE(store().HasKey("key_password"));
    EXPECT_GT(store().saveCount(), saves);
    EXPECT_EQ(engine::CredentialStore::Get("key_password"), "old-pass");
    EXPECT_EQ(SettingManager::GetPassword(), "old-pass");

    store().SetString("key_password", "stale");  // a plain entry next to a protected one
    SettingManager::SavePassword("new-pass");
    EXPECT_FALSE(store().HasKey("key_password"));
    EXPECT_EQ(SettingManager::GetPassword(), "new-pass");
}

TEST_F(SettingManagerTest, ValuesSurviveAReopenOfTheSameFile) {
    const std::string path = dataPath() + "/settings.db";
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    LogIn(17, "ann");
    SettingManager::SaveSoundSetting(false);
    SettingManager::SaveCp("test");
    HeroesFormation f;
    f.m_Team.push_back(Team({2051, 2077, 0, 0, 0, 0}, 3));
    SettingManager::SaveFormationHome(f);

    SettingsStore::OpenInMemory();
    EXPECT_TRUE(SettingManager::GetSoundSetting());
    ASSERT_TRUE(SettingsStore::OpenFile(path));
    EXPECT_FALSE(SettingManager::GetSoundSetting());
    EXPECT_EQ(SettingManager::GetCp(), "test");
    ASSERT_EQ(SettingManager::GetFormationHome().m_Team.size(), 1u);
    EXPECT_EQ(SettingManager::GetFormationHome().m_Team[0].m_PetId, 3);
    SettingsStore::OpenInMemory();
}

TEST_F(SettingManagerTest, IslandVisitIsStoredAsLocalTimeOnEachVisit) {
    engine::Clock::SetLocalOffsetMinutes(60);  // local 2024-01-01 01:00:00
    LogIn(17, "ann");
    EXPECT_EQ(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), 0);  // never visited

    int saves = store().saveCount();
    SettingManager::SaveDateTimeVisitCelesIsland();
    EXPECT_EQ(store().GetString("annKEY_LAST_VISIST_CELES", ""), "2024-01-01T01:00:00.0000000");
    EXPECT_EQ(store().saveCount(), saves + 1);
    AdvanceRealtime(2 * 3600 + 5.25);
    EXPECT_EQ(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), 2 * 3600 + 5);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Last visit island:2024-01-01T01:00:00.0000000"));

    // The next visit restarts the span; the fraction round-trips (without it 0.75 s would read as 1 s).
    SettingManager::SaveDateTimeVisitCelesIsland();
    EXPECT_EQ(store().GetString("annKEY_LAST_VISIST_CELES", ""), "2024-01-01T03:00:05.2500000");
    AdvanceRealtime(0.75);
    EXPECT_EQ(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), 0);
    AdvanceRealtime(0.25);
    EXPECT_EQ(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), 1);
}

TEST_F(SettingManagerTest, IslandVisitReadsEarlierDateForms) {
    engine::Clock::SetLocalOffsetMinutes(60);  // local 2024-01-01 01:00:00
    LogIn(17, "ann");
    struct Case {
        const char* stored;
        int64_t elapsed;
    };
    for (const Case& c : {Case{"12/31/2023 21:00:00", 4 * 3600}, Case{"2024-01-01T00:30:00", 1800},
                          Case{"2024-01-01T00:59:58.5", 1}, Case{"yesterday", 0},
                          Case{"2024-01-01T00:30:00Z", 0}, Case{"2024-01-01T00:30:00.12345678", 0}}) {
        store().SetString("annKEY_LAST_VISIST_CELES", c.stored);
        EXPECT_EQ(SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland().count(), c.elapsed)
            << c.stored;
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "unreadable"));
}

}  // namespace
