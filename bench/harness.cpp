#include "bench/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/windows_support.h"

namespace bench {

namespace {

long long Ticks() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The contender whose turn comes turn-th in round run: each round starts
// one contender later, so that none always runs first, right after another
// size's work (the removal of the largest tree, say). The order stays a
// rotation, so each contender keeps the same one before it within a round.
std::size_t InTurn(std::size_t turn, int run, std::size_t contenders) {
    return (turn + static_cast<std::size_t>(run)) % contenders;
}

// A line of head and the seconds of each run, in order.
void PrintTimes(const std::string& head, const std::vector<double>& times) {
    std::printf("%s", head.c_str());
    for (double seconds : times) std::printf(" %.6f", seconds);
    std::printf("\n");
}

}  // namespace

Stopwatch::Stopwatch() : start_(Ticks()) {}

double Stopwatch::Seconds() const {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(Ticks() - start_) / static_cast<double>(frequency.QuadPart);
}

void Compare(const std::string& caseName, const std::vector<Contender>& contenders, int runs) {
    std::vector<std::vector<double>> times(contenders.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            const std::size_t i = InTurn(turn, run, contenders.size());
            times[i].push_back(contenders[i].run(run));
        }
    }
    std::vector<double> medians;
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        medians.push_back(Median(times[i]));
        std::printf("median %s %s %.9f %d\n", caseName.c_str(), contenders[i].name.c_str(), medians[i], runs);
        PrintTimes("times " + caseName + " " + contenders[i].name, times[i]);
    }
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        for (std::size_t j = 0; j < contenders.size(); ++j) {
            if (i != j) ReportValue(caseName, contenders[i].name, contenders[j].name, medians[i] / medians[j]);
        }
    }
    std::fflush(stdout);
}

void CompareGrowth(const std::string& caseName, const std::vector<Step>& steps) {
    std::vector<std::vector<std::vector<double>>> times(steps.size());
    int rounds = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        times[s].resize(steps[s].contenders.size());
        rounds = std::max(rounds, steps[s].runs);
    }
    for (int run = 0; run < rounds; ++run) {
        for (std::size_t s = 0; s < steps.size(); ++s) {
            if (run >= steps[s].runs) continue;
            for (std::size_t turn = 0; turn < steps[s].contenders.size(); ++turn) {
                const std::size_t i = InTurn(turn, run, steps[s].contenders.size());
                times[s][i].push_back(steps[s].contenders[i].run(run));
            }
        }
    }
    for (std::size_t s = 0; s < steps.size(); ++s) {
        for (std::size_t i = 0; i < steps[s].contenders.size(); ++i) {
            const double median = Median(times[s][i]);
            const char* contender = steps[s].contenders[i].name.c_str();
            std::printf("growth %s %s %ld %.9f %.12f %d\n", caseName.c_str(), contender, steps[s].size, median,
                        median / steps[s].items, steps[s].runs);
            PrintTimes("growth-times " + caseName + " " + contender + " " + std::to_string(steps[s].size), times[s][i]);
        }
    }
    std::fflush(stdout);
}

void ReportValue(const std::string& caseName, const std::string& contender, const std::string& reference,
                 double value) {
    std::printf("ratio %s %s %s %.4f\n", caseName.c_str(), contender.c_str(), reference.c_str(), value);
    std::fflush(stdout);
}

void Require(bool condition, const std::string& what) {
    if (condition) return;
    std::fprintf(stderr, "benchmark failed: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace bench
