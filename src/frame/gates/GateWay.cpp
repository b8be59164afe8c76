/*
 * Decides from one compile-time table whether a feature is open, what its refusal says and which
 * scene it loads. Excute asks Check and then runs either Go or ShowDesc; GWScene answers these for
 * its id through PassesUnlock, the scene name and ShowRefusal. Each table lookup goes through
 * RuleOf, so an unknown id gets the None row. Progress is read from StaticData and GameContext at
 * the moment of the call, and nothing is remembered between calls.
 */
#include "frame/gates/GateWay.h"

#include <array>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "home/HubEntries.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace TeleportEx {

void GateWay::Excute() {
    if (Check())
        Go();
    else
        ShowDesc();
}

namespace GateWays {
namespace {

// What must be above its threshold (strictly) for the gateway to open.
enum class Unlock {
    Always,
    // Used by the None row, so ids outside the table are refused too.
    Never,
    Campaign,    // StaticData::m_LastCampaignLevelId
    Quest,       // StaticData::m_CurrentQuestId
    Level,       // GameContext::m_PlayerLevel
    LevelOrVip,  // the player level, or GameContext::m_LevelVIP above vipAbove
};

// Selects how ShowRefusal reads a row's text and args.
enum class Refusal {
    None,
    Plain,      // text as it is, untranslated
    Campaign,   // Utils::GetTextRequireClearCampagin(args[0])
    Formatted,  // the translation of the key text with args as {0}, {1}
};

// One gateway's row. The thresholds hold the highest value that still keeps the gateway shut,
// while args holds the numbers the player reads: AltarScene stores 19 and its message says 20,
// SuperLuckySpinScene stores 79 and 2 and its message says 80 and 3. Changing a threshold
// therefore means checking args as well.
struct Rule {
    GateWayID id;
    const char* scene;
    Unlock unlock;
    int above;
    int vipAbove;
    Refusal refusal;
    const char* text;
    std::array<int, 2> args;
    // How many of args a Formatted refusal passes to the translation; the other kinds do not read
    // it.
    int argCount;
};

// Such a row passes without reading any progress, and its refusal shows nothing.
constexpr Rule Open(GateWayID id, const char* scene) {
    return {id, scene, Unlock::Always, 0, 0, Refusal::None, "", {0, 0}, 0};
}

// Opens above campaign level n; the refusal names that level.
constexpr Rule AboveCampaign(GateWayID id, const char* scene, int n) {
    // The same n is threshold and message number: with 28, ArenaScene is shut while the last
    // campaign level is 28 and opens at 29.
    return {id, scene, Unlock::Campaign, n, 0, Refusal::Campaign, "", {n, 0}, 1};
}

using G = GateWayID;

// Indexed by id.
// clang-format off
constexpr std::array<Rule, kGateWayCount> kRules = {{
    {G::None, "None", Unlock::Never, 0, 0, Refusal::Plain, "Feature is not avalable !", {0, 0}, 0},
    AboveCampaign(G::AllStarsLeagueScene, "AllStarsLeagueScene", 280),
    Open(G::AllStarsResultScene, "AllStarsResultScene"),
    {G::AltarScene, "AltarScene", Unlock::Level, 19, 0, Refusal::Formatted, "MSG_REQUIRE_LEVEL_2", {20, 0}, 1},
    AboveCampaign(G::ArenaScene, "ArenaScene", 28),
    Open(G::BattleScene, "BattleScene"),
    AboveCampaign(G::BraveTrialScene2, "BraveTrialScene2", 70),
    Open(G::CampaignScene, "CampaignScene"),
    AboveCampaign(G::CrystalCrownScene, "CrystalCrownScene", 28),
    AboveCampaign(G::CelestialScene, "CelestialScene", 45),
    AboveCampaign(G::DungeonScene, "DungeonScene", 130),
    // The refusal names the last quest that still keeps the forge shut, as the fusion one does.
    {G::ForgeScene, "ForgeScene", Unlock::Quest, 14, 0, Refusal::Formatted, "MSG_REQUIRE_QUEST_LEVEL", {14, 0}, 1},
    {G::FusingHeroScene, "FusingHeroScene", Unlock::Quest, 10, 0, Refusal::Formatted, "MSG_REQUIRE_QUEST_LEVEL", {10, 0}, 1},
    AboveCampaign(G::GuildScene, "GuildScene", 61),
    Open(G::Home2Scene, "Home2Scene"),
    Open(G::HeroListNewScene, "HeroListNewScene"),
    Open(G::ItemListScene, "ItemListScene"),
    Open(G::LoginScene, "LoginScene"),
    Open(G::LuckySpinScene, "LuckySpinScene"),
    Open(G::VuzivadidaScene, "VuzivadidaScene"),
    AboveCampaign(G::MonsterScene, "MonsterScene", 150),
    {G::SuperLuckySpinScene, "SuperLuckySpinScene", Unlock::LevelOrVip, 79, 2, Refusal::Formatted, "MSG_REQUIRE_VIP_OR_LEVEL", {80, 3}, 2},
    AboveCampaign(G::SummonOrbScene, "SummonOrbScene", 59),
    Open(G::SummonScrollScene, "SummonScrollScene"),
    AboveCampaign(G::ZirurerScene, "ZirurerScene", 70),
    AboveCampaign(G::SealedLand, "SealedLand", 270),
    Open(G::SplashScene, "SplashScene"),
    {G::ReplaceHeroScene, "ReplaceHeroScene", Unlock::Never, 0, 0, Refusal::Plain, "Comming Soon", {0, 0}, 0},
    AboveCampaign(G::TrialOfChampionScene, "TrialOfChampionScene", 120),
    AboveCampaign(G::TarvenScene, "TarvenScene", 100),
    AboveCampaign(G::TowerNewScene, "TowerNewScene", 33),
    {G::WorldScene, "WorldScene", Unlock::Campaign, 19, 0, Refusal::Formatted, "MSG_REQUIRE_CAMPAIGN_LEVEL", {2, 9}, 2},
    Open(G::ToolBattle, "ToolBattle"),
    Open(G::ToolBattleV2, "ToolBattleV2"),
    Open(G::VillageScene, "VillageScene"),
    Open(G::BreedScene, "BreedScene"),
    AboveCampaign(G::CrystalCrownNewbieScene, "CrystalCrownNewbieScene", 28),
    AboveCampaign(G::TrialOfNewbieScene, "TrialOfNewbieScene", 120),
}};
// clang-format on

constexpr bool IndexedById() {
    // A row out of place would give an id another feature's test and scene. A row left off the end
    // is caught as well: the array fills it with zeros, so its id reads as None at an index other
    // than 0.
    for (size_t i = 0; i < kRules.size(); ++i)
        if (static_cast<size_t>(kRules[i].id) != i) return false;
    return true;
}
static_assert(IndexedById(), "the gateway table is indexed by id");

// Ids outside the table, negative ones too, take None's row.
const Rule& RuleOf(GateWayID id) {
    // The unsigned cast lets one upper bound cover both ends: -1 becomes 4294967295 and lands on
    // row 0, just as 38 does.
    auto index = static_cast<uint32_t>(id);
    return kRules[index < kRules.size() ? index : 0];
}

}  // namespace

bool PassesUnlock(GateWayID id) {
    const Rule& rule = RuleOf(id);
    switch (rule.unlock) {
        case Unlock::Always:
            return true;
        case Unlock::Never:
            return false;
        case Unlock::Campaign:
            return StaticData::m_LastCampaignLevelId > rule.above;
        case Unlock::Quest:
            // With the forge's 14, quest 14 is still refused and quest 15 passes.
            return StaticData::m_CurrentQuestId > rule.above;
        case Unlock::Level:
            return GameContext::GetIntance().m_PlayerLevel > rule.above;
        case Unlock::LevelOrVip: {
            const GameContext& context = GameContext::GetIntance();
            // Either value is enough. With 79 and 2, level 80 at VIP 0 passes and so does level 10
            // at VIP 3, but level 79 at VIP 2 does not.
            return context.m_PlayerLevel > rule.above || context.m_LevelVIP > rule.vipAbove;
        }
    }
    // Reached only if unlock holds a value outside its enumerators; the gateway then stays shut.
    return false;
}

// Does not test the unlock itself: an id whose gateway is open still gets its row's toast, so
// callers run the test first, as Excute does.
void ShowRefusal(GateWayID id) {
    const Rule& rule = RuleOf(id);
    switch (rule.refusal) {
        case Refusal::None:
            return;
        case Refusal::Plain:
            Toast::ShowToast(rule.text);
            return;
        case Refusal::Campaign:
            Toast::ShowToast(Utils::GetTextRequireClearCampagin(rule.args[0]));
            return;
        case Refusal::Formatted: {
            std::vector<std::string> values;
            // Stops at argCount so that an unused zero is not passed on: AltarScene yields "20"
            // alone, SuperLuckySpinScene yields "80" and "3".
            for (int i = 0; i < rule.argCount; ++i)
                values.push_back(std::to_string(rule.args[static_cast<size_t>(i)]));
            Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(rule.text, values));
            return;
        }
    }
}

GWScene::GWScene(GateWayID id) : m_Id(id) {}

bool GWScene::Check() { return PassesUnlock(m_Id); }

// Does not repeat the unlock test; a caller that skips Check enters whatever the player's
// progress.
void GWScene::Go() {
    const std::string scene(SceneNameOf(m_Id));
    // The tool scenes exist in developer-tools builds only; elsewhere their gates answer as the hub does
    // for a screen the build lacks.
    const bool tool = m_Id == GateWayID::ToolBattle || m_Id == GateWayID::ToolBattleV2;
    // Only the two tool ids are checked for registration; other ids go straight to LoadScene.
    if (tool && !engine::SceneManager::IsRegistered(scene)) {
        HubEntries::NotAvailable(scene);
        return;
    }
    Utils::LoadScene(scene);
}

void GWScene::ShowDesc() { ShowRefusal(m_Id); }

}  // namespace GateWays

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view SceneNameOf(GateWayID id) { return GateWays::RuleOf(id).scene; }

}  // namespace TeleportEx
