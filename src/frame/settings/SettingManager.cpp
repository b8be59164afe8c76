/*
 * Keeps the player's choices and line-ups on the device as key-value entries. Constant descriptors
 * tie a key to its prefix and default, and the small Write and Read overloads turn a descriptor
 * into a store call, so most public methods are one-line pairs over the same constant. Line-ups
 * and the battle tool travel as JSON text through the Convert methods. The password is the
 * exception: it goes to the credential store. Entries with a user prefix depend on the GameContext
 * identity at the time of the call, so that must be set before they are used.
 */
#include "frame/settings/SettingManager.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/CredentialStore.h"
#include "engine/Debug.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "state/context/GameContext.h"

namespace {

using engine::Debug;
using engine::json::Record;

// Chooses what KeyOf puts before the key: nothing, the user identity or the username. With
// identity "42" and key "abc", the UserId entry is stored under "42abc" and the Global one under
// "abc". Changing an entry's scope makes its saved values unreachable under the new key.
enum class Scope { Global, UserId, UserName };

// The default is returned for a missing key and isn't written back, so changing it also changes
// what players who never saved the entry get.
struct IntEntry {
    const char* key;
    Scope scope;
    int def;
};
struct TextEntry {
    const char* key;
    Scope scope;
    const char* def;
};
// Switches are int entries, on only when they hold 1.
struct SwitchEntry {
    const char* key;
    Scope scope;
    bool def;
};
// Has no scope, because SaveLineUp and ReadLineUp always prefix the user identity, and no default,
// because a missing line-up reads as empty text and becomes a new formation.
struct LineUpEntry {
    const char* key;
    bool logSave;
    bool logRead;
};

using S = SettingManager;

// Every fixed entry, with its prefix and the default a missing entry reads as.
constexpr IntEntry kLastLoginType{S::KEY_LAST_LOGIN_TYPE, Scope::Global, 0};
constexpr IntEntry kFpsSetting{S::KEY_FPS_SETTING, Scope::Global, 2};
constexpr IntEntry kLastTimeScale{S::KEY_LAST_TIME_SCALE, Scope::Global, 1};
constexpr IntEntry kLastTowerLevel{S::KEY_LAST_TOWER_LEVEL, Scope::UserId, 1};
constexpr IntEntry kLastLevelCheck{S::KEY_LAST_LEVEL_CHECK_UNLOCK_FEATURE, Scope::UserId, 0};
constexpr IntEntry kLastCampaignCheck{S::KEY_LAST_CAMPAIGN_LEVELID_CHECK_UNLOCK_FEATURE, Scope::UserId, 0};
constexpr SwitchEntry kSound{S::KEY_SOUND, Scope::Global, true};
constexpr SwitchEntry kMusic{S::KEY_MUSIC, Scope::Global, true};
constexpr SwitchEntry kDungeonSkip{S::KEY_DUNGEON_SKIP_BATTLE, Scope::Global, false};
constexpr SwitchEntry kTutorialPlayed{S::KEY_TUTORIAL_PLAYED, Scope::UserId, false};
constexpr TextEntry kCp{S::KEY_CP, Scope::Global, "fk"};
constexpr TextEntry kWimoId{S::KEY_WIMO_ID, Scope::Global, ""};
constexpr TextEntry kUsername{S::KEY_USERNAME, Scope::Global, ""};
constexpr TextEntry kEmailLogin{S::KEY_EMAILLOGIN, Scope::Global, ""};
constexpr TextEntry kUsernameLink{S::KEY_USERNAMELINK, Scope::Global, ""};
// These two are kept by username, not by user identity, so each name used on the device has its
// own last server and island visit.
constexpr TextEntry kLastLoginServer{S::KEY_LAST_LOGIN_SERVER, Scope::UserName, ""};
constexpr TextEntry kLastVisitIsland{S::KEY_LAST_VISIT_CELES_ISLAND, Scope::UserName, ""};
constexpr TextEntry kHeroesBattleTool{S::KEY_HEROES_BATTLE_TOOL, Scope::UserId, ""};

// How the island visit time is stored: local time, round-trip form.
constexpr const char* kRoundTripLocal = "yyyy-MM-ddTHH:mm:ss.fffffff";

// Read with this default, the language entry tells whether the player ever chose one.
constexpr int kNoLanguageChosen = 123789;

// Line-ups of the named modes; some of them log what they save or read.
constexpr LineUpEntry kHome{S::KEY_FORMATION_HOME, false, false};
constexpr LineUpEntry kCampaign{S::KEY_FORMATION_CAMPAIGN, true, true};
constexpr LineUpEntry kBrave{S::KEY_FORMATION_BRAVE, true, false};
constexpr LineUpEntry kGuildWar{S::KEY_FORMATION_GUILD_WAR, false, false};
constexpr LineUpEntry kGuildBoss{S::KEY_FORMATION_GUILD_BOSS, false, false};
constexpr LineUpEntry kPray{S::KEY_FORMATION_PRAY, false, false};
constexpr LineUpEntry kRaid{S::KEY_FORMATION_RAID, true, false};
constexpr LineUpEntry kArena1{S::KEY_FORMATION_ARENA_1, false, false};
constexpr LineUpEntry kArena3{S::KEY_FORMATION_ARENA_3, false, false};
constexpr LineUpEntry kAllStars{S::KEY_FORMATION_ALLSTARS_3, false, false};
constexpr LineUpEntry kFriend{S::KEY_FORMATION_FRIEND, true, false};
constexpr LineUpEntry kCelestial{S::KEY_FORMATION_CELESTIAL, true, false};
constexpr LineUpEntry kBrokenSpace{S::KEY_FORMATION_BROKEN_SPACE, true, false};
constexpr LineUpEntry kBrokenSpaceNew{S::KEY_FORMATION_BROKEN_SPACE_NEW, true, false};

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

// Read at the moment of the call: before login the id prefix is "0" and the name prefix empty.
std::string KeyOf(const char* key, Scope scope) {
    switch (scope) {
        case Scope::UserId:
            return GameContext::GetIntance().GetUserIdentity() + key;
        case Scope::UserName:
            return GameContext::GetIntance().m_Username + key;
        case Scope::Global:
            break;
    }
    return key;
}

// Each write is followed at once by a Save of the store. A caller that changes several settings in
// a row therefore saves once for each of them.
void WriteInt(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}
void WriteText(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Store().Save();
}

void Write(const IntEntry& e, int value) { WriteInt(KeyOf(e.key, e.scope), value); }
int Read(const IntEntry& e) { return Store().GetInt(KeyOf(e.key, e.scope), e.def); }
void Write(const SwitchEntry& e, bool on) { WriteInt(KeyOf(e.key, e.scope), on ? 1 : 0); }
// The default counts only while the key is missing. A stored 2 reads as off even for kSound, whose
// default is on.
bool Read(const SwitchEntry& e) { return Store().GetInt(KeyOf(e.key, e.scope), e.def ? 1 : 0) == 1; }
void Write(const TextEntry& e, const std::string& value) { WriteText(KeyOf(e.key, e.scope), value); }
std::string Read(const TextEntry& e) { return Store().GetString(KeyOf(e.key, e.scope), e.def); }

// The JSON is built once, so the logged text is exactly the text that is stored.
void SaveLineUp(const LineUpEntry& e, const HeroesFormation& formation) {
    std::string json = SettingManager::ConvertHeroesFormationToString(formation);
    if (e.logSave) Debug::Log(std::string("---- Save line-up ") + e.key + ": " + json);
    WriteText(KeyOf(e.key, Scope::UserId), json);
}

// Logs the raw stored text before parsing, so what was saved can be seen even if the parse fails.
// A missing entry gives empty text, which converts to a new formation.
HeroesFormation ReadLineUp(const LineUpEntry& e) {
    std::string text = Store().GetString(KeyOf(e.key, Scope::UserId), "");
    if (e.logRead) Debug::Log(std::string("---- Read line-up ") + e.key + ": " + text);
    return SettingManager::ConvertStringToHeroesFormation(text);
}

// Local date-time text ("MM/dd/yyyy HH:mm:ss", or the round-trip "yyyy-MM-ddTHH:mm:ss" with an
// optional fraction of up to 7 digits) as local milliseconds since 1970.
bool ParseLocalDateTime(const std::string& text, int64_t& localMs) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int used = 0;
    char tail = 0;
    int64_t fractionMs = 0;
    // The trailing %c catches leftovers: "03/05/2024 10:20:30" converts exactly six fields and is
    // accepted, while the same text followed by "x" converts seven and is not. Month comes first
    // in this form.
    bool read = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &mo, &d, &y, &h, &mi, &s, &tail) == 6;
    // %n stores how many characters were consumed and doesn't count as a conversion, so the
    // expected result is still 6. For "2024-03-05T10:20:30.1234567" used becomes 19 and the rest
    // is ".1234567".
    if (!read && std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6) {
        std::string_view rest = std::string_view(text).substr(static_cast<size_t>(used));
        if (!rest.empty()) {
            // What follows the seconds must be a dot and one to seven digits. A lone dot, an
            // eighth digit or a zone suffix such as "Z" makes the whole text unreadable.
            std::string_view digits = rest.substr(1);
            if (rest[0] != '.' || digits.empty() || digits.size() > 7 ||
                digits.find_first_not_of("0123456789") != std::string_view::npos)
                return false;
            // Keeps milliseconds only: "1234567" is cut to "123", and "5" is padded to "500",
            // since .5 s is 500 ms. The min keeps the unsigned subtraction from going below zero
            // when there are more than three digits.
            std::string ms =
                std::string(digits.substr(0, 3)) + std::string(3 - std::min<size_t>(3, digits.size()), '0');
            fractionMs = std::stoi(ms);
        }
        read = true;
    }
    if (!read) return false;
    std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(mo)),
                                     std::chrono::day(unsigned(d))};
    // ok() turns down days the calendar lacks, such as 30 February. localMs is assigned only after
    // all checks, so a false result leaves the caller's value untouched.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    auto days = std::chrono::sys_days(date).time_since_epoch();
    // For 1970-01-02T01:00:00.5 this is 86,400,000 for the day, 3,600,000 for the hour and 500 for
    // the fraction, 90,000,500 in total. No zone offset is applied, so the result may only be
    // compared with another local time.
    localMs = std::chrono::duration_cast<std::chrono::milliseconds>(days).count() +
              ((int64_t{h} * 60 + mi) * 60 + s) * 1000 + fractionMs;
    return true;
}

}  // namespace

