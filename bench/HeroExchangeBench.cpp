// The hero exchange popup over 5,000 heroes with four requirement slots (star, faction and class
// filters): the whole fill (popup made, rewards, four slots each choosing its candidates, one frame),
// and the candidates of the four slots alone. Goal: each within a 16.7 ms frame of logic; the counter
// frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "events/GameEventData.h"
#include "events/cells/EventSlots.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/panels/EventPanelTemplates.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kHeroes = 5000;
constexpr float kFrame = 1.0f / 60;

// Four requirements: [count, 1 star, 2 faction, 3 class] each.
const std::vector<int64_t> kRequirements = {2, 1, 5, 2, 1, 3, 1,  //
                                            1, 1, 6, 2, 2, 3, 2,  //
                                            3, 1, 4, 2, 3, 0, 0,  //
                                            1, 1, 5, 0, 0, 3, 3};

void Setup() {
    engine::Engine::Init();
    engine::Debug::SetStderr(false);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    FrameTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // The remainders 5, 6 and 4 repeat together every 60 heroes, so each mix of star, faction and
    // class is spread evenly through the inventory. Star 5 with faction 1 and class 1, the first
    // requirement, needs i % 60 = 12: heroes 12, 72 and so on to 4992, 84 in all.
    for (int i = 0; i < kHeroes; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 100000 + i;
        hero->m_Star = 3 + i % 5;
        hero->m_Faction = static_cast<HeroFaction>(1 + i % 6);
        hero->m_Class = static_cast<HeroClass>(1 + i % 4);
        inventory.AddHeroModel(hero);
    }
}

// The 28 requirement numbers go in as one flat list, seven to a slot, which makes the four slots
// of the popup.
ExchangeHeroItem Offer() {
    ExchangeHeroItem item;
    item.m_ItemId = 1;
    item.m_LabelAction = "Exchange";
    item.m_UrlAction = "events/heroes/{eventId}/1?items={selectedItem}";
    item.m_ListHeroFrom = kRequirements;
    item.m_ListToItem = {1, 5000, 2, 50};
    return item;
}

// Gives seconds per pass by inverting the iteration rate: 50 passes in 0.5 s are 100 per second,
// shown as 10m.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FillExchangePopup(benchmark::State& state) {
    Setup();
    const ExchangeHeroItem offer = Offer();
    size_t candidates = 0;
    for (auto _ : state) {
        PopupRewardShelterMission* popup = PopupRewardShelterMission::ShowUp();
        popup->ShowData(offer);
        engine::Engine::RunFrame(kFrame);
        // Reset on each pass so that the counter reports the candidates of one popup and not a sum
        // that grows with the iterations.
        candidates = 0;
        // A child without the slot component yields null and is skipped, so only requirement slots
        // add to the count.
        for (int i = 0; i < popup->m_PanelReq->childCount(); ++i)
            if (auto* slot = popup->m_PanelReq->GetChild(i)->Get<SlotEchangeHero>())
                candidates += slot->listHeroFillter.size();
        // The popup goes before the next pass makes its own. This call is inside the timed loop,
        // so its cost belongs to the figure.
        engine::Destroy(popup->sceneObject());
    }
    state.counters["candidates"] = static_cast<double>(candidates);
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FillExchangePopup)->Unit(benchmark::kMillisecond);

// One slot is refilled for each requirement in turn and no frame runs, which leaves the candidate
// search without the popup or its layout. The slot is placed under the canvas that Setup made.
void BM_SlotCandidates(benchmark::State& state) {
    Setup();
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(SlotEchangeHero::kTemplatePath, Utils::FindCanvas());
    auto* slot = go->Get<SlotEchangeHero>();
    size_t candidates = 0;
    for (auto _ : state) {
        candidates = 0;
        // Takes the list in windows of seven, at 0, 7, 14 and 21; the second window is {1, 1, 6,
        // 2, 2, 3, 2}. The list's length must stay a multiple of seven, or the last window would
        // run past its end.
        for (size_t at = 0; at < kRequirements.size(); at += 7) {
            slot->FillDataReq(std::vector<int64_t>(kRequirements.begin() + static_cast<std::ptrdiff_t>(at),
                                                   kRequirements.begin() + static_cast<std::ptrdiff_t>(at + 7)));
            candidates += slot->listHeroFillter.size();
        }
        benchmark::DoNotOptimize(candidates);
    }
    state.counters["candidates"] = static_cast<double>(candidates);
    FrameCounter(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_SlotCandidates)->Unit(benchmark::kMillisecond);

}  // namespace
