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

// The orders of a round: every order of the contenders, in turn from round
// to round, so that over a whole set of them each contender runs first, and
// after every other one, equally often (a contender runs slower after some
// work than after other work: xcopy's exit, a large tree's removal).
class RoundOrders {
public:
    explicit RoundOrders(std::size_t contenders) {
        std::vector<std::size_t> order(contenders);
        for (std::size_t i = 0; i < contenders; ++i) order[i] = i;
        do orders_.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
    }

    const std::vector<std::size_t>& Of(int run) const {
        return orders_[static_cast<std::size_t>(run) % orders_.size()];
    }

    // Stops the program unless runs rounds are whole sets of orders.
    void RequireWholeSets(const std::string& caseName, int runs) const {
        Require(runs > 0 && static_cast<std::size_t>(runs) % orders_.size() == 0,
                caseName + ": the runs must be a multiple of " + std::to_string(orders_.size()));
    }

private:
    std::vector<std::vector<std::size_t>> orders_;
};

// The median of the rounds' ratios of times to reference, round by round:
// what is left of the ratio when both share each round's load of the machine.
double PairedRatio(const std::vector<double>& times, const std::vector<double>& reference) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < times.size(); ++run) ratios.push_back(times[run] / reference[run]);
    return Median(ratios);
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
    const RoundOrders orders(contenders.size());
    orders.RequireWholeSets(caseName, runs);
    std::vector<std::vector<double>> times(contenders.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i : orders.Of(run)) times[i].push_back(contenders[i].run(run));
    }
    std::vector<double> medians;
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        medians.push_back(Median(times[i]));
        std::printf("median %s %s %.9f %d\n", caseName.c_str(), contenders[i].name.c_str(), medians[i], runs);
        PrintTimes("times " + caseName + " " + contenders[i].name, times[i]);
    }
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        for (std::size_t j = 0; j < contenders.size(); ++j) {
            if (i == j) continue;
            ReportValue(caseName, contenders[i].name, contenders[j].name, medians[i] / medians[j]);
            std::printf("paired %s %s %s %.4f\n", caseName.c_str(), contenders[i].name.c_str(),
                        contenders[j].name.c_str(), PairedRatio(times[i], times[j]));
        }
    }
    std::fflush(stdout);
}

void CompareGrowth(const std::string& caseName, const std::vector<Step>& steps) {
    std::vector<std::vector<std::vector<double>>> times(steps.size());
    int rounds = 0;
    std::vector<RoundOrders> orders;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        orders.emplace_back(steps[s].contenders.size());
        orders[s].RequireWholeSets(caseName + " at " + std::to_string(steps[s].size), steps[s].runs);
        times[s].resize(steps[s].contenders.size());
        rounds = std::max(rounds, steps[s].runs);
    }
    for (int run = 0; run < rounds; ++run) {
        for (std::size_t s = 0; s < steps.size(); ++s) {
            if (run >= steps[s].runs) continue;
            for (std::size_t i : orders[s].Of(run)) times[s][i].push_back(steps[s].contenders[i].run(run));
        }
    }
    for (std::size_t s = 0; s < steps.size(); ++s) {
        for (std::size_t i = 0; i < steps[s].contenders.size(); ++i) {
            const double median = Median(times[s][i]);
            const char* contender = steps[s].contenders[i].name.c_str();
            std::printf("growth %s %s %ld %.9f %.12f %d\n", caseName.c_str(), contender, steps[s].size, median,
                        median / steps[s].items, steps[s].runs);
            PrintTimes("growth-times " + caseName + " " + contender + " " + std::to_string(steps[s].size), times[s][i]);
            for (std::size_t j = 0; j < steps[s].contenders.size(); ++j) {
                if (j == i) continue;
                std::printf("growth-paired %s %s %s %ld %.4f\n", caseName.c_str(), contender,
                            steps[s].contenders[j].name.c_str(), steps[s].size, PairedRatio(times[s][i], times[s][j]));
            }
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
