// A loopback round trip through WebRequest at 60 frames a second: the request is sent after a frame's
// HTTP phase, and each later frame polls once. The stand-in for the server answers at once.
//
// Counters:
//   frames      frames from the send to the one whose poll delivered the reply (goal: 1, at most 2)
//   send_to_ms  milliseconds from the send to the delivery (goal: within 17)
//   worst_ms    the slowest round trip of the run
//   arrival_ms  milliseconds from the send until the reply is there, polled without pause (the wire)
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "engine/Shutdown.h"
#include "engine/WebRequest.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

std::string PingUrl(const bench::LoopbackServer& server) { return server.url() + "/ping"; }

void AddPing(httplib::Server& server) {
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_WebRoundTripAtSixtyFrames(benchmark::State& state) {
    bench::LoopbackServer server(AddPing);
    double frames = 0, total = 0, worst = 0;
    int64_t trips = 0;
    auto frameStart = Clock::now();
    for (auto _ : state) {
        auto request = engine::WebRequest::Get(PingUrl(server));
        const auto sent = Clock::now();
        request->Send();
        int waited = 0;
        while (!request->isDone() && waited < 60) {
            frameStart += kFrame;
            std::this_thread::sleep_until(frameStart);
            ++waited;
            engine::WebRequest::PollAll();
        }
        if (!request->isDone() || request->status() != 200) {
            state.SkipWithError("no reply within 60 frames");
            break;
        }
        const double ms = Ms(Clock::now() - sent);
        frames += waited;
        total += ms;
        worst = std::max(worst, ms);
        ++trips;
    }
    engine::RunShutdownHooks();
    if (trips == 0) return;
    state.counters["frames"] = frames / static_cast<double>(trips);
    state.counters["send_to_ms"] = total / static_cast<double>(trips);
    state.counters["worst_ms"] = worst;
}

void BM_WebRoundTripOnTheWire(benchmark::State& state) {
    bench::LoopbackServer server(AddPing);
    double total = 0;
    int64_t trips = 0;
    for (auto _ : state) {
        auto request = engine::WebRequest::Get(PingUrl(server));
        const auto sent = Clock::now();
        request->Send();
        while (!request->isDone() && Clock::now() - sent < std::chrono::seconds(5))
            engine::WebRequest::PollAll();
        if (!request->isDone()) {
            state.SkipWithError("no reply within 5 s");
            break;
        }
        total += Ms(Clock::now() - sent);
        ++trips;
    }
    engine::RunShutdownHooks();
    if (trips > 0) state.counters["arrival_ms"] = total / static_cast<double>(trips);
}

BENCHMARK(BM_WebRoundTripAtSixtyFrames)->Unit(benchmark::kMillisecond)->Iterations(120)->UseRealTime();
BENCHMARK(BM_WebRoundTripOnTheWire)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseRealTime();

}  // namespace
