#pragma once
// The sample player's heroes as the stand-in game server keeps them: level, star, tier, worn equipment and
// artifact, stone (with its effect and a convert candidate), gems, lock flags, e-skill choices and epic
// equipment, read from the player's file ("heroes", "heroRules") and priced from the tables of
// dataDir/resources/_Pack/Db_En (db_hero_upgrade, db_hero_max_level, db_hero_stone, db_e_skill,
// db_item_equipment, db_item_baovat) and the hero table of dataDir/src/tables (class, faction, quality,
// base stats). Every change shows in the next 207. A step the player cannot pay or may not take is
// refused with the push 1 and its text, and changes nothing.
//
// Answers: 201 equip [hero, key], 202 artifact [hero, key, star],
// 203 quick equip [hero], 205 tier up, 206 awaken, 207 (the heroes of the asked ids, in order), 208
// unequip [hero, slot 0 all | 1-4 | 5 artifact], 231 stone slot, 232 stone upgrade [hero, keep effect],
// 234 capacity, 235 stone convert, 236 stone info, 238 keep the convert candidate, 239 tier preview, 240
// lock [hero, 1 | 0], 243 e-skill [hero, group 1-5, index], 264 epic unlock, 267 epic info, 470 level up
// [hero, 1 | 10], 471 level up to a target [hero, level, tier, gold, spirit, stones] (priced here; other
// numbers are refused), 773 reset, 901 gem [hero, gem, slot 0-3], 902 auto gems, 903 gem off [gem], 1004
// sync (the heroes marked "unsynced" in the file, left out of 200 and 207 until then).
//
// "heroes" entries: {id, heroId, level, star, tier, position, nft, locked [4 flags], gear [weapon, armor,
// shoes, accessory, artifact key, artifact star], stone, stoneEffect (text), gems [4 ids], eskills
// [index by group], epic {attackLevel, attackTier, armorLevel, armorTier}, unsynced}.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "BagState.h"

namespace pbdson {
class PbHero;
class PbListHero;
}  // namespace pbdson

namespace devserver {

class HeroState {
public:
    using Reply = BagState::Reply;
    struct Epic {
        int64_t attackLevel = 0, attackTier = 0, armorLevel = 0, armorTier = 0;
    };
    struct Hero {
        int64_t id = 0;
        int heroKey = 0;
        int level = 1;
        int star = 1;
        int tier = 0;
        int position = -1;
        bool nft = false;
        int locked[4] = {0, 0, 0, 0};
        int gear[6] = {0, 0, 0, 0, 0, 0};  // weapon, armor, shoes, accessory, artifact key, artifact star
        int stone = 0;
        std::string stoneEffect;
        std::optional<std::string> candidateEffect;  // a convert's effect, until kept or replaced
        int64_t gems[4] = {0, 0, 0, 0};
        std::vector<int> eskills;
        std::optional<Epic> epic;
        bool unsynced = false;
        // Breeding: times bred, the parents' ids (-1 none) and the creation time (ms since 1970; 0 unsent).
        int breedNum = 0;
        int64_t parent1 = -1, parent2 = -1;
        int64_t createdMs = 0;
        int stamina = 0;  // the token claim's energy ("stamina"; NFT heroes start with kNftStamina)
    };
    static constexpr int kNftStamina = 1000;
    // What the requests spend and pay into: the player state's counters and its bag.
    struct Purse {
        int64_t& gold;
        int64_t& gem;
        int64_t& pelk;
        std::map<int, int64_t>& consumables;
        BagState& bag;
    };

    static bool Answers(int actionId);
    void Load(const nlohmann::json& player, const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse);

    const std::vector<Hero>& Heroes() const { return m_heroes; }
    const Hero* Find(int64_t id) const;
    // The hero table's server codes of a hero key (0 for a key it lacks): faction 1-6, class 1-5.
    int ServerFactionOf(int heroKey) const;
    int ServerClassOf(int heroKey) const;

    // The epic prices and caps of the player's file, for the upgrade requests answered elsewhere.
    struct EpicRules {
        std::vector<int64_t> unlock;  // preview form
        int64_t enhanceGold = 0, upgradeGold = 0, upgradeItem = 0, upgradeItemCount = 0;
        int maxEnhance = 0, maxUpgrade = 0;
    };
    const EpicRules& EpicPrices() const { return m_epic; }
    // The four red-dot flags of the hero's epic equipment as the replies carry them.
    std::vector<int64_t> EpicFlagsOf(int64_t id, const Purse& purse) const;
    // Changes kept by the upgrade requests; false for a hero not owned.
    bool SetEpic(int64_t id, const Epic& epic);
    bool SetArtifact(int64_t id, int key, int star);
    // The hero's energy after spending up to amount of it; nullopt for an unknown hero.
    std::optional<int> SpendStamina(int64_t id, int amount);
    int64_t Capacity() const { return m_capacity; }

    // The heroes as the login's hero list (200) sends them, unsynced ones left out: the records 207 sends.
    pbdson::PbListHero Listed() const;

