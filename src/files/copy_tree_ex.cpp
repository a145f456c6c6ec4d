// The filtered tree copy and its walk, asking Windows (tree_walk.h states
// their rule).

#include "src/files/tree_walk.h"
#include "src/files/windows_file_system.h"
#include "vozora.h"

int CekFileLib::CopyTreeEx(const char* sourceRoot, const char* destinationRoot, const char* includeList,
                           const char* excludeList, int recurse, int failIfExists, int stopOnError) {
    vozora::WindowsFileSystem system;
    return vozora::CopyTreeWith(system, sourceRoot, destinationRoot, includeList, excludeList, recurse, failIfExists,
                                stopOnError);
}

int CekFileLib::WalkFolder(const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                           const char* includeList, const char* excludeList, int recurse, int failIfExists,
                           int stopOnError) {
    vozora::WindowsFileSystem system;
    return vozora::WalkFolderWith(system, sourceRoot, currentDir, destinationRoot, includeList, excludeList, recurse,
                                  failIfExists, stopOnError);
}
