// Folders and files the benchmarks work on, below the folder that the
// environment variable VOZORA_BENCH_SCRATCH names, or the temp directory.
#ifndef VOZORA_BENCH_SCRATCH_H
#define VOZORA_BENCH_SCRATCH_H

#include <cstddef>
#include <string>

namespace bench {

// A fresh, empty folder named name in the scratch folder.
std::string FreshFolder(const std::string& name);

void MakeFolder(const std::string& path);

// Writes count files of size bytes into folder, named prefix0000.ext and on.
void WriteFiles(const std::string& folder, int count, std::size_t size, const std::string& prefix,
                const std::string& ext);

struct TreeSize {
    long files = 0;
    long long bytes = 0;
};

TreeSize MeasureTree(const std::string& root);

}  // namespace bench

#endif  // VOZORA_BENCH_SCRATCH_H
