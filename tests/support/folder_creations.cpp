#include "tests/support/folder_creations.h"

#include <stdexcept>
#include <utility>

#include "tests/support/library_module.h"

namespace vozora_test {

namespace {

RecordedFolderCreations* active = nullptr;
using CreateDirectoryFunction = BOOL(WINAPI*)(LPCSTR, LPSECURITY_ATTRIBUTES);

}  // namespace

RecordedFolderCreations::RecordedFolderCreations(std::string refused)
    : refused_(std::move(refused)),
      route_(LibraryModule(), "KERNEL32.dll", "CreateDirectoryA",
             reinterpret_cast<void*>(&RecordedFolderCreations::Create)) {
    if (active != nullptr) throw std::logic_error("folder creations are recorded once at a time");
    active = this;
}

RecordedFolderCreations::~RecordedFolderCreations() { active = nullptr; }

BOOL WINAPI RecordedFolderCreations::Create(LPCSTR path, LPSECURITY_ATTRIBUTES security) {
    RecordedFolderCreations& self = *active;
    self.paths_.push_back(path);
    if (!self.refusedOnce_ && !self.refused_.empty() && self.refused_ == path) {
        self.refusedOnce_ = true;
        ::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const auto create = reinterpret_cast<CreateDirectoryFunction>(self.route_.original());
    return create(path, security);
}

}  // namespace vozora_test
