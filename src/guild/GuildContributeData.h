#pragma once
// Rows and prices of the guild's contribution shrine, summon altar and boss ranking.
#include <cstdint>
#include <string>

// One row of the contribution ranking.
class GuildContributeData {
public:
    int m_Point = -1;  // contribution points
    int m_Rank = -1;   // 1 = first
    int m_UserId = -1;
    int m_UserLevel = -1;
    int m_UserTypeAvatar = -1;
    int m_UserAvatarKey = -1;  // the avatar hero key
    std::string m_UserName;
};

// The two draws of the guild summon: draw counts and their guild-coin prices.
class GuildSummonData {
public:
    GuildSummonData() = default;
    GuildSummonData(int numSum1, int numSum2, int priceSum1, int priceSum2)
        : m_NumSum1(numSum1), m_NumSum2(numSum2), m_PriceSum1(priceSum1), m_PriceSum2(priceSum2) {}

    int m_NumSum1 = 0;
    int m_NumSum2 = 0;
    int m_PriceSum1 = 0;
    int m_PriceSum2 = 0;
};

// One row of the guild boss damage ranking.
class TopDamageBoss {
public:
    TopDamageBoss() = default;
    TopDamageBoss(int rank, std::string name, int level, int64_t dmg, int avtId, int avatarType)
        : m_Rank(rank), m_PlayerName(std::move(name)), m_PlayerLevel(level), m_TotalDamage(dmg),
          m_AvatarId(avtId), m_AvatarType(avatarType) {}

    int m_Rank = 1;
    std::string m_PlayerName;
    int m_PlayerLevel = 1;
    int64_t m_TotalDamage = 10;
    int m_AvatarId = 11;  // the avatar hero key
    int m_AvatarType = 0;
};
