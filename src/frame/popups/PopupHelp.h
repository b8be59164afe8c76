#pragma once
// The help popup: a title and a text, given by the caller or fetched from the game server by a help
// key (request 96 with the key; the reply 96 carries [key, text]). A keyed popup shows only the reply
// to its key; one without a key shows any help reply. The title is the translated "LBL_HELP" unless a
// caller set one.
#include <string>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}

class PopupHelp : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupHelp";

    // The help keys features pass in.
    static constexpr const char* KEY_HELP_SPECIAL_EQUIP = "key_help_special_equip";
    static constexpr const char* KEY_CLIENT_CONFIG = "client_config";
    static constexpr const char* KEY_HELP_SUMMON_RATE = "hero_summon";
    static constexpr const char* KEY_HELP_PROPHET_RATE = "prophet";
    static constexpr const char* KEY_HELP_TARVEN_RATE = "tarven";
    static constexpr const char* KEY_HELP_GUILD_WAR = "guild_war";
    static constexpr const char* KEY_HELP_CAMPAIGN = "auto_campaign";
    static constexpr const char* KEY_HELP_ISLAND = "help_island";
    static constexpr const char* KEY_HELP_SUMMON_SCROLL = "help_summon_scroll";
    static constexpr const char* KEY_HELP_SUMMON_ORB = "help_summon_orb";
    static constexpr const char* KEY_HELP_REPLACE_HERO = "help_replace_hero";
    static constexpr const char* KEY_HELP_CRYSTAL_CROWN = "help_crystal_crown";
    static constexpr const char* KEY_HELP_TRIAL_CHAMPION = "help_trial_champion";
    static constexpr const char* KEY_HELP_ALL_STARS_LEAGUE = "help_allstars_league";
    static constexpr const char* KEY_HELP_TOWER = "help_tower";
    static constexpr const char* KEY_HELP_TOWER_BOSS = "help_tower_boss";
    static constexpr const char* KEY_HELP_BRAVE_TRIAL = "help_brave_trial";
    static constexpr const char* KEY_HELP_BRAVE_TRIAL_NEW = "help_brave_trial_new";
    static constexpr const char* KEY_HELP_ASPEN_DUNGEON = "help_dungeon";
    static constexpr const char* KEY_HELP_TARVEN = "help_tarven";
    static constexpr const char* KEY_HELP_ALTAR = "help_altar";
    static constexpr const char* KEY_HELP_BLACKSMITH = "help_blacksmith";
    static constexpr const char* KEY_HELP_LUCKY_SPIN = "help_lucky_spin";
    static constexpr const char* KEY_HELP_PET = "help_pet";
    static constexpr const char* KEY_HELP_FUSE_HERO = "help_fuse_hero";
    static constexpr const char* KEY_HELP_GUILD_BOSS = "help_guild_boss";
    static constexpr const char* KEY_HELP_REGRESS_HERO = "help_regress_hero";
    static constexpr const char* KEY_HELP_REGRESS_CHANGE_HERO = "help_regress_change_hero";
    static constexpr const char* KEY_HELP_SEALEDLAND = "help_sealedland";
    static constexpr const char* KEY_HELP_BOSS_GUILD = "help_pray_for_fire";
    static constexpr const char* KEY_HELP_BRAVE_TRIAL_NEW_ALSTARS = "key_help_brave_trial_new_stars";
    static constexpr const char* KEY_HELP_GUILD_SKILL = "help_guild_skill";
    static constexpr const char* KEY_HELP_GUILD_HALL = "help_guild_hall";
    static constexpr const char* KEY_HELP_UPGRADE_HERO = "key_help_ugrade_hero";
    static constexpr const char* KEY_HELP_VUZIVADIDA = "key_help_vuzivadida";
    static constexpr const char* KEY_HELP_EVENT_RAID = "key_help_event_raid";
    static constexpr const char* KEY_HELP_CASINO = "key_help_casino_rule";
    static constexpr const char* KEY_HELP_INVITE_FRIEND = "key_help_invite_friend";
    static constexpr const char* KEY_HELP_CLAIM_PELK = "key_help_claim_pelk";
    static constexpr const char* KEY_HELP_GUILD_SUMMON = "key_help_guild_summon";
    static constexpr const char* KEY_HELP_OPEN_BOSS_GUILD = "key_help_open_boss_guild";
    static constexpr const char* KEY_HELP_BONUS_REWARD_BOSS_GUILD = "key_help_bonus_reward_boss_guild";
    static constexpr const char* KEY_HELP_GUILD_CONTRIBUTION = "key_help_guild_contribution";
    static constexpr const char* KEY_HELP_GEM_INFOR = "key_help_gem_infor";
    static constexpr const char* KEY_HELP_BREED = "key_help_breed";
    static constexpr const char* KEY_HELP_SELECT_HERO_BREED = "key_help_select_breed";
    static constexpr const char* KEY_HELP_GEM_INVENTORY = "hero_inventor_gem";
    static constexpr const char* KEY_HELP_LINK_ACCOUNT = "help_otp_account";

    // Opens a help popup showing content at once; null when the template is missing.
    static PopupHelp* showYourself(const std::string& content);
    // Opens a help popup that asks for the text of keyHelp when it starts (logged as
    // "----- Request help:" + key); the body stays empty until the reply comes.
    static PopupHelp* showYourselfWithKey(const std::string& keyHelp);
    static void RegisterTemplate();
    // Server texts write line breaks as the two characters backslash and n: each pair becomes "\n".
    static std::string WithLineBreaks(const std::string& content);

    // Shows content ("\n" written as backslash-n becomes a line break) and, unless a caller set a
    // title, the translated "LBL_HELP" as the title.
    void ShowContentHelp(const std::string& content);
    void SetTitle(const std::string& title);
    // A key to fetch when the popup starts.
    void Init(const std::string& key);
    // Sends the help request for keyHelp now.
    void RequestHelpContent(const std::string& keyHelp);

    // The popup's start, then the request when a key is set.
    void Start() override;
    // Reply 96: shows its second text (empty when there is none); with m_key set, only when its first
    // text is m_key (other replies leave the popup as it is).
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::Text> content_lb;
    engine::Ref<engine::Text> m_TextTitle;
    std::string m_key;

private:
    bool m_TitleSetByCaller = false;
};
