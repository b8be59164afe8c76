/*
 * Turns a source id into an entry that can name the source and take the player there. Two tables
 * keyed by the same ids drive it: kMakers picks the class to create, and kSources holds the text
 * key, the kind of action and its argument. An entry stores only its id and looks its row up again
 * on each call. A new source therefore needs a row in both tables: without a maker the factory
 * gives PosUnknow, and without a source row the entry has an empty text key and a tap does
 * nothing.
 */
#include "items/DropPosironFactory.h"

#include "engine/Debug.h"
#include "events/EventUtils.h"
#include "eventtemplates/host/KvEventScene.h"
#include "events/PopupGameEvents.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupFriendController.h"
#include "home/HubEntries.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "startup/PopupMasteringHero.h"
#include "startup/TutorialManager.h"
#include "state/context/StaticData.h"

namespace {

using TeleportEx::GateWayID;
using T = DropPositionType;

// What an entry does when tapped.
enum class Go {
    Gateway,
    Shop,
    Challenge,
    BraveTrialStore,
    SpendPelk,
    DailyQuest,
    EventRaid,
    Friend,
    BuyCoin,
    EndowEvent,
    EventHostTab
};

// One row of the source table. How arg is read depends on go; the rows whose action takes no
// argument carry 0.
struct Source {
    DropPositionType type;
    const char* descKey;
    Go go;
    int arg;  // the gateway, the shop id or the event tab
};

// Lets gateway ids share the int column with shop ids and tab ids while the table stays a
// compile-time constant.
constexpr int G(GateWayID id) { return static_cast<int>(id); }

// Ids are unique here, and RowOf returns the first match, so a repeated id would hide the later
// row. Different ids may share a target: GUILD and GUILD_STORE both open the guild gateway.
constexpr Source kSources[] = {
    {T::CAMPAIGN, "MISC_2_LBL_CAMPAIGN_2", Go::Gateway, G(GateWayID::CampaignScene)},
    {T::MARKET, "LBL_HOME_2_SCENE_SHOP", Go::Shop, 1},
    {T::CHALLENGE, "LBL_HOME_2_SCENE_ACHIEVEMENT", Go::Challenge, 0},
    {T::FORGE, "LBL_HOME_2_SCENE_STORE", Go::Gateway, G(GateWayID::ForgeScene)},
    {T::CASINO, "LBL_HOME_2_SCENE_LUCKY_ROUND", Go::Gateway, G(GateWayID::LuckySpinScene)},
    {T::TAVERN, "LBL_WORLD_SCENE_TARVEN", Go::Gateway, G(GateWayID::TarvenScene)},
    {T::BRAVE_TRIAL_STORE, "LBL_HOME_2_SCENE_SHOP", Go::BraveTrialStore, 6},
    {T::TRIAL_OF_CHAMPION_STORE, "MISC_2_CHAMPION_STORE", Go::Gateway, G(GateWayID::TrialOfChampionScene)},
    {T::PURCHASE, "LBL_HOME_2_SCENE_EVENT", Go::SpendPelk, 0},
    {T::DAILY_QUEST, "MISC_2_DAILY_QUEST", Go::DailyQuest, 0},
    {T::SUMMON_HERO, "LBL_HOME_2_SCENE_SPECIAL_RECRUIT", Go::Gateway, G(GateWayID::SummonScrollScene)},
    {T::GUILD, "MSG_LABEL_GUILD", Go::Gateway, G(GateWayID::GuildScene)},
    {T::CELESTIAL, "LBL_WORLD_SCENE_ISLAND", Go::Gateway, G(GateWayID::CelestialScene)},
    {T::EVENT_RAID, "MISC_2_LBL_CAMPAIGN", Go::EventRaid, G(GateWayID::WorldScene)},
    {T::ALTAR, "MSG_LABEL_ALTAR", Go::Gateway, G(GateWayID::AltarScene)},
    {T::GUILD_STORE, "LBL_GUILD_STORE", Go::Gateway, G(GateWayID::GuildScene)},
    {T::CASINO_STORE, "MISC_2_LBL_CASINO_STORE", Go::Shop, 2},
    {T::ALTAR_STORE, "MISC_2_LBL_ALTAR_STORE", Go::Shop, 3},
    {T::BRAVE_TRIAL, "LBL_WORLD_SCENE_BRAVE_TRIAL", Go::Gateway, G(GateWayID::BraveTrialScene2)},
    {T::TRIAL_OF_CHAMPION, "LBL_WORLD_SCENE_ARENA", Go::Gateway, G(GateWayID::ArenaScene)},
    {T::FRIEND, "LBL_FRIEND", Go::Friend, PopupFriendController::TAB_FRIEND_LIST},
    {T::TOWER_OF_OBLIVION, "MISC_2_MSG_LABEL_TOWER_OF_OBLIVION", Go::Gateway, G(GateWayID::TowerNewScene)},
    {T::ARENA, "LBL_ARENA", Go::Gateway, G(GateWayID::ArenaScene)},
    {T::BUY_COIN, "MISC_2_LBL_BUY_COIN", Go::BuyCoin, 0},
    {T::ENDOW_EVENT, "LBL_HOME_2_SCENE_EVENT", Go::EndowEvent, 0},
    {T::WEEK_EVENT, "LBL_WEEK_EVENT", Go::EventHostTab, KvEventScene::TAB_EVENT_WEEK},
    {T::COOL_EVENT, "MISC_2_UTILS_LBL_COOL_EVENT", Go::EventHostTab, KvEventScene::TAB_EVENT_COOL},
};

constexpr int kChallengeMinQuest = 17;
// Compared with the last campaign level id, so it is one above the level the player is told to
// clear.
constexpr int kBraveTrialStoreMinLevel = 71;
constexpr int kEventRaidTutorialSuggest = 119;

const Source* RowOf(DropPositionType type) {
    for (const Source& source : kSources)
        if (source.type == type) return &source;
    return nullptr;
}

// Gives each entry class a creator of one common signature, so that plain function pointers can
// sit in kMakers. The result converts to a base pointer, which is sound because DropPositon has a
// virtual destructor.
template <class Entry>
std::unique_ptr<DropPositon> Make() {
    return std::make_unique<Entry>();
}

struct Maker {
    DropPositionType type;
    std::unique_ptr<DropPositon> (*make)();
};

constexpr Maker kMakers[] = {
    {T::CAMPAIGN, &Make<PosCampaign>},
    {T::MARKET, &Make<PosMarket>},
    {T::CHALLENGE, &Make<PosChallenge>},
    {T::FORGE, &Make<PosForge>},
    {T::CASINO, &Make<PosCasino>},
    {T::TAVERN, &Make<PosTavern>},
    {T::BRAVE_TRIAL_STORE, &Make<PosBraveTrialStore>},
    {T::TRIAL_OF_CHAMPION_STORE, &Make<PosTrialofChampionStore>},
    {T::PURCHASE, &Make<PosPurchase>},
    {T::DAILY_QUEST, &Make<PosDailyQuest>},
    {T::SUMMON_HERO, &Make<PosSummonHero>},
    {T::GUILD, &Make<PosGuild>},
    {T::CELESTIAL, &Make<PosCelestial>},
    {T::EVENT_RAID, &Make<PosEventRaid>},
    {T::ALTAR, &Make<PosAltar>},
    {T::GUILD_STORE, &Make<PosGuildStore>},
    {T::CASINO_STORE, &Make<PosCasinoStore>},
    {T::ALTAR_STORE, &Make<PosAltarStore>},
    {T::BRAVE_TRIAL, &Make<PosBraveTrial>},
    {T::TRIAL_OF_CHAMPION, &Make<PosTrialofChampion>},
    {T::FRIEND, &Make<PosFriend>},
    {T::TOWER_OF_OBLIVION, &Make<PosTowerofOblivion>},
    {T::ARENA, &Make<PosArena>},
    {T::BUY_COIN, &Make<PosBuyCoin>},
    {T::ENDOW_EVENT, &Make<PosEndowEvent>},
    {T::WEEK_EVENT, &Make<PosWeekEvent>},
    {T::COOL_EVENT, &Make<PosCoolEvent>},
};

}  // namespace

