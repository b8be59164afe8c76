// The binary hero table against the JSON hero form it is made from: writing and reading 1000 heroes,
// and parsing the same heroes' JSON rows.
#include <benchmark/benchmark.h>

#include <string>

#include "content/BinaryTable.h"
#include "content/DbManager.h"
#include "state/models/HeroModel.h"

namespace {

// The JSON text and the parsed heroes are each made on first use and kept for the process, so the
// three benchmarks work over the same 1,000 rows. Rows feeds Heroes through
// DbManager::ParseDbHeroes, and Heroes feeds WriteHeroes, whose bytes ReadHeroes takes back.
constexpr int kHeroes = 1000;

std::string JsonRows() {
    std::string text = "[";
    for (int i = 1; i <= kHeroes; ++i) {
        if (i > 1) text += ",";
        // Numbers come both quoted and bare ("1.5" beside 2.5), and the two lists are strings with
        // an array inside, so the timed parse meets each of these cell forms.
        text +=
            R"({"id": )" + std::to_string(i) + R"(, "name": "Hero )" + std::to_string(i) +
            R"(", "release": 1, "type": "dark", "class": "mage", "star": 5, "avatar": )" + std::to_string(i) +
            R"(, "hp_scale_origin": "1.5", "armor_scale_origin": 2.5, "attack_scale_origin": 3,)"
            R"( "speed_origin": 4, "village": "-1", "rank": 3,)"
            R"( "point": "[10, 11, 12, 13, 4, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14, 15, 1600, 17, 180, 19]",)"
            R"( "body_part": "[2, 3, 111, 301, 121, 401, 501, 601]"})";
    }
    return text + "]";
}

const std::string& Rows() {
    static const std::string rows = JsonRows();
    return rows;
}

const BinaryTable::HeroList& Heroes() {
    static const BinaryTable::HeroList heroes = DbManager::ParseDbHeroes(Rows());
    return heroes;
}

void BM_HeroJsonFormParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DbManager::ParseDbHeroes(Rows()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Rows().size()));
}
BENCHMARK(BM_HeroJsonFormParse)->Unit(benchmark::kMicrosecond);

void BM_HeroBinaryWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BinaryTable::WriteHeroes(Heroes()));
}
BENCHMARK(BM_HeroBinaryWrite)->Unit(benchmark::kMicrosecond);

void BM_HeroBinaryRead(benchmark::State& state) {
    const BinaryTable::Bytes bytes = BinaryTable::WriteHeroes(Heroes());
    for (auto _ : state) benchmark::DoNotOptimize(BinaryTable::ReadHeroes(bytes));
    // The rate counts binary bytes here but JSON bytes in BM_HeroJsonFormParse, so compare the two
    // by time per pass, which covers 1,000 heroes in both.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_HeroBinaryRead)->Unit(benchmark::kMicrosecond);

}  // namespace
