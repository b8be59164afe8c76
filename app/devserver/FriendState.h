#pragma once
// The sample player's friend book as the stand-in game server keeps it, from
// dataDir/devserver/player/friends.json: the friends with their heart states, last login, defence team
// and scouted boss, the players asking to be friends, the recommended players, the friend limit, the
// hearts the player starts with (consumable 21) and the prices: hearts gained per heart collected, the
// gold of a help battle and of each smash attack, and the damage each attack does to a friend's boss.
//
// Answers: 430 the status [hearts, limit, stamina, maximum, seconds to the next point, seconds per
// point, waiting requests, 0], 448 the friends, 432 the requests, 433 the recommendations, 434 a request
// [user id] (none back), 435 answers [id, 1|0, ...] (pairs back; an accepted player becomes a friend),
// 436 delete [id], 437 a mail [id], 438 a friendly battle [id, line-up], 440 send a heart [id], 441
// collect one [id] (the hearts paid), 442 a help battle on a friend's boss [id, line-up] (1 stamina),
// 445 send and collect every pending heart, 447 smash a friend's boss [id, count, line-up] (count
// stamina). Stamina runs on the shared FriendStamina clock. What cannot be done is refused with the
// push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FriendStamina.h"

namespace devserver {

class FriendState {
public:
    struct Reply {
        int actionId = 0;
        std::vector<uint8_t> payload;
    };
    struct Monster {
        int64_t id = 0, level = 1, hp = 0, maxHp = 0;
    };
    struct Player {
        int64_t id = 0;
        std::string name;
        int level = 1;
        std::vector<int> avatar;
        int frame = 0;
        std::string guild;
        int64_t lastLogin = 0;
        int receive = 0;  // 1: a heart waits to be collected
        int give = 0;     // 1: a heart can be sent
        int64_t power = 0;
        std::vector<std::vector<int>> team;  // [hero key, star, level] per hero
        int64_t bossLimit = 999;
        int64_t bossPower = 0;
        std::vector<Monster> boss;
    };
    struct Purse {
        std::map<int, int64_t>& consumables;
        int64_t& gold;
        FriendStamina& stamina;
        int64_t userId;
    };
    static constexpr int kHeart = 21;

    static bool Answers(int actionId) {
        return actionId == 430 || (actionId >= 432 && actionId <= 438) || (actionId >= 440 && actionId <= 442) ||
               actionId == 445 || actionId == 447 || actionId == 448;
    }
    // Reads the book and adds the file's hearts to consumables.
    void Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, Purse purse, int64_t nowSeconds);

    const std::vector<Player>& Friends() const { return m_friends; }
    const std::vector<Player>& Requests() const { return m_requests; }
    const std::vector<int64_t>& Applied() const { return m_applied; }

private:
    Player* FindFriend(int64_t id);
    Reply Status(const Purse& purse, int64_t now) const;
    Reply Collect(Player& player, Purse& purse);
    Reply AnswerRequests(const std::vector<int64_t>& asked);
    Reply HelpBattle(const std::vector<int64_t>& asked, Purse& purse, int64_t now);
    Reply Smash(const std::vector<int64_t>& asked, Purse& purse, int64_t now);
    // The boss of the friend with the attacks done; false when it has no HP left.
    bool Hit(Player& player, int64_t attacks);

    std::vector<Player> m_friends, m_requests, m_recommend;
    std::vector<int64_t> m_applied;
    int m_limit = 30;
    int64_t m_heartsPerHeart = 1;
    int64_t m_helpGold = 0;
    int64_t m_smashGold = 0;
    int64_t m_damage = 10;
};

}  // namespace devserver