void SettingManager::SaveClientLanguage(int languageCode) {
    WriteInt(KEY_CLIENT_LANGUAGE_CODE, languageCode);
}
// The caller supplies the default, unlike the entries above; HasUserChooseLanguage relies on this
// to tell a missing entry from a stored one.
int SettingManager::GetClientLanguage(int defaultLanguage) {
    return Store().GetInt(KEY_CLIENT_LANGUAGE_CODE, defaultLanguage);
}
// Works because a missing entry returns the marker itself. The marker must never become a real
// language code, or that choice would read as not made.
bool SettingManager::HasUserChooseLanguage() {
    return GetClientLanguage(kNoLanguageChosen) != kNoLanguageChosen;
}

// Also deletes the plain entry with the same key, so GetPassword can't fall back to an older value
// there.
void SettingManager::SavePassword(const std::string& pwd) {
    engine::CredentialStore::Set(KEY_PASSWORD, pwd);
    Store().DeleteKey(KEY_PASSWORD);
    Store().Save();
}

std::string SettingManager::GetPassword() {
    // The credential store comes first; the plain setting is looked at only when it holds nothing.
    // With neither present the result is an empty string.
    if (auto pwd = engine::CredentialStore::Get(KEY_PASSWORD)) return *pwd;
    if (!Store().HasKey(KEY_PASSWORD)) return "";
    // An earlier version kept the password as a plain setting: move it into the protected store.
    std::string plain = Store().GetString(KEY_PASSWORD, "");
    // The plain copy is deleted only once the credential store reports success. After a failed
    // move it stays, and the next call tries again; the password is returned in both cases.
    if (engine::CredentialStore::Set(KEY_PASSWORD, plain)) {
        Store().DeleteKey(KEY_PASSWORD);
        Store().Save();
    }
    return plain;
}

