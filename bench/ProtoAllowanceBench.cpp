// Peak memory of decoding records near the 16 MiB file cap, counted by a replaced global allocator:
// a record of real battles (the bytes of one record of two battles repeated, which the codec reads as
// one record holding all their battles) and a record of empty battles (two bytes each). Goal: the
// real record decodes within a few times its size, the empty one is refused before it allocates much.
// Counters: input_MiB, peak_MiB (allocated during one decode, above what was live before it), ratio.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"

// The replaced operators pair malloc with free themselves; GCC sees only the new/free pair once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void Count(void* p) {
    if (!p) return;
    const size_t now = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

void* operator new(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (p) g_live.fetch_sub(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

using pbdson::Bytes;
using pbdson::PbMethodSerializer;

constexpr size_t kCap = 16u << 20;

Bytes OneRecord() {
    pbdson::PbListBattleResult record;
    record.set_teamWin(1);
    for (int b = 0; b < 2; ++b) {
        pbdson::PbBattleResult& battle = record.aBattle().emplace_back();
        for (int pos = 0; pos < 6; ++pos) {
            pbdson::PbBattleHero hero;
            hero.set_heroId(1000000 + pos);
            hero.set_pos(pos);
            for (int i = 0; i < 40; ++i) hero.point().push_back(static_cast<float>(i) * 13.5f);
            battle.team1().push_back(hero);
            battle.team2().push_back(hero);
        }
        for (int t = 0; t < 180; ++t) {
            pbdson::PbHeroTurn& turn = battle.aTurn().emplace_back();
            turn.set_round(1 + t / 12);
            turn.set_position(t % 6);
            for (int a = 0; a < 2; ++a) {
                pbdson::PbHeroAttack& attack = turn.aAttack().emplace_back();
                for (int target = 0; target < 3; ++target) {
                    attack.aTarget().emplace_back().set_position(target);
                    pbdson::PbEffect& effect = attack.aListEffect().emplace_back().aEffect().emplace_back();
                    effect.set_effectId(7 + target);
                    effect.info() = {-12345, 678, 0, 1};
                }
            }
        }
    }
    return *PbMethodSerializer::SerializeToBytes(record);
}

Bytes UpToCap(const Bytes& piece) {
    Bytes out;
    out.reserve(kCap);
    while (out.size() + piece.size() <= kCap - 1) out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

void Decode(benchmark::State& state, const Bytes& bytes, bool expectRead) {
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = g_live.load();
        g_peak.store(before);
        auto record = PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(bytes);
        if (record.has_value() != expectRead) state.SkipWithError("unexpected decode outcome");
        peak = std::max(peak, g_peak.load() - before);
        benchmark::DoNotOptimize(record);
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["input_MiB"] = static_cast<double>(bytes.size()) / mib;
    state.counters["peak_MiB"] = static_cast<double>(peak) / mib;
    state.counters["ratio"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}

void BM_RealBattlesAtTheCap(benchmark::State& state) {
    static const Bytes bytes = UpToCap(OneRecord());
    Decode(state, bytes, true);
}
BENCHMARK(BM_RealBattlesAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyBattlesAtTheCap(benchmark::State& state) {
    static const Bytes bytes = UpToCap(Bytes{0x0A, 0x00});
    Decode(state, bytes, false);
}
BENCHMARK(BM_EmptyBattlesAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
