#pragma once
// The sample player's all-stars league as the stand-in game server keeps it, from
// dataDir/devserver/player/allstars.json: the league status (1 group stage, 2 the top 16 prepare,
// 3 the knock-out stage), the player's points, rank and power, attack turns and the gem price of a
// bought one, the kept three-team defence, twenty rivals with three-team defences, the battle
// records, a knock-out bracket of sixteen players of which "published" matches are known and
// "played" of them played, and the player's bets. A line-up whose power (level x (10 + star) a hero)
// reaches the rival's "power" wins; a win moves the points by "win" [own, rival], a loss by "lose",
// never below 0. A bet costs "betGems"; a played match is settled by its result number (odd or even)
// and a won bet pays "betPayout" gems when the history is next asked.
//
// Answers: 550 (status, and the defence), 551 (records), 552 [21 ids], 553 (the twenty rivals, `myRank` the
// attack popup's seconds), 554 [rival id, rival points, 21 ids], 555 and 561 (the table by rank and by
// points), 560 [turns], 562 [match, side], 563 (bet pairs), 564 (the bracket), 97 of a league battle or
// bracket match. The push 556 follows the next 550 once armed. What cannot be done is refused with the push 1
// and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HeroState.h"

namespace pbdson {
class CommonVector;
class PbUser;
}  // namespace pbdson

namespace devserver {

class AllStarsState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
        std::vector<std::pair<int, std::vector<uint8_t>>> after{};
    };
    struct Purse {
        int64_t& gem;
        const HeroState& heroes;
    };
    static constexpr int kTeamSize = 7;
    static constexpr int kDefenceIds = 21;
    static constexpr int kMatches = 15;

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir, int64_t ownUserId, std::string ownName);
    bool Loaded() const { return m_loaded; }
    // Nullopt for a 97 of a battle this state does not know.
    std::optional<Reply> Answer(int actionId, const std::vector<int64_t>& asked, Purse purse);

    void SetStatus(int status) { m_status = status; }
    void ArmPush() { m_pushArmed = true; }

private:
    struct Rival {
        int64_t id = 0;
        std::string name, guild;
        int level = 1, avatar = 0, frame = 1;
        int64_t power = 0, points = 0;
        int heroLevel = 1, star = 1;
        std::vector<int> heroes;  // 18 hero keys: three teams of six
    };
    struct Player {
        int64_t id = 0;
        std::string name, guild;
        int server = 1, avatarKind = 1, avatar = 0, frame = 0, level = 1;
        int64_t power = 0;
        std::string avatarText;  // JSON [kind, id, -, frame]; empty: none
    };
    struct Match {
        size_t player1 = 0, player2 = 0;  // positions in m_players
        int64_t battleId = 0;             // 0 while not played
        bool firstWon = false;
        int64_t number = 0;  // the settled result number
    };
    struct Bet {
        int side = 0;
        bool paid = false;
    };
    struct Record {
        size_t rival = 0;
        int64_t battleId = 0;
        int64_t rankBefore = 0, rankAfter = 0;
        bool win = false;
    };

    int64_t Rank() const;
    int64_t PowerOf(const std::vector<int64_t>& ids, const HeroState& heroes) const;
    std::optional<std::string> RefuseLineUp(const std::vector<int64_t>& ids, const HeroState& heroes) const;
    pbdson::PbUser UserOf(const Rival& rival) const;
    pbdson::CommonVector MatchVector(const Match& match) const;
    std::vector<uint8_t> BattleRecord(int64_t battleId, bool attackerWon, std::vector<int64_t> info) const;
    void BuildBracket();

    Reply Status();
    Reply Records() const;
    Reply Defence(const std::vector<int64_t>& asked, const HeroState& heroes);
    Reply Search() const;
    Reply Fight(const std::vector<int64_t>& asked, const HeroState& heroes);
    Reply Table(int actionId) const;
    Reply BuyTurns(const std::vector<int64_t>& asked, int64_t& gem);
    Reply PlaceBet(const std::vector<int64_t>& asked, int64_t& gem);
    Reply History(int64_t& gem);
    Reply Bracket() const;
    std::optional<Reply> Replay(const std::vector<int64_t>& asked) const;

    bool m_loaded = false;
    bool m_pushArmed = false;
    int64_t m_ownId = 0;
    std::string m_ownName;
    int m_status = 1;
    int64_t m_countdown = 0, m_power = 0, m_points = 0;
    int64_t m_turns = 0, m_turnsMax = 0, m_turnGems = 0, m_purchases = 0;
    int64_t m_win[2] = {30, -15}, m_lose[2] = {-15, 30};
    int64_t m_betGems = 0, m_betPayout = 0;
    int m_attackSeconds = 30;  // the attack popup's seconds, sent as the search's myRank
    std::vector<int64_t> m_defence;
    std::vector<Rival> m_rivals;
    std::vector<Record> m_records;  // newest first
    std::vector<Player> m_players;  // the sixteen of the bracket
    size_t m_published = 0, m_played = 0;
    std::vector<Match> m_matches;
    std::map<int, Bet> m_bets;
    std::map<int64_t, bool> m_battles;  // league battle id -> attacker won
    int64_t m_nextBattle = 550001;
};

}  // namespace devserver
