// The brave trial's status (656) with 5,000 trial heroes: decoding it, filing the heroes into the health
// lists and composing the sorted line-up list, and the whole status step of the ladder and the chests.
// Goal: each within a 16.7 ms frame of logic; the counter frame_time gives the figure of one pass
// ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/DbManager.h"
#include "engine/Engine.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/BraveTrialReader.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kStages = 15;
constexpr int kKeys = 60;

void InstallStatic() {
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    for (int key = 1; key <= kKeys; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        hero->m_Star = 1 + key % 13;
        hero->mp_HpMax = 1000 + key;
        db.m_ListHeroModel.push_back(hero);
    }
    auto badge = std::make_shared<ItemConsumable>();
    badge->m_ItemKey = 57;
    db.m_ListItemConsumable.push_back(badge);
}

engine::Bytes Status() {
    pbdson::PbBraveTrial status;
    status.set_stage(7);
    for (int i = 0; i < kHeroes; ++i) {
        pbdson::PbHero hero;
        hero.set_id(100000 + i);
        hero.set_heroId(1 + i % kKeys);
        hero.set_level(1 + i % 300);
        // A third dead, a third wounded, a third whole.
        hero.info() = {i % 3 == 0 ? 0 : (i % 3 == 1 ? 1 + i % 99 : 100)};
        status.aHero().push_back(std::move(hero));
    }
    for (int s = 0; s < kStages; ++s) {
        pbdson::PbStage stage;
        stage.set_name("Rival" + std::to_string(s));
        stage.awards() = {1, 1000, 2, 10};
        stage.extraAwards() = {3, 1, 57, 2};
        for (int h = 0; h < 6; ++h) {
            pbdson::PbHero hero;
            hero.set_heroId(1 + (s + h) % kKeys);
            hero.info() = {100};
            stage.aHero().push_back(std::move(hero));
        }
        status.aStage().push_back(std::move(stage));
    }
    status.badgeInfo() = {20, 10, 5, 3, 6, 0, 1, 0};
    for (int m = 0; m < 30; ++m) {
        pbdson::CommonVector entry;
        entry.aLong() = {1 + m % 3, 3, 1, 57, 5, -1, 3, 1, 57, 2};
        status.aMarket().push_back(std::move(entry));
    }
    return NetworkController::Selialize(status);
}

void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One pass of step per iteration over the decoded status.
template <class Step>
void Run(benchmark::State& state, Step step) {
    engine::Engine::Init();
    InstallStatic();
    const engine::Bytes reply = Status();
    for (auto _ : state) {
        auto status = NetworkController::ParsePb<pbdson::PbBraveTrial>(&reply);
        auto heroes = BraveTrialReader::ReadTrialHeroes(status->aHero());
        auto lineUp = BraveTrialReader::ComposeLineUp(*heroes.fullHp, *heroes.healing, *heroes.revival);
        benchmark::DoNotOptimize(lineUp.data());
        step(*status);
    }
    FrameCounter(state);
    engine::Engine::Shutdown();
}

void BM_HealthListsAndLineUp(benchmark::State& state) {
    Run(state, [](const pbdson::PbBraveTrial&) {});
}
BENCHMARK(BM_HealthListsAndLineUp)->Unit(benchmark::kMillisecond);

// The ladder, the chests and the badges besides.
void BM_WholeStatus(benchmark::State& state) {
    Run(state, [](const pbdson::PbBraveTrial& status) {
        auto stages = BraveTrialReader::ReadStages(status.aStage(), status.stage());
        auto chests = BraveTrialReader::ReadMarket(status.aMarket());
        auto badges = BadgeInfo::FromValues(status.badgeInfo());
        benchmark::DoNotOptimize(stages.data());
        benchmark::DoNotOptimize(chests.data());
        benchmark::DoNotOptimize(badges);
    });
}
BENCHMARK(BM_WholeStatus)->Unit(benchmark::kMillisecond);

}  // namespace
