// The boss's assist list over 2,000 friends, 1,000 of them with a team: opening it (the filter and the
// first rows, one frame) and scrolling it (one frame per step). Goal: each within a 16.7 ms frame of
// logic; the counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScroll.h"
#include "campaign/raid/PopupInvitationList.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/HeroModel.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr int kFriends = 2000;
constexpr float kFrame = 1.0f / 60;

// Runs once per call of a benchmark function, which the library may call several times to settle
// the iteration count, so each call starts its own engine and ends by shutting it down.
void Setup() {
    engine::Engine::Init();
    auto book = std::make_shared<UserFriendModel>();
    for (int i = 0; i < kFriends; ++i) {
        pbdson::PbUser user;
        user.set_id(10000 + i);
        user.set_name("Friend" + std::to_string(i));
        user.set_level(1 + i % 200);
        user.avatar() = {1, 1 + i % 40};
        auto model = std::make_shared<FriendModel>(user);
        // Even indices get one default hero, so listHero is non-empty for exactly half of the
        // friends.
        if (i % 2 == 0) model->listHero.push_back(std::make_shared<HeroModel>());
        // Every third friend gets 0 and the rest a value growing with the index: friend 3 gets 0,
        // friend 4 gets 240.
        model->timeLastLogin = i % 3 == 0 ? 0 : 60 * i;
        book->AddFriend(model);
    }
    GameContext::GetIntance().m_UserFriend = book;
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PopupInvitationList::RegisterTemplate();
}

// An inverted rate is time per pass: 200 passes in 1 s of measured time give 0.005, printed as 5m.
// Paused time does not count.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OpenList(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        PopupInvitationList* popup = PopupInvitationList::ShowUp();
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(popup->listInvite.size());
        // The popup is destroyed and a frame run with the clock stopped, so each pass times only
        // an opening.
        state.PauseTiming();
        engine::Destroy(popup->sceneObject());
        engine::Engine::RunFrame(kFrame);
        state.ResumeTiming();
    }
    FrameCounter(state);
    // The context is a singleton that outlives this run, so the book is dropped before the engine
    // shuts down.
    GameContext::GetIntance().m_UserFriend.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

void BM_ScrollList(benchmark::State& state) {
    Setup();
    PopupInvitationList* popup = PopupInvitationList::ShowUp();
    // These frames, run before timing starts, keep the cost of opening out of the scroll figure.
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    engine::ScrollView* scroll = popup->m_ScrollListFriend->m_ScrollRect.get();
    // The helper runs the timing loop on state itself, so FrameCounter must come after it to read
    // the final iteration count.
    benchscroll::ScrollEachFrame(state, scroll, kFrame);
    FrameCounter(state);
    GameContext::GetIntance().m_UserFriend.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_ScrollList)->Unit(benchmark::kMillisecond);

}  // namespace
