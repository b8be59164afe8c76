#pragma once
// The sample player's two towers as the stand-in game server keeps them, from
// dataDir/devserver/player/tower.json: per tower the floor fought next, the turns and their capacity,
// the second tower's daily-reward flag, and other players' clears by floor ("history"); the turn price
// and the seconds a turn takes to come back. Floors and rewards come from the tables db_tower and
// db_tower2 of dataDir/resources/_Pack/Db_En; battle replies are the stored battle record of
// dataDir/devserver/battles (217.pb, else 304.pb) given the mode and the battle id.
//
// Answers: 216 / 585 status, 257 / 583 buy turns [n] (n x the price in gems), 217 / 581 fight (a turn
// spent, a won floor moves the floor and pays the floor's reward), 762 / 763 test fight (nothing
// spent), 258 / 584 replay of a history battle [battle id], 586 the second tower's daily reward. Turns come
// back on the clock given to Answer, one per "turnSeconds" while below capacity. What cannot be paid or taken
// is refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class TowerState {
public:
    using Reply = BagState::Reply;
    struct Tower {
        int floor = 1;
        int turns = 0;
        int capacity = 8;
        int64_t nextTurnAt = 0;  // seconds on the clock; 0 while full
        bool dailyCollected = false;
    };
    struct Clear {
        int type = 1;
        int floor = 1;
        int64_t battleId = 0;
        std::string name;
        int avatarType = 0, avatarId = 0, level = 1, frame = 0;
    };
    // What the requests pay from and into: the player state's counters.
    struct Purse {
        int64_t& gold;
        int64_t& gem;
    };

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<uint8_t>& request, Purse purse, int64_t nowSeconds);
    // Whether a fight of the tower of that line-up mode (3 or 4) on that floor may be asked; the refusal
    // text otherwise.
    std::optional<std::string> RefuseModePlay(int mode, int64_t floor) const;

    const Tower& Of(int type) const { return m_towers[type == 2 ? 1 : 0]; }
    int64_t TurnPrice() const { return m_turnPrice; }

private:
    Tower& At(int type) { return m_towers[type == 2 ? 1 : 0]; }
    void Regenerate(int64_t now);
    Reply Status(int type, int64_t now) const;
    Reply BuyTurns(int type, int64_t n, Purse purse, int64_t now);
    Reply Fight(int actionId, int type, const std::vector<int64_t>& lineUp, bool test, Purse purse,
                int64_t now);
    Reply Replay(int actionId, int type, int64_t battleId) const;
    Reply Daily(Purse purse);
    std::optional<std::vector<uint8_t>> Record(int mode, int64_t battleId,
                                               const std::vector<int64_t>& bonus) const;
    static std::vector<int64_t> Grant(const std::vector<int64_t>& preview, Purse purse);
    int64_t SecondsToNext(const Tower& tower, int64_t now) const;

    Tower m_towers[2];
    std::vector<Clear> m_history;
    int64_t m_turnPrice = 10;
    int64_t m_turnSeconds = 1800;
    int64_t m_nextBattleId = 1;
    std::map<int, std::vector<int64_t>> m_winRewards[2];  // by floor, preview form
    std::map<int, std::vector<int64_t>> m_dailyRewards;   // tower 2 by floor, preview form
    int m_floors[2] = {0, 0};
    std::vector<uint8_t> m_record;  // the stored battle record
};

}  // namespace devserver
