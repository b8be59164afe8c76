#pragma once
// Records of the store, tower, guild, configuration and all-stars tables that belong to the tables.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/context/ServerInfo.h"
#include "state/models/HeroFaction.h"
#include "state/models/ModelObject.h"

class BonusModel;

// One guild-boss stage with its per-battle, kill and rank-band rewards.
class GuildBossStage {
public:
    GuildBossStage(int stageId, std::vector<int> monsters)
        : m_StageId(stageId), m_LstMonsterId(std::move(monsters)) {}

    int m_StageId = 0;
    std::vector<int> m_LstMonsterId;
    int m_GuildExp = 0;
    int m_GoldPerBattle = 1;
    int m_CoinPerBattle = 1;
    int m_GoldKill = 1;
    int m_CoinKill = 1;
    int m_GoldReward1 = 1;
    int m_CoinReward1 = 1;
    int m_GoldReward2 = 1;
    int m_CoinReward2 = 1;
    int m_GoldReward3 = 1;
    int m_CoinReward3 = 1;
    int m_GoldReward4_10 = 1;
    int m_CoinReward4_10 = 1;
    int m_GoldReward11_15 = 1;
    int m_CoinReward11_15 = 1;
    int m_GoldReward16_20 = 1;
    int m_CoinReward16_20 = 1;
    int m_GoldReward21_max = 1;
    int m_CoinReward21_max = 1;

    // [gold, coin] of the rank's band (rank 1 or below counts as 1).
    std::array<int, 2> GetRewardByRank(int rank) const {
        if (rank <= 1) return {m_GoldReward1, m_CoinReward1};
        if (rank == 3) return {m_GoldReward3, m_CoinReward3};
        if (rank == 2) return {m_GoldReward2, m_CoinReward2};
        if (rank <= 10) return {m_GoldReward4_10, m_CoinReward4_10};
        if (rank <= 15) return {m_GoldReward11_15, m_CoinReward11_15};
        if (rank <= 20) return {m_GoldReward16_20, m_CoinReward16_20};
        return {m_GoldReward21_max, m_CoinReward21_max};
    }
};

// One line of the guild-boss ranking rewards, built from the server's reply.
class BossReward {
public:
    std::string m_Help;
    std::string m_StrRank = "4-10";
    std::shared_ptr<std::vector<ModelObject>> listObj = std::make_shared<std::vector<ModelObject>>();
};

class PrayForFireFactionReward {
public:
    HeroFaction m_HeroFaction = HeroFaction::DARK;
    std::shared_ptr<std::vector<BossReward>> m_ListReward = std::make_shared<std::vector<BossReward>>();
};

// The experience a player level needs.
class PlayerExp {
public:
    PlayerExp() = default;
    PlayerExp(int level, int exp) : m_Level(level), m_Exp(exp) {}
    int m_Level = 1;
    int m_Exp = 100;
};

// A server change made outside the login scene: the login scene logs this user into that server.
class SwitchServerData {
public:
    // Empty until the account popup stores the chosen server.
    std::shared_ptr<ServerInfo> m_ServerInfo;
    std::string m_Username;
};

// All-stars league rows.
class AllStarsPointPerHour {
public:
    std::string m_RankRange = "1-10";
    int m_PointPerHour = 1;
};

class AllStarsSeasonRewards {
public:
    std::string m_PointRange = "1-10";
    std::shared_ptr<BonusModel> m_BmRewards;
};

class AllStarsKnockOutRewards {
public:
    std::string m_Title;
    std::shared_ptr<BonusModel> m_BmRewards;
};
