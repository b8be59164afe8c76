// Summoning over a large player: 5,000 heroes of a 300-hero catalogue. Each step with the frame logic
// it costs: the blessing picker's filter (five stars, not light, quality 5 or less) over the sorted
// inventory, and a ten-draw reveal into that inventory (the reward read and applied, the reveal opened
// and its first frame). Goal: each within one 16.7 ms frame of logic.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchHeroCardArt.h"
#include "content/DbManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "shop/summon/BoxReplacement.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kCatalogue = 300;
constexpr int kDrawn = 10;
constexpr float kFrame = 1.f / 60;
constexpr HeroFaction kFactions[] = {HeroFaction::LIGHT,  HeroFaction::DARK,  HeroFaction::SHADOW,
                                     HeroFaction::FOREST, HeroFaction::ABYSS, HeroFaction::FORTRESS};

std::shared_ptr<HeroModel> Record(int i) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 10 + i;
    hero->m_HeroName = "Hero " + std::to_string(i);
    hero->m_Faction = kFactions[(i / 3) % 6];
    hero->m_Star = 3 + i % 3;
    hero->m_Quality = 1 + i % 6;
    hero->m_Release = 1;
    return hero;
}

struct Player {
    Player() {
        benchcards::InitWithHeroCardArt();
        FrameTemplates::RegisterAll();
        FeedbackTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        auto& db = DbManager::GetInstance();
        for (int i = 0; i < kCatalogue; ++i) db.m_ListHeroModel.push_back(Record(i));
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        for (int n = 0; n < kHeroes; ++n) {
            auto hero = Record((n * 7) % kCatalogue);
            hero->m_HeroId = 1'000'000 + n;
            hero->m_Level = 1 + (n * 37) % 180;
            heroes.push_back(hero);
        }
        canvas = engine::SceneObject::CreateUi("CanvasTopMost");
    }
    ~Player() { engine::Engine::Shutdown(); }
    engine::SceneObject* canvas = nullptr;
};

void BM_BlessingPickerFilter(benchmark::State& state) {
    Player p;
    size_t offered = 0;
    for (auto _ : state) {
        auto candidates =
            BoxReplacement::BlessingCandidates(PlayerInventory::GetInstance().GetListHeroModel(true));
        offered = candidates.size();
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["heroes"] = kHeroes;
    state.counters["offered"] = static_cast<double>(offered);
}

void BM_TenDrawReveal(benchmark::State& state) {
    Player p;
    // The ten heroes the draw gave, already in the inventory as the server's push puts them.
    std::vector<int64_t> reward{3, 1, 15, 15, -10};
    for (int i = 0; i < kDrawn; ++i)
        reward.insert(reward.end(), {5, 1'000'000 + i * 11, 10 + (i * 11 * 7) % kCatalogue});
    for (auto _ : state) {
        auto bonus = BonusModel::ParseBonusReceived(reward, true);
        PopupShowBonusEffect2* reveal = PopupShowBonusEffect2::ShowUp(bonus);
        engine::Engine::RunFrame(kFrame);
        state.PauseTiming();
        if (reveal) engine::DestroyImmediate(reveal->sceneObject());
        state.ResumeTiming();
    }
    state.counters["heroes"] = kHeroes;
}

}  // namespace

BENCHMARK(BM_BlessingPickerFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenDrawReveal)->Unit(benchmark::kMillisecond);
