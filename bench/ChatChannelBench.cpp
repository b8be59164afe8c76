// The chat window over channels at their cap of 1,000 messages: switching to such a channel (the rows'
// measured sizes, the list bound, one frame), the same with every row measured first, a reply of 50 more
// messages (read, added with the oldest dropped, the list re-bound, one frame) and scrolling the list (one
// frame per step). Goal: each within a 16.7 ms frame of logic, and the slowest pass of the first three within
// half of it (slowest_ms); the counter frame_time gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchScroll.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/PopupChatNew.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/models/ChatModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCap = static_cast<int>(ChatCategoryData::kMaxMessages);

pbdson::ChatMsg Message(int msgId) {
    pbdson::ChatMsg msg;
    msg.set_msgId(msgId);
    msg.set_reqTime(1'700'000'000'000 + msgId);
    msg.set_type(msgId % 10 == 0 ? ChatModel::TYPE_MSG_SHARE_BATTLE : ChatModel::TYPE_MSG_NORMAL);
    msg.set_message("A line of chat number " + std::to_string(msgId) + " with some words in it");
    pbdson::PbUser user;
    user.set_id(1000 + msgId % 50);
    user.set_name("Player" + std::to_string(msgId % 50));
    user.set_level(1 + msgId % 120);
    user.avatar() = {1, 1 + msgId % 40};
    msg.set_user(user);
    if (msg.type() == ChatModel::TYPE_MSG_SHARE_BATTLE) {
        pbdson::CommonVector info;
        info.aLong() = {90000 + msgId};
        msg.set_info(info);
    }
    return msg;
}

// A full channel, asked for just now so that showing it does not ask again.
void Fill(ChatCategory channel, int firstId) {
    std::vector<std::shared_ptr<ChatModel>> models;
    for (int i = 0; i < kCap; ++i) models.push_back(std::make_shared<ChatModel>(Message(firstId + i)));
    ChatDataManager::Instance().AddChat(channel, models, models.back()->reqTime);
}

PopupChatNew* Setup() {
    engine::Engine::Init();
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    PopupChatNew::RegisterTemplate();
    Fill(ChatCategory::CHAT_WORLD, 1);
    Fill(ChatCategory::CHAT_SERVER, 1);
    PopupChatNew* popup = PopupChatNew::ShowUp();
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    return popup;
}

void TearDown() {
    ChatDataManager::Clear();
    engine::Engine::Shutdown();
}

void FrameCounter(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The slowest timed pass against the goal of half a frame.
constexpr double kGoalMs = 8;
struct Slowest {
    double ms = 0;
    std::chrono::steady_clock::time_point start;
    void Start() { start = std::chrono::steady_clock::now(); }
    void Stop() {
        ms = std::max(
            ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Report(benchmark::State& state) const {
        state.counters["slowest_ms"] = ms;
        state.counters["goal_ms"] = kGoalMs;
        state.counters["met"] = ms <= kGoalMs ? 1 : 0;
    }
};

void BM_ShowFullChannel(benchmark::State& state) {
    PopupChatNew* popup = Setup();
    bool world = true;
    Slowest slowest;
    for (auto _ : state) {
        state.PauseTiming();
        // Both channels stay fresh, so a switch shows the store and never asks.
        for (auto channel : {ChatCategory::CHAT_WORLD, ChatCategory::CHAT_SERVER})
            ChatDataManager::Instance().GetChatData(channel).m_TimeSetDataAtClient =
                engine::Clock::UtcNowMs();
        state.ResumeTiming();
        slowest.Start();
        world = !world;
        popup->OnTabClick(world ? PopupChatNew::TAB_WORLD : PopupChatNew::TAB_SERVER);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(popup->scrollView->adapter.size());
        slowest.Stop();
    }
    FrameCounter(state);
    slowest.Report(state);
    TearDown();
}
BENCHMARK(BM_ShowFullChannel)->Unit(benchmark::kMillisecond);

// The same with no row measured yet: every row of the channel is measured in the pass (what showing a
// full channel costs once a session; afterwards rows are measured as their replies arrive).
void BM_ShowFullChannelFirstTime(benchmark::State& state) {
    PopupChatNew* popup = Setup();
    int first = 1;
    Slowest slowest;
    for (auto _ : state) {
        state.PauseTiming();
        first += kCap;
        ChatDataManager::Clear();
        Fill(ChatCategory::CHAT_SERVER, first);
        popup->OnTabClick(PopupChatNew::TAB_WORLD);
        state.ResumeTiming();
        slowest.Start();
        popup->OnTabClick(PopupChatNew::TAB_SERVER);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(popup->scrollView->adapter.size());
        slowest.Stop();
    }
    FrameCounter(state);
    slowest.Report(state);
    TearDown();
}
BENCHMARK(BM_ShowFullChannelFirstTime)->Unit(benchmark::kMillisecond);

void BM_ReplyOf50More(benchmark::State& state) {
    PopupChatNew* popup = Setup();
    int next = kCap + 1;
    Slowest slowest;
    for (auto _ : state) {
        state.PauseTiming();
        pbdson::ChatHistory history;
        for (int i = 0; i < 50; ++i) history.aChat().push_back(Message(next++));
        const engine::Bytes reply = NetworkController::Selialize(history);
        state.ResumeTiming();
        slowest.Start();
        popup->ProcessKEvent(DataSender::GLOBAL_CHAT_LIST, &reply);
        engine::Engine::RunFrame(kFrame);
        benchmark::DoNotOptimize(popup->scrollView->adapter.size());
        slowest.Stop();
    }
    FrameCounter(state);
    slowest.Report(state);
    TearDown();
}
BENCHMARK(BM_ReplyOf50More)->Unit(benchmark::kMillisecond);

void BM_ScrollFullChannel(benchmark::State& state) {
    PopupChatNew* popup = Setup();
    benchscroll::ScrollEachFrame(state, popup->scrollView->getScrollRect(), kFrame);
    FrameCounter(state);
    TearDown();
}
BENCHMARK(BM_ScrollFullChannel)->Unit(benchmark::kMillisecond);

}  // namespace
