// A catalogue of library calls over a fixed scene (a source tree, reference
// files, installation settings, this running program), each giving a text
// that says everything the call produced. The same call must give the same
// text on any thread and at any repetition.
#ifndef VOZORA_TESTS_RELIABILITY_WORKLOAD_H
#define VOZORA_TESTS_RELIABILITY_WORKLOAD_H

#include <functional>
#include <string>
#include <vector>

#include "tests/support/installation_settings.h"
#include "tests/support/temp_dir.h"

namespace vozora_test {

struct Operation {
    std::string name;
    // Takes handles, listings, files, libraries, registry keys or heap
    // memory that must all be given back.
    bool acquires;
    // scratch is a folder of the caller's own, empty before and after.
    std::function<std::string(const std::string& scratch)> run;
};

class Workload {
public:
    Workload();
    Workload(const Workload&) = delete;
    Workload& operator=(const Workload&) = delete;

    const std::vector<Operation>& operations() const { return operations_; }
    // A new empty folder for one caller's scratch work.
    std::string MakeScratch(const std::string& name) const;

private:
    void AddPureCalls();
    void AddProcessCalls();
    void AddTreeCopies();
    void AddFileObjectCalls();
    void AddLocationCalls();

    vozora_test::TempDir temp_;
    vozora_test::InstallationSettings settings_;
    std::vector<Operation> operations_;
};

// Every file and folder below root with the content of each file.
std::string DescribeTree(const std::string& root);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_RELIABILITY_WORKLOAD_H
