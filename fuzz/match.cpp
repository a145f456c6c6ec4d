// MatchCriteria against a second, plain model of the forward-only star rule,
// written from the rule rather than from the library: the pattern is cut
// into pieces at its star runs, and each piece after a star is anchored at
// the first place its leading literal occurs, never at a later one. Both
// must agree on every input, and neither text may change. The model folds
// and trims with the runtime's own toupper and isspace, under the default
// locale or another one the input chooses, and take the texts as the
// characters of a code page the input chooses: a two-byte character is
// never folded, "?" takes it whole and a star's literal begins only where a
// character does.
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "src/files/wildcard_match.h"
#include "tests/support/code_pages.h"
#include "vozora.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The longest name or pattern the working copies hold; longer ones never
// match, since a cut pattern could match where the whole one does not.
constexpr std::size_t kLongest = 259;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A text as the characters of a code page: one byte, or a lead byte and the
// next one unless the text ends there.
using Characters = std::vector<std::string>;

Characters Split(const std::string& text, const vozora::LeadBytes& lead) {
    Characters characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bytes = lead.IsLead(text[i]) && i + 1 < text.size() ? 2 : 1;
        characters.push_back(text.substr(i, bytes));
        i += bytes;
    }
    return characters;
}

bool IsBlank(const std::string& character) { return character.size() == 1 && IsBlank(character[0]); }

Characters Trimmed(const Characters& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return Characters(text.begin() + static_cast<std::ptrdiff_t>(first),
                      text.begin() + static_cast<std::ptrdiff_t>(last));
}

// Single bytes upper-cased by the runtime; a two-byte character stays.
Characters Upper(Characters text) {
    for (std::string& c : text) {
        if (c.size() == 1) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
    }
    return text;
}

// A piece of literals and single question marks matches at the start of rest.
bool PieceMatchesAt(const Characters& piece, const Characters& name, std::size_t at) {
    if (name.size() - at < piece.size()) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != "?" && piece[i] != name[at + i]) return false;
    }
    return true;
}

// The pieces between star runs; a question mark inside a star run belongs to
// the run. pieces.size() is the number of star runs plus one, and the last
// piece is empty when the pattern ends in a star run.
std::vector<Characters> Pieces(const Characters& pattern) {
    std::vector<Characters> pieces(1);
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == "*") {
            while (i < pattern.size() && (pattern[i] == "*" || pattern[i] == "?")) ++i;
            pieces.emplace_back();
        } else {
            pieces.back().push_back(pattern[i++]);
        }
    }
    return pieces;
}

bool ForwardMatch(const Characters& name, const Characters& pattern) {
    const std::vector<Characters> pieces = Pieces(pattern);
    if (!PieceMatchesAt(pieces[0], name, 0)) return false;
    std::size_t at = pieces[0].size();
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const Characters& piece = pieces[k];
        if (piece.empty()) return true;  // only the last piece can be empty
        // The star ends at the first occurrence of the piece's literal, for good.
        std::size_t found = at;
        while (found < name.size() && name[found] != piece[0]) ++found;
        if (found == name.size() || !PieceMatchesAt(piece, name, found)) return false;
        at = found + piece.size();
    }
    return at == name.size();
}

int Model(const std::string* name, const std::string* pattern, const vozora::LeadBytes& lead) {
    if (name == nullptr) return 0;
    if (pattern == nullptr) return 1;
    if (name->size() > kLongest || pattern->size() > kLongest) return 0;
    if (*pattern == "*") return 1;
    const Characters n = Trimmed(Split(*name, lead));
    const Characters p = Trimmed(Split(*pattern, lead));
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
// (1, as "1") or neither (as "-" in the seeds), its bit 0x10 a locale
// other than the default one, where the host has it; the rest is the name,
// a NUL, the pattern up to the next NUL and, after it, a byte that chooses
// the code page whose characters the texts are in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int choice = data[0] % 16;
    std::setlocale(LC_CTYPE, (data[0] & 0x10) != 0 ? "C.UTF-8" : "C");
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;
    const std::size_t nameLength = LengthWithin(rest, restSize);
    const std::string name(rest, nameLength);
    std::string pattern;
    std::size_t chooser = 0;
    if (nameLength < restSize) {
        const char* patternStart = rest + nameLength + 1;
        const std::size_t patternRoom = restSize - nameLength - 1;
        pattern.assign(patternStart, LengthWithin(patternStart, patternRoom));
        if (pattern.size() + 1 < patternRoom) chooser = static_cast<unsigned char>(patternStart[pattern.size() + 1]);
    }

    const std::unique_ptr<char[]> nameText = HeapText(name);
    const std::unique_ptr<char[]> patternText = HeapText(pattern);
    const char* nameArgument = choice == 0 ? nullptr : nameText.get();
    const char* patternArgument = choice == 1 ? nullptr : patternText.get();
    const vozora_test::CodePage& page = vozora_test::kCodePages[chooser % std::size(vozora_test::kCodePages)];
    const vozora::LeadBytes lead = page.lead();
    const int result = vozora::MatchCriteriaIn(nameArgument, patternArgument, lead);
    Check(result == Model(choice == 0 ? nullptr : &name, choice == 1 ? nullptr : &pattern, lead));
    if (!lead.Any()) Check(CekFileLib::MatchCriteria(nameArgument, patternArgument) == result);
    Check(name == nameText.get() && pattern == patternText.get());
    return 0;
}