// From here on each pair shares one descriptor, which keeps key, prefix and default the same for
// writing and reading.
void SettingManager::SaveCp(const std::string& cp) { Write(kCp, cp); }
std::string SettingManager::GetCp() { return Read(kCp); }
void SettingManager::SaveLastLoginType(int loginType) { Write(kLastLoginType, loginType); }
int SettingManager::GetLastLoginType() { return Read(kLastLoginType); }
void SettingManager::SaveFpsSettingValue(int fpsValue) { Write(kFpsSetting, fpsValue); }
int SettingManager::GetFpsSettingValue() { return Read(kFpsSetting); }
// Changes the stored value only. The session's copy, GameContext's m_SoundOn, is set by the
// caller, as PanelSettingAccount does; the music pair works the same way.
void SettingManager::SaveSoundSetting(bool soundOn) { Write(kSound, soundOn); }
bool SettingManager::GetSoundSetting() { return Read(kSound); }
void SettingManager::SaveMusicSetting(bool musicOn) { Write(kMusic, musicOn); }
bool SettingManager::GetMusicSetting() { return Read(kMusic); }
void SettingManager::SaveDungeonSkipBattle(bool isSkip) { Write(kDungeonSkip, isSkip); }
bool SettingManager::GetDungeonSkipBattle() { return Read(kDungeonSkip); }
void SettingManager::SaveWimoId(const std::string& wimoId) { Write(kWimoId, wimoId); }
std::string SettingManager::GetWimoId() { return Read(kWimoId); }
void SettingManager::SaveUsername(const std::string& username) { Write(kUsername, username); }
std::string SettingManager::GetUsername() { return Read(kUsername); }
void SettingManager::SaveEmailLogin(const std::string& email) { Write(kEmailLogin, email); }
std::string SettingManager::EmailLogin() { return Read(kEmailLogin); }
void SettingManager::SaveUsernameLink(const std::string& usernamelink) { Write(kUsernameLink, usernamelink); }
std::string SettingManager::GetUsernameLink() { return Read(kUsernameLink); }
void SettingManager::SaveLastTimeScale(int timeScaleLevel) { Write(kLastTimeScale, timeScaleLevel); }
int SettingManager::GetLastTimeScale() { return Read(kLastTimeScale); }

