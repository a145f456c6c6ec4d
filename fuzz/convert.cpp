// APIConvertToDouble against a plain model of its guards: the library must
// refuse exactly what the guards refuse, pass the rest on unchanged, and
// touch the value only on success.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "src/common/text.h"
#include "suite/zavo32.h"
#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

int ModelResult(const std::string& text, double& value) {
    if (text.empty() || text.size() > 50) return 0;
    if (text.size() == 1 && (text[0] == '-' || text[0] == '+')) return 0;
    const vozora::SpaceTest isSpace;
    std::size_t first = 0;
    while (first < text.size() && isSpace(text[first])) ++first;
    if (first == text.size()) return 0;
    value = 0.0;
    return convert_to_double(text.c_str() + first, &value) == 0 ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::strlen(text.c_str()));
    const double untouched = -12345.0;
    double value = untouched;
    double model_value = untouched;
    const int result = CekStringLib::APIConvertToDouble(text.c_str(), value);
    const int model = ModelResult(text, model_value);
    Check(result == model);
    if (result == 1) {
        Check(std::memcmp(&value, &model_value, sizeof value) == 0);
    } else {
        Check(std::memcmp(&value, &untouched, sizeof value) == 0);
    }
    return 0;
}
