#pragma once
// What must survive a restart, on the engine's settings store: the player's choices, what the login box
// fills in again, the channel code, developer switches, the feature-announcement marks and the last
// line-up of each mode. Every write is saved at once; nothing is cached here. Per-user keys take the
// current user's id (or name) as a prefix, so they must not be used before the login sets GameContext.
#include <chrono>
#include <string>

#include "formation/HeroesFormation.h"
#include "tools/HeroesBattleTool.h"

class SettingManager {
public:
    // Global entries.
    static constexpr const char* KEY_CLIENT_LANGUAGE_CODE = "key_cli_lang_code";
    static constexpr const char* KEY_PASSWORD = "key_password";
    static constexpr const char* KEY_CP = "key_cp";
    static constexpr const char* KEY_LAST_LOGIN_TYPE = "key_login_type";
    static constexpr const char* KEY_FPS_SETTING = "key_fps_setting";
    static constexpr const char* KEY_SOUND = "key_sound";
    static constexpr const char* KEY_MUSIC = "key_music";
    static constexpr const char* KEY_DUNGEON_SKIP_BATTLE = "key_dungeon_skip_battle";
    static constexpr const char* KEY_WIMO_ID = "key_wimoid";
    static constexpr const char* KEY_USERNAME = "key_username";
    static constexpr const char* KEY_EMAILLOGIN = "key_emaillogin";
    static constexpr const char* KEY_USERNAMELINK = "key_usernamelink";
    static constexpr const char* KEY_LAST_TIME_SCALE = "key_time_scale";
    static constexpr const char* KEY_URL_ASSET_BUNDLE_LOGIN_BGR = "key_url_ass_login_bgr";
    static constexpr const char* KEY_BOX_DOMAIN = "key_box_domain";
    static constexpr const char* KEY_DEBUG_CAT_LOAD = "key_debug_cat";
    static constexpr const char* KEY_LOGIN_ID_ENABLE = "key_logid_enable";

    // Entries of one user (prefixed with the user name for the first two, the user id for the rest).
    static constexpr const char* KEY_LAST_LOGIN_SERVER = "key_last_login";
    static constexpr const char* KEY_LAST_VISIT_CELES_ISLAND = "KEY_LAST_VISIST_CELES";
    static constexpr const char* KEY_LAST_TOWER_LEVEL = "key_tower_level";
    static constexpr const char* KEY_TUTORIAL_PLAYED = "key_tut_played";
    static constexpr const char* KEY_LAST_LEVEL_CHECK_UNLOCK_FEATURE = "key_lv_check_ft";
    static constexpr const char* KEY_LAST_CAMPAIGN_LEVELID_CHECK_UNLOCK_FEATURE =
        "key_campaign_lvid_check_ft";
    static constexpr const char* KEY_HEROES_BATTLE_TOOL = "KEY_HEROES_BATTLE_TOOL";

    // Saved line-ups (user id prefix).
    static constexpr const char* KEY_FORMATION_HOME = "key_formation_home";
    static constexpr const char* KEY_FORMATION_CAMPAIGN = "key_formation_campaign";
    static constexpr const char* KEY_FORMATION_BRAVE = "key_formation_brave";
    static constexpr const char* KEY_FORMATION_GUILD_WAR = "key_formation_guild_war";
    static constexpr const char* KEY_FORMATION_GUILD_BOSS = "key_formation_guild_boss";
    static constexpr const char* KEY_FORMATION_PRAY = "key_formation_pray";
    static constexpr const char* KEY_FORMATION_RAID = "key_formation_raid";
    static constexpr const char* KEY_FORMATION_ARENA_1 = "key_formation_arena1";
    static constexpr const char* KEY_FORMATION_ARENA_3 = "key_formation_arena3";
    static constexpr const char* KEY_FORMATION_ALLSTARS_3 = "key_formation_allstars3";
    static constexpr const char* KEY_FORMATION_FRIEND = "key_formation_friend";
    static constexpr const char* KEY_FORMATION_CELESTIAL = "key_formation_celestial";
    static constexpr const char* KEY_FORMATION_BROKEN_SPACE = "key_formation_broken_space";
    static constexpr const char* KEY_FORMATION_BROKEN_SPACE_NEW = "key_formation_broken_space_new";

    // Line-up keys that callers pass to SaveFormation/GetFormation; each holds its own name.
    static constexpr const char* KEY_FORMATION_TOWER_1 = "KEY_FORMATION_TOWER_1";
    static constexpr const char* KEY_LINEUP_VUZIVADIDA = "KEY_LINEUP_VUZIVADIDA";
    static constexpr const char* KEY_LINEUP_TOWER_2 = "KEY_LINEUP_TOWER_2";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_SHADOW = "KEY_LINEUP_SEAL_LAND_SHADOW";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_FOREST = "KEY_LINEUP_SEAL_LAND_FOREST";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_DARK = "KEY_LINEUP_SEAL_LAND_DARK";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_ABYSS = "KEY_LINEUP_SEAL_LAND_ABYSS";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_FOREST = "KEY_FORMATION_SEAL_LAND_FOREST";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_ABYSS = "KEY_FORMATION_SEAL_LAND_ABYSS";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_FORTRESS = "KEY_FORMATION_SEAL_LAND_FORTRESS";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_DARK = "KEY_FORMATION_SEAL_LAND_DARK";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_LIGHT = "KEY_FORMATION_SEAL_LAND_LIGHT";
    static constexpr const char* KEY_FORMATION_SEAL_LAND_SHADOW = "KEY_FORMATION_SEAL_LAND_SHADOW";
    static constexpr const char* KEY_FORMATION_VUZIVADIDA = "KEY_FORMATION_VUZIVADIDA";
    static constexpr const char* KEY_FORMATION_TOWER_2 = "KEY_FORMATION_TOWER_2";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_FORTRESS = "KEY_LINEUP_SEAL_LAND_FORTRESS";
    static constexpr const char* KEY_LINEUP_SEAL_LAND_LIGHT = "KEY_LINEUP_SEAL_LAND_LIGHT";
    static constexpr const char* KEY_LINEUP_TOWER_1 = "KEY_LINEUP_TOWER_1";