// Uses the key exactly as given, with no user prefix. Accounts on one device share the value
// unless the caller puts something of the user into the key; LoadStringValue needs that same full
// key.
void SettingManager::SaveStringValue(const std::string& key, const std::string& value) {
    WriteText(key, value);
}
void SettingManager::SaveIntValue(const std::string& key, int value) { WriteInt(key, value); }
std::string SettingManager::LoadStringValue(const std::string& key, const std::string& defautValue) {
    return Store().GetString(key, defautValue);
}
int SettingManager::LoadIntValue(const std::string& key, int defautValue) {
    return Store().GetInt(key, defautValue);
}

// Stored under the current username, so a call made before m_Username is set uses the bare key and
// its value isn't found after login.
void SettingManager::SaveLastLoginServerName(const std::string& svName) { Write(kLastLoginServer, svName); }
std::string SettingManager::GetLastLoginServerName() { return Read(kLastLoginServer); }

// The local time of this visit in the round-trip form, which GetTimeElapsed... reads back exactly.
void SettingManager::SaveDateTimeVisitCelesIsland() {
    // The pattern writes seven fraction digits, the most ParseLocalDateTime accepts; a longer
    // fraction would make each stored visit unreadable.
    Write(kLastVisitIsland, Utils::FormatDate(Timer::LocalNow(), kRoundTripLocal));
}

