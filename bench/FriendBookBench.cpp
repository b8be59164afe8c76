// The friends popup over a book of 500 friends: binding the friend list (the rows of the first screen,
// one frame), scrolling it (one frame per step) and the stamina tick the list runs every frame. Goal:
// each within a 16.7 ms frame of logic; the counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScroll.h"
#include "content/DbManager.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "guild/PopupFriendController.h"
#include "guild/friends/FriendPanels.h"
#include "guild/friends/PanelScout.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr int kFriends = 500;
constexpr float kFrame = 1.0f / 60;

// Fills the config, the book and the context before the popup's templates are registered, so a
// popup opened afterwards finds its data in place. Teardown undoes the shared parts.
void Setup() {
    engine::Engine::Init();
    DbManager::GetInstance().LoadDbConfigFunction(R"([{"id": 1, "function_name": "scout", "is_open": 0}])");
    auto book = std::make_shared<UserFriendModel>();
    // The limit equals the number of friends added below, so the book is exactly full.
    book->limitFriend = kFriends;
    // Stamina starts at 0 of 10 with the whole 1800 on the countdown, so the tick has room to
    // count.
    book->numberStamina = 0;
    book->maxnumberStamina = 10;
    book->timeRefreshStamina = 1800;
    book->timeCountdownStamina = TimeStruct(1800);
    for (int i = 0; i < kFriends; ++i) {
        pbdson::PbUser user;
        user.set_id(10000 + i);
        user.set_name("Friend" + std::to_string(i));
        user.set_level(1 + i % 200);
        user.avatar() = {1, 1 + i % 40};
        user.set_power(i % 5 == 0 ? 0 : 1000 + i);
        pbdson::CommonVector info;
        // The first two values cycle through 0 to 2 and the third is 0 for every fourth friend: i
        // = 5 gives {2, 0, 300}, while i = 4 gives {1, 2, 0} followed by the ten boss values.
        info.aLong() = {i % 3, (i + 1) % 3, i % 4 == 0 ? 0 : 60 * i};
        // Every fourth friend has a scouted boss of two monsters.
        if (i % 4 == 0) info.aLong().insert(info.aLong().end(), {999, 5000, 9001, 10, 50, 100, 9002, 10, 0, 100});
        user.set_info(info);
        // The model is made from the message, so the message's fields must all be set before this
        // line.
        book->AddFriend(std::make_shared<FriendModel>(user));
    }
    // Nothing in this benchmark answers a request for friends, so the book, the flag and the cache
    // entry are put into the context by hand.
    GameContext& context = GameContext::GetIntance();
    context.m_UserFriend = book;
    context.isGetAllFriend = true;
    context.setDataCache(448, 3600);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PanelScout::RegisterTemplate();
    PopupFriendController::RegisterTemplate();
}

// The context and the config are reached through global accessors and would outlast the engine, so
// both are emptied here before the engine goes down.
void Teardown() {
    GameContext::GetIntance().m_UserFriend.reset();
    DbManager::ClearInstance();
    engine::Engine::Shutdown();
}

// Gives seconds per pass as the inverse of a rate: 200 passes in 0.8 s are 0.004, printed as 4m.
void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The popup is opened and run for three frames untimed, so each pass measures filling a list that
// is already on screen, plus the frame that follows.
void BM_BindFriendList(benchmark::State& state) {
    Setup();
    PopupFriendController* popup = PopupFriendController::ShowYourself(PopupFriendController::TAB_FRIEND_LIST);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    for (auto _ : state) {
        popup->m_PanelListFriend->FillData();
        engine::Engine::RunFrame(kFrame);
    }
    FrameCounter(state);
    Teardown();
}
BENCHMARK(BM_BindFriendList)->Unit(benchmark::kMillisecond);

// The list is scrolled inside the live popup, so its per-frame stamina tick is part of each step's
// time.
void BM_ScrollFriendListWithStaminaTick(benchmark::State& state) {
    Setup();
    PopupFriendController* popup = PopupFriendController::ShowYourself(PopupFriendController::TAB_FRIEND_LIST);
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    engine::ScrollView* scroll = popup->m_PanelListFriend->m_List->m_ScrollRect.get();
    benchscroll::ScrollEachFrame(state, scroll, kFrame);
    FrameCounter(state);
    Teardown();
}
BENCHMARK(BM_ScrollFriendListWithStaminaTick)->Unit(benchmark::kMillisecond);

// Ticks a bare book with no engine, popup or friends, which isolates the tick's own cost.
// DoNotOptimize keeps the result in use so the compiler cannot drop the work.
void BM_StaminaTick(benchmark::State& state) {
    UserFriendModel book;
    book.maxnumberStamina = 10;
    book.timeRefreshStamina = 1800;
    book.timeCountdownStamina = TimeStruct(1800);
    for (auto _ : state) {
        book.TickStamina();
        benchmark::DoNotOptimize(book.numberStamina);
    }
}
// No unit is set, so the time is printed in the library's default, nanoseconds; milliseconds would
// be too coarse for a single tick.
BENCHMARK(BM_StaminaTick);

}  // namespace
