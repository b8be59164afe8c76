#pragma once
// A console reporter that also keeps the time per iteration of every repetition, so a program can
// print how its benchmarks compare once they have all run. Each is taken at its fastest repetition:
// on a shared machine the slower ones measure the other load as much as the code. Repetitions are
// interleaved at random, so a change of load over the run falls on both sides of a comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchratios {

class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            seconds_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                           static_cast<double>(run.iterations));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of a benchmark's fastest repetition; 0 when it did not run (filtered out).
    double Best(const std::string& name) const {
        auto it = seconds_.find(name);
        if (it == seconds_.end() || it->second.empty()) return 0;
        return *std::min_element(it->second.begin(), it->second.end());
    }

    enum class Goal { AtLeast, AtMost };

    // "label  1.84x  (goal: at least 1.50x) met": the best time of first over that of second;
    // nothing when either did not run.
    void PrintRatio(const char* label, const std::string& first, const std::string& second, double goal,
                    Goal kind = Goal::AtLeast) const {
        const double a = Best(first), b = Best(second);
        if (a <= 0 || b <= 0) return;
        const double ratio = a / b;
        const bool met = kind == Goal::AtLeast ? ratio >= goal : ratio <= goal;
        std::printf("%-44s %6.2fx  (goal: at %s %.2fx) %s\n", label, ratio,
                    kind == Goal::AtLeast ? "least" : "most", goal, met ? "met" : "NOT MET");
    }

    // "label  3.12 ms  (goal: at most 16.7 ms) met": the best time of name against a frame budget;
    // nothing when it did not run.
    void PrintAgainstFrame(const char* label, const std::string& name, double budgetMs = 16.7) const {
        const double ms = Best(name) * 1000;
        if (ms <= 0) return;
        std::printf("%-44s %8.2f ms  (goal: at most %.1f ms) %s\n", label, ms, budgetMs,
                    ms <= budgetMs ? "met" : "NOT MET");
    }

private:
    std::map<std::string, std::vector<double>> seconds_;
};

// Runs the benchmarks the command line selects, each ten times interleaved unless it asks otherwise,
// and hands the recorder to print, which prints the comparisons.
template <class Print>
int RunAndCompare(int argc, char** argv, Print print) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=10";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    auto asked = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(),
                           [flag](const char* a) { return std::string(a).rfind(flag, 0) == 0; });
    };
    if (!asked("--benchmark_repetitions")) args.insert(args.begin() + 1, repetitions.data());
    if (!asked("--benchmark_enable_random_interleaving")) args.insert(args.begin() + 1, interleaving.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    std::printf("\n");
    print(recorder);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchratios
