#pragma once
// The sample player as the stand-in game server keeps it while it runs: heroes, consumable items,
// currencies and pets, read once from the player's file and changed by the requests that spend or
// raise them, so a change shows in the next list reply. Prices come from the pet tables of
// dataDir/resources/_Pack/Db_En; a step the player cannot pay (or may not take) is refused with the
// push 1 and its text, and changes nothing.
//
// Each part answers its own action ids (Routes, claimed once by name: ActionOwners.h). The login (100)
// and the initial lists (250, 251, 253, 113, 130) are made from the kept counts (PlayerStateLogin.cpp);
// 96 is the help texts' (HelpTexts.h); 97 asks each state that keeps battles for the battle id.
// Answers: 279 (the rule of the mode asked, from dataDir/devserver/player/rules.json: {"<mode>":
// [[numbers] x 6]}; a mode without an entry gets the default rule), 360 (the pets), 361 activate,
// 362 level, 363 evolve, 364 skill (sent 1-4), 365 rebirth, 366 ruin (sent 0-2), 906 (the gems of
// the sample rival, "rivalGems" of the player's file, that the asked ids name, in the asked order;
// zeros ask for nothing), the bag's requests (BagState) and the hero requests (HeroState, 207 among
// them), the forge and upgrades (ForgeState: 252, 255, 265, 266), the towers (TowerState: 216, 585, 257,
// 583, 217, 581, 762, 763, 258, 584, 586; 279 of modes 3 and 4 refused off the current floor), the
// campaign (CampaignState, from the player's "campaign"; 279 of mode 2 refused for a stage not open),
// the dungeon (DungeonState: 500, 502, 504-507, 510), the point arenas (ArenaState: 327-334, 336-343,
// 347, 348, 1020-1026, 1028, 1030, 1040-1046, 1048, 119; 97 of theirs), their reward tables
// (ArenaRewardTables: 335, 358, 1027, 1049), the all-stars league (AllStarsState: 550-556, 560-564; 97
// of its battles), the battle tool's requests (ToolState), the fusions
// (FusionState: 150, 230, 810, 811), the tavern (TavernState: 222-229), the brave trials
// (BraveTrialState: 655-662, 311-314), summoning and the hero conversions (SummonState: 210-215, 233,
// 241/244, 242), the home island (IslandState: 411-416, 422, 424-426), the daily quiz (QuizState: 275,
// 276), the daily quests (DailyQuestState: 307, 308), the chat channels (ChatState: 102-108, 280, 281,
// 701; 97 of the battles shared there). Every action asked is recorded in order.
// The shops and spins (PlayerStateShop.cpp), from dataDir/devserver/player/shop.json: 128 list, 121 buy,
// 122 refresh, 350/351 gold exchange, 319-321 lucky spin, 322 its ranking, 344/325/324 super spin.
//
// The store (PlayerStateStore.cpp, prices from dataDir/devserver/player/store.json and the store table
// "cfg_iap_store"): 620 (the packs with their buys left), 621 (1 while the pack may be bought, else 0),
// 1002 (the token swap rates), 1003 (a swap at one of those rates), 116 (the reward of the oldest
// purchase the store told of: an event pack's goods taken by a purchase hook, 622 for a pack checked
// by 621, else 116 with the store item's gems; an empty 116 when nothing waits). NoticePurchase is the
// store's notice of a completed purchase.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ActionOwners.h"
#include "AllStarsState.h"
#include "AltarBreedState.h"
#include "ArenaRewardTables.h"
#include "ArenaState.h"
#include "BagState.h"
#include "BraveTrialState.h"
#include "BrokenSpaceState.h"
#include "CampaignState.h"
#include "ChatState.h"
#include "DailyQuestState.h"
#include "DungeonState.h"
#include "EventRaidState.h"
#include "ForgeState.h"
#include "FriendStamina.h"
#include "FriendState.h"
#include "FusionState.h"
#include "GuildBook.h"
#include "GuildBossState.h"
#include "GuildFundState.h"
#include "GuildState.h"
#include "GuildWarState.h"
#include "HelpTexts.h"
#include "HeroState.h"
#include "IslandState.h"
#include "LabyrinthState.h"
#include "QuizState.h"
#include "RaidState.h"
#include "ScoutState.h"
#include "SealedLandState.h"
#include "SummonState.h"
#include "TavernState.h"
#include "ToolState.h"
#include "TowerState.h"

