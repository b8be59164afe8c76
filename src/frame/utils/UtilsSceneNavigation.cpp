// Where to get an item (each source leads to its feature through the gateways, with their unlock
// rules, or to a popup, a tutorial or the event host), and the hero refresh request.
#include "events/EventUtils.h"
#include "eventtemplates/host/KvEventScene.h"
#include "events/PopupGameEvents.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupFriendController.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace Utils {

namespace {

using TeleportEx::GateWayID;

// Sources that go through a gateway.
struct SourceGateway {
    DropPositionType source;
    GateWayID gateway;
};
// CompleteMission7Days searches this table before its switch, so a source listed here never
// reaches a case there. Several sources may share one gateway, as the four guild sources do, but a
// source should have one row because the first match wins.
constexpr SourceGateway kSourceGateways[] = {
    {DropPositionType::CAMPAIGN, GateWayID::CampaignScene},
    {DropPositionType::FORGE, GateWayID::ForgeScene},
    {DropPositionType::CASINO, GateWayID::LuckySpinScene},
    {DropPositionType::CASINO_STORE, GateWayID::LuckySpinScene},
    {DropPositionType::TAVERN, GateWayID::TarvenScene},
    {DropPositionType::BRAVE_TRIAL_STORE, GateWayID::BraveTrialScene2},
    {DropPositionType::BRAVE_TRIAL, GateWayID::BraveTrialScene2},
    {DropPositionType::TRIAL_OF_CHAMPION_STORE, GateWayID::ArenaScene},
    {DropPositionType::ARENA, GateWayID::ArenaScene},
    {DropPositionType::SUMMON_HERO, GateWayID::SummonOrbScene},
    {DropPositionType::GUILD, GateWayID::GuildScene},
    {DropPositionType::GUILD_STORE, GateWayID::GuildScene},
    {DropPositionType::BOSS_GUILD, GateWayID::GuildScene},
    {DropPositionType::GUILD_SKILL, GateWayID::GuildScene},
    {DropPositionType::CELESTIAL, GateWayID::CelestialScene},
    {DropPositionType::BUY_FOOD_ARMY, GateWayID::CelestialScene},
    {DropPositionType::FIGHT_CAMP, GateWayID::CelestialScene},
    {DropPositionType::ALTAR, GateWayID::AltarScene},
    {DropPositionType::ALTAR_STORE, GateWayID::AltarScene},
    {DropPositionType::TRIAL_OF_CHAMPION, GateWayID::CrystalCrownScene},
    {DropPositionType::TOWER_OF_OBLIVION, GateWayID::TowerNewScene},
    {DropPositionType::SUPER_CASINO, GateWayID::SuperLuckySpinScene},
    {DropPositionType::HERO_LIST, GateWayID::HeroListNewScene},
    {DropPositionType::FUSE_HERO, GateWayID::FusingHeroScene},
};

// Lowest last campaign level at which EVENT_RAID starts its tutorial: 221 starts it, 220 does
// nothing.
constexpr int kEventRaidMinCampaignLevel = 221;
constexpr int kEventRaidTutorial = 29;

// Asks whether to open the event host on a tab; accepting opens it there.
void AskForEventHost(const std::string& message, int tab) {
    // Nothing changes until the player accepts; the close button is given no action. The tab is
    // captured by value because the accept action can run after this function has returned.
    PopupMessage::ShowUp(
        message, I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [tab] {
            // Both tab values are stored before the scene is loaded, so they are already in place
            // when the event scene starts. They are kept equal here; a change to one needs the
            // same change to the other.
            PopupGameEvents::m_IdTab = tab;
            KvEventScene::ResumeTabId = tab;
            // This is the general loader, which also drops cached atlases and resets the popup
            // counter, unlike the named scene loaders.
            LoadScene(EventUtils::GetNameSceneEvent());
        },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

}  // namespace

// Resolves a source in two stages: first the gateway table, then a switch for sources that open a
// popup, a tutorial or the event host question. A new source that is a plain gateway needs only a
// table row; one with its own action needs a case below and no row.
void CompleteMission7Days(DropPositionType m_TypePosition) {
    for (const SourceGateway& entry : kSourceGateways) {
        if (entry.source != m_TypePosition) continue;
        // The gateway decides whether the feature is unlocked; this function returns at once and
        // does not look at the outcome.
        TeleportEx::Teleport::To(entry.gateway);
        return;
    }
    switch (m_TypePosition) {
        case DropPositionType::MARKET:
            PopupShop::ShowUp(PopupShop::SHOP_PELK);
            break;
        case DropPositionType::PURCHASE:
            PopupSpendPelk::ShowUp();
            break;
        case DropPositionType::EVENT_RAID:
            // Below the required level the request ends silently, without a message or a scene
            // change.
            if (StaticData::m_LastCampaignLevelId >= kEventRaidMinCampaignLevel)
                TutorialManager::GetInstance().SetCurrentTutorial(kEventRaidTutorial);
            break;
        case DropPositionType::FRIEND:
            PopupFriendController::ShowYourself(PopupFriendController::TAB_FRIEND_LIST);
            break;
        case DropPositionType::SCOUT:
            PopupFriendController::ShowYourself(PopupFriendController::TAB_SCOUT);
            break;
        case DropPositionType::BUY_COIN:
            PopupHandOfMidas::ShowUp();
            break;
        case DropPositionType::MONTH_EVENT:
            // The two event sources differ only in their question and in the tab that accepting
            // opens.
            AskForEventHost(I2LanguagesHelper::GetTranslation("MISC_2_UTILS_MSG_MONTH_EVENT"),
                            KvEventScene::TAB_EVENT_MONTH);
            break;
        case DropPositionType::ENDOW_EVENT:
            AskForEventHost(I2LanguagesHelper::GetTranslation("MISC_2_UTILS_MSG_ENDOW_EVENT") + " ",
                            KvEventScene::TAB_EVENT_COOL);
            break;
        // A source found neither in the table nor in a case is ignored without a log entry.
        default:
            break;
    }
}

// Collects the ids of the whole inventory and passes them on in a single call, rather than one
// request per hero.
void ResetInforHero() {
    std::vector<int64_t> heroIds;
    for (const auto& hero : PlayerInventory::GetInstance().GetListHeroModel(false))
        if (hero) heroIds.push_back(hero->m_HeroId);
    // Without a data sender nothing is requested. With an empty inventory HeroRequestInfo is still
    // called, with an empty list.
    if (auto& sender = GameContext::GetIntance().dataSender) sender->HeroRequestInfo(heroIds);
}

}  // namespace Utils
