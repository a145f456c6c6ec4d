// The object store keeps process state that several threads may reach.
#ifndef VOZORA_SUITE_DIVO32_EXCLUSIVE_LOCK_H
#define VOZORA_SUITE_DIVO32_EXCLUSIVE_LOCK_H

#include "platform/windows_support.h"

namespace divo32 {

// Holds an SRW lock exclusively for its scope.
class ExclusiveLock {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
    ~ExclusiveLock() { ::ReleaseSRWLockExclusive(&lock_); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    SRWLOCK& lock_;
};

}  // namespace divo32

#endif  // VOZORA_SUITE_DIVO32_EXCLUSIVE_LOCK_H
