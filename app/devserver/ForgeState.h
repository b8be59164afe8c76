#pragma once
// The stand-in game server's forge and upgrades of the sample player: forging equipment (252), raising a
// worn artifact's star with material artifacts (255) and the epic equipment's enhance (265) and tier
// (266). Recipes and worth come from the tables of dataDir/resources/_Pack/Db_En (db_item_equipment:
// forge_cost, forge_material, material_number; db_item_baovat: quality; db_artifact_upgrade_data), the
// epic prices from the hero rules of the player's file (HeroState). What the player cannot pay, or may
// not do, is refused with the push 1 and its text and changes nothing.
//
// 252 [key, n] -> reward [6 material, total, -spent, 6 key, total, n, 1 gold, total, -gold]
// 255 [hero, key, star, (key, star, n)...] -> reward of the materials spent and the worn artifact moved
//     to the next star (needs the materials' worth to reach the type's upgrade cost)
// 265 [hero, piece 0 attack | 1 armor] -> [enhance fee], [next flat value], reward, [4 flags]
// 266 [hero, piece] -> [item fee], [resource fee], [next percentage], reward, [4 flags]
// A fee at the piece's maximum is the plain key list (1001 gold, the tier item).
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "HeroState.h"

namespace devserver {

class ForgeState {
public:
    using Reply = BagState::Reply;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& tables);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, HeroState::Purse purse, HeroState& heroes);

private:
    struct Recipe {
        int64_t cost = 0;
        int material = -1;
        int64_t perPiece = 0;
    };
    struct Upgrade {
        int64_t baseValue = 0, upgradeCost = 0;
        int maxStar = 0;
    };

    Reply Refuse(const std::string& text) const;
    Reply Forge(const std::vector<int64_t>& asked, HeroState::Purse& purse, const HeroState& heroes);
    Reply UpgradeArtifact(const std::vector<int64_t>& asked, HeroState::Purse& purse, HeroState& heroes);
    Reply Epic(int actionId, const std::vector<int64_t>& asked, HeroState::Purse& purse, HeroState& heroes);
    const Upgrade* UpgradeOf(int artifactKey) const;
    // Copies held of an equipment key or artifact key and star that no hero wears.
    static int64_t UnwornEquipment(int key, const HeroState::Purse& purse, const HeroState& heroes);
    static int64_t UnwornArtifacts(int key, int star, const HeroState::Purse& purse, const HeroState& heroes);

    std::map<int, Recipe> m_recipes;
    std::map<int, int> m_artifactQuality;
    std::map<int, Upgrade> m_upgrades;  // by artifact quality
};

}  // namespace devserver