    // The chosen language (Language: VI 1, EN 2).
    static void SaveClientLanguage(int languageCode);
    static int GetClientLanguage(int defaultLanguage);
    static bool HasUserChooseLanguage();
    // Kept in the protected credential store, never as a plain setting; an earlier version's plain
    // entry is moved there on first read.
    static void SavePassword(const std::string& pwd);
    static std::string GetPassword();
    static void SaveCp(const std::string& cp);
    static std::string GetCp();
    static void SaveLastLoginType(int loginType);
    static int GetLastLoginType();
    static void SaveFpsSettingValue(int fpsValue);
    static int GetFpsSettingValue();
    static void SaveSoundSetting(bool soundOn);
    static bool GetSoundSetting();
    static void SaveMusicSetting(bool musicOn);
    static bool GetMusicSetting();
    static void SaveDungeonSkipBattle(bool isSkip);
    static bool GetDungeonSkipBattle();
    static void SaveWimoId(const std::string& wimoId);
    static std::string GetWimoId();
    static void SaveUsername(const std::string& username);
    static std::string GetUsername();
    static void SaveEmailLogin(const std::string& email);
    static std::string EmailLogin();
    static void SaveUsernameLink(const std::string& usernamelink);
    static std::string GetUsernameLink();
    static void SaveLastTimeScale(int timeScaleLevel);
    static int GetLastTimeScale();

    // Entries under the caller's own key.
    static void SaveStringValue(const std::string& key, const std::string& value);
    static void SaveIntValue(const std::string& key, int value);
    static std::string LoadStringValue(const std::string& key, const std::string& defautValue);
    static int LoadIntValue(const std::string& key, int defautValue);

    static void SaveLastLoginServerName(const std::string& svName);
    static std::string GetLastLoginServerName();
    // Stores the local time now ("yyyy-MM-ddTHH:mm:ss.fffffff"), on each visit.
    static void SaveDateTimeVisitCelesIsland();
    // From the stored local date-time to now; zero when nothing (or nothing readable) is stored.
    static std::chrono::seconds GetTimeElapsedFromLastTimeVisitCelesIsland();
    static void SaveLastTowerLevel(int towerLevel);
    static int GetLastTowerLevel();
    static void SetTutorialPlayed(bool played);
    static bool HasTutorialPlayed();
    static void SetLastLevelCheckUnlockFeature(int playerLevel);
    static int GetLastLevelCheckUnlockFeature();
    static void SetLastCampaignLevelIdCheckUnlockFeature(int playerLevel);
    static int GetLastCampaignLevelIdCheckUnlockFeature();
    static void SaveHeroesBattleTool(const HeroesBattleTool& heroesbattletool);
    static HeroesBattleTool GetHeroesBattleTool();

    static void SaveFormationHome(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationHome();
    static void SaveFormationCampaign(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationCampaign();
    static void SaveFormationBrave(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationBrave();
    static void SaveFormationGuildWar(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationGuildWar();
    static void SaveFormationGuildBoss(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationGuildBoss();
    static void SaveFormationPrayForFire(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationBattleBossGuild();
    static void SaveFormationRaid(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationRaid();
    static void SaveFormationArena1(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationArena1();
    static void SaveFormationArena3(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationArena3();
    static void SaveFormationAllStars(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationAllStars();
    static void SaveFormationFriend(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationFriend();
    static void SaveFormationCelestial(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationCelestial();
    static void SaveFormationBrokenSpace(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationBrokenSpace();
    static void SaveFormationBrokenSpaceNew(const HeroesFormation& heroFormation);
    static HeroesFormation GetFormationBrokenSpaceNew();

    // The line-up JSON under user id + key.
    static void SaveFormation(const std::string& key, const HeroesFormation& heroFormation);
    static HeroesFormation GetFormation(const std::string& key);

    static std::string ConvertHeroesFormationToString(const HeroesFormation& heroFormation);
    // An empty or unreadable text gives a new empty line-up; the result is logged as JSON.
    static HeroesFormation ConvertStringToHeroesFormation(const std::string& strFormation);
    static std::string ConvertHeroesBattleToolToString(const HeroesBattleTool& heroBattleTool);
    // An empty or unreadable text gives a new record; the result is logged as JSON.
    static HeroesBattleTool ConvertStringToHeroesBattleTool(const std::string& strHeroesBattleTool);
};
