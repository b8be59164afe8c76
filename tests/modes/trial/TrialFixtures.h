#pragma once
// Trial replies for the tests: trial heroes by health, opponents, market entries and whole statuses.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace trialtest {

// Static heroes 1 to 6 with a maximum health of 333, so percents truncate visibly.
inline void InstallHeroes() {
    DbManager& db = DbManager::GetInstance();
    for (int key = 1; key <= 6; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        hero->m_HeroName = "Hero" + std::to_string(key);
        hero->m_Star = key;
        hero->mp_HpMax = 333;
        db.m_ListHeroModel.push_back(hero);
    }
    // The badge and two other consumables.
    for (int key : {57, 12, 13}) {
        auto item = std::make_shared<ItemConsumable>();
        item->m_ItemKey = key;
        db.m_ListItemConsumable.push_back(item);
    }
}

// A trial hero; no percent means no info at all.
inline pbdson::PbHero Hero(int64_t id, int key, std::optional<int> percent, int level = 10) {
    pbdson::PbHero hero;
    hero.set_id(id);
    hero.set_heroId(key);
    hero.set_level(level);
    if (percent) hero.info() = {*percent};
    return hero;
}

inline pbdson::PbStage Opponent(const std::string& name, std::vector<int> keys,
                                std::vector<int32_t> awards = {1, 100}, std::vector<int32_t> extra = {}) {
    pbdson::PbStage stage;
    stage.set_name(name);
    stage.set_level(30);
    stage.set_atkPower(12345);
    stage.avatar() = {0, 2};
    stage.awards() = std::move(awards);
    stage.extraAwards() = std::move(extra);
    for (int key : keys) stage.aHero().push_back(Hero(0, key, 80));
    return stage;
}

inline pbdson::CommonVector Longs(std::vector<int64_t> v) {
    pbdson::CommonVector c;
    c.aLong() = std::move(v);
    return c;
}

// A status of stage with n opponents, the given heroes, badges and market.
inline pbdson::PbBraveTrial Status(int stage, int opponents, std::vector<pbdson::PbHero> heroes = {},
                                   std::vector<int32_t> badges = {20, 10, 5, 3, 6, 0, 0, 0},
                                   std::vector<std::vector<int64_t>> market = {}) {
    pbdson::PbBraveTrial status;
    status.set_stage(stage);
    for (int i = 0; i < opponents; ++i)
        status.aStage().push_back(
            Opponent("Rival" + std::to_string(i + 1), {1 + i % 6, 2}, {1, 100},
                     (i + 1) % 3 == 0 ? std::vector<int32_t>{2, 7} : std::vector<int32_t>{}));
    status.aHero() = std::move(heroes);
    status.badgeInfo() = std::move(badges);
    for (auto& entry : market) status.aMarket().push_back(Longs(std::move(entry)));
    return status;
}

inline engine::Bytes Bytes(const pbdson::Message& message) { return NetworkController::Selialize(message); }

}  // namespace trialtest
