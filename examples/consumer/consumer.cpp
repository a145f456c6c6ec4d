// Answers with what the installed library says, so the test can check it.
#include <cstdio>

#include "vozora.h"

int main() {
    char text[] = "  installed  ";
    CekStringLib::TrimLeft(text);
    CekStringLib::TrimRight(text);
    double value = 0.0;
    const int converted = CekStringLib::APIConvertToDouble(" 2.5e1", value);
    std::printf("version=%s text=[%s] tokens=%d converted=%d value=%g\n", VOZORA_VERSION, text,
                CekStringLib::GetTokenCount("a;b;;c", ';'), converted, value);
    return 0;
}
