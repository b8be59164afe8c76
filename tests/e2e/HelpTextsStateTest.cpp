// The stand-in server's one answer to 96: the client configuration from the sample player's settings,
// and every help and inform text the client asks for, in the language its login named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "KeptStateAsk.h"
#include "StateTables.h"
#include "arena/ArenaScene.h"
#include "arena/ArenaType.h"
#include "frame/popups/PopupHelp.h"
#include "guild/friends/PanelScout.h"
#include "modes/tower/PopupTowerBoss.h"
#include "startup/PanelInitData.h"

namespace {

using Json = nlohmann::json;

class HelpTextsStateTest : public e2e::KeptStateTest {
protected:
    // The [key, text] of a 96 asked with the key.
    std::vector<std::string> Help(const std::string& key) {
        // The key travels as the only text of the request. Without a readable answer the result is
        // an empty vector, so callers check for two entries before they index it.
        pbdson::CommonVector asked;
        asked.aString() = {key};
        auto reply = m_State->Answer(96, devserver::StateTables::Bytes(asked));
        EXPECT_TRUE(reply.has_value()) << key;
        if (!reply) return {};
        EXPECT_EQ(reply->actionId, 96) << key;
        auto v =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(reply->payload));
        return v ? v->aString() : std::vector<std::string>{};
    }
    // The language is the fifth text of the login, and its place matters. The state keeps it, so
    // each later 96 in the same test is answered in that language until the next login.
    void Login(const std::string& language) {
        pbdson::CommonVector asked;
        asked.aLong() = {1};
        asked.aString() = {"player", "1.0", "linux", "cp", language};
        ASSERT_EQ(m_State->Answer(100, devserver::StateTables::Bytes(asked))->actionId, 100);
    }
};

// Every key a screen of the client asks 96 for.
std::vector<std::string> ClientHelpKeys() {
    std::vector<std::string> keys = {
        PopupHelp::KEY_HELP_SPECIAL_EQUIP,
        PopupHelp::KEY_HELP_SUMMON_RATE,
        PopupHelp::KEY_HELP_PROPHET_RATE,
        PopupHelp::KEY_HELP_TARVEN_RATE,
        PopupHelp::KEY_HELP_GUILD_WAR,
        PopupHelp::KEY_HELP_CAMPAIGN,
        PopupHelp::KEY_HELP_ISLAND,
        PopupHelp::KEY_HELP_SUMMON_SCROLL,
        PopupHelp::KEY_HELP_SUMMON_ORB,
        PopupHelp::KEY_HELP_REPLACE_HERO,
        PopupHelp::KEY_HELP_CRYSTAL_CROWN,
        PopupHelp::KEY_HELP_TRIAL_CHAMPION,
        PopupHelp::KEY_HELP_ALL_STARS_LEAGUE,
        PopupHelp::KEY_HELP_TOWER,
        PopupHelp::KEY_HELP_TOWER_BOSS,
        PopupHelp::KEY_HELP_BRAVE_TRIAL,
        PopupHelp::KEY_HELP_BRAVE_TRIAL_NEW,
        PopupHelp::KEY_HELP_ASPEN_DUNGEON,
        PopupHelp::KEY_HELP_TARVEN,
        PopupHelp::KEY_HELP_ALTAR,
        PopupHelp::KEY_HELP_BLACKSMITH,
        PopupHelp::KEY_HELP_LUCKY_SPIN,
        PopupHelp::KEY_HELP_PET,
        PopupHelp::KEY_HELP_FUSE_HERO,
        PopupHelp::KEY_HELP_GUILD_BOSS,
        PopupHelp::KEY_HELP_REGRESS_HERO,
        PopupHelp::KEY_HELP_REGRESS_CHANGE_HERO,
        PopupHelp::KEY_HELP_SEALEDLAND,
        PopupHelp::KEY_HELP_BOSS_GUILD,
        PopupHelp::KEY_HELP_BRAVE_TRIAL_NEW_ALSTARS,
        PopupHelp::KEY_HELP_GUILD_SKILL,
        PopupHelp::KEY_HELP_GUILD_HALL,
        PopupHelp::KEY_HELP_UPGRADE_HERO,
        PopupHelp::KEY_HELP_VUZIVADIDA,
        PopupHelp::KEY_HELP_EVENT_RAID,
        PopupHelp::KEY_HELP_CASINO,
        PopupHelp::KEY_HELP_INVITE_FRIEND,
        PopupHelp::KEY_HELP_CLAIM_PELK,
        PopupHelp::KEY_HELP_GUILD_SUMMON,
        PopupHelp::KEY_HELP_OPEN_BOSS_GUILD,
        PopupHelp::KEY_HELP_BONUS_REWARD_BOSS_GUILD,
        PopupHelp::KEY_HELP_GUILD_CONTRIBUTION,
        PopupHelp::KEY_HELP_GEM_INFOR,
        PopupHelp::KEY_HELP_BREED,
        PopupHelp::KEY_HELP_SELECT_HERO_BREED,
        PopupHelp::KEY_HELP_GEM_INVENTORY,
        PopupHelp::KEY_HELP_LINK_ACCOUNT,
        PopupTowerBoss::kHelpKey,
        PanelScout::kHelpKey,
        // The event raid's three villages.
        "key_help_gold_challenge",
        "key_help_hero_challenge",
        "key_help_spirit_challenge",
    };
    // The ladders' help and rank-detail pages.
    for (int type = 1; type <= 5; ++type)
        if (*GetArenaTypeInfo(type).helpKey) keys.push_back(GetArenaTypeInfo(type).helpKey);
    // Ladder types whose help key is an empty string have been left out, since they have no page
    // to ask for.
    return keys;
}

