#pragma once
// The developer account's battle-tool roster as the stand-in game server keeps it while it runs, read from
// dataDir/devserver/player/toolbattle.json: {"max", "price", "pool": [{id, heroId, level, star, tier, nft,
// artifact, amulet, genes [hat, eye, mouth, weapon, ear, tail], faction}], "roster": [pool ids]}. Imports
// come from the pool, up to the maximum; every change shows in the next reply.
//
// Answers: 820 [[count, max, price]], 825 (the roster), 821 [ids] (the pool heroes added, in the asked
// order), 822 [ids] (removals), 823 [hero, artifact, amulet, effect, index] (the changed hero), 824 (a
// generated record; its battle id names it), 826 [text] (the workspace kept), 827 (the workspace text),
// 828 [ids] (one [nft id, amulet, effect, index] a slot), 829 [hero, hat, eye, mouth, weapon, ear, tail,
// faction 1-6] (the changed hero), 93 and 97 [battle id] (an attack's record again, 97 through the player
// state's replays; nullopt for other ids). A hero outside the roster is refused with the push 1.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BagState.h"

namespace pbdson {
class PbHero;
}  // namespace pbdson

namespace devserver {

class ToolState {
public:
    using Reply = BagState::Reply;
    struct Hero {
        int64_t id = 0;
        int heroKey = 0;
        int level = 1, star = 1, tier = 0;
        bool nft = false;
        int artifact = 0, amulet = 0;
        int64_t amuletEffect = 0, amuletIndex = 0;
        int genes[6] = {0, 0, 0, 0, 0, 0};  // hat, eye, mouth, weapon, ear, tail
        int faction = 1;                    // 1 shadow ... 6 light
    };
    static constexpr int64_t kFirstBattleId = 8240001;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    // A replay of a battle id this state did not write is not answered here.
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked,
                                const std::vector<uint8_t>& request);

    const std::vector<Hero>& Roster() const { return m_roster; }
    const std::string& Workspace() const { return m_workspace; }

private:
    Reply Refuse(const std::string& text) const;
    Reply Status() const;
    Reply Import(const std::vector<int64_t>& asked);
    Reply Remove(const std::vector<int64_t>& asked);
    Reply Equip(const std::vector<int64_t>& asked);
    Reply Attack();
    Reply Treasures(const std::vector<int64_t>& asked) const;
    Reply ChangeGenes(const std::vector<int64_t>& asked);
    Hero* Find(int64_t id);
    const Hero* Find(int64_t id) const;
    pbdson::PbHero Record(const Hero& hero) const;

    std::vector<Hero> m_pool;
    std::vector<Hero> m_roster;
    int64_t m_max = 20;
    int64_t m_price = 0;
    std::string m_workspace;
    int64_t m_nextBattle = kFirstBattleId;
};

}  // namespace devserver
