// The parse phase over the whole sample content set of data/ (English tables, gene and shirt tables,
// the three binary tables) against simdjson's raw parse (a DOM, nothing read out) of the same JSON
// files. The "ratio" counter of BM_ParseVsSimdjson is our parse time over simdjson's; BM_TreeParse is
// the JSON library's own tree parse of the same files (nothing read out), the floor of our parse.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/DbManager.h"
#include "engine/Debug.h"

namespace {

namespace fs = std::filesystem;

struct Content {
    std::vector<std::pair<const DbLoadStep*, std::vector<DbFileEntry>>> entries;
    std::vector<simdjson::padded_string> json;
    size_t jsonBytes = 0;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path FileOf(const DbLoadStep& step, const char* file) {
    const fs::path root = fs::path(KESTROW_DATA_DIR) / "resources";
    if (step.source == DbFileSource::CatPath) return root / (std::string(file) + ".json");
    return root / "_Pack/Db_En" / (std::string(file) + (step.form == DbFileForm::Bytes ? ".bytes" : ".json"));
}

const Content& Data() {
    static const Content content = [] {
        Content c;
        for (const auto& step : DbManager::ParseSteps()) {
            std::vector<DbFileEntry> files;
            for (const char* file : {step.file, step.secondFile}) {
                if (!file) continue;
                std::string bytes = ReadFile(FileOf(step, file));
                DbFileEntry entry;
                if (step.form == DbFileForm::Bytes) {
                    entry.isBytes = entry.hasBytes = true;
                    entry.bytes.assign(bytes.begin(), bytes.end());
                } else {
                    c.jsonBytes += bytes.size();
                    c.json.emplace_back(bytes);
                    entry.text = std::move(bytes);
                }
                files.push_back(std::move(entry));
            }
            c.entries.emplace_back(&step, std::move(files));
        }
        return c;
    }();
    return content;
}

// One full parse phase on a fresh manager; false when a step failed.
bool ParseAll() {
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    for (const auto& [step, files] : Data().entries) {
        db.dicFileDb[step->key] = files[0];
        if (step->secondKey && files.size() > 1) db.dicFileDb[step->secondKey] = files[1];
    }
    return db.LoadAllDb2(nullptr, 0.3f, 0.3f, {});
}

size_t SimdjsonParseAll(simdjson::dom::parser& parser) {
    size_t elements = 0;
    for (const auto& text : Data().json) {
        simdjson::dom::element doc;
        if (parser.parse(text).get(doc) == simdjson::SUCCESS) ++elements;
    }
    return elements;
}

void Quiet() {
    static const bool quiet = [] {
        engine::Debug::SetStderr(false);
        return true;
    }();
    (void)quiet;
}

void BM_ContentFullParse(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        if (!ParseAll()) state.SkipWithError("a step failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().jsonBytes));
}
BENCHMARK(BM_ContentFullParse)->Unit(benchmark::kMicrosecond);

void BM_SimdjsonRawParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(SimdjsonParseAll(parser));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().jsonBytes));
}
BENCHMARK(BM_SimdjsonRawParse)->Unit(benchmark::kMicrosecond);

void BM_TreeParse(benchmark::State& state) {
    for (auto _ : state) {
        size_t elements = 0;
        for (const auto& text : Data().json) {
            auto doc = nlohmann::json::parse(text.data(), text.data() + text.size(), nullptr, false);
            elements += doc.is_discarded() ? 0 : 1;
        }
        benchmark::DoNotOptimize(elements);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Data().jsonBytes));
}
BENCHMARK(BM_TreeParse)->Unit(benchmark::kMicrosecond);

void BM_ParseVsSimdjson(benchmark::State& state) {
    Quiet();
    simdjson::dom::parser parser;
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        auto start = Clock::now();
        ParseAll();
        auto middle = Clock::now();
        benchmark::DoNotOptimize(SimdjsonParseAll(parser));
        ours += middle - start;
        theirs += Clock::now() - middle;
    }
    state.counters["ratio"] = theirs.count() ? double(ours.count()) / double(theirs.count()) : 0;
}
BENCHMARK(BM_ParseVsSimdjson)->Unit(benchmark::kMicrosecond);

}  // namespace
