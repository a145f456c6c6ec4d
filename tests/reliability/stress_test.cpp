// Many threads making mixed calls at once must get exactly what one thread
// gets from the same calls.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/reliability/workload.h"

namespace {

using vozora_test::Operation;
using vozora_test::Workload;

constexpr int kThreads = 16;
constexpr int kCallsPerThread = 2000;

TEST(Stress, SixteenThreadsGetWhatOneThreadGets) {
    const Workload workload;
    const std::vector<Operation>& operations = workload.operations();
    const std::string serialScratch = workload.MakeScratch("serial");
    // Has the same indexes as operations. It is complete before the threads start and only read
    // afterwards, so they share it without a lock.
    std::vector<std::string> expected;
    // Looking up a name that no operation has gives an empty string, which fails the checks below
    // that expect text.
    std::map<std::string, std::string> byName;
    for (const Operation& operation : operations) {
        expected.push_back(operation.run(serialScratch));
        byName[operation.name] = expected.back();
    }
    // The one-thread results are the real answers, not failures that would
    // agree with any other failure.
    EXPECT_EQ(byName["find this program"], "this process");
    EXPECT_EQ(byName["count this program"], "1");
    EXPECT_EQ(byName["copy all"].substr(0, 2), "1 ");
    EXPECT_NE(byName["copy all"].find("x\\y\\c.txt=charlie"), std::string::npos);
    EXPECT_EQ(byName["reference object P-101   "].substr(0, 7), "1 pump|");
    EXPECT_EQ(byName["match a.b.txt / *.txt"], "0");

    std::atomic<long> calls{0};
    std::atomic<long> differing{0};
    std::mutex reportLock;
    std::vector<std::string> reports;
    const auto report = [&](const std::string& text) {
        std::lock_guard<std::mutex> lock(reportLock);
        // Keeps the first five texts so that a widespread failure stays readable, while differing
        // still counts them all.
        if (reports.size() < 5) reports.push_back(text);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // A folder of its own keeps one thread's files out of another's way. The results are
        // compared with those from the serial folder, so they must not depend on the folder's
        // name. The thread copies t and scratch because both change or end with this loop pass.
        const std::string scratch = workload.MakeScratch("thread" + std::to_string(t));
        threads.emplace_back([&, t, scratch] {
            // Each thread its own order of the same calls.
            unsigned state = 2654435761u * static_cast<unsigned>(t + 1);
            for (int i = 0; i < kCallsPerThread; ++i) {
                // Unsigned arithmetic wraps, and the start value depends only on t, so a thread
                // makes the same sequence of calls in every run.
                state = state * 1664525u + 1013904223u;
                // The lowest bits of such a generator repeat in very short cycles, so eight are
                // dropped before the remainder picks an operation.
                const std::size_t index = (state >> 8) % operations.size();
                std::string got;
                try {
                    got = operations[index].run(scratch);
                } catch (const std::exception& error) {
                    // An exception leaving the thread function would end the whole process. As
                    // text it is compared and reported like a result.
                    got = std::string("threw ") + error.what();
                }
                ++calls;
                if (got != expected[index]) {
                    ++differing;
                    report(operations[index].name + ": got \"" + got + "\", one thread got \"" + expected[index] +
                           "\"");
                }
            }
        });
    }
    // After the joins no thread writes any more, so reports can be read without the lock.
    for (std::thread& thread : threads) thread.join();
    std::printf("stress: %d threads, %ld mixed calls over %zu kinds, %ld differing from the one-thread result\n",
                kThreads, calls.load(), operations.size(), differing.load());
    // 16 threads of 2000 calls must add up to 32000, which shows that no thread stopped early.
    EXPECT_EQ(calls.load(), static_cast<long>(kThreads) * kCallsPerThread);
    EXPECT_EQ(differing.load(), 0);
    for (const std::string& text : reports) ADD_FAILURE() << text;
}

}  // namespace