// Zero has several meanings: no visit stored, a stored text that can't be read, or a visit less
// than a second ago. Only the unreadable text logs a warning.
std::chrono::seconds SettingManager::GetTimeElapsedFromLastTimeVisitCelesIsland() {
    std::string stored = Read(kLastVisitIsland);
    Debug::Log("------- Last visit island:" + stored);
    if (stored.empty()) return std::chrono::seconds(0);
    int64_t visitMs = 0;
    if (!ParseLocalDateTime(stored, visitMs)) {
        Debug::LogWarning("------- Last visit island: unreadable date");
        return std::chrono::seconds(0);
    }
    // The stored visit is local time, so the current UTC time is moved to local before
    // subtracting: an offset of 120 minutes adds 7,200,000 ms.
    int64_t nowMs = engine::Clock::UtcNowMs() + int64_t{engine::Clock::LocalOffsetMinutes()} * 60'000;
    // The cast drops the part of a second, so 1,999 ms gives 1 s. A device clock set back to
    // before the visit gives a negative result.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds(nowMs - visitMs));
}

// Kept per user identity; a user with nothing stored reads level 1, not 0.
void SettingManager::SaveLastTowerLevel(int towerLevel) { Write(kLastTowerLevel, towerLevel); }
int SettingManager::GetLastTowerLevel() { return Read(kLastTowerLevel); }
void SettingManager::SetTutorialPlayed(bool played) { Write(kTutorialPlayed, played); }
bool SettingManager::HasTutorialPlayed() { return Read(kTutorialPlayed); }
void SettingManager::SetLastLevelCheckUnlockFeature(int playerLevel) { Write(kLastLevelCheck, playerLevel); }
int SettingManager::GetLastLevelCheckUnlockFeature() { return Read(kLastLevelCheck); }
// The value goes to the campaign entry, whatever the parameter's name suggests; the player level
// has its own entry in the pair above.
void SettingManager::SetLastCampaignLevelIdCheckUnlockFeature(int playerLevel) {
    Write(kLastCampaignCheck, playerLevel);
}
int SettingManager::GetLastCampaignLevelIdCheckUnlockFeature() { return Read(kLastCampaignCheck); }

void SettingManager::SaveHeroesBattleTool(const HeroesBattleTool& heroesbattletool) {
    Write(kHeroesBattleTool, ConvertHeroesBattleToolToString(heroesbattletool));
}

// An empty or missing entry still yields a usable object, because the conversion starts from a new
// HeroesBattleTool.
HeroesBattleTool SettingManager::GetHeroesBattleTool() {
    std::string text = Read(kHeroesBattleTool);
    Debug::Log("---- Read battle tool: " + text);
    return ConvertStringToHeroesBattleTool(text);
}