TEST_F(HelpTextsStateTest, TheClientConfigurationIsThePlayersSettings) {
    const auto reply = Help(PanelInitData::kHelpKeyClientConfig);
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0], "client_config");
    // Both sides are compared as parsed JSON, so spacing and the order of the keys make no
    // difference.
    const Json config = Json::parse(reply[1]);
    const Json file =
        devserver::StateTables::ReadJson(std::string(KESTROW_DATA_DIR) + "/devserver/player/player.json");
    EXPECT_EQ(config, file.at("clientConfig"));
    // What the sample player turns on: the epic-equipment tab, the pet ruin tab, the new-event notice,
    // the second tower and the home chat.
    for (const char* on : {"epic_equipment_on", "pet_ruin_on", "new_event_on"})
        EXPECT_EQ(config.value(on, 0), 1) << on;
    // A missing key reads as 0 and fails here, the same as a setting turned off.
    EXPECT_GT(config.value("tower2_unlock", 0), 0);
    EXPECT_EQ(config.value("home_theme", 0), 2);
}

TEST_F(HelpTextsStateTest, EveryKeyTheClientAsksHasItsTextInBothLanguages) {
    const std::vector<std::string> keys = ClientHelpKeys();
    // Holds the texts in the order of the keys, so that entry i of both passes belongs to the same
    // key.
    std::vector<std::string> english;
    // This pass runs before any login and so shows that English is the default language.
    for (const std::string& key : keys) {
        const auto reply = Help(key);
        // Stops the whole test, because a skipped key would shift the later comparisons by one.
        ASSERT_EQ(reply.size(), 2u) << key;
        EXPECT_EQ(reply[0], key);
        EXPECT_FALSE(reply[1].empty()) << key << " has no English text";
        english.push_back(reply[1]);
    }
    Login("VI");
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto reply = Help(keys[i]);
        ASSERT_EQ(reply.size(), 2u) << keys[i];
        EXPECT_FALSE(reply[1].empty()) << keys[i] << " has no Vietnamese text";
        // Being filled is not enough: a page that falls back to English for lack of a translation
        // would pass the check above, and is caught here.
        EXPECT_NE(reply[1], english[i]) << keys[i] << " answers English after a Vietnamese login";
    }
    // Shows that the language follows the latest login and does not stay with the first one
    // chosen.
    Login("EN");
    EXPECT_EQ(Help(keys.front()).at(1), english.front());
}

TEST_F(HelpTextsStateTest, TheArenaHubsTextsAreOneJsonObjectInTheLoginsLanguage) {
    for (const char* language : {"EN", "VI"}) {
        SCOPED_TRACE(language);
        Login(language);
        const auto reply = Help(ArenaScene::kHelpKey);
        ASSERT_EQ(reply.size(), 2u);
        // Without exceptions, a text that is not JSON parses to a discarded value, which is no
        // object, so the next line reports it as an ordinary failure.
        const Json descriptions = Json::parse(reply[1], nullptr, false);
        ASSERT_TRUE(descriptions.is_object());
        // A description that is missing reads as an empty string, so absent and blank entries both
        // fail under their key.
        for (const char* key : {"thachdau", "liendau", "vodau", "thachdaunewbie", "liendaunewbie"})
            EXPECT_FALSE(descriptions.value(key, std::string()).empty()) << key;
    }
}

TEST_F(HelpTextsStateTest, AKeyWithoutAPageGetsAnEmptyTextAndNoKeyAnEmptyKey) {
    // An unknown key is not refused: it comes back with an empty text, so the client can still
    // match the answer to what it asked.
    EXPECT_EQ(Help("no_such_page"), (std::vector<std::string>{"no_such_page", ""}));
    // A request without any data has no key to read, and still gets its answer under 96.
    EXPECT_EQ(m_State->Answer(96, {})->actionId, 96);
}

}  // namespace
