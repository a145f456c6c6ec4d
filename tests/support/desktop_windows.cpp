/*
 * Creates, shows and finds top-level windows, and waits for desktop changes by polling. The waits
 * share WaitUntil, which pumps messages between checks so that the calling thread's own windows
 * keep responding.
 */
#include "tests/support/desktop_windows.h"

namespace vozora_test {

namespace {

constexpr char kWindowClass[] = "VozoraTestWindow";

const char* WindowClass() {
    // The static registers the class once per process, on first use; registering the same name
    // again would fail.
    static const ATOM registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        return ::RegisterClassA(&windowClass);
    }();
    return registered != 0 ? kWindowClass : nullptr;
}

// Polls until done() holds, handling messages in between; true when it did
// within timeoutMs.
template <typename Condition>
bool WaitUntil(Condition done, unsigned long timeoutMs) {
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;) {
        // Checked before the deadline, so even a timeout of 0 tests the condition once.
        if (done()) return true;
        if (::GetTickCount64() >= end) return false;
        PumpMessages(20);
    }
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, bool activate)
    : handle_(::CreateWindowExA(0, WindowClass(), title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 320, 200, nullptr,
                                nullptr, ::GetModuleHandleA(nullptr), nullptr)) {
    // SW_SHOWNA shows the window without activating it.
    if (handle_ != nullptr) ::ShowWindow(handle_, activate ? SW_SHOW : SW_SHOWNA);
}

DesktopWindow::~DesktopWindow() {
    // Windows lets only the creating thread destroy a window, so the object must end on the thread
    // that made it.
    if (handle_ != nullptr) ::DestroyWindow(handle_);
}

void PumpMessages(unsigned long ms) {
    const ULONGLONG end = ::GetTickCount64() + ms;
    // Runs at least once, so a call with 0 ms still handles the messages already waiting.
    do {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::Sleep(5);
    } while (::GetTickCount64() < end);
}

bool WaitForForeground(HWND window, unsigned long timeoutMs) {
    return WaitUntil([window] { return ::GetForegroundWindow() == window; }, timeoutMs);
}

bool BringToForeground(HWND window) {
    ::SetForegroundWindow(window);
    // The request may be refused or take effect later, so the desktop's own report decides the
    // result.
    return WaitForForeground(window);
}

HWND WaitForWindow(const std::string& title) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = ::FindWindowA(kWindowClass, title.c_str())) != nullptr; }, 5000);
    return found;
}

}  // namespace vozora_test
