/*
 * Defines the class-level fields and the two ways of putting them back. ResetLoginFields is the
 * shared core. Reset runs it and then empties the data cache and the chat store;
 * RestoreInitialValues runs it, changes m_NewFeatureOpen and sets the remaining fields, without
 * touching those two stores. An initialiser at the end of the file performs the full restore at
 * load and registers it for shutdown. A field's place in one function or the other thus decides
 * whether it outlives a login reset.
 */
#include "state/context/StaticData.h"

#include "engine/Shutdown.h"
#include "formation/RuleManeger.h"
#include "frame/settings/CacheManager.h"
#include "guild/ChatDataManager.h"
#include "platform/InAppPurchasing.h"
#include "tools/DataCacheToServe.h"

// These definitions only create the fields; their working values come from RestoreInitialValues at
// the end of loading this file.
std::string StaticData::URL_GAME_PREFIX;
std::string StaticData::URL_GAME_PREFIX_TEST;
std::string StaticData::URL_LINK_ACCOUNT;
std::string StaticData::URL_LINK_ACCOUNT_TEST;
int StaticData::m_PrizeArenaTicket;
bool StaticData::m_CelesOldPos;
int StaticData::m_CampaignLevel;
int StaticData::m_SelectedCampaignMapIndex;
int StaticData::m_LastCampaignLevelId;
int StaticData::m_AutoCampaignLevelId;
bool StaticData::m_HasJustPassCampaignGate;
int StaticData::m_LastTypeTowerOpen;
int64_t StaticData::m_HeroIdToReplace;
int StaticData::m_NewFeatureOpen;
std::shared_ptr<BonusModel> StaticData::m_BonusLevelUp;
std::string StaticData::m_MessageHomeQuestCompleted;
std::vector<std::shared_ptr<ShopNotification>> StaticData::m_ShopNotification;
std::shared_ptr<DungeonLotionState> StaticData::m_DungeonLotionState;
std::shared_ptr<ListBattleData> StaticData::m_ListBattleData;
std::string StaticData::m_SceneBackAfterBattle;
PopupId StaticData::m_PopupIdOpenWhenLoadSceneFix;
bool StaticData::m_HasOpenEventPopup;
bool StaticData::m_HasSentGuildRecruit;
std::shared_ptr<ArenaRivalManager> StaticData::m_ArenaRivalCrystal;
std::shared_ptr<ArenaRivalManager> StaticData::m_ArenaRivalCrystalNewbie;
std::shared_ptr<ArenaRivalManager> StaticData::m_ArenaRivalTrial;
std::shared_ptr<ArenaRivalManager> StaticData::m_ArenaRivalTrialNewbie;
std::shared_ptr<ArenaRivalManager> StaticData::m_ArenaRivalAllStars;
std::shared_ptr<SwitchServerData> StaticData::m_SwitchingServerData;
int64_t StaticData::m_CurrentQuestId;
std::shared_ptr<LuaPlaceholderInfo> StaticData::m_LuaPlaceHolderInfo;
std::shared_ptr<MFStateLast> StaticData::m_MfStateLast;
std::shared_ptr<RuleManeger> StaticData::m_RuleManager;
std::vector<int> StaticData::m_ListEventNeedNotice;
bool StaticData::m_GetSpecialEventFirstTime;
bool StaticData::m_HasLoadCheckInStatus;
bool StaticData::m_IsFkGame;
int StaticData::m_LayerOrderCurrent;
std::shared_ptr<MFDataSlotItemForDelayProcess> StaticData::DataMFSlotItemDelayProcess;
bool StaticData::m_CelestialIslandBossIsDied;
std::shared_ptr<FuseHeroSS> StaticData::m_FuseHeroSS;
int64_t StaticData::m_CurrFusingHero;
std::shared_ptr<BattleTestConfig> StaticData::m_BattleTestConfig;
bool StaticData::m_IsAllStarsMatch2;
std::vector<std::shared_ptr<BattlePointDetail>> StaticData::m_LstBattleDetail;
std::vector<bool> StaticData::m_LstIsTeam1Win;
FeatureManager StaticData::m_FeatureManager;
ModePlay StaticData::m_ModeSave;
ModeButtonFormation StaticData::m_ModeButton;
int StaticData::m_PlayerLevelCache;
std::vector<std::shared_ptr<ItemIAPModel>> StaticData::m_IAPs;
std::shared_ptr<platform::StoreController> StaticData::m_StoreController;
std::shared_ptr<platform::StoreExtensionProvider> StaticData::m_StoreExtensionProvider;
std::shared_ptr<BonusModel> StaticData::m_BonusArenaReward;
int StaticData::m_StaminaClaimed;
std::shared_ptr<HeroBattleToolData> StaticData::m_ToolBattle;
bool StaticData::IsSummitingStore;
bool StaticData::m_IsMainNetBattleTest;
int StaticData::m_TotalGuildCoinOfYourGuild;
int StaticData::LinkAccountMethod;
std::shared_ptr<DataCacheToServe> StaticData::m_DataCachedToServe;
bool StaticData::m_DataCachedRead = false;
ModeLogin StaticData::m_ModeLogin;
std::vector<std::shared_ptr<ListBattleData>> StaticData::lstBattleDataToolGroup1;
std::vector<std::shared_ptr<ListBattleData>> StaticData::lstBattleDataToolGroup2;
std::vector<std::shared_ptr<ListBattleData>> StaticData::lstBattleDataToolGroup3;
std::vector<std::shared_ptr<ListBattleData>> StaticData::lstBattleDataToolGroup4;
std::vector<std::shared_ptr<ListBattleData>> StaticData::lstBattleDataToolGroup5;

