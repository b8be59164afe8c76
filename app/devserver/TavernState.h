#pragma once
// The sample player's tavern board as the stand-in game server keeps it, from
// dataDir/devserver/player/tavern.json: the quests on the board, the quest templates new quests are
// drawn from (basic scrolls draw ranks 1-3, senior scrolls 4-5, with the board's own seeded chance),
// the seconds between free refreshes, the gem price per quest of a paid refresh and the quest scrolls
// the player starts with (added to the kept consumables).
//
// Answers: 222 status, 223 a new quest [scroll key 17 or 18] (one scroll spent), 224 a paid refresh of
// every unlocked waiting quest, 225 speed-up [quest id] (its gems spent), 226 lock switch [quest id], 227
// start [quest id, hero ids] (the heroes must be the player's, on no other quest, one per slot and
// together meet every requirement), 228 complete [quest id] (its reward paid), 229 cancel [quest id].
// 223, 224 and 229 are followed by a fresh 222 in the same response. Quests run on the clock given to
// Answer: a started quest is complete once its seconds have passed, and the waiting unlocked quests are
// replaced for free every refresh period. What cannot be paid or taken is refused with the push 1 and its
// text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "HeroState.h"

namespace devserver {

class TavernState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        // Sent after the reply in the same response.
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };
    struct Template {
        int star = 1;
        int64_t seconds = 60;
        int64_t gem = 10;                                  // the speed-up price
        std::vector<int64_t> reward;                       // preview form, one item
        std::vector<std::pair<int64_t, int64_t>> demands;  // (kind, value) per slot
    };
    struct Quest {
        int id = 0;
        Template shape;
        int state = 0;  // 0 waiting, 1 running, 2 complete
        bool locked = false;
        int64_t startedAt = 0;
        std::vector<std::pair<int64_t, int64_t>> heroes;  // (hero key, hero id) per slot while running
    };
    struct Purse {
        int64_t& gold;
        int64_t& gem;
        std::map<int, int64_t>& consumables;
        const HeroState& heroes;
    };
    static constexpr int kBasicScroll = 17;
    static constexpr int kSeniorScroll = 18;

    static bool Answers(int actionId) { return actionId >= 222 && actionId <= 229; }
    // Reads the board and adds the file's scrolls to consumables.
    void Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t nowSeconds);

    const std::vector<Quest>& Quests() const { return m_quests; }

private:
    void Advance(int64_t now);
    Reply Status(const Purse& purse, int64_t now) const;
    Reply WithStatus(Reply reply, const Purse& purse, int64_t now) const;
    Reply Generate(int64_t scroll, Purse& purse, int64_t now);
    Reply Refresh(Purse& purse, int64_t now);
    Reply SpeedUp(int id, Purse& purse);
    Reply SwitchLock(int id);
    Reply Start(const std::vector<int64_t>& asked, const Purse& purse, int64_t now);
    Reply Complete(int id, Purse& purse);
    Reply Cancel(int id, const Purse& purse, int64_t now);
    Quest* Find(int id);
    // A new quest of a rank from low to high drawn from the templates; false when none has such a rank.
    bool Draw(int low, int high, Quest& out);
    uint32_t NextRandom();
    bool Busy(int64_t heroId) const;

    std::vector<Quest> m_quests;
    std::vector<Template> m_templates;
    int m_nextId = 1;
    int64_t m_refreshSeconds = 10800;
    int64_t m_nextRefreshAt = 0;
    int64_t m_gemsPerQuest = 5;
    uint32_t m_seed = 51;
};

}  // namespace devserver
