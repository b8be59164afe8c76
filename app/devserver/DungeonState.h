#pragma once
// The sample player's dungeon run as the stand-in game server keeps it, from
// dataDir/devserver/player/dungeon.json: the stages with their monsters, win rewards, potion drops and
// the merchant who waits at one of them; the potions; the five chosen heroes and their health; the
// sweep result pushed when a run starts; the merchants' shop offers. Battle replies are short records
// of the battle record generator given mode 5, the outcome and the reward (info [3, received list]).
//
// Answers: 500 status (501 while no heroes are chosen, 509 [seconds] while closed), 502 [five hero ids]
// (answered by the pushes 502 and 503 and a status, in that order), 504 [slot] a fight of that hero
// (it loses "damagePerFight" health; alive it clears the stage), 505 [1 buy, 0 skip] the waiting
// merchant, 506 [merchant] his shop, 507 [merchant, offer] a purchase (offers renumbered after it), 510
// [slot, potion index] an HP potion ("healPerPotion" health). Prices and goods are gold and gem reward
// lists in preview form; what cannot be paid or taken is refused with the push 1 and its text.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HeroState.h"

namespace devserver {

class DungeonState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        std::vector<std::pair<int, std::vector<uint8_t>>> ahead{};
    };
    struct Purse {
        int64_t& gold;
        int64_t& gem;
    };
    struct Stage {
        int number = 1;
        std::vector<std::array<int64_t, 4>> monsters;  // id, star, level, health %
        std::vector<int64_t> win;                      // preview form
        int dropHpPotion = -1;                         // HP potion index won with the stage
        int merchantId = 0;
        std::vector<int64_t> merchantPrice, merchantGoods;
    };
    struct Runner {
        int64_t heroId = 0;
        int heroKey = 0, star = 1, level = 1;
        int hp = 100;
    };

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, const HeroState& heroes);

    const std::vector<Runner>& Runners() const { return m_runners; }
    int StageIndex() const { return m_stage; }
    const std::array<int, 3>& HpPotions() const { return m_hp; }

private:
    Reply Status() const;
    Reply Select(const std::vector<int64_t>& asked, Purse purse, const HeroState& heroes);
    Reply Fight(const std::vector<int64_t>& asked, Purse purse);
    Reply Merchant(const std::vector<int64_t>& asked, Purse purse);
    Reply Shop(const std::vector<int64_t>& asked) const;
    Reply Buy(const std::vector<int64_t>& asked, Purse purse);
    Reply Potion(const std::vector<int64_t>& asked);
    const Stage* Current() const;

    int64_t m_secondsToClose = 86400, m_secondsToOpen = 0;
    bool m_closed = false, m_smashedShop = false;
    int m_damage = 30, m_heal = 50;
    std::array<int, 3> m_hp{}, m_buff{}, m_buffMax{};
    std::array<std::string, 3> m_hpDesc, m_buffDesc;
    std::vector<Stage> m_stages;
    int m_stage = 0;
    bool m_merchantAnswered = false;
    int m_selected = 0;
    std::vector<Runner> m_runners;
    std::vector<int64_t> m_sweepReward;
    std::array<int, 3> m_sweepHp{}, m_sweepBuff{};
    std::map<int, std::vector<std::vector<int64_t>>> m_shops;  // offer vectors by merchant
    int64_t m_nextBattleId = 500001;
};

}  // namespace devserver