// Falls back to an empty key when the id has no row, so the result is never null.
const char* PosSource::DescKey() const {
    const Source* row = RowOf(m_Type);
    return row ? row->descKey : "";
}

std::string PosSource::GetDesc() { return I2LanguagesHelper::GetTranslation(DescKey()); }

// Runs the action of the entry's row. Only the challenge and brave trial store branches check
// progress here; gateway rows leave the matter to HubEntries.
void PosSource::GoPoTos() {
    const Source* row = RowOf(m_Type);
    if (!row) return;
    const int arg = row->arg;
    switch (row->go) {
        case Go::Gateway:
            // A gateway whose screen this client lacks answers as the hub does.
            HubEntries::Go(static_cast<GateWayID>(arg));
            break;
        case Go::Shop:
            PopupShop::ShowUp(arg);
            break;
        case Go::Challenge:
            // Quest 17 itself is enough: at 16 the player gets a toast naming 17, at 17 the popup
            // opens.
            if (StaticData::m_CurrentQuestId >= kChallengeMinQuest)
                PopupMasteringHero::ShowUp();
            else
                Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(
                    "MSG_REQUIRE_QUEST_LEVEL", {std::to_string(kChallengeMinQuest)}));
            break;
        case Go::BraveTrialStore:
            // With a last level id of 70 the toast asks for level 70; from 71 on the shop given by
            // the row opens.
            if (StaticData::m_LastCampaignLevelId >= kBraveTrialStoreMinLevel)
                PopupShop::ShowUp(arg);
            else
                Toast::ShowToast(Utils::GetTextRequireClearCampagin(kBraveTrialStoreMinLevel - 1));
            break;
        case Go::SpendPelk:
            PopupSpendPelk::ShowUp();
            break;
        // Opens the same popup as the challenge row, but without its quest condition.
        case Go::DailyQuest:
            PopupMasteringHero::ShowUp();
            break;
        case Go::EventRaid:
            HubEntries::Go(static_cast<GateWayID>(arg));
            // Set after the gateway call, whatever that call led to.
            TutorialManager::GetInstance().SetCurrentTutorialSuggest(kEventRaidTutorialSuggest);
            break;
        case Go::Friend:
            PopupFriendController::ShowYourself(arg);
            break;
        case Go::BuyCoin:
            PopupHandOfMidas::ShowUp();
            break;
        case Go::EndowEvent:
            HubEntries::Scene("KvEventScene");
            break;
        case Go::EventHostTab:
            // The wanted tab travels through two static fields, as the scene is requested by name
            // alone. They are written before the request so that the value is in place when the
            // event scene starts.
            PopupGameEvents::m_IdTab = arg;
            KvEventScene::ResumeTabId = arg;
            HubEntries::Scene(EventUtils::GetNameSceneEvent());
            break;
    }
}

// Searches the makers in order and creates a fresh entry that the caller owns. An unlisted id,
// such as a raw int cast by the other overload, ends in the error log and a PosUnknow.
std::unique_ptr<DropPositon> DropPosironFactory::GetDropPos(DropPositionType type) {
    for (const Maker& maker : kMakers)
        if (maker.type == type) return maker.make();
    engine::Debug::LogError("Invail type of positon");
    return std::make_unique<PosUnknow>();
}
