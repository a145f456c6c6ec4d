// MatchCriteria against a second, plain model of the forward-only star rule,
// written from the rule rather than from the library: the pattern is cut
// into pieces at its star runs, and each piece after a star is anchored at
// the first place its leading literal occurs, never at a later one. Both
// must agree on every input, and neither text may change. The model folds
// and trims with the runtime's own toupper and isspace, under the default
// locale or another one the input chooses.
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The longest name or pattern the working copies hold; longer ones never
// match, since a cut pattern could match where the whole one does not.
constexpr std::size_t kLongest = 259;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A piece of literals and single question marks matches at the start of rest.
bool PieceMatchesAt(const std::string& piece, const std::string& name, std::size_t at) {
    if (name.size() - at < piece.size()) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != '?' && piece[i] != name[at + i]) return false;
    }
    return true;
}

// The pieces between star runs; a question mark inside a star run belongs to
// the run. pieces.size() is the number of star runs plus one, and the last
// piece is empty when the pattern ends in a star run.
std::vector<std::string> Pieces(const std::string& pattern) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '*') {
            while (i < pattern.size() && (pattern[i] == '*' || pattern[i] == '?')) ++i;
            pieces.emplace_back();
        } else {
            pieces.back() += pattern[i++];
        }
    }
    return pieces;
}

bool ForwardMatch(const std::string& name, const std::string& pattern) {
    const std::vector<std::string> pieces = Pieces(pattern);
    if (!PieceMatchesAt(pieces[0], name, 0)) return false;
    std::size_t at = pieces[0].size();
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const std::string& piece = pieces[k];
        if (piece.empty()) return true;  // only the last piece can be empty
        // The star ends at the first occurrence of the piece's literal, for good.
        const std::size_t found = name.find(piece[0], at);
        if (found == std::string::npos || !PieceMatchesAt(piece, name, found)) return false;
        at = found + piece.size();
    }
    return at == name.size();
}

int Model(const std::string* name, const std::string* pattern) {
    if (name == nullptr) return 0;
    if (pattern == nullptr) return 1;
    if (name->size() > kLongest || pattern->size() > kLongest) return 0;
    if (*pattern == "*") return 1;
    const std::string n = Trimmed(*name);
    const std::string p = Trimmed(*pattern);
    if (p.empty()) return 1;
    if (n.empty()) return 0;
    return ForwardMatch(Upper(n), Upper(p)) ? 1 : 0;
}

// The length of the text at p, which ends at a NUL or after size bytes.
std::size_t LengthWithin(const char* p, std::size_t size) {
    const void* nul = std::memchr(p, '\0', size);
    return nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : size;
}

// An exact-size heap copy, so that reading past the terminator is caught.
std::unique_ptr<char[]> HeapText(const std::string& text) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

// The first byte modulo 16 chooses a null name (0, as "0"), a null pattern
// (1, as "1") or neither (as "-" in the seeds), and its bit 0x10 a locale
// other than the default one, where the host has it; the rest is the name,
// a NUL, and the pattern up to the next NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int choice = data[0] % 16;
    std::setlocale(LC_CTYPE, (data[0] & 0x10) != 0 ? "C.UTF-8" : "C");
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;
    const std::size_t nameLength = LengthWithin(rest, restSize);
    const std::string name(rest, nameLength);
    std::string pattern;
    if (nameLength < restSize) {
        const char* patternStart = rest + nameLength + 1;
        pattern.assign(patternStart, LengthWithin(patternStart, restSize - nameLength - 1));
    }

    const std::unique_ptr<char[]> nameText = HeapText(name);
    const std::unique_ptr<char[]> patternText = HeapText(pattern);
    const char* nameArgument = choice == 0 ? nullptr : nameText.get();
    const char* patternArgument = choice == 1 ? nullptr : patternText.get();
    const int result = CekFileLib::MatchCriteria(nameArgument, patternArgument);
    Check(result == Model(choice == 0 ? nullptr : &name, choice == 1 ? nullptr : &pattern));
    Check(name == nameText.get() && pattern == patternText.get());
    return 0;
}