    // For the fusions: the records of those heroes (as 207 sends them), in the given order.
    pbdson::PbListHero ListedOf(const std::vector<int64_t>& ids) const;
    // Takes the hero's gear off and returns it (weapon, armor, shoes, accessory, artifact key and star).
    std::vector<int> TakeGear(int64_t id);
    // Adds the hero under a new id (one past the highest) and returns that id.
    int64_t AddHero(Hero hero);
    // For the altar and breeding (AltarBreedState): a listed hero by id, or null.
    Hero* Mutable(int64_t id);
    // Back to level 1 and tier 0; false for an unknown hero.
    bool ResetLevel(int64_t id);
    // Takes the worn equipment and artifact off into the bag; false for an unknown hero.
    bool RemoveGear(int64_t id, BagState& bag);
    bool Remove(int64_t id);
    // A new hero of 1 star at level 1 with these parents, made at nowMs; its id.
    int64_t AddNewborn(int heroKey, int64_t parent1, int64_t parent2, int64_t nowMs);
    // The gold and spirit the levels below level cost.
    std::pair<int64_t, int64_t> LevelCost(int level) const;
    // Spends costs (consumable key, amount) when every one is held; the received records, else nullopt.
    using Costs = std::vector<std::pair<int, int64_t>>;
    std::optional<std::vector<int64_t>> Pay(const Costs& costs, Purse& purse) const;
    std::vector<int64_t> Grant(const Costs& costs, Purse& purse) const;

private:
    struct Static {
        int serverClass = 0;    // 1 mage, 2 warrior, 3 support, 4 ranger, 5 assassin
        int serverFaction = 0;  // 1 shadow, 2 abyss, 3 fortress, 4 forest, 5 dark, 6 light
        int quality = 0;
        std::vector<float> points;
    };
    struct LevelRow {
        int64_t gold = 0, spirit = 0, tierGold = 0, tierStones = 0;
    };
    struct MaxRow {
        int maxLevel = 0, star = 0, tier = 0;
        std::string typeCost;
        int64_t cost = 0;
    };
    struct Stone {
        int id = 0;
        int64_t upgradePelk = 0, convertPelk = 0, retainGem = 0;
        std::vector<std::string> effects;                      // each effect's first point as a JSON object
        std::map<int, std::vector<int64_t>> upgrade, convert;  // server faction -> cost, preview form
    };
    struct Equipment {
        int slot = 0;  // 1 weapon, 2 armor, 3 shoes, 4 accessory
        int serverClass = 0;
        std::vector<int64_t> points;  // type, value pairs
    };

    void LoadTables(const std::filesystem::path& dataDir);
    void LoadRules(const nlohmann::json& player);
    void LoadHeroes(const nlohmann::json& player);
    Reply Refuse(const std::string& text) const;
    Hero* Owned(const std::vector<int64_t>& asked);
    static Costs CostsOfPreview(const std::vector<int64_t>& preview);

    int Cap(const Hero& hero) const;
    int TierCap(int tier) const;
    int StarCap(int star) const;
    int MaxTierOfStar(int star) const;
    const MaxRow* LastRowOfStar(int star) const;
    const MaxRow* RowOfTier(int tier) const;
    const Stone* FindStone(int id) const;
    std::vector<float> Points(const Hero& hero, int tier) const;
    pbdson::PbHero Record(const Hero& hero) const;
    std::vector<int64_t> EpicFlags(const Hero& hero, const Purse& purse) const;
    Reply EpicReply(int actionId, const Hero& hero, const Purse& purse) const;
    int64_t WornCopies(int key) const;
    int64_t WornArtifacts(int key, int star) const;
    bool FitsClass(const Hero& hero, int itemKey) const;
    bool Better(const Hero& hero, int candidate, int worn) const;

    Reply LevelUp(Hero& hero, const std::vector<int64_t>& asked, Purse& purse);
    Reply LevelUpTo(Hero& hero, const std::vector<int64_t>& asked, Purse& purse);
    Reply TierUp(Hero& hero, Purse& purse);
    Reply Awaken(Hero& hero, Purse& purse);
    Reply Equip(Hero& hero, int actionId, const std::vector<int64_t>& asked, Purse& purse);
    Reply QuickEquip(Hero& hero, Purse& purse);
    Reply Unequip(Hero& hero, const std::vector<int64_t>& asked);
    Reply StoneStep(Hero& hero, int actionId, const std::vector<int64_t>& asked, Purse& purse);
    Reply PickESkill(Hero& hero, const std::vector<int64_t>& asked);
    Reply EpicUnlock(Hero& hero, Purse& purse);
    Reply Reset(Hero& hero, Purse& purse);
    Reply GemStep(int actionId, const std::vector<int64_t>& asked, Purse& purse);
    Reply BuyCapacity(Purse& purse);
    Reply Sync();

    std::vector<Hero> m_heroes;
    std::map<int, Static> m_statics;
    std::map<int, LevelRow> m_levels;
    std::vector<MaxRow> m_maxLevels;
    std::vector<Stone> m_stones;
    std::map<int, Equipment> m_equipment;
    std::map<int, int> m_artifactQuality;
    std::map<int64_t, std::vector<int64_t>> m_gemStats;  // gem id -> main stats, type and value pairs
    std::map<int, int> m_eskillsByStar;                  // star -> number of e-skills of its group
    EpicRules m_epic;
    int64_t m_capacity = 0;
    int64_t m_capacityStep = 5;
    int64_t m_capacityGem = 0;
    int64_t m_capacityGemStep = 0;
    int m_resetItem = 600652;
    int64_t m_convertingHero = 0;
    int64_t m_nextNewbornId = 5000;  // the hero whose convert candidate 238 keeps
};

}  // namespace devserver
