// The dispatch pass: one frame hands 1,000 received actions to 300 registered handlers (goal: under
// 10 microseconds per action). The counter time_per_action gives the figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "frame/INetEventHandler.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/GameContext.h"

namespace {

constexpr int kActions = 1000;
constexpr int kHandlers = 300;

// Does what a typical handler does with an action it does not wait for: looks at the id and returns.
struct Handler : INetEventHandler {
    void ProcessKEvent(int eventId, const engine::Bytes* data) override {
        if (eventId == wanted) sum += data ? data->size() : 1;
    }
    int wanted = -1;
    uint64_t sum = 0;
};

void BM_DispatchPass(benchmark::State& state) {
    engine::Engine::Init();
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    std::vector<Handler> handlers(kHandlers);
    for (int i = 0; i < kHandlers; ++i) {
        handlers[i].wanted = 200 + i;
        net->AddNetworkEventHandler(&handlers[i]);
    }
    const engine::Bytes payload(24, 0x08);

    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kActions; ++i) {
            pbdson::PbAction action;
            action.set_actionId(200 + i % 400);
            action.set_data(payload);
            net->QueueReceivedAction(std::move(action));
        }
        state.ResumeTiming();
        engine::Engine::RunFrame(1.f / 60);  // the controller's per-frame step dispatches the queue
    }
    state.SetItemsProcessed(state.iterations() * kActions);
    // Actions over the measured time, inverted: seconds per action (printed with an SI prefix, "u" = us).
    state.counters["time_per_action"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kActions,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (auto& h : handlers) net->RemoveNetworkEventHandler(&h);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_DispatchPass)->Unit(benchmark::kMillisecond);

}  // namespace
