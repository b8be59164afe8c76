// The dispatch pass: one frame hands 1,000 received actions to 300 registered handlers (goal: under
// 10 microseconds per action). The counter time_per_action gives the figure. Beside it, the bare loop
// of the same 300 virtual calls per action, and the ratio of the two (goal: within 3x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchRatios.h"
#include "engine/Engine.h"
#include "frame/base/INetEventHandler.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

constexpr int kActions = 1000;
constexpr int kHandlers = 300;

// Does what a typical handler does with an action it does not wait for: looks at the id and returns.
// Out of line, as a handler in another file would be: otherwise the bare loop below would have it
// inlined by speculative devirtualisation and stop measuring calls.
struct Handler : INetEventHandler {
    [[gnu::noinline]] void ProcessKEvent(int eventId, const engine::Bytes* data) override {
        if (eventId == wanted) sum += data ? data->size() : 1;
    }
    int wanted = -1;
    uint64_t sum = 0;
};

// A payload every message type reads without complaint: one field that no message knows (number 2047,
// 21 bytes), kept as unknown. The pushes among the ids decode it as an empty message and log nothing,
// so the timed loop measures dispatch rather than error logging.
engine::Bytes Payload() {
    engine::Bytes payload(24, 0x61);
    payload[0] = 0xfa;  // tag: field 2047, length-delimited
    payload[1] = 0x7f;
    payload[2] = 21;
    return payload;
}

void BM_DispatchPass(benchmark::State& state) {
    engine::Engine::Init();
    NetworkController* net = GameContext::GetIntance().dataSender->m_NetworkController.get();
    std::vector<Handler> handlers(kHandlers);
    for (int i = 0; i < kHandlers; ++i) {
        handlers[i].wanted = 200 + i;
        net->AddNetworkEventHandler(&handlers[i]);
    }
    const engine::Bytes payload = Payload();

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

// The floor: the same 1,000 actions handed by a plain loop to the same 300 handlers through their
// interface, with nothing else.
void BM_BareLoop(benchmark::State& state) {
    std::vector<Handler> handlers(kHandlers);
    std::vector<INetEventHandler*> targets;
    for (int i = 0; i < kHandlers; ++i) {
        handlers[i].wanted = 200 + i;
        targets.push_back(&handlers[i]);
    }
    const engine::Bytes payload = Payload();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) {
            for (INetEventHandler* target : targets) target->ProcessKEvent(200 + i % 400, &payload);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("Dispatch pass against the bare loop (its time over the loop's):\n");
        r.PrintRatio("dispatch / bare loop", "BM_DispatchPass", "BM_BareLoop", 3.0,
                     benchratios::Recorder::Goal::AtMost);
    });
}
