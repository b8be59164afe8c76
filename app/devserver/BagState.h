#pragma once
// The sample player's bag as the stand-in game server keeps it: equipment, shards, artifacts, gems and
// the choice boxes' server rewards, read from the player's file ("equipment", "consumables" of kinds
// 2-4, "artifacts", "gems", "bag": a used item pays goldPerUse gold, or what "payouts" {key: [consumable
// key, amount]} names) and the item tables of dataDir/resources/_Pack/Db_En, changed by the
// requests so a change shows in the next reply. Consumables and gold stay the player state's; it hands
// them in. A use, sale or summon beyond what the player holds is refused with the push 1.
//
// Answers: 254 (use [1, key, n] or [1, key, n, index]; summon [type, key, n]), 256 (sell equipment
// [key, n]), 259 (sell artifact [key, star, n]), 260 (sell consumable [key, n]), 269 (a choice box's
// server rewards [key]), 900 (the gems), 905 (sell gems [ids]).
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class BagState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
    };
    struct Gem {
        std::vector<int64_t> longs;  // id, market id, hero id, set, class, quality
        std::vector<std::string> strings;
    };
    struct Choice {
        std::vector<int64_t> rewards;  // reward records in preview form, one per reward
        std::vector<int> sizes;        // numbers of each reward's record
        std::vector<std::string> texts;
        std::vector<int64_t> open;
    };

    static bool Answers(int actionId);
    void Load(const nlohmann::json& player, const std::filesystem::path& tables);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, int64_t& gold,
                 std::map<int, int64_t>& consumables);

    int64_t Equipment(int key) const;
    int64_t Shard(int type, int key) const;
    // Adds (or with a negative number takes) shards; returns the new count.
    int64_t AddShard(int type, int key, int64_t number);
    int64_t Artifact(int key, int star) const;
    // The bag as the initial lists send it: equipment [key, count, 0] (250), shards [kind, key, count]
    // (with the consumables of 251), artifacts [key, star, count, 0] (253), flattened.
    std::vector<int64_t> EquipmentList() const;
    std::vector<int64_t> ShardList() const;
    std::vector<int64_t> ArtifactList() const;
    const std::vector<Gem>& Gems() const { return m_gems; }
    // The hero requests change who wears a gem (its number 2).
    std::vector<Gem>& MutableGems() { return m_gems; }
    Gem* FindGem(int64_t id);
    // The forge and artifact upgrade change the counts; each gives the new count.
    int64_t AddEquipment(int key, int64_t delta);
    int64_t AddArtifact(int key, int star, int64_t delta);

private:
    Reply Refuse(const std::string& text) const;
    Reply Use(const std::vector<int64_t>& asked, int64_t& gold, std::map<int, int64_t>& consumables);
    Reply Summon(const std::vector<int64_t>& asked);
    Reply SellGems(const std::vector<int64_t>& asked, int64_t& gold);

    std::map<int, int64_t> m_equipment;                   // key -> count
    std::map<int, int> m_equipmentPrice;                  // key -> gold a piece
    std::map<std::pair<int, int>, int64_t> m_shards;      // (type, key) -> count
    std::map<int, int> m_shardMerge;                      // key -> pieces a merge
    std::map<std::pair<int, int>, int64_t> m_artifacts;   // (key, star) -> count
    std::map<int, std::vector<int64_t>> m_artifactPrice;  // key -> gold a piece by star
    std::map<int, int> m_consumablePrice;                 // key -> gold a piece
    std::map<int, int> m_consumableType;                  // key -> 1 normal, 2 use directly, 3 choose one
    std::map<int, Choice> m_choices;
    std::vector<Gem> m_gems;
    int64_t m_goldPerUse = 100;
    std::map<int, std::pair<int, int64_t>> m_payouts;  // item key -> the consumable a use pays, and how many
    int64_t m_gemPrice = 50;
    int m_heroShardMerge = 10;
    int64_t m_nextHeroId = 900000;
};

}  // namespace devserver
