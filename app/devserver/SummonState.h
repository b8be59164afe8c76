#pragma once
// The stand-in game server's summoning, blessing and awakened conversion over the kept sample player,
// from dataDir/devserver/player/summon.json ({"seed", "consumables": [[key, count]...] (added to the
// player's; the sample's scrolls and orbs sit in its player file, which the login lists), "freeSeconds":
// [basic, heroic], "gemPrice": [x1, x10], "energy": [current, max], "blessing": [4-star, 5-star price],
// "basicStars", "heroicStars", "orbStars" (the stars each draw picks from)}). Heroes are drawn from the hero
// table of dataDir/src/tables with the state's own seeded chance; the 10-star forms come from
// db_tuong_link of dataDir/resources/_Pack/Db_En.
//
// Answers: 210 status, 211 draw [type 1-8] (free draws come back after their seconds on the clock given
// to Answer; scrolls 14/15 or gems pay the others; each hero drawn adds one energy), 233 the energy draw
// (a full bar for one heroic hero: [energy, rw]), 212 orb draw (aString [faction word], [1 | 10] orbs 16),
// 215 blessing prices, 213 blessing [hero id] (a five-star hero that is not light, quality 5 or less,
// becomes another hero, five-star of its faction when the table has one; the old key is kept until the next
// 213 or a 214), 214 cancel ([id, old key]), 241 awakened replace [hero, copies...] (answered by 244 [id,
// key, level, star, 0] and the stones paid), 242 regress [hero] (copies of the five-star form and the table's
// puppets). Drawn and returned heroes go to the client in a push 1004 ahead of the reply. What cannot be paid
// or taken is refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

class BagState;
class HeroState;

class SummonState {
public:
    struct Action {
        int actionId = 0;
        std::vector<uint8_t> payload;
    };
    struct Reply {
        std::vector<Action> ahead;
        Action reply;
    };
    struct Purse {
        int64_t& gem;
        std::map<int, int64_t>& consumables;
        HeroState& heroes;
        BagState& bag;
    };

    static bool Answers(int actionId);
    // Adds the file's consumables to the player's.
    void Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const std::vector<std::string>& texts,
                 Purse purse, int64_t nowSeconds);

    int Energy() const { return m_energy; }
    // The blessing waiting for keep or cancel: hero id and its old key.
    std::optional<std::pair<int64_t, int>> PendingBlessing() const { return m_pending; }

private:
    struct Static {
        std::string faction;
        int star = 0;
        int quality = 0;
    };
    Reply Refuse(const std::string& text) const;
    Reply Status(int64_t now) const;
    Reply Draw(int type, Purse& purse, int64_t now);
    Reply EnergyDraw(Purse& purse);
    Reply OrbDraw(const std::vector<int64_t>& asked, const std::vector<std::string>& texts, Purse& purse);
    Reply Bless(const std::vector<int64_t>& asked, Purse& purse);
    Reply Cancel(Purse& purse);
    Reply AwakenReplace(const std::vector<int64_t>& asked, Purse& purse);
    Reply Regress(const std::vector<int64_t>& asked, Purse& purse);
    // Random keys of the table among those that pass keep.
    template <class Keep>
    std::vector<int> Pick(int count, Keep keep);
    // The drawn heroes added to the player: the reply's hero records and the push of their records.
    std::pair<std::vector<int64_t>, Action> Grant(const std::vector<int>& keys, HeroState& heroes);
    static std::optional<std::vector<int64_t>> Pay(int key, int64_t amount, Purse& purse);

    std::map<int, Static> m_statics;
    std::map<int, int> m_tenOfFive, m_fiveOfTen;
    std::mt19937 m_random{51};
    int64_t m_freeSeconds[2] = {86400, 86400};
    int64_t m_freeAt[2] = {0, 0};  // the clock's second each free draw comes back
    int64_t m_gemPrice[2] = {300, 2700};
    int m_energy = 0, m_maxEnergy = 100;
    int64_t m_blessing[2] = {100, 200};
    std::vector<int> m_basicStars{3, 4}, m_heroicStars{4, 5}, m_orbStars{4, 5};
    std::optional<std::pair<int64_t, int>> m_pending;
};

}  // namespace devserver
