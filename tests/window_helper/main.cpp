// A windowed program without a console that the foreground tests start: a
// console program would also show a console window, which takes the
// foreground on its own schedule. It depends on no DLL of the project.
//
// It carries out its arguments in order; unknown ones are ignored:
//   --show TITLE          shows a window titled TITLE without taking the
//                         foreground and keeps it until the process is ended
//   --take REPORT         shows a window of its own, brings it to the
//                         foreground and appends "took 1" to REPORT, or
//                         "took 0" when the desktop never reported it there
//   --give TITLE REPORT   brings the window titled TITLE to the foreground
//                         and appends "gave 1" or "gave 0" to REPORT likewise
// It ends without closing its windows, as a program that is ended does:
// closing the window in the foreground would hand the foreground on to the
// next window of the desktop.
#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/desktop_windows.h"

namespace {

void Note(const char* report, const char* step, bool done) {
    if (FILE* file = std::fopen(report, "ab")) {
        std::fprintf(file, "%s %d\n", step, done ? 1 : 0);
        std::fclose(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<vozora_test::DesktopWindow> own;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const int left = argc - i - 1;
        if (option == "--show" && left >= 1) {
            vozora_test::DesktopWindow window(argv[++i], false);
            for (;;) vozora_test::PumpMessages(1000);
        } else if (option == "--take" && left >= 1) {
            const char* report = argv[++i];
            if (!own) own.emplace("vozora window helper", true);
            Note(report, "took", vozora_test::BringToForeground(own->handle()));
        } else if (option == "--give" && left >= 2) {
            const HWND target = vozora_test::WaitForWindow(argv[i + 1]);
            Note(argv[i + 2], "gave", target != nullptr && vozora_test::BringToForeground(target));
            i += 2;
        }
    }
    ::ExitProcess(0);
}
