// The hub's chat ticker given a world reply whose newest message is one long line (2,000, 40,000 and
// 900,000 letters): the reply read (the message cut to what a received line keeps), the line fitted to
// the ticker's width with an ellipsis, one frame; and the same line held whole in the store, fitted
// as it is. Goal: each within a 16.7 ms frame of logic, however long the line; the counter frame_time
// gives the figure of one pass ("m" = ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/HotChat.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/MiscData.h"
#include "state/models/ChatModel.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kHost = "Bench/HotChatHost";

engine::Bytes Reply(int msgId, size_t letters) {
    pbdson::ChatHistory history;
    pbdson::ChatMsg& msg = history.aChat().emplace_back();
    msg.set_msgId(msgId);
    msg.set_reqTime(1'700'000'000'000 + msgId);
    msg.set_message(std::string(letters, 'x'));
    pbdson::PbUser user;
    user.set_id(501);
    user.set_username("wren");
    msg.set_user(std::move(user));
    return NetworkController::Selialize(history);
}

HotChat* Setup() {
    engine::Engine::Init();
    // Three messages held and a long refresh time: the ticker never asks the (absent) server.
    MiscData::m_TimeRefeshHomeChat = 1e9f;
    std::vector<std::shared_ptr<ChatModel>> held;
    for (int i = 0; i < HotChat::kLines; ++i) {
        pbdson::ChatMsg msg;
        msg.set_msgId(-1 - i);
        msg.set_message("hi");
        held.push_back(std::make_shared<ChatModel>(msg));
    }
    ChatDataManager::Instance().AddChat(ChatCategory::CHAT_HOT, held, 0);
    engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
    canvas->Add<engine::Canvas>();
    canvas->Add<engine::GraphicRaycaster>();
    engine::Templates::Register(kHost, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        HotChat::BuildChild(b, "HotChat/", {20, 170});
    });
    engine::SceneObject* host = engine::Instantiate(engine::Resources::LoadTemplate(kHost), canvas);
    engine::Engine::RunFrame(kFrame);
    return host->FindChild("HotChat")->Get<HotChat>();
}

void Report(benchmark::State& state) {
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ChatDataManager::Clear();
    engine::Engine::Shutdown();
}

void BM_LongLineOnTheTicker(benchmark::State& state) {
    HotChat* ticker = Setup();
    int msgId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const engine::Bytes reply = Reply(msgId++, static_cast<size_t>(state.range(0)));
        state.ResumeTiming();
        ticker->ProcessKEvent(DataSender::GLOBAL_CHAT_LIST, &reply);
        engine::Engine::RunFrame(kFrame);
    }
    Report(state);
}
BENCHMARK(BM_LongLineOnTheTicker)->Arg(2000)->Arg(40000)->Arg(900000)->Unit(benchmark::kMillisecond);

void BM_LongHeldLineOnTheTicker(benchmark::State& state) {
    HotChat* ticker = Setup();
    int msgId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        pbdson::ChatMsg msg;
        msg.set_msgId(msgId);
        msg.set_reqTime(1'700'000'000'000 + msgId++);
        auto model = std::make_shared<ChatModel>(msg);
        model->nameInfo = "wren";
        model->message = std::string(static_cast<size_t>(state.range(0)), 'x');
        ChatDataManager::Instance().AddChat(ChatCategory::CHAT_HOT, {model}, model->reqTime);
        state.ResumeTiming();
        ticker->ShowChat();
        engine::Engine::RunFrame(kFrame);
    }
    Report(state);
}
BENCHMARK(BM_LongHeldLineOnTheTicker)->Arg(2000)->Arg(40000)->Arg(900000)->Unit(benchmark::kMillisecond);

}  // namespace
