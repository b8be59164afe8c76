#pragma once
// The stand-in game server's hero and card fusions over the kept sample player. Recipes come from the
// hero table of dataDir/src/tables (faction, star) and the star links of dataDir/resources/_Pack/Db_En
// (db_tuong_link); the SS status from the player's file ("fuseSS": {"countdown", "targets": [[key,
// fused, max, (food key, number)...]]}). A request that does not meet its recipe is refused with the
// push 1 and changes nothing.
//
// Answers: 810 (the SS status: [countdown], then one vector a target), 230 normal fusion [12 ids: two of
// the linked four-star key, six four-star and four three-star heroes of the target's faction], 811 SS
// fusion [target key, ids in food order, five-star heroes of each food key], 150 card fusion [output card,
// batches]. A fusion removes the consumed heroes, gives the made hero the first one's gear (the others'
// gear goes back to the bag with them), sends the made hero in a push 1004 ahead of the reply, and
// replies with the hero reward; an SS fusion counts one more for its target.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class BagState;
class HeroState;

class FusionState {
public:
    struct Action {
        int actionId = 0;
        std::vector<uint8_t> payload;
    };
    struct Reply {
        std::vector<Action> ahead;
        Action reply;
    };
    struct Target {
        int64_t key = 0;
        int fused = 0;
        int max = 0;
        std::vector<std::pair<int64_t, int>> food;
    };

    static bool Answers(int actionId);
    void Load(const nlohmann::json& player, const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes, BagState& bag);

    const std::vector<Target>& Targets() const { return m_targets; }

private:
    struct Static {
        std::string faction;
        int star = 0;
    };
    // One recipe entry: a hero key (any faction), or a star and faction.
    struct Need {
        int64_t key = 0;
        int star = 0;
        std::string faction;
        int number = 0;
    };

    Reply Refuse(const std::string& text) const;
    Reply Status() const;
    Reply Fuse(int actionId, int64_t targetKey, const std::vector<int64_t>& ids,
               const std::vector<Need>& recipe, HeroState& heroes);
    Reply NormalFusion(const std::vector<int64_t>& ids, HeroState& heroes);
    Reply SSFusion(const std::vector<int64_t>& asked, HeroState& heroes);
    Reply CardFusion(const std::vector<int64_t>& asked, BagState& bag);

    std::map<int64_t, Static> m_statics;
    std::map<int64_t, int64_t> m_fiveStarOf;  // four-star key -> five-star key
    std::vector<Target> m_targets;
    int64_t m_countdown = 0;
};

}  // namespace devserver
