// Timing with QueryPerformanceCounter, contenders run in turn run by run,
// and the medians and ratios printed as lines that scripts/bench.sh reads:
//   median <case> <contender> <seconds> <runs>
//   times  <case> <contender> <seconds of each run, in order>
//   ratio  <case> <contender> <reference> <value>
//   paired <case> <contender> <reference> <median of the rounds' ratios>
// and, for a case measured at several sizes,
//   growth <case> <contender> <size> <median seconds> <seconds per item> <runs>
//   growth-times <case> <contender> <size> <seconds of each run, in order>
//   growth-paired <case> <contender> <reference> <size> <median of the rounds' ratios>
#ifndef VOZORA_BENCH_HARNESS_H
#define VOZORA_BENCH_HARNESS_H

#include <functional>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
public:
    Stopwatch();
    double Seconds() const;

private:
    long long start_;
};

// One way of doing a case's work. run does its own untimed preparation and
// checking and returns the seconds of the timed part; runIndex counts from 0.
struct Contender {
    std::string name;
    std::function<double(int runIndex)> run;
};

// Runs every contender once per round, each round in another of their
// orders, for runs rounds (whole sets of orders: a multiple of 6 for three
// contenders), then prints each one's median and its ratios to every other.
void Compare(const std::string& caseName, const std::vector<Contender>& contenders, int runs);

// One size of a case measured at several: the work of one run is items items.
struct Step {
    long size;
    double items;
    int runs;
    std::vector<Contender> contenders;
};

// Runs every contender of every step once per round, the steps in turn, so
// that sizes and contenders share the machine's slow and fast moments, each
// step's contenders in their orders as in Compare; a step drops out after its
// runs. Prints a growth line per step and contender.
void CompareGrowth(const std::string& caseName, const std::vector<Step>& steps);

// A measured value that is not a time ratio, as a ratio line.
void ReportValue(const std::string& caseName, const std::string& contender, const std::string& reference, double value);

// Stops the program with a message when a contender's work went wrong, so a
// broken run never passes for a fast one.
void Require(bool condition, const std::string& what);

}  // namespace bench

#endif  // VOZORA_BENCH_HARNESS_H
