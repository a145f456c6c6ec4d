// The installation's settings in the real registry of the Wine prefix,
// removed when a test starts and again when it ends.
#ifndef VOZORA_TESTS_SUPPORT_INSTALLATION_SETTINGS_H
#define VOZORA_TESTS_SUPPORT_INSTALLATION_SETTINGS_H

#include <stdexcept>
#include <string>

#include "platform/windows_support.h"

namespace vozora_test {

class InstallationSettings {
public:
    explicit InstallationSettings(HKEY root = HKEY_CURRENT_USER) : root_(root) {
        const LSTATUS status = ::RegDeleteTreeA(root_, kKey);
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            throw std::runtime_error("cannot clear the installation settings");
    }
    ~InstallationSettings() { ::RegDeleteTreeA(root_, kKey); }
    InstallationSettings(const InstallationSettings&) = delete;
    InstallationSettings& operator=(const InstallationSettings&) = delete;

    // Stores value as REG_SZ with its terminator.
    void Set(const char* name, const std::string& value) const {
        SetRaw(name, REG_SZ, std::string(value.c_str(), value.size() + 1));
    }

    // Stores bytes as they are, with the given type.
    void SetRaw(const char* name, DWORD type, const std::string& bytes) const {
        vozora::ScopedRegistryKey key;
        if (::RegCreateKeyExA(root_, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.receive(), nullptr) !=
                ERROR_SUCCESS ||
            ::RegSetValueExA(key.get(), name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())) != ERROR_SUCCESS)
            throw std::runtime_error(std::string("cannot store the setting ") + name);
    }

    void Remove(const char* name) const {
        vozora::ScopedRegistryKey key;
        if (::RegOpenKeyExA(root_, kKey, 0, KEY_SET_VALUE, key.receive()) == ERROR_SUCCESS)
            ::RegDeleteValueA(key.get(), name);
    }

private:
    static constexpr char kKey[] = "Software\\Vozora\\Installation";

    HKEY root_;
};

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_INSTALLATION_SETTINGS_H
