// The parse phase over the whole sample content set of data/ (English tables, gene and shirt tables,
// the three binary tables) against simdjson's raw parse (a DOM, nothing read out) of the same JSON
// files. Each benchmark runs on the sample set (argument 1) and on a set twenty times as large
// (argument 20: every table's rows repeated twenty times, the binary tables' records too).
// BM_ParseVsSimdjson's "ratio" counter is our parse time over simdjson's, "per_set_us" our time over
// the scale (the same figure at both scales when the parse grows linearly). Only the parse is timed:
// the fresh manager holding the files (and the previous one's teardown) is made outside the timed span.
// BM_TreeParse is nlohmann's tree parse of the same files (nothing read out), for comparison: it
// is slower than our whole parse phase.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/BinaryTable.h"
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

// A row of the k-th copy: its whole-number ids moved past the sample's, so that tables that refuse a
// repeated id take the copies as rows of their own.
nlohmann::ordered_json CopyOfRow(nlohmann::ordered_json row, int k) {
    if (!row.is_object()) return row;
    for (auto& [key, cell] : row.items()) {
        std::string lower;
        for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool isId =
            lower == "id" || lower == "key" || lower.ends_with("_id") || lower.starts_with("id");
        if (isId && cell.is_number_integer()) cell = cell.get<int64_t>() + int64_t{1000000} * k;
    }
    return row;
}

// The elements of an array repeated scale times.
void Repeat(nlohmann::ordered_json& array, int scale) {
    const nlohmann::ordered_json once = array;
    for (int k = 1; k < scale; ++k)
        for (const auto& element : once) array.push_back(CopyOfRow(element, k));
}

// A table scale times as large: a top-level array's rows repeated, or each array of a top-level object.
std::string ScaledJson(const std::string& text, int scale) {
    if (scale == 1) return text;
    auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded()) return text;
    if (doc.is_array()) Repeat(doc, scale);
    if (doc.is_object())
        for (auto& [key, member] : doc.items())
            if (member.is_array()) Repeat(member, scale);
    return doc.dump();
}

template <class List>
List Repeated(const List& once, int scale) {
    List out;
    for (int i = 0; i < scale; ++i) out.insert(out.end(), once.begin(), once.end());
    return out;
}

// A binary table scale times as large: its records repeated.
engine::Bytes ScaledBytes(const std::string& file, const std::string& bytes, int scale) {
    engine::Bytes in(bytes.begin(), bytes.end());
    if (scale == 1) return in;
    if (file == "db_heroes_bin")
        if (auto list = BinaryTable::ReadHeroes(in)) return BinaryTable::WriteHeroes(Repeated(*list, scale));
    if (file == "db_quai_bin")
        if (auto list = BinaryTable::ReadMonsters(in))
            return BinaryTable::WriteMonsters(Repeated(*list, scale));
    if (file == "db_vuotai_bin")
        if (auto list = BinaryTable::ReadCampaign(in))
            return BinaryTable::WriteCampaign(Repeated(*list, scale));
    return in;
}

Content Load(int scale) {
    Content c;
    for (const auto& step : DbManager::ParseSteps()) {
        std::vector<DbFileEntry> files;
        for (const char* file : {step.file, step.secondFile}) {
            if (!file) continue;
            std::string bytes = ReadFile(FileOf(step, file));
            DbFileEntry entry;
            if (step.form == DbFileForm::Bytes) {
                entry.isBytes = entry.hasBytes = true;
                entry.bytes = ScaledBytes(file, bytes, scale);
            } else {
                entry.text = ScaledJson(bytes, scale);
                c.jsonBytes += entry.text.size();
                c.json.emplace_back(entry.text);
            }
            files.push_back(std::move(entry));
        }
        c.entries.emplace_back(&step, std::move(files));
    }
    return c;
}

const Content& Data(int scale) {
    static std::map<int, Content> sets;
    auto it = sets.find(scale);
    if (it == sets.end()) it = sets.emplace(scale, Load(scale)).first;
    return it->second;
}

// A fresh manager holding the set's files, ready for its parse phase (the previous one torn down).
void Prepare(const Content& content) {
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    for (const auto& [step, files] : content.entries) {
        db.dicFileDb[step->key] = files[0];
        if (step->secondKey && files.size() > 1) db.dicFileDb[step->secondKey] = files[1];
    }
}

// The parse phase of the prepared manager; false when a step failed.
bool Parse() { return DbManager::GetInstance().LoadAllDb2(nullptr, 0.3f, 0.3f, {}); }

void SkipOnFailure(benchmark::State& state) {
    state.SkipWithError(("the step " + DbManager::GetInstance().FailedStepName() + " failed").c_str());
}

size_t SimdjsonParseAll(simdjson::dom::parser& parser, const Content& content) {
    size_t elements = 0;
    for (const auto& text : content.json) {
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
    const Content& content = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(content);
        state.ResumeTiming();
        if (!Parse()) SkipOnFailure(state);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.jsonBytes));
    DbManager::ClearInstance();
}
BENCHMARK(BM_ContentFullParse)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_SimdjsonRawParse(benchmark::State& state) {
    const Content& content = Data(static_cast<int>(state.range(0)));
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(SimdjsonParseAll(parser, content));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.jsonBytes));
}
BENCHMARK(BM_SimdjsonRawParse)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_TreeParse(benchmark::State& state) {
    const Content& content = Data(1);
    for (auto _ : state) {
        size_t elements = 0;
        for (const auto& text : content.json) {
            auto doc = nlohmann::json::parse(text.data(), text.data() + text.size(), nullptr, false);
            elements += doc.is_discarded() ? 0 : 1;
        }
        benchmark::DoNotOptimize(elements);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.jsonBytes));
}
BENCHMARK(BM_TreeParse)->Unit(benchmark::kMicrosecond);

void BM_ParseVsSimdjson(benchmark::State& state) {
    Quiet();
    const int scale = static_cast<int>(state.range(0));
    const Content& content = Data(scale);
    simdjson::dom::parser parser;
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, theirs{};
    for (auto _ : state) {
        Prepare(content);
        auto start = Clock::now();
        if (!Parse()) SkipOnFailure(state);
        auto middle = Clock::now();
        benchmark::DoNotOptimize(SimdjsonParseAll(parser, content));
        ours += middle - start;
        theirs += Clock::now() - middle;
    }
    DbManager::ClearInstance();
    const double runs = static_cast<double>(state.iterations());
    state.counters["ratio"] = theirs.count() ? double(ours.count()) / double(theirs.count()) : 0;
    state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / runs;
    state.counters["simdjson_us"] = std::chrono::duration<double, std::micro>(theirs).count() / runs;
    state.counters["per_set_us"] = std::chrono::duration<double, std::micro>(ours).count() / runs / scale;
}
BENCHMARK(BM_ParseVsSimdjson)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