// The result points at the static vector itself, so changes made through it are seen by everyone.
// It stays usable after a restore, which empties the vectors without replacing them.
std::vector<std::shared_ptr<ListBattleData>>* StaticData::BattleDataToolGroup(int group) {
    std::vector<std::shared_ptr<ListBattleData>>* const groups[] = {
        &lstBattleDataToolGroup1, &lstBattleDataToolGroup2, &lstBattleDataToolGroup3,
        &lstBattleDataToolGroup4, &lstBattleDataToolGroup5};
    // The range is tested before the table is indexed: 4 gives lstBattleDataToolGroup5, while 5
    // and -1 give null, which the caller has to handle.
    return group >= 0 && group < 5 ? groups[group] : nullptr;
}
int StaticData::m_CurrentTabLogBattleAllTest;
std::vector<std::shared_ptr<TeamCachedInfor>> StaticData::m_ListTeamCachedInfo;
bool StaticData::isEnemyMap;
std::shared_ptr<HeroModel> StaticData::m_HeroSelectedToBreed_Left;
std::shared_ptr<HeroModel> StaticData::m_HeroSelectedToBreed_Right;

namespace {

// The fields the login reset puts back; their start-up values are the same, except m_NewFeatureOpen.
void ResetLoginFields() {
    // A field missing from this list survives Reset, as m_CampaignLevel, m_SceneBackAfterBattle
    // and m_ModeLogin do. Put a new field here if it belongs to one login, otherwise in
    // RestoreInitialValues.
    StaticData::m_SelectedCampaignMapIndex = -1;
    StaticData::m_LastCampaignLevelId = 1;
    StaticData::m_AutoCampaignLevelId = 1;
    StaticData::m_HasJustPassCampaignGate = false;
    StaticData::m_LastTypeTowerOpen = 1;
    StaticData::m_HeroIdToReplace = -1;
    // After a login reset this stays -1; at start-up RestoreInitialValues overwrites it with 0
    // straight away.
    StaticData::m_NewFeatureOpen = -1;
    StaticData::m_BonusLevelUp = nullptr;
    StaticData::m_MessageHomeQuestCompleted.clear();
    StaticData::m_ShopNotification.clear();
    StaticData::m_DungeonLotionState = nullptr;
    // Setting null gives up only this class's share; the object lives on while another shared_ptr
    // holds it.
    StaticData::m_ListBattleData = nullptr;
    StaticData::m_PopupIdOpenWhenLoadSceneFix = PopupId::PopupNone;
    StaticData::m_HasOpenEventPopup = false;
    StaticData::m_HasSentGuildRecruit = false;
    StaticData::m_ArenaRivalCrystal = nullptr;
    StaticData::m_ArenaRivalCrystalNewbie = nullptr;
    StaticData::m_ArenaRivalTrial = nullptr;
    StaticData::m_ArenaRivalTrialNewbie = nullptr;
    StaticData::m_ArenaRivalAllStars = nullptr;
    StaticData::m_MfStateLast = nullptr;
    // The one flag in this list that goes back to true, so that the next login counts as a first
    // time again.
    StaticData::m_GetSpecialEventFirstTime = true;
    StaticData::m_HasLoadCheckInStatus = false;
    // The base is 1, not 0: with steps of 100, the first popup after a reset gets 101 and the
    // second 201.
    StaticData::m_LayerOrderCurrent = 1;
    StaticData::DataMFSlotItemDelayProcess = nullptr;
    // Empty stands for not loaded, so the products have to be loaded again after a login reset,
    // although the store controller itself is kept.
    StaticData::m_IAPs.clear();
    StaticData::m_ToolBattle = nullptr;
    StaticData::IsSummitingStore = false;
}

}  // namespace

