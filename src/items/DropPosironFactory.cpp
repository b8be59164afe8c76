#include "items/DropPosironFactory.h"

#include "engine/Debug.h"
#include "events/EventUtils.h"
#include "events/KvEventScene.h"
#include "events/PopupGameEvents.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupFriendController.h"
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

struct Source {
    DropPositionType type;
    const char* descKey;
    Go go;
    int arg;  // the gateway, the shop id or the event tab
};

constexpr int G(GateWayID id) { return static_cast<int>(id); }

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
constexpr int kBraveTrialStoreMinLevel = 71;
constexpr int kEventRaidTutorialSuggest = 119;

class PosTable final : public DropPositon {
public:
    explicit PosTable(const Source& source) : m_Source(source) {}

    std::string GetDesc() override { return I2LanguagesHelper::GetTranslation(m_Source.descKey); }

    void GoPoTos() override {
        const int arg = m_Source.arg;
        switch (m_Source.go) {
            case Go::Gateway:
                TeleportEx::Teleport::To(static_cast<GateWayID>(arg));
                break;
            case Go::Shop:
                PopupShop::ShowUp(arg);
                break;
            case Go::Challenge:
                if (StaticData::m_CurrentQuestId >= kChallengeMinQuest)
                    PopupMasteringHero::ShowUp();
                else
                    Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(
                        "MSG_REQUIRE_QUEST_LEVEL", {std::to_string(kChallengeMinQuest)}));
                break;
            case Go::BraveTrialStore:
                if (StaticData::m_LastCampaignLevelId >= kBraveTrialStoreMinLevel)
                    PopupShop::ShowUp(arg);
                else
                    Toast::ShowToast(Utils::GetTextRequireClearCampagin(kBraveTrialStoreMinLevel - 1));
                break;
            case Go::SpendPelk:
                PopupSpendPelk::ShowUp();
                break;
            case Go::DailyQuest:
                PopupMasteringHero::ShowUp();
                break;
            case Go::EventRaid:
                TeleportEx::Teleport::To(static_cast<GateWayID>(arg));
                TutorialManager::GetInstance().SetCurrentTutorialSuggest(kEventRaidTutorialSuggest);
                break;
            case Go::Friend:
                PopupFriendController::ShowYourself(arg);
                break;
            case Go::BuyCoin:
                PopupHandOfMidas::ShowUp();
                break;
            case Go::EndowEvent:
                Utils::LoadScene("KvEventScene");
                break;
            case Go::EventHostTab:
                PopupGameEvents::m_IdTab = arg;
                KvEventScene::ResumeTabId = arg;
                Utils::LoadScene(EventUtils::GetNameSceneEvent());
                break;
        }
    }

private:
    const Source& m_Source;
};

class PosUnknow final : public DropPositon {
public:
    void GoPoTos() override {}
    std::string GetDesc() override { return "Unknow"; }
};

}  // namespace

std::unique_ptr<DropPositon> DropPosironFactory::GetDropPos(DropPositionType type) {
    for (const Source& source : kSources)
        if (source.type == type) return std::make_unique<PosTable>(source);
    engine::Debug::LogError("Invail type of positon");
    return std::make_unique<PosUnknow>();
}