void SettingManager::SaveFormationHome(const HeroesFormation& f) { SaveLineUp(kHome, f); }
HeroesFormation SettingManager::GetFormationHome() { return ReadLineUp(kHome); }
void SettingManager::SaveFormationCampaign(const HeroesFormation& f) { SaveLineUp(kCampaign, f); }
HeroesFormation SettingManager::GetFormationCampaign() { return ReadLineUp(kCampaign); }
void SettingManager::SaveFormationBrave(const HeroesFormation& f) { SaveLineUp(kBrave, f); }
HeroesFormation SettingManager::GetFormationBrave() { return ReadLineUp(kBrave); }
void SettingManager::SaveFormationGuildWar(const HeroesFormation& f) { SaveLineUp(kGuildWar, f); }
HeroesFormation SettingManager::GetFormationGuildWar() { return ReadLineUp(kGuildWar); }
void SettingManager::SaveFormationGuildBoss(const HeroesFormation& f) { SaveLineUp(kGuildBoss, f); }
HeroesFormation SettingManager::GetFormationGuildBoss() { return ReadLineUp(kGuildBoss); }
void SettingManager::SaveFormationPrayForFire(const HeroesFormation& f) { SaveLineUp(kPray, f); }
// Reads the entry that SaveFormationPrayForFire writes. The line-up saved by
// SaveFormationGuildBoss is a different one and comes back through GetFormationGuildBoss.
HeroesFormation SettingManager::GetFormationBattleBossGuild() { return ReadLineUp(kPray); }
void SettingManager::SaveFormationRaid(const HeroesFormation& f) { SaveLineUp(kRaid, f); }
HeroesFormation SettingManager::GetFormationRaid() { return ReadLineUp(kRaid); }
void SettingManager::SaveFormationArena1(const HeroesFormation& f) { SaveLineUp(kArena1, f); }
HeroesFormation SettingManager::GetFormationArena1() { return ReadLineUp(kArena1); }
void SettingManager::SaveFormationArena3(const HeroesFormation& f) { SaveLineUp(kArena3, f); }
HeroesFormation SettingManager::GetFormationArena3() { return ReadLineUp(kArena3); }
void SettingManager::SaveFormationAllStars(const HeroesFormation& f) { SaveLineUp(kAllStars, f); }
HeroesFormation SettingManager::GetFormationAllStars() { return ReadLineUp(kAllStars); }
void SettingManager::SaveFormationFriend(const HeroesFormation& f) { SaveLineUp(kFriend, f); }
HeroesFormation SettingManager::GetFormationFriend() { return ReadLineUp(kFriend); }
void SettingManager::SaveFormationCelestial(const HeroesFormation& f) { SaveLineUp(kCelestial, f); }
HeroesFormation SettingManager::GetFormationCelestial() { return ReadLineUp(kCelestial); }
void SettingManager::SaveFormationBrokenSpace(const HeroesFormation& f) { SaveLineUp(kBrokenSpace, f); }
HeroesFormation SettingManager::GetFormationBrokenSpace() { return ReadLineUp(kBrokenSpace); }
void SettingManager::SaveFormationBrokenSpaceNew(const HeroesFormation& f) { SaveLineUp(kBrokenSpaceNew, f); }
HeroesFormation SettingManager::GetFormationBrokenSpaceNew() { return ReadLineUp(kBrokenSpaceNew); }

// For modes without a descriptor of their own. The temporary entry only borrows the key's
// characters, which is fine because SaveLineUp doesn't keep it past the call. The user identity is
// still prefixed, so pass the bare key here, unlike with SaveStringValue.
void SettingManager::SaveFormation(const std::string& key, const HeroesFormation& heroFormation) {
    SaveLineUp({key.c_str(), false, false}, heroFormation);
}

HeroesFormation SettingManager::GetFormation(const std::string& key) {
    return ReadLineUp({key.c_str(), false, false});
}

std::string SettingManager::ConvertHeroesFormationToString(const HeroesFormation& heroFormation) {
    return Record<HeroesFormation>::ToJson(heroFormation);
}

HeroesFormation SettingManager::ConvertStringToHeroesFormation(const std::string& strFormation) {
    HeroesFormation formation;
    // A failed read leaves the new line-up untouched (and logs why).
    if (!strFormation.empty()) Record<HeroesFormation>::FromJson(strFormation, formation);
    // Runs on every path, for a parsed line-up as well as for a new one, so callers get teams that
    // went through FitSlots whatever was stored.
    for (HeroesTeam& team : formation.m_Team) team.FitSlots();
    // Logs the result of each conversion, whatever the entry's logRead says; that flag covers only
    // the raw text in ReadLineUp.
    Debug::Log(Record<HeroesFormation>::ToJson(formation));
    return formation;
}

std::string SettingManager::ConvertHeroesBattleToolToString(const HeroesBattleTool& heroBattleTool) {
    return Record<HeroesBattleTool>::ToJson(heroBattleTool);
}

HeroesBattleTool SettingManager::ConvertStringToHeroesBattleTool(const std::string& strHeroesBattleTool) {
    HeroesBattleTool tool;
    if (!strHeroesBattleTool.empty()) Record<HeroesBattleTool>::FromJson(strHeroesBattleTool, tool);
    // The two teams are separate members here, not a list as in HeroesFormation, so a further team
    // would need its own call.
    tool.team_1.FitSlots();
    tool.team_2.FitSlots();
    Debug::Log(Record<HeroesBattleTool>::ToJson(tool));
    return tool;
}
