// The lead bytes of the process's ANSI code page, as the system gives them.
#include "platform/windows_support.h"
#include "src/common/lead_bytes.h"

namespace vozora {

namespace {

// Read on first use and kept: the code page is the process's for its whole
// life. Every thread that finds it unread reads the same table, so the words
// are stored and loaded atomically and no lock is needed.
std::uint64_t ansiWords[4];
int ansiRead = 0;

}  // namespace

LeadBytes AnsiLeadBytes() {
    LeadBytes lead;
    if (__atomic_load_n(&ansiRead, __ATOMIC_ACQUIRE) == 0) {
        CPINFO info;
        if (::GetCPInfo(CP_ACP, &info)) lead = LeadBytes::FromRanges(info.LeadByte, MAX_LEADBYTES);
        for (std::size_t at = 0; at < 4; ++at) __atomic_store_n(&ansiWords[at], lead.word(at), __ATOMIC_RELAXED);
        __atomic_store_n(&ansiRead, 1, __ATOMIC_RELEASE);
        return lead;
    }
    for (std::size_t at = 0; at < 4; ++at) lead.set_word(at, __atomic_load_n(&ansiWords[at], __ATOMIC_RELAXED));
    return lead;
}

}  // namespace vozora