namespace devserver {

class PlayerState {
public:
    struct Pet {
        int id = 0;
        int level = 1;
        int tier = 1;
        int skills[4] = {1, 0, 0, 0};
        int ruins[3] = {0, 0, 0};
        int64_t power = 0;
    };
    // A reply: the action it answers (1 for a refusal) and its payload.
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        // Pushes sent ahead of the reply in the same response: action id and payload.
        std::vector<std::pair<int, std::vector<uint8_t>>> ahead{};
        // Sent after the reply in the same response.
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };

    // nullptr (error set) when the player's file cannot be read. Throws ActionOwners::Conflict when two of
    // its parts claim one action id.
    static std::shared_ptr<PlayerState> Load(const std::filesystem::path& dataDir,
                                             const std::string& playerFile, std::string* error);

    // Claims for their owners (the parts of this state, by name) every action id the state answers.
    static void ClaimActions(ActionOwners& owners);
    // The reply to an action this state answers; nullopt for the others (and for an action of a part
    // whose file is missing). Any thread.
    std::optional<Reply> Answer(int actionId, const std::vector<uint8_t>& request);
    void Record(int actionId);
    std::vector<int> RecordedActions() const;

    // Read under the lock, for tests and the routes.
    std::vector<Pet> Pets() const;
    int64_t Gold() const;
    int64_t Gem() const;
    int64_t Consumable(int key) const;
    std::optional<HeroState::Hero> HeroOf(int64_t id) const;
    FriendState Friends() const;  // a copy of the friend book

    // The store's notice of a completed purchase; false (why set) for a transaction told before or a
    // product the store does not sell. Any thread.
    bool NoticePurchase(const std::string& productId, const std::string& transactionId, std::string* why);
    // Told the product of every purchase NoticePurchase accepts, after its grant is booked and outside
    // the state's lock (event services whose state a purchase opens).
    void WatchPurchases(std::function<void(const std::string& productId)> watcher);
    struct TopUp {
        bool firstGoldTopup = false;
        bool monCard100000 = false;
        bool monCard200000 = false;
    };
    TopUp TopUpInfo() const;
    int64_t Pelk() const;
    // An event's pack sold through the store: a hook sees each notice first (under the state's lock; it
    // must not call back into this state). It gives nullopt to leave the product to the store, else the
    // pack's goods in reward-preview form (granted with the next 116) or a refusal.
    struct PurchaseTaken {
        bool refused = false;
        std::string why;
        std::vector<int64_t> goods;
    };
    using PurchaseHook = std::function<std::optional<PurchaseTaken>(const std::string& productId)>;
    void AddPurchaseHook(PurchaseHook hook);
    // The player's guild (GuildBook.h), read or changed under the state's lock.
    void WithGuildBook(const std::function<void(GuildBook&)>& change);
    // The player joins guildfund.json's sample guild at that server position (0-3), or leaves any guild
    // (below 0): a switch for tests of the guild screens (PlayerStateGuild.cpp).
    void JoinSampleGuild(int position);
    // The arenas' switches (ArenaState.h): the crystal crown newbie, and the new-record pushes armed.
    void SetArenaNewbie(bool newbie);
    void ArmArenaPushes();
    // The all-stars league's switches (AllStarsState.h): its status, and the record push armed.
    void SetAllStarsStatus(int status);
    // The guild war's phase of that status (0-2) starts now (GuildWarState.h).
    void SetGuildWarStatus(int status);
    void ArmAllStarsPush();
    // The event service's rewards and prices, in reward-preview form: the received records; the spend
    // gives nullopt (and changes nothing) when the player cannot pay. Any thread.
    std::vector<int64_t> GrantEventReward(const std::vector<int64_t>& goods);
    std::optional<std::vector<int64_t>> SpendEventPrice(const std::vector<int64_t>& price, int64_t count);
    // The event service's hero exchange: every hero listed is owned, then each gives its gear back to
    // the bag and leaves; false (nothing changed) when one is not owned. Any thread.
    bool GiveEventHeroes(const std::vector<int64_t>& heroIds);
    // The event host's exchanges (PlayerStateKvExchange.cpp): price paid count times for goods count times,
    // both in reward-preview form with equipment pieces (from and to the bag) besides currencies and
    // consumables; the received records, or nullopt (nothing changed) when the player cannot pay or a
    // record is of a kind this stand-in does not keep. Any thread.
    std::optional<std::vector<int64_t>> TradeEventGoods(const std::vector<int64_t>& price,
                                                        const std::vector<int64_t>& goods, int64_t count);
    // The current stage of a broken-space event of template 113 (BrokenSpaceState.h). Any thread.
    int BrokenSpaceStage(int eventId) const;

