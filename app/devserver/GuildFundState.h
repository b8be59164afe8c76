#pragma once
// The guild's contribution shrine, skills and summon altar as the stand-in game server keeps them for
// the sample player (dataDir/devserver/player/guildfund.json; skill prices from the guild-skill table
// of dataDir/resources/_Pack/Db_En).
//
// Answers: 830 [the guild's coin fund], 831 donate [Pelk] (one of the file's donation amounts: the
// Pelk goes to the fund, the player earns contribution points and guild coins), 832 the contribution
// ranking of the guild's members (GuildBook), 833 [count 1, count 2, price of one draw], 834 the pool's
// rewards, 835 draw [count] (paid in guild coins), 836 [seconds to the reset, sixteen levels], 837 a
// normal skill one level up (paid in spirit), 838 a main skill learned (paid in promotion stones).
// Without a guild, or when the player cannot pay, the request is refused with the push 1 and changes
// nothing; 836 answers with or without a guild.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BagState.h"
#include "GuildBook.h"

namespace devserver {

class GuildFundState {
public:
    using Reply = BagState::Reply;
    struct Wallet {
        int64_t& pelk;
        std::map<int, int64_t>& consumables;
    };
    struct SkillRow {
        int level = 0;
        int maxLevel = 0;
        int64_t spirit = 0;
        int64_t promotion = 0;
    };

    static constexpr int kGuildCoin = 6;
    static constexpr int kSpirit = 1;
    static constexpr int kPromotionStone = 2;
    static constexpr int kSkillCount = 16;

    static bool Answers(int actionId);
    // Also gives the player the file's starting guild coins when the bag has none.
    void Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables, int64_t nowSeconds);
    Reply Answer(int actionId, const std::vector<int64_t>& asked, const GuildBook& guild, int64_t userId,
                 Wallet wallet, int64_t nowSeconds);

    // The file's sample guild with the player (id, name, level) at that server position, the other
    // members after; with the player as leader the file's leader steps down to co-leader.
    GuildBook SampleGuild(int position, int64_t userId, const std::string& userName, int userLevel) const;

    int64_t Fund() const { return m_fund; }
    // The fund after the boss's opening share is taken.
    void SpendFund(int64_t amount) { m_fund -= amount; }
    const std::vector<int>& Levels() const { return m_levels; }

private:
    Reply Ranking(const GuildBook& guild, int64_t userId) const;
    Reply Donate(int64_t amount, int64_t userId, Wallet wallet);
    Reply Summon(int64_t count, Wallet wallet);
    Reply Upgrade(int actionId, int64_t index, Wallet wallet);
    const SkillRow* Row(int index, int level) const;

    int64_t m_fund = 0;
    std::vector<int64_t> m_donations;
    double m_coinPerPelk = 0;
    std::vector<int64_t> m_memberPoints;
    std::map<int64_t, int64_t> m_points;  // contribution points by user id, once changed
    int64_t m_count1 = 1, m_count2 = 10, m_price = 0;
    std::vector<std::vector<int64_t>> m_pool;  // [material type, key, amount]
    size_t m_nextDraw = 0;
    int64_t m_resetAt = 0;
    int64_t m_resetSeconds = 86400;
    std::vector<int> m_levels;
    std::map<std::pair<int, int>, SkillRow> m_rows;  // (index, level)
    GuildBook m_sampleGuild;
};

}  // namespace devserver
