// Timing with QueryPerformanceCounter, contenders run in turn run by run,
// and the medians and ratios printed as lines that scripts/bench.sh reads:
//   median <case> <contender> <seconds> <runs>
//   times  <case> <contender> <seconds of each run, in order>
//   ratio  <case> <contender> <reference> <value>
// and, for a case measured at several sizes,
//   growth <case> <contender> <size> <median seconds> <seconds per item> <runs>
//   growth-times <case> <contender> <size> <seconds of each run, in order>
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

// Runs every contender once per round, each round starting one contender
// later (A B C, B C A, C A B, ...), for runs rounds, then
// prints each one's median and its ratio to every other contender.
void Compare(const std::string& caseName, const std::vector<Contender>& contenders, int runs);

// One size of a case measured at several: the work of one run is items items.
struct Step {
    long size;
    double items;
    int runs;
    std::vector<Contender> contenders;
};

// Runs every contender of every step once per round, the steps in turn, so
// that sizes and contenders share the machine's slow and fast moments; a step
// drops out after its runs. Prints a growth line per step and contender.
void CompareGrowth(const std::string& caseName, const std::vector<Step>& steps);

// A measured value that is not a time ratio, as a ratio line.
void ReportValue(const std::string& caseName, const std::string& contender, const std::string& reference, double value);

// Stops the program with a message when a contender's work went wrong, so a
// broken run never passes for a fast one.
void Require(bool condition, const std::string& what);

}  // namespace bench

#endif  // VOZORA_BENCH_HARNESS_H