    static constexpr int kMonsterSoul = 11;
    static constexpr int kChaosStone = 12;

    // The shop and spin actions PlayerStateShop.cpp answers.
    static bool IsShopAction(int actionId);

private:
    // A part of the state: its name, the action ids it answers and how (called under the state's lock).
    struct Route {
        const char* owner;
        bool (*answers)(int actionId);
        std::optional<Reply> (*answer)(PlayerState& state, int actionId, const std::vector<uint8_t>& request);
    };
    static std::span<const Route> Routes();
    std::map<int, const Route*> m_routeOf;
    // 97 [battle id]: the replay of a kept battle of any mode.
    std::optional<Reply> Replay(const std::vector<uint8_t>& request);
    // The login (100) and the initial lists (250 equipment, 251 consumables and shards, 253 artifacts, 113
    // data configuration, 130 notifications), from the kept counts (PlayerStateLogin.cpp).
    std::optional<Reply> LoginAnswer(int actionId, const std::vector<uint8_t>& request);
    void LoadLogin(const nlohmann::json& root, const std::filesystem::path& dataDir);
    std::vector<uint8_t> m_login;          // the Login of the file, counters filled in when sent
    std::vector<uint8_t> m_dataConfig;     // 113
    std::vector<uint8_t> m_notifications;  // 130
    HelpTexts m_help;                      // 96

    struct Catalogue {
        int id = 0;
        int feeUnlock = 0;
    };
    struct LevelPrice {
        int64_t gold = 0, soul = 0, tierGold = 0, tierSoul = 0;
    };
    struct SkillPrice {
        int64_t gold[4] = {0, 0, 0, 0};
        int64_t chaos[4] = {0, 0, 0, 0};
    };
    struct RuinPrice {
        int64_t gold = 0, chaos = 0;
    };

    Reply BrokenSpaceAnswer(int actionId, const std::vector<uint8_t>& request);
    Reply Refuse(const std::string& text) const;
    Reply Rule(const std::vector<int64_t>& asked) const;
    Reply ListPets() const;
    Reply RivalGems(const std::vector<int64_t>& asked) const;
    std::optional<Reply> PetStep(int actionId, const std::vector<int64_t>& asked);
    Pet* FindPet(int id);
    // Spends the costs when every one is held; the reward records of the new totals, else nullopt.
    std::optional<std::vector<int64_t>> Spend(int64_t gold, int64_t gem, const std::map<int, int64_t>& items);
    static int64_t PowerOf(const Pet& pet);
    void LoadStore(const std::filesystem::path& dataDir);
    std::optional<Reply> StoreAnswer(int actionId, const std::vector<int64_t>& asked);

    struct Pack {
        int64_t itemId = 0;
        int pack = 0;
        int64_t left = 0;
        int64_t gem = 0;
    };
    struct StoreItem {
        std::string productId;
        int64_t gem = 0;
        int type = 0;  // 0 gems, 1 small month card, 2 big month card
    };
    std::vector<Pack> m_packs;
    std::vector<std::pair<int64_t, int64_t>> m_swaps;  // [tokens, gems] in the file's order
    std::vector<StoreItem> m_storeItems;
    int64_t m_checkedPack = -1;          // the item id 621 allowed last
    std::vector<int64_t> m_packGrants;   // item ids of paid packs, oldest first
    std::vector<int64_t> m_storeGrants;  // gems of paid store items, oldest first
    std::vector<std::string> m_transactions;
    std::vector<PurchaseHook> m_purchaseHooks;
    std::vector<std::vector<int64_t>> m_hookGrants;  // goods of packs the hooks took, oldest first
    TopUp m_topUp;
    std::vector<std::function<void(const std::string&)>> m_purchaseWatchers;

