#pragma once
// The guild boss as the stand-in game server keeps it for the sample player's guild, moving on its own
// clock: not opened (0) until the guild leader opens it (515, spending a share of the shrine's fund),
// opened (1) for the file's openSeconds, then fights (2) for fightSeconds, then closed again with the
// damage cleared. Numbers from dataDir/devserver/player/guildfund.json ("boss"); the boss, its rewards
// and rank rewards from the table db_guild_boss_2 of dataDir/resources/_Pack/Db_En.
//
// Answers: 511 status (three vectors), 512 the damage ranking (lowest first, so the last is first),
// 513 the rank rewards, 514 a fight [line-up] (a short record of the battle record generator in mode 6,
// with [fights left, next fee, total fights, Pelk] as its info; the fee is paid in Pelk), 515 the
// opening. Without a guild, out of its state or unpaid, a request is refused with the push 1.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BagState.h"
#include "GuildBook.h"
#include "GuildFundState.h"

namespace devserver {

class GuildBossState {
public:
    using Reply = BagState::Reply;
    struct Wallet {
        int64_t& gold;
        int64_t& pelk;
        std::map<int, int64_t>& consumables;
    };
    struct RankReward {
        std::string rank;
        int64_t coin = 0;
        int64_t gold = 0;
    };

    static constexpr int kLeader = 3;

    static bool Answers(int actionId);
    // The boss starts in the file's startStatus (its phase then begins now).
    void Load(const std::filesystem::path& dataDir, int64_t nowSeconds);
    Reply Answer(int actionId, const GuildBook& guild, int64_t userId, Wallet wallet, GuildFundState& fund,
                 int64_t nowSeconds);

    int Status(int64_t nowSeconds);
    int64_t PlayerDamage() const { return m_playerDamage; }
    int FightsLeft() const { return m_fights - m_fightsDone; }

private:
    Reply StatusReply(int64_t nowSeconds);
    Reply Top(const GuildBook& guild, int64_t userId) const;
    Reply Rewards(const Wallet& wallet) const;
    Reply Fight(Wallet wallet, int64_t nowSeconds);
    int64_t Fee() const;
    int64_t GuildDamage() const;

    int m_status = 0;
    int64_t m_phaseEnd = 0;
    int64_t m_openSeconds = 30, m_fightSeconds = 3600;
    int64_t m_hp = 0, m_multiplier = 100, m_damagePerFight = 0, m_openShare = 30;
    int m_fights = 3, m_fightsDone = 0;
    std::vector<int64_t> m_fees;
    std::vector<int64_t> m_memberDamage;
    int64_t m_playerDamage = 0;
    int64_t m_bossId = -1;
    int64_t m_fightCoin = 0, m_fightGold = 0;
    std::vector<RankReward> m_rankRewards;
};

}  // namespace devserver
