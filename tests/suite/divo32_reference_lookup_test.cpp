#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "suite/divo32.h"
#include "tests/support/guarded_buffers.h"
#include "tests/support/temp_dir.h"

namespace {

using vozora_test::GuardedBuffer;
using vozora_test::TempDir;

// The value says something only when untouched is false; the two together separate an empty value
// from no value.
struct Lookup {
    int result;
    std::string value;
    bool untouched;
};

Lookup Find(const std::string& file, const char* object, const char* key, const char* options = "") {
    GuardedBuffer out;
    Lookup lookup{};
    lookup.result = _ek_ld_10(file.c_str(), object, key, out.get(), options);
    lookup.value = out.Text();
    lookup.untouched = out.Untouched();
    // Checked here so that every lookup made through this helper also proves it stayed within the
    // buffer.
    EXPECT_TRUE(out.GuardIntact());
    return lookup;
}

class ReferenceLookups : public ::testing::Test {
protected:
    ReferenceLookups() : file_(dir_ / "REF") {}
    // Closes what a test left open; bounded, so a count that never reaches
    // zero fails the test instead of hanging it.
    ~ReferenceLookups() override {
        int closes = 0;
        while (_ek_ld_33(file_.c_str()) == 1) {
            if (++closes == 1000) {
                ADD_FAILURE() << "the open count of " << file_ << " never reaches zero";
                break;
            }
        }
    }

