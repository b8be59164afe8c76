/*
 * Builds and drops the one session object, resets it at logout, and files item amounts and cached
 * data in it. The table kCounters ties counter members to item keys; ClearData walks it to zero
 * amounts and CounterOfItemKey walks it to find one, so a row decides both behaviours. Cache
 * entries are stamped when stored and removed lazily, when ExpiredTimeCache finds them stale.
 * getDataCache does not look at age, so ask ExpiredTimeCache first.
 */
#include "state/context/GameContext.h"

#include "engine/Shutdown.h"
#include "frame/timers/Timer.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/items/ItemConsumable.h"
#include "state/models/UserFriendModel.h"

namespace {

// A pointer to member names the field without an object, so the table can be constexpr and is
// applied later to an instance with this->*field.
struct Counter {
    int64_t GameContext::*field;
    int itemKey;  // kNoItemKey when no item maps to it
    bool keptAtLogout;
};

constexpr int kNoItemKey = -1;
// The token counter follows the reward list only, never the item list.
constexpr int kRewardListOnlyKey = 99999;

// The 36 counters in field order, with the item key whose amount each holds.
constexpr Counter kCounters[] = {
    {&GameContext::m_Gold, 1001, false},
    {&GameContext::m_Gem, 1000, false},
    {&GameContext::m_Spirit, 1, false},
    {&GameContext::m_PelkToken, 99999, false},
    {&GameContext::m_RuvoIngame, 400000, false},
    {&GameContext::m_PelkIngame, 400001, false},
    {&GameContext::m_PromotionStone, 2, false},
    {&GameContext::m_HeroUpgradeStone2, 600660, false},
    {&GameContext::m_MagicDust, 3, false},
    {&GameContext::m_ArenaTicket, 4, false},
    {&GameContext::m_StoneOfVoid, 5, false},
    {&GameContext::m_GuildCoin, 6, false},
    {&GameContext::m_SoulStoneShard, 7, false},
    {&GameContext::m_DragonScale, 8, false},
    {&GameContext::m_ProphetBlessing, 9, false},
    {&GameContext::m_Chip, 10, false},
    {&GameContext::m_MonsterSoul, 11, false},
    {&GameContext::m_ChaosStone, 12, false},
    {&GameContext::m_SuperChip, 13, false},
    {&GameContext::m_BasicSummonScroll, 14, false},
    {&GameContext::m_HeroicSummonScroll, 15, false},
    {&GameContext::m_ProphetOrb, 16, false},
    {&GameContext::m_Heart, 21, false},
    {&GameContext::m_BasicQuestScroll, 17, false},
    {&GameContext::m_SeniorQuestScroll, 18, false},
    {&GameContext::m_ChallengeBadge, 20, false},
    {&GameContext::m_LuckCoin, 22, false},
    {&GameContext::m_ArenaCoin, 19, false},
    {&GameContext::m_BraveCoin, kNoItemKey, false},
    {&GameContext::m_BirdFeather, 36, false},
    {&GameContext::m_AllStarsCoin, 40, false},
    {&GameContext::m_SealBookNormal, 49, false},
    {&GameContext::m_SealBookDL, 50, false},
    {&GameContext::m_DaNangDo, 2028, false},
    {&GameContext::m_VuzivadidaCoin, 2058, true},
    {&GameContext::m_Exp, 1002, true},
};

// The function-local static is built on the first call, so the slot is ready even when another
// file's static initialiser asks for it.
std::unique_ptr<GameContext>& InstanceSlot() {
    static std::unique_ptr<GameContext> instance;
    return instance;
}

}  // namespace

GameContext& GameContext::GetIntance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        // The static guard registers the hook once, even when the instance is dropped and made
        // again later.
        static const bool registered = [] {
            engine::RegisterShutdownHook(&GameContext::ResetInstance);
            return true;
        }();
        (void)registered;
        // Stored only once the constructor has returned.
        auto made = std::make_unique<GameContext>(Key{});
        // If the constructor throws, the slot stays empty and the next call tries again.
        slot = std::move(made);
    }
    return *slot;
}

// References obtained earlier from GetIntance dangle after this, so do not keep one across a
// reset.
void GameContext::ResetInstance() { InstanceSlot().reset(); }

// The one DataSender of the run, which brings the network controller into being.
GameContext::GameContext(Key)
    : dataSender(std::make_shared<DataSender>()), m_UserFriend(std::make_shared<UserFriendModel>()) {}

GameContext::~GameContext() = default;

bool GameContext::HasLogin() const { return m_UserId >= 1 && !m_Username.empty(); }

std::string GameContext::GetUserIdentity() const { return std::to_string(m_UserId); }

void GameContext::ClearData() {
    ++m_SessionGeneration;
    m_IsStoreProductsAvailable = false;
    m_Session.clear();
    for (const Counter& c : kCounters) {
        // m_VuzivadidaCoin and m_Exp carry the flag and keep their amounts through a logout.
        if (!c.keptAtLogout) this->*c.field = 0;
    }
    // A new friend book replaces the old one instead of being emptied in place: whoever still
    // shares the old object keeps its contents, and the member is not left null.
    m_UserFriend = std::make_shared<UserFriendModel>();
    bonusOnline = nullptr;
    m_CelestialIsland = nullptr;
    isGetAllFriend = false;
    isGetAllAvatar = false;
    isGetAllAvatarFrame = false;
    listNotify.clear();
    m_LstAvatar.clear();
    m_LstAvatarFrame.clear();
    // An id of 0 and an empty name each make HasLogin false.
    m_UserId = 0;
    m_Username.clear();
    m_WimoUsername.clear();
}

int64_t* GameContext::CounterOfItemKey(int itemKey) {
    // Without this test, -1 would match the m_BraveCoin row, which uses it to say that no item
    // maps there.
    if (itemKey == kNoItemKey) return nullptr;
    for (const Counter& c : kCounters) {
        if (c.itemKey == itemKey) return &(this->*c.field);
    }
    return nullptr;
}

void GameContext::SetNumberItemConsumable(const std::vector<std::shared_ptr<ItemConsumable>>& items) {
    for (const auto& item : items) {
        // The lookup itself would resolve 99999 to m_PelkToken, so the token has to be skipped
        // here. Counters whose key is not in the list keep their amounts.
        if (!item || item->m_ItemKey == kRewardListOnlyKey) continue;
        if (int64_t* counter = CounterOfItemKey(item->m_ItemKey)) *counter = item->m_Number;
    }
}

void GameContext::setDataCache(int key, int time, const engine::Bytes* data) {
    // Replaces data and lifetime too: a refresh that kept the old data would serve stale bytes as fresh.
    DataCache entry;
    entry.expTime = time;
    entry.lastTime = Timer::LocalNowTicks();
    if (data) entry.data = *data;
    cacheData[key] = std::move(entry);
}

// Storing other keys leaves the returned pointer valid, but clearDataCache or a stale result from
// ExpiredTimeCache for this key destroys the entry behind it.
DataCache* GameContext::getDataCache(int key) {
    auto it = cacheData.find(key);
    return it == cacheData.end() ? nullptr : &it->second;
}

void GameContext::clearDataCache(int key) { cacheData.erase(key); }

// After true, getDataCache gives null for the key; after false, it gives the entry. An entry
// stored without data can still be fresh, so data needs its own check.
bool GameContext::ExpiredTimeCache(int key) {
    auto it = cacheData.find(key);
    if (it == cacheData.end()) return true;
    if (!it->second.expiredTimeCache()) return false;
    cacheData.erase(it);
    return true;
}
