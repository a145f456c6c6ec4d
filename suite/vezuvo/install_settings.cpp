#include <cstring>
#include <vector>

#include "platform/windows_support.h"
#include "suite/vezuvo.h"

namespace {

constexpr char kInstallationKey[] = "Software\\Vozora\\Installation";

// 1 when root holds the REG_SZ value and it fits; the buffer is written only then.
int ReadSetting(HKEY root, const char* name, char* buffer, int capacity) {
    vozora::ScopedRegistryKey key;
    if (::RegOpenKeyExA(root, kInstallationKey, 0, KEY_QUERY_VALUE, key.receive()) != ERROR_SUCCESS) return 0;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExA(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return 0;
    // A stored value may lack its terminator; read into room for one more.
    std::vector<char> value(static_cast<std::size_t>(size) + 1, '\0');
    DWORD read = size;
    if (::RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &read) !=
            ERROR_SUCCESS ||
        type != REG_SZ || read > size)
        return 0;
    value[read] = '\0';
    const std::size_t length = std::strlen(value.data());
    if (length + 1 > static_cast<std::size_t>(capacity)) return 0;
    std::memcpy(buffer, value.data(), length + 1);
    return 1;
}

bool HasValue(HKEY root, const char* name) {
    vozora::ScopedRegistryKey key;
    if (::RegOpenKeyExA(root, kInstallationKey, 0, KEY_QUERY_VALUE, key.receive()) != ERROR_SUCCESS) return false;
    return ::RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace

int VEZUvoGetInstallDir(const char* name, char* buffer, int capacity) {
    if (name == nullptr || buffer == nullptr || capacity <= 0) return 0;
    // The machine-wide setting counts only where the user has none.
    if (HasValue(HKEY_CURRENT_USER, name)) return ReadSetting(HKEY_CURRENT_USER, name, buffer, capacity);
    return ReadSetting(HKEY_LOCAL_MACHINE, name, buffer, capacity);
}
