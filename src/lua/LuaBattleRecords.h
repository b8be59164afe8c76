/*
 * Plain records that describe a battle to start: the result list or idle line-up to use, the mode,
 * and optional extras. They hold no logic, and nested records are held by shared pointer, so
 * copies of an outer record refer to the same inner ones.
 */
#pragma once
// Battle records scripts build and read; the client only makes them with these defaults.
#include <memory>
#include <vector>

#include "net/proto/BattleMessages.h"

enum class BattleInjectionMode { NORMAL = 1, IDLING = 2, TEST_SKILL = 3, DUMMY_FIGHT = 4 };

struct IdleHeroBattleInfo {
    explicit IdleHeroBattleInfo(int heroKey = 0) : m_heroKey(heroKey) {}
    int m_heroKey = 0;
    int m_skinId = -1;
    int m_position = 0;
};

struct IdleBattleData {
    std::vector<std::shared_ptr<IdleHeroBattleInfo>> m_listHeroInfoTeam1;
    std::vector<std::shared_ptr<IdleHeroBattleInfo>> m_listHeroInfoTeam2;
};

struct BattleExtraParam {
    int m_backgroundId = -1;
    int m_campaignStageId = -1;
    bool m_showResultOnly = false;
};

struct BattleDataInjection {
    // This and the idle data start null, unlike m_extraParam, so test them before use.
    std::shared_ptr<pbdson::PbListBattleResult> m_pbListBattleResult;
    std::shared_ptr<IdleBattleData> m_idleBattleData;
    // Kept as a plain int, hence the cast. The named modes begin at 1, so 0 matches none of them.
    int m_injectionMode = static_cast<int>(BattleInjectionMode::NORMAL);
    std::shared_ptr<BattleExtraParam> m_extraParam = std::make_shared<BattleExtraParam>();
    int m_ConsoleSettings = 0;
};
