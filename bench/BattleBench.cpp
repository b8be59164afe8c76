// Decode and statistics of battle records: a 4-battle, 30-turn record and a 40-battle one, both from
// the record generator. Each case reports the time per record and per event.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/BattleRecordGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleEffect.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

battlegen::Options RecordOptions(int battles) { return {.seed = 7, .battles = battles, .turns = 30}; }

struct Prepared {
    pbdson::PbListBattleResult record;
    pbdson::Bytes bytes;
    int64_t events = 0;
};

Prepared Prepare(int battles) {
    engine::Engine::Init();
    engine::Debug::SetMinLevel(engine::LogType::Assert);
    battlegen::InstallTables();
    Prepared p;
    p.record = battlegen::Generate(RecordOptions(battles));
    std::string error;
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(p.record, &error);
    if (!bytes) std::fprintf(stderr, "battle record not written: %s\n", error.c_str());
    p.bytes = bytes.value_or(pbdson::Bytes());
    auto decoded = ListBattleData::Parse(p.record, false);
    for (const auto& battle : decoded->m_LstBattleData)
        p.events += static_cast<int64_t>(battle->m_LstBattleEvent.size());
    return p;
}

void Report(benchmark::State& state, const Prepared& p) {
    state.counters["events"] = static_cast<double>(p.events);
    state.counters["bytes"] = static_cast<double>(p.bytes.size());
    state.counters["time_per_event"] =
        benchmark::Counter(static_cast<double>(state.iterations() * p.events),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Bytes to the client's battle record: the wire read and the battle decode.
void BM_DecodeRecord(benchmark::State& state) {
    Prepared p = Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(p.bytes);
        auto decoded = ListBattleData::Parse(*record, false);
        benchmark::DoNotOptimize(decoded);
    }
    Report(state, p);
    engine::Engine::Shutdown();
}

// The battle decode alone, from the parsed message.
void BM_BattleDecode(benchmark::State& state) {
    Prepared p = Prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ListBattleData::Parse(p.record, false));
    Report(state, p);
    engine::Engine::Shutdown();
}

// Statistics of every battle (both totals and the most valuable hero) and the client form of every
// effect of every event.
void BM_StatisticsAndEffects(benchmark::State& state) {
    Prepared p = Prepare(static_cast<int>(state.range(0)));
    auto decoded = ListBattleData::Parse(p.record, false);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& battle : decoded->m_LstBattleData) {
            const BattlePointDetail& points = *battle->m_PointDetail;
            sum += points.GetTotalDamageAttacker() + points.GetTotalDamageDefender();
            benchmark::DoNotOptimize(points.MVPHeroInfo());
            for (const auto& event : battle->m_LstBattleEvent) {
                for (const auto& list : event.m_ChainListEffect.m_ListOfListEffect) {
                    for (const auto& effect : list) {
                        auto data = HeroBattleEffect::GenBattleEffectData(effect, false);
                        if (data) sum += data->m_PointHpNew;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    Report(state, p);
    engine::Engine::Shutdown();
}

}  // namespace

BENCHMARK(BM_DecodeRecord)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDecode)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsAndEffects)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);
