// Top-level windows of the tests and their helper programs, and the
// foreground window as the desktop reports it.
#ifndef VOZORA_TESTS_SUPPORT_DESKTOP_WINDOWS_H
#define VOZORA_TESTS_SUPPORT_DESKTOP_WINDOWS_H

#include <string>

#include "platform/windows_support.h"

namespace vozora_test {

// A shown top-level window of the calling thread, destroyed with the object.
class DesktopWindow {
public:
    // activate: whether showing it may bring it to the foreground.
    DesktopWindow(const std::string& title, bool activate);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    HWND handle() const { return handle_; }

private:
    HWND handle_;
};

// Handles the calling thread's window messages for about ms milliseconds.
void PumpMessages(unsigned long ms);
// Waits, handling messages, until the desktop reports window in the
// foreground; true when it did within timeoutMs.
bool WaitForForeground(HWND window, unsigned long timeoutMs = 5000);
// Brings window (of any process) to the foreground; true when the desktop
// reports it there within a few seconds.
bool BringToForeground(HWND window);
// The top-level window titled title, waiting a few seconds for it to
// appear; null when none does.
HWND WaitForWindow(const std::string& title);

}  // namespace vozora_test

#endif  // VOZORA_TESTS_SUPPORT_DESKTOP_WINDOWS_H
