#pragma once
// The sample player's point arenas as the stand-in game server keeps them, from
// dataDir/devserver/player/arena.json: the crystal crown (type 1) and the trial of champion (type 2)
// with their newbie forms (4 and 5), each with its points, attacks used and allowed, kept defence,
// battle records and twelve rivals (the file's rivals, user id 90000 + 100 * type + position); the
// season clocks of the hub; the last season's top players; the hub's arena descriptions. The rules of
// the arena modes (279 of modes 13, 14, 27, 28) are rules.json's (PlayerState.h). Battles are generated
// records; a line-up whose power (level x (10 + star) a hero) reaches the rival's wins; a win moves the
// points by "win" [own, rival], a loss by "lose", never below 0, and pays "pelkWin" or "pelkLose" Pelk.
// A crystal crown battle (types 1 and 4) costs "staminaPerBattle" hero energy shared by the line-up's
// heroes; a hero without energy may not fight there.
//
// Answers: 327 (the ten-number hub status; index 6 is 1 while the player is a crystal crown newbie),
// the statuses 328/336/1020/1040, records 329/337/1021/1041, defences 331/339/1023/1043 [7 or 14
// ids], searches 333/341/1025/1044 (the twelve rivals, `myRank` the attack popup's seconds), battles
// 334/342/1026/1045 [rival id, ids], revenges 330/338/1022/1042 [attacker of a defence record, ids],
// top lists 340/343/1028/1046 (rivals and player by points), last season 347/348/1030/1048, tickets
// 332/1024 [count] ("ticketGems" each, ticket item 4), 119 [rival id, slot] (slot 5: both trial teams),
// 97 [arena battle id] (the record again, `info` of four numbers; asked through the player state's
// replays, nullopt for another battle). The arena hub's texts ("arena_inform") are the help texts'.
// What cannot be done is refused with the push 1 and its text and changes nothing.
//
// Switches: "newbie" makes the player a crystal crown newbie; "push" arms the new-record push
// (345, 346, 1029, 1047): each arena's next status adds a defence record and sends its push after it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HeroState.h"

namespace pbdson {
class PbUser;
class PbListUser;
}  // namespace pbdson

namespace devserver {

class ArenaState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };
    // What the requests read and pay into.
    struct Purse {
        int64_t& gem;
        int64_t& pelk;
        std::map<int, int64_t>& consumables;
        HeroState& heroes;
    };
    static constexpr int kTicket = 4;
    static constexpr int kRivals = 12;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, int64_t ownUserId, int64_t nowSeconds);
    bool Loaded() const { return m_loaded; }
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked, Purse purse,
                                int64_t nowSeconds);

    void SetNewbie(bool newbie) { m_newbie = newbie; }
    void ArmPushes();
    bool Newbie() const { return m_newbie; }

private:
    struct Rival {
        int64_t id = 0;
        std::string name;
        int level = 1;
        int avatar[2] = {0, 1};
        int frame = 1;
        int64_t power = 0;
        int64_t points = 0;
        std::string guild;
        std::vector<int> heroes;
        int heroLevel = 1, star = 1;
        int pet[2] = {0, 0};
    };
    struct Record {
        size_t rival = 0;  // position in the arena's rivals
        int64_t battleId = 0;
        bool win = false, attacker = true;
        int64_t point = 0, pelk = 0, at = 0;  // at: seconds on the server's clock
    };
    struct Battle {
        int type = 1;
        bool win = false;           // team 1 (the attacker) won
        std::vector<int64_t> info;  // own points, change, rival points, change
    };
    struct Arena {
        int type = 1;
        int64_t points = 0;
        int64_t attacksUsed = 0, attacksAllowed = 5;
        int64_t energy = 0;
        std::vector<int64_t> defence;
        std::vector<Rival> rivals;
        std::vector<Record> records;  // newest first
        bool pushArmed = false;
    };
    struct Actions {
        int status, records, revenge, defence, search, battle, top, lastTop, push;
    };

    static const Actions* ActionsOf(int type);
    Arena* ArenaOf(int type);
    static bool IsTrial(int type) { return type == 2 || type == 5; }
    int64_t Rank(const Arena& arena) const;
    int64_t PowerOf(const std::vector<int64_t>& ids, const HeroState& heroes) const;
    std::optional<std::string> RefuseLineUp(const Arena& arena, const std::vector<int64_t>& ids,
                                            const HeroState& heroes) const;
    pbdson::PbUser UserOf(const Rival& rival, int teams) const;

    Reply HubStatus(int64_t now) const;
    Reply Status(Arena& arena, const Actions& actions, const HeroState& heroes, int64_t now);
    Reply Records(const Arena& arena, int actionId, int64_t now) const;
    Reply Defence(Arena& arena, int actionId, const std::vector<int64_t>& asked, const HeroState& heroes);
    Reply Search(const Arena& arena, int actionId) const;
    Reply Fight(Arena& arena, int actionId, const std::vector<int64_t>& asked, Purse& purse, bool revenge,
                int64_t now);
    Reply Top(const Arena& arena, int actionId, const HeroState& heroes) const;
    Reply LastTop(int type, int actionId) const;
    Reply BuyTickets(int actionId, const std::vector<int64_t>& asked, Purse& purse) const;
    std::optional<Reply> LineUp(const std::vector<int64_t>& asked) const;
    std::optional<Reply> Replay(const std::vector<int64_t>& asked) const;
    std::vector<uint8_t> BattleRecord(int64_t battleId, const Battle& battle,
                                      std::vector<int64_t> info) const;

    bool m_loaded = false;
    bool m_newbie = false;
    int64_t m_ownId = 0;
    int64_t m_ticketGems = 50;
    int m_attackSeconds = 30;
    int64_t m_staminaPerBattle = 240;  // the crystal crown's, shared by the line-up's heroes
    int64_t m_win[2] = {25, -12}, m_lose[2] = {-12, 25};
    int64_t m_pelkWin = 5, m_pelkLose = 1;
    // Season ends (or the trial's opening) on the server's clock.
    int64_t m_crystalEnd = 0, m_crystalNewbieEnd = 0, m_trialEnd = 0, m_trialNewbieEnd = 0;
    int m_trialState = 1, m_trialNewbieState = 0;
    struct SeasonBand {
        int64_t limitRank = 0, gems = 0, dust = 0, glory = 0;
    };
    std::vector<SeasonBand> m_seasonBands;  // best band first
    std::vector<Arena> m_arenas;
    std::vector<Rival> m_lastSeason;
    std::map<int64_t, Battle> m_battles;
    int64_t m_nextBattle = 940001;
};

}  // namespace devserver
