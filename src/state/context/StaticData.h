#pragma once
// Class-level values carried across scene loads: hand-overs between scenes, mode state, the popup
// layer counter and a few shared managers. Reset() puts part of it back when the login screen starts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formation/ModeButtonFormation.h"
#include "formation/ModePlay.h"
#include "frame/base/PopupId.h"
#include "state/context/FeatureManager.h"
#include "state/context/ModeLogin.h"

class ArenaRivalManager;
class BattlePointDetail;
class BattleTestConfig;
class BonusModel;
class DataCacheToServe;
class DungeonLotionState;
class FuseHeroSS;
class HeroBattleToolData;
class HeroModel;
class ItemIAPModel;
class ListBattleData;
class LuaPlaceholderInfo;
class MFDataSlotItemForDelayProcess;
class MFStateLast;
class RuleManeger;
class ShopNotification;
class SwitchServerData;
class TeamCachedInfor;
namespace platform {
class StoreController;
class StoreExtensionProvider;
}  // namespace platform

class StaticData {
public:
    static std::string URL_GAME_PREFIX;
    static std::string URL_GAME_PREFIX_TEST;
    static std::string URL_LINK_ACCOUNT;
    static std::string URL_LINK_ACCOUNT_TEST;
    static int m_PrizeArenaTicket;
    static bool m_CelesOldPos;
    static int m_CampaignLevel;
    static int m_SelectedCampaignMapIndex;
    static int m_LastCampaignLevelId;
    static int m_AutoCampaignLevelId;
    static bool m_HasJustPassCampaignGate;
    static int m_LastTypeTowerOpen;
    static int64_t m_HeroIdToReplace;
    static int m_NewFeatureOpen;
    static std::shared_ptr<BonusModel> m_BonusLevelUp;
    static std::string m_MessageHomeQuestCompleted;  // empty = none
    static std::vector<std::shared_ptr<ShopNotification>> m_ShopNotification;
    static std::shared_ptr<DungeonLotionState> m_DungeonLotionState;
    static std::shared_ptr<ListBattleData> m_ListBattleData;
    static std::string m_SceneBackAfterBattle;
    static PopupId m_PopupIdOpenWhenLoadSceneFix;
    static bool m_HasOpenEventPopup;
    static bool m_HasSentGuildRecruit;
    static std::shared_ptr<ArenaRivalManager> m_ArenaRivalCrystal;
    static std::shared_ptr<ArenaRivalManager> m_ArenaRivalCrystalNewbie;
    static std::shared_ptr<ArenaRivalManager> m_ArenaRivalTrial;
    static std::shared_ptr<ArenaRivalManager> m_ArenaRivalTrialNewbie;
    static std::shared_ptr<ArenaRivalManager> m_ArenaRivalAllStars;
    static std::shared_ptr<SwitchServerData> m_SwitchingServerData;
    static int64_t m_CurrentQuestId;
    static std::shared_ptr<LuaPlaceholderInfo> m_LuaPlaceHolderInfo;
    static std::shared_ptr<MFStateLast> m_MfStateLast;
    static std::shared_ptr<RuleManeger> m_RuleManager;
    static std::vector<int> m_ListEventNeedNotice;
    static bool m_GetSpecialEventFirstTime;
    static bool m_HasLoadCheckInStatus;
    static bool m_IsFkGame;
    // Popup sorting counter: each popup takes the value after adding 100; scene loads and Reset set it to 1.
    static int m_LayerOrderCurrent;
    static std::shared_ptr<MFDataSlotItemForDelayProcess> DataMFSlotItemDelayProcess;
    static bool m_CelestialIslandBossIsDied;
    static std::shared_ptr<FuseHeroSS> m_FuseHeroSS;
    static int64_t m_CurrFusingHero;
    static std::shared_ptr<BattleTestConfig> m_BattleTestConfig;
    static bool m_IsAllStarsMatch2;
    static std::vector<std::shared_ptr<BattlePointDetail>> m_LstBattleDetail;
    static std::vector<bool> m_LstIsTeam1Win;
    static FeatureManager m_FeatureManager;
    static ModePlay m_ModeSave;
    static ModeButtonFormation m_ModeButton;
    static int m_PlayerLevelCache;
    static std::vector<std::shared_ptr<ItemIAPModel>> m_IAPs;  // empty = not loaded
    // The in-app store as the token packs initialised it; later popups reuse it.
    static std::shared_ptr<platform::StoreController> m_StoreController;
    static std::shared_ptr<platform::StoreExtensionProvider> m_StoreExtensionProvider;
    static std::shared_ptr<BonusModel> m_BonusArenaReward;
    static int m_StaminaClaimed;
    static std::shared_ptr<HeroBattleToolData> m_ToolBattle;
    static bool IsSummitingStore;
    static bool m_IsMainNetBattleTest;
    static int m_TotalGuildCoinOfYourGuild;
    static int LinkAccountMethod;
    static std::shared_ptr<DataCacheToServe> m_DataCachedToServe;
    // Whether a workspace reply (827) has been read; until then nothing may overwrite the server's.
    static bool m_DataCachedRead;
    static ModeLogin m_ModeLogin;
    static std::vector<std::shared_ptr<ListBattleData>> lstBattleDataToolGroup1;
    static std::vector<std::shared_ptr<ListBattleData>> lstBattleDataToolGroup2;
    static std::vector<std::shared_ptr<ListBattleData>> lstBattleDataToolGroup3;
    static std::vector<std::shared_ptr<ListBattleData>> lstBattleDataToolGroup4;
    static std::vector<std::shared_ptr<ListBattleData>> lstBattleDataToolGroup5;
    // lstBattleDataToolGroup1 to 5 for the groups 0 to 4; null for another group.
    static std::vector<std::shared_ptr<ListBattleData>>* BattleDataToolGroup(int group);
    static int m_CurrentTabLogBattleAllTest;
    static std::vector<std::shared_ptr<TeamCachedInfor>> m_ListTeamCachedInfo;
    static bool isEnemyMap;
    static std::shared_ptr<HeroModel> m_HeroSelectedToBreed_Left;
    static std::shared_ptr<HeroModel> m_HeroSelectedToBreed_Right;

    static void SetSceneBackAfterBattle(const std::string& sceneName);
    // Called when the battle-end popup closes.
    static void ResetSceneBack();
    static void AddLayerOrder(int layer);
    // The login reset: puts back the login-scoped fields, then empties the data cache and the chat store.
    static void Reset();

    // Puts every field back to its start-up value (run at start-up and by engine shutdown).
    static void RestoreInitialValues();
};
