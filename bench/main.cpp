/*
 * Runs the registered benchmarks and judges each against its goal. The Goal constructors fill the
 * Goals map and register with the library; main then runs the yardstick alone, and after it
 * whatever the filter selects, with one reporter for both runs. The reporter keeps the yardstick's
 * time and divides the later times by it, so the yardstick has to be reported first. The exit code
 * is 0 when no reported goal was missed, 1 when one was, and 2 for an unknown argument.
 */
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "graphics/surface.h"

namespace {

constexpr const char* Yardstick = "palette_pass";
constexpr const char* OwnTime = "own_time";
constexpr double MicrosecondsPerSecond = 1e6;

// Each benchmark counts with its fastest repetition: the one least disturbed by other programs.
constexpr int Repetitions = 7;
constexpr double SecondsPerRepetition = 0.1;

// Made at the first call, because Goal objects in other sources may be constructed before any
// global of this one.
std::map<std::string, double>& Goals() {
    static std::map<std::string, double> goals;
    return goals;
}

void Register(const char* name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(SecondsPerRepetition)
        ->Repetitions(Repetitions);
}

void PalettePass(benchmark::State& state) {
    ByteBuffer page(ScreenWidth * ScreenHeight);
    std::iota(page.begin(), page.end(), uint8_t{0});
    std::array<uint32_t, 256> palette;
    std::iota(palette.begin(), palette.end(), 0xFF000000);
    std::vector<uint32_t> pixels(page.size());
    // Hides the contents from the compiler, which could otherwise work out the lookups in advance.
    benchmark::DoNotOptimize(page.data());
    benchmark::DoNotOptimize(palette.data());
    for (auto _ : state) {
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = palette[page[i]];
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

class GoalReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Repetitions also bring aggregate runs such as the mean and the median, which are not
        // measurements to judge.
        if (runs.empty() || runs.front().run_type != Run::RT_Iteration) return;
        double microseconds = TimeOf(runs.front());
        // A failed repetition counts as 0 and so becomes the minimum: one failure is enough to
        // miss the goal.
        for (const Run& run : runs) microseconds = std::min(microseconds, TimeOf(run));
        Report(runs.front().run_name.function_name, microseconds);
    }

    bool AllGoalsMet() const { return allGoalsMet_; }

private:
    static double TimeOf(const Run& run) {
        if (run.error_occurred) return 0;
        const auto own = run.counters.find(OwnTime);
        return own == run.counters.end() ? run.GetAdjustedCPUTime() : own->second.value;
    }

    void Report(const std::string& name, double microseconds) {
        if (name == Yardstick) {
            // The second run may include the yardstick again; its first figure stands, so that all
            // goals share one measure.
            if (pass_ == 0) std::printf("%-32s %10.1f us\n", Yardstick, pass_ = microseconds);
            return;
        }
        // A benchmark that gave up has taken no time, and has met no goal.
        const double passes = microseconds / pass_;
        // With a pass of 100 us, a time of 250 us is 2.5 passes and meets a goal of 3.0.
        const bool met = passes > 0 && passes <= Goals().at(name);
        allGoalsMet_ &= met;
        std::printf("%-32s %10.1f us %9.2f passes   goal %7.2f   %s\n", name.c_str(), microseconds, passes,
                    Goals().at(name), met ? "met" : "MISSED");
    }

    double pass_ = 0;
    bool allGoalsMet_ = true;
};

}  // namespace

Goal::Goal(const char* name, void (*function)(benchmark::State&), double mostPasses) {
    Goals()[name] = mostPasses;
    Register(name, function);
}

Goal::Goal(const char* name, double (*measure)(benchmark::State&), double mostPasses) {
    Goals()[name] = mostPasses;
    const auto function = [measure](benchmark::State& state) {
        // Iterations(1) below makes this loop run once per repetition. A measure of 0.002 seconds
        // is stored as 2000, in the unit that the reporter expects.
        for (auto _ : state) state.counters[OwnTime] = measure(state) * MicrosecondsPerSecond;
    };
    benchmark::RegisterBenchmark(name, function)->Iterations(1)->Repetitions(Repetitions);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Register(Yardstick, PalettePass);

    // The yardstick runs first, whatever the filter says.
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, Yardstick);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AllGoalsMet() ? 0 : 1;
}