    mutable std::mutex m_mutex;
    HeroState m_heroes;
    AltarBreedState m_altarBreed;
    CampaignState m_campaign;
    std::map<int, int64_t> m_consumables;
    int64_t m_gold = 0;
    int64_t m_gem = 0;
    int64_t m_pelk = 0;
    std::vector<Pet> m_pets;
    struct GemRecord {
        std::vector<int64_t> longs;
        std::vector<std::string> strings;
    };
    std::vector<GemRecord> m_rivalGems;
    std::vector<Catalogue> m_catalogue;
    std::map<int, LevelPrice> m_levelPrices;
    std::map<int, SkillPrice> m_skillPrices;
    std::map<int, RuinPrice> m_ruinPrices;
    std::map<int, std::vector<std::vector<int64_t>>> m_rules;
    std::vector<int> m_recorded;
    BagState m_bag;
    FusionState m_fusion;
    ForgeState m_forge;
    TowerState m_tower;
    LabyrinthState m_labyrinth;
    BraveTrialState m_trial;
    DungeonState m_dungeon;
    // The tavern board (222-229).
    TavernState m_tavern;
    SummonState m_summon;  // summoning, blessing and the awakened conversion
    // The raid zone, the sealed land and the event raid.
    RaidState m_raid;
    SealedLandState m_sealedLand;
    EventRaidState m_eventRaid;
    BrokenSpaceState m_brokenSpace;
    IslandState m_island;
    ArenaState m_arena;                // the point arenas (ArenaState.h)
    ArenaRewardTables m_arenaRewards;  // the arenas' reward tables (ArenaRewardTables.h)
    AllStarsState m_allStars;          // the all-stars league (AllStarsState.h)
    GuildBook m_guildBook;             // the player's guild, shared by the guild requests (GuildBook.h)
    FriendStamina m_friendStamina;     // friend-boss stamina, shared by the friend and scout requests
    ScoutState m_scout;                // the player's scouted friend boss (439, 443, 444, 446)
    FriendState m_friends;             // the friend book (FriendState.h)
    GuildFundState m_guildFund;        // contribution, skills and summon (830-838)
    GuildBossState m_guildBoss;        // the guild boss (511-515)
    int64_t m_userId = 0;
    std::string m_userName;
    int m_userLevel = 1;
    GuildState m_guild;        // the guilds, creation, applications and members (GuildState.h)
    GuildWarState m_guildWar;  // the guild war (GuildWarState.h)
    ChatState m_chat;          // the chat channels (ChatState.h)
    ToolState m_tools;         // the developer account's battle-tool roster and workspace
    QuizState m_quiz;          // the daily quiz (275, 276)
    DailyQuestState m_dailyQuests;  // the daily quests (307, 308)

    // Shops and spins (PlayerStateShop.cpp).
    struct ShopSlot {
        int64_t id = 0, left = 0, startLeft = 0;
        std::vector<int64_t> price, goods;  // reward-preview form
    };
    struct Shop {
        int64_t id = 0, countdown = -1, cooldown = 0;
        std::vector<int64_t> refresh;  // reward-preview form; empty: no refresh
        std::vector<ShopSlot> slots;
    };
    struct ShopData {
        std::vector<Shop> shops;
        int64_t midasGold[3] = {0, 0, 0}, midasFee[3] = {0, 0, 0}, midasCooldown = 0;
        int64_t midasGemBuys[2] = {0, 0};
        int64_t midasFreeAt = 0;  // seconds since the epoch
        int64_t casinoCost = 0, casinoJar = 0;
        std::vector<std::vector<int64_t>> casinoSlots, superSlots;
        std::vector<int64_t> casinoResults;
        size_t casinoTurn = 0, superTurn = 0;
        std::vector<std::string> superLabels, superRates;
        int64_t superChipKey = 0, superChip1 = 0, superChip10 = 0, superCountdown = 0, superGemRefresh = 0;
        struct Rank {
            std::string name;
            int level = 1;
            std::vector<int32_t> avatar;
            int64_t pelk = 0, date = 0;
        };
        std::vector<Rank> ranking;
    };
    void LoadShop(const std::filesystem::path& dataDir);
    std::optional<Reply> ShopStep(int actionId, const std::vector<int64_t>& asked);
    Reply ShopList(int64_t shopId) const;
    Reply ShopBuy(const std::vector<int64_t>& asked);
    Reply ShopRefresh(const std::vector<int64_t>& asked);
    Reply MidasStatus() const;
    Reply MidasReceive(const std::vector<int64_t>& asked);
    Reply CasinoStatus() const;
    Reply CasinoSpin(int actionId);
    Reply CasinoRanking() const;
    Reply SuperStatus() const;
    Reply SuperSpin(const std::vector<int64_t>& asked);
    Reply SuperRefresh();
    // Spends a price given in reward-preview form times count; the received records, else nullopt.
    std::optional<std::vector<int64_t>> SpendPreview(const std::vector<int64_t>& price, int64_t count);
    // Grants goods given in reward-preview form times count; the received records.
    std::vector<int64_t> GrantPreview(const std::vector<int64_t>& goods, int64_t count);
    ShopData m_shop;
};

}  // namespace devserver
