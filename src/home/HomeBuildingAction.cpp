/*
 * Runs one town building from the kind in m_BuildingType. Start settles the name plate from the
 * first matching row of kPlateRules. OnClick looks in kGateRules first and goes straight through
 * the gateway on a match; the remaining kinds reach a switch that holds the level checks, campaign
 * checks and popups. Progress is read from GameContext and StaticData at the moment of use, so a
 * click reflects progress made since Start, while the plate does not.
 */
#include "home/HomeBuildingAction.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "frame/gates/GateWayID.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "home/HubEntries.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "startup/PopupEventRaid.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using TeleportEx::GateWayID;

// The name plate rule of a building kind: the plate takes `shown` while the measure (campaign level, or
// player level) is at most `upTo`.
struct PlateRule {
    HomeBuilding building;
    bool byPlayerLevel;
    int upTo;
    bool shown;
};
// Kinds without a row keep the plate as it was built. Start stops at the first match, so a second
// row for the same kind would have no effect.
constexpr PlateRule kPlateRules[] = {
    {HomeBuilding::ARENA, false, 28, true},         {HomeBuilding::TOWER, false, 33, true},
    {HomeBuilding::DUNGEON, false, 130, false},     {HomeBuilding::BRAVE_TRIAL, false, 70, false},
    {HomeBuilding::EXPLORE, false, 45, false},      {HomeBuilding::TARVEN, false, 100, false},
    {HomeBuilding::SEALED_LAND, false, 270, false}, {HomeBuilding::EVENT_RAID, false, 220, false},
    {HomeBuilding::GUILD, false, 61, false},        {HomeBuilding::MARKET, true, 15, false},
    {HomeBuilding::ALTAR_HOUSE, true, 20, false},
};

// Buildings that only open their gateway.
struct GateRule {
    HomeBuilding building;
    GateWayID gate;
};
// These kinds return before the switch in OnClick, so a building that needs a level or campaign
// check there must not be listed here.
constexpr GateRule kGateRules[] = {
    {HomeBuilding::BLACK_SMITH, GateWayID::ForgeScene},
    {HomeBuilding::TARVEN, GateWayID::TarvenScene},
    {HomeBuilding::EXPLORE, GateWayID::CelestialScene},
    {HomeBuilding::FUSION_HOUSE, GateWayID::FusingHeroScene},
    {HomeBuilding::TOWER, GateWayID::TowerNewScene},
    {HomeBuilding::LUCKY_SPIN, GateWayID::LuckySpinScene},
    {HomeBuilding::BRAVE_TRIAL, GateWayID::ZirurerScene},
    {HomeBuilding::DUNGEON, GateWayID::DungeonScene},
    {HomeBuilding::ARENA, GateWayID::ArenaScene},
    {HomeBuilding::SEALED_LAND, GateWayID::SealedLand},
};

// Completes the current tutorial when its key is among the ids. Returning at the first match
// limits one click to one completed tutorial, even if the next one is also listed.
void CompleteTutorialIfCurrent(std::initializer_list<int> ids) {
    TutorialManager& tutorial = TutorialManager::GetInstance();
    if (tutorial.IsTutorialCompleted()) return;
    for (int id : ids)
        if (tutorial.currentTutorialKey == id) {
            tutorial.SetCurrentTutorialCompleted();
            return;
        }
}

void ToastLevel(int level) {
    Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat("MSG_REQUIRE_LEVEL_2", {std::to_string(level)}));
}

}  // namespace

// A building without a plate needs no setup, and later progress changes nothing until Start runs
// again.
void HomeBuildingAction::Start() {
    if (!m_GoNameTag) return;
    for (const PlateRule& rule : kPlateRules) {
        if (rule.building != m_BuildingType) continue;
        const int measure =
            rule.byPlayerLevel ? GameContext::GetIntance().m_PlayerLevel : StaticData::m_LastCampaignLevelId;
        // Past the limit the plate is left alone, not inverted: a DUNGEON plate is hidden at
        // campaign level 130 and keeps its built state at 131.
        if (measure <= rule.upTo) m_GoNameTag->SetActive(rule.shown);
        return;
    }
}

void HomeBuildingAction::OnClick() {
    for (const GateRule& rule : kGateRules)
        if (rule.building == m_BuildingType) {
            HubEntries::Go(rule.gate);
            return;
        }
    const int level = GameContext::GetIntance().m_PlayerLevel;
    const int campaign = StaticData::m_LastCampaignLevelId;
    switch (m_BuildingType) {
        case HomeBuilding::CAMPAINGN:
            // Done before the scene change, while the tutorial that pointed at this building is
            // still the current one.
            CompleteTutorialIfCurrent({13, 23, 5555});
            HubEntries::Go(GateWayID::CampaignScene);
            break;
        case HomeBuilding::MARKET:
            // The level gate includes its limit: level 15 opens the shop and level 14 gets the
            // toast.
            if (level >= kMarketLevel)
                PopupShop::ShowUp(PopupShop::SHOP_PELK);
            else
                ToastLevel(kMarketLevel);
            break;
        case HomeBuilding::ALTAR_HOUSE:
            if (level >= kAltarLevel) {
                // Sits inside the level check, so a refused click leaves tutorial 18000 current.
                CompleteTutorialIfCurrent({18000});
                HubEntries::Go(GateWayID::AltarScene);
            } else {
                ToastLevel(kAltarLevel);
            }
            break;
        case HomeBuilding::EVENT_RAID:
            // Campaign gates are strict, unlike the level gates: the limit itself must be passed,
            // so 220 gives the toast and 221 opens the popup.
            if (campaign > kEventRaidCampaign)
                PopupEventRaid::ShowUp();
            else
                Toast::ShowToast(Utils::GetTextRequireClearCampagin(kEventRaidCampaign));
            break;
        case HomeBuilding::GUILD:
            engine::Debug::Log("--------- Guild click");
            if (campaign > kGuildCampaign) {
                // The click only sends the request. HomeScene::ProcessKEvent stores the guild data
                // and changes scene when GUILD_STATUS arrives.
                if (auto& sender = GameContext::GetIntance().dataSender) sender->GuildGetStatus();
            } else {
                Toast::ShowToast(Utils::GetTextRequireClearCampagin(kGuildCampaign));
            }
            break;
        case HomeBuilding::SUMMONING_HOUSE:
            engine::Debug::LogError("Scene không tồn tại !");
            // The summon screens are not built yet: the building says so rather than nothing.
            HubEntries::NotAvailable("SummonScrollScene");
            break;
        case HomeBuilding::WORLDBOSS:
            engine::Debug::LogError("Scnene không tồn tại");
            break;
        case HomeBuilding::MINIGAME:
            engine::Debug::Log("Show Mini Game");
            break;
        default:  // the prophet tree opens nothing
            break;
    }
}
