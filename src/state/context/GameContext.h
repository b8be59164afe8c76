#pragma once
// The session singleton: who is logged in, the session token, the player's level, guild and VIP
// state, 36 currency and material counters, a small time-limited cache, the friend book, the avatar
// lists and the scene now on screen. It survives scene changes; ClearData is the logout reset.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/utils/GuildRole.h"
#include "state/context/DataCache.h"

class ArenaRewardData;
class BaseScene;
class BonusOnlineObject;
class CelestialModel;
class DataSender;
class ItemConsumable;
class ServerInfo;
class UserFriendModel;

class GameContext {
    struct Key {
        explicit Key() = default;
    };

public:
    // The single instance, made on first use; never null. Its constructor must not ask for it.
    static GameContext& GetIntance();

    explicit GameContext(Key);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // True when the user id is at least 1 and the user name is not empty.
    bool HasLogin() const;
    // The user id as decimal text: the prefix of per-user settings keys.
    std::string GetUserIdentity() const;
    // The logout reset: clears the session, the 34 logout counters, the friend book and the lists;
    // everything else (the cache and the request catalogue among it) stays. It also starts a new
    // session generation, so replies to what was sent before are dropped.
    void ClearData();
    // Copies each consumable's m_Number into the counter of its item key; unknown keys and the token
    // key 99999 (set only by the reward list) are skipped; a later entry of a key overwrites an earlier.
    void SetNumberItemConsumable(const std::vector<std::shared_ptr<ItemConsumable>>& items);
    // The counter that holds the amount of an item key, or null when no counter does.
    int64_t* CounterOfItemKey(int itemKey);

    // Stores a fresh entry for key (lifetime time seconds, now, data when given), replacing any entry.
    void setDataCache(int key, int time, const engine::Bytes* data = nullptr);
    DataCache* getDataCache(int key);
    void clearDataCache(int key);
    // True when there is no entry; a stale entry is removed and gives true; false while fresh.
    bool ExpiredTimeCache(int key);

    // Drops the instance; the next GetIntance makes a new one (engine shutdown runs it).
    static void ResetInstance();

    std::string m_WimoUsername;
    std::string m_IdServer = "1";
    std::string m_Username;
    std::string m_ScreenName;
    std::string m_Session;
    std::string m_UserEmailInGame;
    std::string m_UserEmail;
    int m_GuildSkillState = 0;
    std::string m_Notice;
    int m_UserId = 0;
    int m_PlayerLevel = 10;
    int64_t m_PlayerPower = 0;
    int m_PlayerAvatarId = 0;
    int m_TypeAvatar = 0;
    int m_AvatarFrameId = 0;
    int m_GuildId = -1;
    std::string m_GuildName;
    GuildRole m_GuildRole = GuildRole::LEADER;
    int m_GuildFlagId = 1;
    int m_LevelVIP = 0;
    std::string m_Udid;
    float m_ExpVIP = 0;
    bool m_FirstTimes = false;
    bool m_SoundOn = false;
    bool m_MusicOn = false;
    std::string m_UrlBase;

    int64_t m_Gold = 0;
    int64_t m_Gem = 0;
    int64_t m_Spirit = 0;
    int64_t m_PelkToken = 0;
    int64_t m_RuvoIngame = 0;
    int64_t m_PelkIngame = 0;
    int64_t m_PromotionStone = 0;
    int64_t m_HeroUpgradeStone2 = 0;
    int64_t m_MagicDust = 0;
    int64_t m_ArenaTicket = 0;
    int64_t m_StoneOfVoid = 0;
    int64_t m_GuildCoin = 0;
    int64_t m_SoulStoneShard = 0;
    int64_t m_DragonScale = 0;
    int64_t m_ProphetBlessing = 0;
    int64_t m_Chip = 0;
    int64_t m_MonsterSoul = 0;
    int64_t m_ChaosStone = 0;
    int64_t m_SuperChip = 0;
    int64_t m_BasicSummonScroll = 0;
    int64_t m_HeroicSummonScroll = 0;
    int64_t m_ProphetOrb = 0;
    int64_t m_Heart = 0;
    int64_t m_BasicQuestScroll = 0;
    int64_t m_SeniorQuestScroll = 0;
    int64_t m_ChallengeBadge = 0;
    int64_t m_LuckCoin = 0;
    int64_t m_ArenaCoin = 0;
    int64_t m_BraveCoin = 0;
    int64_t m_BirdFeather = 0;
    int64_t m_AllStarsCoin = 0;
    int64_t m_SealBookNormal = 0;
    int64_t m_SealBookDL = 0;
    int64_t m_DaNangDo = 0;
    int64_t m_VuzivadidaCoin = 0;
    int64_t m_Exp = 0;

    int feeBrokenSpace = 0;
    bool isGetAllFriend = false;
    bool isShowNotice = false;
    bool isGetAllAvatar = false;
    bool isGetAllAvatarFrame = false;
    bool m_IsStoreProductsAvailable = false;
    int m_LoginType = 1;
    std::shared_ptr<DataSender> dataSender;
    // Counts logouts; the network controller tags every exchange with it.
    uint64_t m_SessionGeneration = 0;
    engine::Ref<BaseScene> m_CurrentScene;
    std::shared_ptr<ServerInfo> m_ServerGame;
    std::shared_ptr<UserFriendModel> m_UserFriend;
    std::shared_ptr<CelestialModel> m_CelestialIsland;
    std::unordered_map<int, DataCache> cacheData;
    // Top-up titles and their links, in the login reply's order.
    std::vector<std::pair<std::string, std::string>> listShowBuyIAP;
    std::shared_ptr<BonusOnlineObject> bonusOnline;
    std::vector<int64_t> listNotify;
    bool m_NeedUpdateNotify = false;
    std::unordered_map<int, std::vector<int>> m_LstAvatar;
    std::vector<int> m_LstResAvatarRequire;
    std::vector<int> m_LstAvatarFrame;
    std::vector<std::shared_ptr<ArenaRewardData>> m_ListArenaReward;
    int m_HideVIP = 0;
    // When the local-notification status (130) was last asked, UTC ms; far in the past at first.
    int64_t lastTimeSendRequest = INT64_MIN / 2;
};
