// The hero screen's logic with 5,000 heroes and 5,000 items of each kind: the reload that a 207 reply
// causes (the inventory's record written, the stat labels, every tab and the red dots checked) must fit in
// one 16.7 ms frame; the one-time breakthrough and awakening checks of a newly shown hero are measured
// apart. The counters give the frame budget used.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchInventory.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/settings/FeedbackTemplates.h"
#include "heroes/info/HeroNotificationChecker.h"
#include "heroes/info/PanelHeroInfo.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr int kItems = 5000;
constexpr float kFrame = 1.f / 60;
constexpr double kFrameMs = 1000.0 / 60;

std::shared_ptr<PanelHeroInfo::HeroList> FillInventory() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    auto heroes = std::make_shared<PanelHeroInfo::HeroList>();
    for (int i = 0; i < kHeroes; ++i) {
        auto h = std::make_shared<HeroModel>();
        h->m_HeroId = i + 1;
        h->m_HeroKey = 10 + i % 40;
        h->m_HeroName = "Hero " + std::to_string(i);
        h->m_Star = 4 + i % 9;
        h->m_Level = 1 + i % 160;
        h->m_Faction = static_cast<HeroFaction>(1 + i % 6);
        h->m_Class = static_cast<HeroClass>(1 + i % 5);
        h->m_GemSlot1Key = i % 3 == 0 ? i : -1;
        inventory.AddHeroModel(h);
        heroes->push_back(h);
    }
    benchinventory::FillItems(kItems);
    // A third of the gems are worn by the hero of their number.
    for (const auto& g : inventory.m_LstItemGem) {
        if (g->m_GemId % 3 != 0) continue;
        g->m_HeroId = g->m_GemId + 1;
        g->m_NumberUsed = 1;
    }
    return heroes;
}

PanelHeroInfo* OpenScreen(std::shared_ptr<HeroModel>& shown) {
    engine::Engine::Init();
    FrameTemplates::RegisterAll();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    PanelHeroInfo::RegisterTemplate();
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    auto heroes = FillInventory();
    shown = (*heroes)[kHeroes / 2];
    PanelHeroInfo* screen = PanelHeroInfo::ShowUp(shown, heroes);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    return screen;
}

// The server's record of the hero with its level and attack raised, as 207 brings it.
engine::Bytes Reply207(const HeroModel& hero, int step) {
    pbdson::PbListHero list;
    pbdson::PbHero pb;
    pb.set_id(hero.m_HeroId);
    pb.set_heroId(hero.m_HeroKey);
    pb.set_level(hero.m_Level);
    pb.set_star(hero.m_Star);
    pb.point() = {static_cast<float>(hero.mp_Attack + 1 + step % 2), static_cast<float>(hero.mp_Armor),
                  static_cast<float>(hero.mp_Hp), static_cast<float>(hero.mp_Speed)};
    list.aHero().push_back(std::move(pb));
    return NetworkController::Selialize(list);
}

// The share of a 60 Hz frame one step takes (1 = the whole 16.7 ms).
void Budget(benchmark::State& state) {
    state.counters["frame_share"] = benchmark::Counter(
        kFrameMs / 1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class Step>
void RunScreen(benchmark::State& state, Step step) {
    std::shared_ptr<HeroModel> hero;
    PanelHeroInfo* screen = OpenScreen(hero);
    if (!screen) {
        state.SkipWithError("no hero screen");
        engine::Engine::Shutdown();
        return;
    }
    int i = 0;
    for (auto _ : state) step(*screen, *hero, i++);
    Budget(state);
    engine::Engine::Shutdown();
}

void BM_HeroScreenReloadAfter207(benchmark::State& state) {
    RunScreen(state, [](PanelHeroInfo& screen, const HeroModel& hero, int i) {
        const engine::Bytes data = Reply207(hero, i);
        // The global handler writes the record first, then the screen reloads and the red dots run.
        if (auto list = NetworkController::ParsePb<pbdson::PbListHero>(&data))
            for (const auto& pb : list->aHero()) PlayerInventory::GetInstance().UpdateHeroData(pb);
        screen.ProcessKEvent(207, &data);
        screen._notiChecker.CheckForNotification();
    });
}

void BM_HeroScreenNewHeroChecks(benchmark::State& state) {
    RunScreen(state, [](PanelHeroInfo& screen, const HeroModel&, int i) {
        // A hero not shown before: the breakthrough and awakening checks run once for it.
        const auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        screen._notiChecker.SetHeroModel(heroes[static_cast<size_t>(i) % heroes.size()]);
        screen._notiChecker.CheckForNotification();
    });
}

}  // namespace

BENCHMARK(BM_HeroScreenReloadAfter207)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeroScreenNewHeroChecks)->Unit(benchmark::kMillisecond);