// An empty sceneName leaves the same state as ResetSceneBack.
void StaticData::SetSceneBackAfterBattle(const std::string& sceneName) { m_SceneBackAfterBattle = sceneName; }

void StaticData::ResetSceneBack() { m_SceneBackAfterBattle.clear(); }

// A negative layer steps back down: from 201, -100 gives 101. The sum is not checked against the
// base of 1, so additions and subtractions must balance.
void StaticData::AddLayerOrder(int layer) { m_LayerOrderCurrent += layer; }

// The two stores are emptied here and not in ResetLoginFields, because RestoreInitialValues shares
// that helper and also runs during static initialisation, when objects of other files may not be
// built yet.
void StaticData::Reset() {
    ResetLoginFields();
    CacheManager::Instance().ClearCache();
    ChatDataManager::Clear();
}

void StaticData::RestoreInitialValues() {
    // Has to come before the next line, since it sets m_NewFeatureOpen to -1 and would undo the 0.
    ResetLoginFields();
    m_NewFeatureOpen = 0;

    URL_GAME_PREFIX = "https://game.kestrow.example/";
    URL_GAME_PREFIX_TEST = "https://game-test.kestrow.example/";
    URL_LINK_ACCOUNT = "https://account.kestrow.example/";
    URL_LINK_ACCOUNT_TEST = "https://account-test.kestrow.example/";
    m_PrizeArenaTicket = 10;
    m_CelesOldPos = false;
    m_CampaignLevel = -1;
    m_SceneBackAfterBattle.clear();
    m_SwitchingServerData = nullptr;
    m_CurrentQuestId = 0;
    m_LuaPlaceHolderInfo = nullptr;
    // Leaves a new rule manager in place, never null. A shared_ptr copied earlier still refers to
    // the old one, so fetch it through this field after a restore.
    m_RuleManager = std::make_shared<RuleManeger>();
    m_ListEventNeedNotice.clear();
    m_IsFkGame = false;
    m_CelestialIslandBossIsDied = false;
    m_FuseHeroSS = nullptr;
    m_CurrFusingHero = 0;
    m_BattleTestConfig = nullptr;
    m_IsAllStarsMatch2 = false;
    m_LstBattleDetail.clear();
    m_LstIsTeam1Win.clear();
    // Assigning an empty manager drops both the lock flags and the list, so every feature reads as
    // unlocked until locks are added. Reset leaves the locks alone.
    m_FeatureManager = FeatureManager();
    m_ModeSave = ModePlay::NONE;
    m_ModeButton = ModeButtonFormation::NONE;
    m_PlayerLevelCache = -1;
    // Only the full restore lets go of the store objects; a login reset keeps them for reuse.
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    m_BonusArenaReward = nullptr;
    m_StaminaClaimed = -1;
    m_IsMainNetBattleTest = false;
    m_TotalGuildCoinOfYourGuild = -1;
    LinkAccountMethod = 2;
    m_DataCachedToServe = std::make_shared<DataCacheToServe>();
    // Goes together with the blank workspace made just above: were the flag left true, that blank
    // one would pass for data read from the server and could overwrite it.
    m_DataCachedRead = false;
    m_ModeLogin = ModeLogin::NORMAL;
    lstBattleDataToolGroup1.clear();
    lstBattleDataToolGroup2.clear();
    lstBattleDataToolGroup3.clear();
    lstBattleDataToolGroup4.clear();
    lstBattleDataToolGroup5.clear();
    m_CurrentTabLogBattleAllTest = -1;
    m_ListTeamCachedInfo.clear();
    isEnemyMap = false;
    m_HeroSelectedToBreed_Left = nullptr;
    m_HeroSelectedToBreed_Right = nullptr;
}

namespace {
// The start-up values are set once here, after the definitions above, so they have one place.
[[maybe_unused]] const bool kInitialValuesSet = [] {
    // Runs after the fields above are constructed, because statics within a file are initialised
    // in order; moved higher, it would assign to strings, vectors and pointers that do not exist
    // yet. The constant is never read and exists only to trigger this call, hence the maybe_unused
    // mark.
    StaticData::RestoreInitialValues();
    // The same function serves at shutdown, where it releases the shared objects the fields hold
    // and again creates a fresh rule manager and workspace.
    engine::RegisterShutdownHook(&StaticData::RestoreInitialValues);
    return true;
}();
}  // namespace