    TempDir dir_;
    // Built from dir_, so it has to be declared after it.
    const std::string file_;
};

TEST_F(ReferenceLookups, KeysAndObjectsAreTakenExactlyAsWritten) {
    // The text covers an entry before any object, an object name differing only in case, and
    // Compdef appearing twice. Both Compdef parts count: P-101 comes from the first and P-106 from
    // the second.
    dir_.WriteFile("REF",
                   "P-101=outside any object\n"
                   "[Compdef]\n"
                   "P-101=pump\r\n"
                   "  P-102=indented key\n"
                   "P-103=a=b\n"
                   "P-104=\n"
                   "not an entry\n"
                   "[compdef]\n"
                   "P-105=other object by case\n"
                   "[Other]\n"
                   "P-101=other pump\n"
                   "[Compdef]\n"
                   "P-106=last line without its end");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    // A null value means that the buffer must stay untouched, unlike the empty string for P-104,
    // which is found and written.
    const struct {
        const char* object;
        const char* key;
        int result;
        const char* value;
    } cases[] = {
        {"Compdef", "P-101", 1, "pump"},
        {"Other", "P-101", 1, "other pump"},
        {"Compdef", "  P-102", 1, "indented key"},
        {"Compdef", "P-102", 0, nullptr},
        {"Compdef", "P-103", 1, "a=b"},
        {"Compdef", "P-104", 1, ""},
        {"Compdef", "P-105", 0, nullptr},
        {"compdef", "P-105", 1, "other object by case"},
        {"Compdef", "P-106", 1, "last line without its end"},
        {"Compdef", "P-101 ", 0, nullptr},
        {"Compdef", "not an entry", 0, nullptr},
        {"Missing", "P-101", 0, nullptr},
        {"Compdef", "P-999", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "/" + c.key);
        const Lookup lookup = Find(file_, c.object, c.key);
        EXPECT_EQ(lookup.result, c.result);
        if (c.value != nullptr) {
            EXPECT_EQ(lookup.value, c.value);
        } else {
            EXPECT_TRUE(lookup.untouched);
        }
    }
}

TEST_F(ReferenceLookups, OnlyALineInBracketsOpensAnObject) {
    dir_.WriteFile("REF",
                   "[O]\n"
                   "\n"
                   "[broken\n"
                   "a=1\n"
                   "broken]\n"
                   "\r\n"
                   "b=2\n"
                   "[]\n"
                   "c=3\n"
                   "[\n"
                   "d=4\n");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    const struct {
        const char* object;
        const char* key;
        int result;
        const char* value;
    } cases[] = {
        {"O", "a", 1, "1"}, {"O", "b", 1, "2"},          {"O", "c", 0, nullptr},       {"", "c", 1, "3"},
        {"", "d", 1, "4"},  {"broken", "a", 0, nullptr}, {"[broken", "a", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + "/" + c.key);
        const Lookup lookup = Find(file_, c.object, c.key);
        EXPECT_EQ(lookup.result, c.result);
        if (c.value != nullptr) {
            EXPECT_EQ(lookup.value, c.value);
        } else {
            EXPECT_TRUE(lookup.untouched);
        }
    }
}

TEST_F(ReferenceLookups, ValuesHoldAtMost511Characters) {
    // With the terminator, 511 characters fill 512 bytes exactly; one more is refused as a whole
    // instead of being cut.
    dir_.WriteFile("REF", "[O]\nfits=" + std::string(511, 'v') + "\nlong=" + std::string(512, 'v') + "\n");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    EXPECT_EQ(Find(file_, "O", "fits").value, std::string(511, 'v'));
    const Lookup tooLong = Find(file_, "O", "long");
    EXPECT_EQ(tooLong.result, 0);
    EXPECT_TRUE(tooLong.untouched);
}

TEST_F(ReferenceLookups, AFileMustBeOpenAndReadable) {
    dir_.WriteFile("REF", "[O]\nk=v\n");
    const Lookup closed = Find(file_, "O", "k");
    EXPECT_EQ(closed.result, -1);
    EXPECT_TRUE(closed.untouched);

    const std::string missing = dir_ / "MISSING";
    EXPECT_EQ(_ek_ld_31(missing.c_str()), 0);
    EXPECT_EQ(Find(missing, "O", "k").result, -1);
    EXPECT_EQ(_ek_ld_33(missing.c_str()), 0);
    // A folder exists but cannot be read in as a reference file.
    EXPECT_EQ(_ek_ld_31(dir_.path().c_str()), 0);
}

TEST_F(ReferenceLookups, OpensAreCountedPerFileWithoutRegardToCase) {
    dir_.WriteFile("REF", "[O]\nk=v\n");
    // Names the same file in lower case, so both spellings share one count: two opens, one close
    // that leaves the content available, and a second close after which lookups give -1.
    const std::string otherCase = dir_.path() + "\\ref";
    EXPECT_EQ(_ek_ld_31(file_.c_str()), 1);
    EXPECT_EQ(_ek_ld_31(otherCase.c_str()), 1);
    EXPECT_EQ(Find(otherCase, "O", "k").value, "v");
    EXPECT_EQ(_ek_ld_33(otherCase.c_str()), 1);
    EXPECT_EQ(Find(file_, "O", "k").value, "v");
    EXPECT_EQ(_ek_ld_33(file_.c_str()), 1);
    EXPECT_EQ(Find(file_, "O", "k").result, -1);
    EXPECT_EQ(_ek_ld_33(file_.c_str()), 0);
}

TEST_F(ReferenceLookups, AnOpenFileIsLookedUpAsItWasReadIn) {
    dir_.WriteFile("REF", "[O]\nk=first\n");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    dir_.WriteFile("REF", "[O]\nk=second\n");
    // The second open succeeds without reading the file again, so the count is 2 and the value is
    // still first.
    EXPECT_EQ(_ek_ld_31(file_.c_str()), 1);
    EXPECT_EQ(Find(file_, "O", "k").value, "first");
    ::DeleteFileA(file_.c_str());
    EXPECT_EQ(Find(file_, "O", "k").value, "first");
    // Two closes match the two opens. Only after them does a new open read the file afresh and
    // find third.
    EXPECT_EQ(_ek_ld_33(file_.c_str()), 1);
    EXPECT_EQ(_ek_ld_33(file_.c_str()), 1);

    dir_.WriteFile("REF", "[O]\nk=third\n");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    EXPECT_EQ(Find(file_, "O", "k").value, "third");
}

TEST_F(ReferenceLookups, RefusesUnknownOptionsAndNullArguments) {
    dir_.WriteFile("REF", "[O]\nk=v\n");
    ASSERT_EQ(_ek_ld_31(file_.c_str()), 1);
    // The cast gives both list elements the type const char*, without which the loop could not
    // deduce one.
    for (const char* options : {"x", static_cast<const char*>(nullptr)}) {
        const Lookup lookup = Find(file_, "O", "k", options);
        EXPECT_EQ(lookup.result, 0);
        EXPECT_TRUE(lookup.untouched);
    }
    EXPECT_EQ(Find(file_, nullptr, "k").result, 0);
    EXPECT_EQ(Find(file_, "O", nullptr).result, 0);
    EXPECT_EQ(_ek_ld_10(file_.c_str(), "O", "k", nullptr, ""), 0);
    // A null file name counts as a file that is not open, hence -1, while the other null arguments
    // give 0 on an open file.
    EXPECT_EQ(_ek_ld_10(nullptr, "O", "k", nullptr, ""), -1);
    EXPECT_EQ(_ek_ld_31(nullptr), 0);
    EXPECT_EQ(_ek_ld_33(nullptr), 0);
}

TEST_F(ReferenceLookups, ThreadsShareTheOpenFilesSafely) {
    // Several files, so that opens and last closes keep changing the store's list.
    std::vector<std::string> files;
    for (int f = 0; f < 4; ++f) {
        files.push_back(dir_ / ("REF" + std::to_string(f)));
        dir_.WriteFile("REF" + std::to_string(f), "[O]\nk=v" + std::to_string(f) + "\n");
    }
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so the counters need no lock; they are read after all
    // threads have been joined.
    std::vector<int> failures(8, 0);
    // Holds the threads back until all have been created, so that their loops overlap.
    std::atomic<bool> start{false};
    for (std::size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&files, &failures, &start, t] {
            while (!start) std::this_thread::yield();
            for (int i = 0; i < 2000; ++i) {
                // The file changes at every step and is offset by the thread number: at i = 0
                // threads 1 and 5 use file 1, at i = 1 both move to file 2.
                const std::size_t f = (t + i) % files.size();
                const char* file = files[f].c_str();
                char out[512];
                if (_ek_ld_31(file) != 1) ++failures[t];
                if (_ek_ld_10(file, "O", "k", out, "") != 1 || std::string(out) != "v" + std::to_string(f))
                    ++failures[t];
                if (_ek_ld_33(file) != 1) ++failures[t];
            }
        });
    }
    start = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(failures.size(), 0));
    // A result of 0 shows that no open was left over and none was counted twice.
    for (const std::string& file : files) EXPECT_EQ(_ek_ld_33(file.c_str()), 0);
}

}  // namespace
