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
        for (std::size_t i = 0; i < contenders.size(); ++i) times[i].push_back(contenders[i].run(run));
    }
    std::vector<double> medians;
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        medians.push_back(Median(times[i]));
        std::printf("median %s %s %.9f %d\n", caseName.c_str(), contenders[i].name.c_str(), medians[i], runs);
        std::printf("times %s %s", caseName.c_str(), contenders[i].name.c_str());
        for (double seconds : times[i]) std::printf(" %.6f", seconds);
        std::printf("\n");
    }
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        for (std::size_t j = 0; j < contenders.size(); ++j) {
            if (i != j) ReportValue(caseName, contenders[i].name, contenders[j].name, medians[i] / medians[j]);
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
