// Every function with a fixed working buffer or a caller buffer of a stated
// capacity, with inputs one under its limit, at it, one over and ten times
// over. Caller buffers lie between guard bytes; each call must succeed
// within its limit or be refused by the result convention, and no guard
// byte may change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "suite/varedev.h"
#include "tests/support/guarded_buffers.h"
#include "tests/support/helper_processes.h"
#include "tests/support/installation_settings.h"
#include "tests/support/sized_text.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace {

using vozora_test::GuardedBuffers;
using vozora_test::Sized;
using vozora_test::TempDir;
using vozora_test::TreeBelow;

// What a call gave: its result, and a short word for what it did to its
// outputs or the file system.
struct Outcome {
    // Holds 32-bit unsigned results too: GetParentDir's 0xFFFFFFFF is kept as 4294967295, not as
    // -1, because long long is wider than unsigned long on Windows.
    long long result;
    // Compared as an exact string with the expected outcome in the table, so changing a word in a
    // helper means changing it in the rows as well.
    std::string effect;
    bool operator==(const Outcome& other) const { return result == other.result && effect == other.effect; }
};

// Lets EXPECT_EQ print an outcome readably when it fails; it has to be in the same namespace as
// Outcome for the test library to find it.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "{" << outcome.result << ", " << outcome.effect << "}";
}

// One scene serves the whole table. Files and settings therefore outlive the call that made them:
// a row sets the settings it reads and removes files that would disturb a later row.
struct Scene {
    TempDir temp;
    vozora_test::InstallationSettings settings;
};

using Call = std::function<Outcome(Scene&, std::size_t length, GuardedBuffers&)>;

// One function under one limit. The expected outcomes are matched by position with the lengths
// from LengthsOf, so both lists must have the same size. lengths comes last and has a default,
// which lets most rows leave it out of their braces.
struct GuardRow {
    std::string function;
    std::string measured;  // what the length is the length of
    // The largest length that is accepted or, in the rows measured by capacity, the smallest
    // capacity that holds the whole result. There, limit - 1 gives a cut text rather than a
    // refusal.
    std::size_t limit;
    std::vector<Outcome> expected;  // one per length
    // Prepares the input for one length, makes the call, and turns what happened into an Outcome.
    // The buffers are new for each case, while the scene is shared.
    Call call;
    std::vector<std::size_t> lengths = {};  // empty: limit - 1, limit, limit + 1, 10 * limit
};

// For a limit of 50 this gives 49, 50, 51 and 500, the order in which a row lists its expected
// outcomes. The limit must be at least 1, since limit - 1 is unsigned and would wrap.
std::vector<std::size_t> LengthsOf(const GuardRow& row) {
    if (!row.lengths.empty()) return row.lengths;
    return {row.limit - 1, row.limit, row.limit + 1, 10 * row.limit};
}

// "written" when out holds expected, "untouched" when the call left it alone.
std::string TextEffect(const GuardedBuffers& buffers, const char* out, const std::string& expected,
                       const char* written = "written") {
    // Asked before the text is read, so a call that left the buffer alone is told apart from one
    // that wrote something wrong.
    if (buffers.Untouched(out)) return "untouched";
    const std::string text = buffers.Text(out);
    // Wrong text goes into the failure message, cut to 40 characters because some outputs run to
    // hundreds.
    return text == expected ? written : "wrote " + text.substr(0, 40);
}

// "copied" when destination holds exactly the expected entries, "nothing"
// when it holds none (or does not exist).
std::string TreeEffect(const std::string& destination, const std::vector<std::string>& expected) {
    // The expected list must be in the order TreeBelow reports, as the two vectors are compared
    // element by element.
    const std::vector<std::string> tree = TreeBelow(destination);
    if (tree.empty()) return "nothing";
    if (tree == expected) return "copied";
    std::string listing = "made";
    // Entry names can be over 200 characters long here, so 20 of each are enough to recognise them
    // in a failure message.
    for (const std::string& entry : tree) listing += " " + entry.substr(0, 20);
    return listing;
}

// Removes what a tree row made below the scene's folder.
void Clear(Scene& scene, const std::vector<std::string>& names) {
    // Rows reuse the short names "s" and "d" in the shared scene. A destination left behind would
    // be taken for the work of the next call, turning an expected "nothing" into "copied".
    for (const std::string& name : names) vozora_test::RemoveTree(scene.temp / name);
}

// A copy counts only when the return value and the tree on disk agree; a call that gives 1 but
// copies nothing matches neither constant.
const Outcome kCopied{1, "copied"};
const Outcome kNotCopied{0, "nothing"};

// --- tree copying ---------------------------------------------------------

// The walk's search pattern, root + "\*.*", must fit 259 characters.
Outcome CopyFromRootOfLength(Scene& scene, std::size_t length, bool walkDirectly) {
    // Serves two rows, CopyTreeEx and WalkFolder, both with limit 255: the pattern adds 4
    // characters, so 255 gives 259 and fits, while 256 gives 260 and is refused.
    struct Walker : CekFileLib {
        using CekFileLib::WalkFolder;
    };
    const std::string source = Sized(scene.temp.path() + "\\", length, 's');
    const std::string destination = scene.temp / "d";
    // The folder is really made for 254, 255 and 256, so the refusal at 256 comes from the limit
    // and not from a missing source. At 2550 no such folder can be made and only the call is
    // tried. WriteFile takes a path relative to the scene's folder, hence the substr that drops
    // that folder and its backslash.
    if (length <= 258) scene.temp.WriteFile(source.substr(scene.temp.path().size() + 1) + "\\a", "a");
    // The direct walk gets the source for both of its first two arguments, so the folder it starts
    // in has the measured length.
    const int result =
        walkDirectly
            ? Walker::WalkFolder(source.c_str(), source.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0)
            : CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0);
    // The tree is read before the removal below, which would otherwise erase the evidence.
    const Outcome outcome{result, TreeEffect(destination, {"a"})};
    // The source's name depends on the length, so it is removed by its full path; Clear handles
    // only the fixed name "d".
    if (length <= 258) vozora_test::RemoveTree(source);
    Clear(scene, {"d"});
    return outcome;
}

// A file's destination path, root + "\a", must fit 259 characters.
Outcome CopyToRootOfLength(Scene& scene, std::size_t length, GuardedBuffers&) {
    // The source stays short so that only the destination can reach a limit. The file adds 2
    // characters: a root of 257 gives 259 and is copied, one of 258 gives 260 and is refused.
    scene.temp.WriteFile("s\\a", "a");
    const std::string destination = Sized(scene.temp.path() + "\\", length, 'd');
    const int result =
        CekFileLib::CopyTreeEx((scene.temp / "s").c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0);
    const Outcome outcome{result, TreeEffect(destination, {"a"})};
    // Done after a refusal too, so that folders made by a call that should have made none do not
    // reach later rows.
    vozora_test::RemoveTree(destination);
    Clear(scene, {"s"});
    return outcome;
}

// An entry's full source path (and so its destination path, the roots being
// of equal length) must fit 259 characters.
Outcome CopyEntryOfLength(Scene& scene, std::size_t length, GuardedBuffers&) {
    const std::string source = scene.temp / "s";
    // The name takes what the folder and the backslash leave. With a source folder of 42
    // characters, a length of 259 gives a name of 259 - 42 - 1 = 216. The length must exceed the
    // folder's by more than 1, or the unsigned subtraction wraps.
    const std::string name = Sized("", length - source.size() - 1, 'f');
    scene.temp.WriteFile("s\\" + name, "f");
    // "d" is as long as "s", so the source and destination paths of the entry reach the limit
    // together.
    const std::string destination = scene.temp / "d";
    const int result = CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(), nullptr, nullptr, 1, 0, 0);
    const Outcome outcome{result, TreeEffect(destination, {name})};
    Clear(scene, {"s", "d"});
    return outcome;
}

// A list token is copied into 260 bytes; blanks around it do not matter to
// the matcher, so only its length decides.
Outcome CopyWithTokenOfLength(Scene& scene, std::size_t length, bool asExclude) {
    // Two files show whether the token took effect: as an include it lets only a.txt through, as
    // an exclude only b.txt.
    scene.temp.WriteFile("s\\a.txt", "a");
    scene.temp.WriteFile("s\\b.txt", "b");
    // At 259 this is 254 blanks followed by a.txt. The name stands at the end, so a token cut to
    // fit would lose part of it and no longer match.
    const std::string token = Sized("", length, ' ', "a.txt");
    const std::string destination = scene.temp / "d";
    const int result =
        CekFileLib::CopyTreeEx((scene.temp / "s").c_str(), destination.c_str(), asExclude ? nullptr : token.c_str(),
                               asExclude ? token.c_str() : nullptr, 1, 0, 0);
    // Names what was copied instead of saying "copied", because a token over the limit is dropped
    // while the call still gives 1. A dropped include leaves nothing that matches, so the effect
    // is empty; a dropped exclude leaves both files copied.
    std::string effect;
    for (const std::string& entry : TreeBelow(destination)) effect += (effect.empty() ? "" : ",") + entry;
    Clear(scene, {"s", "d"});
    return Outcome{result, effect};
}

// CopyTree's paths are 512-byte buffers; the system here cannot make folders
// of such length, so within the limit the call gives 1 with nothing made.
Outcome CopyTreeToRootOfLength(Scene& scene, std::size_t length, GuardedBuffers&) {
    scene.temp.WriteFile("s\\a", "a");
    scene.temp.WriteFile("s\\sub\\b", "b");
    const std::string destination = Sized(scene.temp.path() + "\\", length, 'd');
    const int result = CekFileLib::CopyTree((scene.temp / "s").c_str(), destination.c_str());
    // Lists the whole scene folder, not just the destination, so that a partly made chain of
    // folders shows up as well. It also means that anything an earlier row left in the scene would
    // be reported as "made".
    const std::vector<std::string> below = TreeBelow(scene.temp.path());
    Clear(scene, {"s"});
    return Outcome{result,
                   below == std::vector<std::string>{"s\\", "s\\a", "s\\sub\\", "s\\sub\\b"} ? "nothing" : "made"};
}

// The subfolder list is 2048 bytes: every name and its line feed, then the
// terminator. length is the size of the whole list without its terminator.
Outcome CopyTreeWithSubfolderListOf(Scene& scene, std::size_t length, GuardedBuffers&) {
    // Each full name takes 201 bytes in the list with its line feed, so a list of about 2048 bytes
    // needs few folders.
    constexpr std::size_t kName = 200;
    // Rounds length / 201 up. For 2047 it gives 2247 / 201 = 11 names: ten full ones use 2010
    // bytes and the last gets the remaining 37, line feed included.
    const std::size_t count = (length + kName) / (kName + 1);
    std::vector<std::string> names;
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char prefix[8];
        // The number makes the names distinct although the rest is filler. Three digits are enough
        // for the 102 names that the longest list, 20470 bytes, needs.
        std::snprintf(prefix, sizeof prefix, "%03zu", i);
        // The last name takes up the remainder, less 1 for its line feed: 36 characters at 2047
        // and 37 at 2048. A new length must leave at least 3 here, the size of the prefix.
        const std::size_t size = i + 1 < count ? kName : length - used - 1;
        names.push_back(Sized(prefix, size, 'n'));
        used += size + 1;
        scene.temp.WriteFile("s\\" + names.back() + "\\f", "f");
    }
    const std::string destination = scene.temp / "d";
    const int result = CekFileLib::CopyTree((scene.temp / "s").c_str(), destination.c_str());
    std::size_t complete = 0;
    std::size_t fitting = 0;
    std::size_t listed = 0;
    for (const std::string& name : names) {
        // A subfolder counts only when its file arrived with its content; an empty folder at the
        // destination is not enough.
        if (vozora_test::ReadFileBytes(destination + "\\" + name + "\\f") == "f") ++complete;
    }
    for (const std::string& name : vozora_test::ListingOrder(scene.temp / "s")) {
        // Works out independently how many names the list can hold, in the order the system lists
        // them. Staying below 2048 leaves a byte for the terminator. A name that does not fit is
        // passed over and the loop goes on, so a later, shorter one may still count. With 2048
        // bytes of names the last one listed misses out, leaving 10 of 11.
        if (listed + name.size() + 1 < 2048) ++fitting, listed += name.size() + 1;
    }
    Clear(scene, {"s", "d"});
    // Tested first, so within the limit a single missing folder cannot pass as "left out".
    if (complete == names.size()) return Outcome{result, "all"};
    // The names that do not fit are left out whole; the others are copied.
    return Outcome{result, complete == fitting ? "left out" : "wrong count"};
}

// --- installation directories and reference files -------------------------

using Getter = int (*)(char*);

// A directory setting of length characters; over 511 it cannot be read and
// counts as unset.
GuardRow DirectoryRow(const char* function, Getter get, const char* setting, bool unsetSucceeds) {
    // The getters have two conventions for an unset directory: some succeed with an empty string,
    // others give 0 and leave the buffer alone. The row for each getter says which one applies.
    const Outcome unset = unsetSucceeds ? Outcome{1, "empty"} : Outcome{0, "untouched"};
    return GuardRow{function,
                    std::string(setting) + " length",
                    511,
                    {{1, "value"}, {1, "value"}, unset, unset},
                    [=](Scene& scene, std::size_t length, GuardedBuffers& buffers) {
                        // The value is only a setting; the test makes no folder at that path, and
                        // the getter is expected to return it unchanged.
                        const std::string value = Sized("C:\\", length, 'v');
                        scene.settings.Set(setting, value);
                        // Room for 511 characters and the terminator, so the longest readable
                        // value fills the buffer exactly.
                        char* out = buffers.Make(512);
                        const int result = get(out);
                        // Emptiness is checked first because a buffer holding just a terminator is
                        // neither untouched nor equal to value, and TextEffect would report it as
                        // wrong text.
                        const std::string effect =
                            buffers.Text(out).empty() ? "empty" : TextEffect(buffers, out, value, "value");
                        return Outcome{result, effect};
                    }};
}

// The directory, a backslash and fileName must fit 511 characters.
GuardRow ReferenceRow(const char* function, Getter get, const char* setting, const std::string& fileName,
                      bool unsetSucceeds) {
    // For "INVEST.FIL", 10 characters, the limit is 511 - 1 - 10 = 500.
    const std::size_t limit = 511 - 1 - fileName.size();
    // Two different things go wrong above the limit. At limit + 1 the directory is still readable,
    // being at most 511 characters, but the joined path is 512 and is refused with 0 whichever
    // convention holds. At ten times the limit the setting itself is unreadable, so the outcome
    // for an unset directory applies.
    const Outcome unset = unsetSucceeds ? Outcome{1, "bare"} : Outcome{0, "untouched"};
    return GuardRow{function,
                    std::string(setting) + " length",
                    limit,
                    {{1, "path"}, {1, "path"}, {0, "untouched"}, unset},
                    [=](Scene& scene, std::size_t length, GuardedBuffers& buffers) {
                        const std::string value = Sized("C:\\", length, 'v');
                        scene.settings.Set(setting, value);
                        char* out = buffers.Make(512);
                        const int result = get(out);
                        // "bare" is a path built from an empty directory: only the backslash and
                        // the file name.
                        const std::string effect = buffers.Text(out) == "\\" + fileName
                                                       ? "bare"
                                                       : TextEffect(buffers, out, value + "\\" + fileName, "path");
                        return Outcome{result, effect};
                    }};
}

// The expected outcomes are passed in because the applications differ above the limit. Here
// fileName brings its own backslash, unlike in ReferenceRow, and may be empty: with "\X.SPC" the
// limit is 511 - 6 = 505, with no file name it is 511.
GuardRow CustomFileRow(const char* application, std::size_t limit, const std::string& fileName,
                       const std::vector<Outcome>& expected) {
    return GuardRow{std::string("CekAppFiles::GetCustomXFile ") + application, "WorkingDir length", limit, expected,
                    [=](Scene& scene, std::size_t length, GuardedBuffers& buffers) {
                        const std::string value = Sized("C:\\", length, 'w');
                        scene.settings.Set("WorkingDir", value);
                        char* out = buffers.Make(512);
                        const int result = CekAppFiles::GetCustomXFile(application, out);
                        // An empty result is the expected answer once WorkingDir is too long to
                        // read, so it gets its own word ahead of the comparison with the full
                        // path.
                        const std::string effect =
                            buffers.Text(out).empty() ? "empty" : TextEffect(buffers, out, value + fileName, "path");
                        return Outcome{result, effect};
                    }};
}

// --- drawing references -----------------------------------------------------

// A reference file of the flow-diagram kind with the given entries, in a
// system directory below the scene's folder.
void WriteDrawingReferences(Scene& scene, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The lookups read this section, the same name that GetRefInfo is expected to hand out as its
    // object.
    std::string content = "[Compdef]\n";
    for (const auto& entry : entries) content += entry.first + "=" + entry.second + "\n";
    // Each call replaces the file, but the sys folder stays in the scene. CopyTreeToRootOfLength
    // expects to find nothing there but its own source, so its row has to come before the rows
    // that use this helper.
    scene.temp.WriteFile("sys\\PFDREF", content);
    scene.settings.Set("SystemCacheDir", scene.temp / "sys");
}

// Each stored value carries the length of its key, so the result shows which key matched. If a key
// of 512 were cut to 511, the lookup would give "v511" and the effect would be "wrote v511"
// instead of "untouched".
Outcome LookUpKeyOfLength(Scene& scene, std::size_t length, GuardedBuffers& buffers) {
    // Keys of the lengths just over the limit are in the file too, so a
    // lookup that went ahead would find them.
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t n = 510; n <= 512; ++n) entries.emplace_back(std::string(n, 'k'), "v" + std::to_string(n));
    // 5110 is ten times the limit of 511, the last length the row tries.
    entries.emplace_back(std::string(5110, 'k'), "v5110");
    WriteDrawingReferences(scene, entries);
    char* out = buffers.Make(512);
    const int result = CekDrawingRef::GetRefObject(EK_DWG_PFD, std::string(length, 'k').c_str(), out);
    return Outcome{result, TextEffect(buffers, out, "v" + std::to_string(length), "value")};
}

// The key is short and present in each case, so only the stored value decides. At 512 the value
// would need 513 bytes with its terminator; the call must refuse it whole, not hand out the first
// 511 characters.
Outcome LookUpValueOfLength(Scene& scene, std::size_t length, GuardedBuffers& buffers) {
    const std::string value(length, 'x');
    WriteDrawingReferences(scene, {{"P-101", value}});
    char* out = buffers.Make(512);
    const int result = CekDrawingRef::GetRefObject(EK_DWG_PFD, "P-101", out);
    return Outcome{result, TextEffect(buffers, out, value, "value")};
}

// "\PNIDFREF" adds 9 characters, so a directory of 502 gives a path of 511. At 503 the call is
// refused; at 5020 the setting is unreadable, and the path is built from an empty directory.
Outcome RefInfoWithSystemDirOfLength(Scene& scene, std::size_t length, GuardedBuffers& buffers) {
    const std::string directory = Sized("C:\\", length, 's');
    scene.settings.Set("SystemCacheDir", directory);
    char* file = buffers.Make(512);
    char* object = buffers.Make(512);
    const int result = CekDrawingRef::GetRefInfo(EK_DWG_PID, file, object);
    // The two effects are joined so that a refusal counts only if neither buffer was written;
    // filling the object name and then failing on the path would give "untouched+written".
    const std::string fileEffect =
        buffers.Text(file) == "\\PNIDFREF" ? "bare" : TextEffect(buffers, file, directory + "\\PNIDFREF", "path");
    return Outcome{result, fileEffect + "+" + TextEffect(buffers, object, "Compdef")};
}

// The definition path is the directory, a backslash and "P-101".
Outcome CompFileOfPathLength(Scene& scene, std::size_t length, GuardedBuffers& buffers) {
    // The 6 characters taken off are "\P-101". A path of 512 needs a directory of 506, which can
    // still be read, so it is the joined path that is refused. At 5110 the directory of 5104
    // counts as unset, which is refused as well.
    const std::string directory = Sized("C:\\", length - 6, 'c');
    scene.settings.Set("ComponentsDir", directory);
    char* out = buffers.Make(512);
    // The folder and the extension of the component are dropped; only P-101 goes into the
    // definition path.
    const int result = CekDrawingRef::GetRefCompFile("C:\\dwg\\P-101.dwg", out);
    return Outcome{result, TextEffect(buffers, out, directory + "\\P-101", "path")};
}

Outcome CompFileOfComponentLength(Scene& scene, std::size_t length, GuardedBuffers& buffers) {
    scene.settings.Set("ComponentsDir", "C:\\comp");
    char* out = buffers.Make(512);
    // The result would be just 13 characters whatever the length, so a refusal here can only come
    // from the size of the input.
    const std::string component = Sized("D:\\", length, 'a', "\\P-101.dwg");
    const int result = CekDrawingRef::GetRefCompFile(component.c_str(), out);
    return Outcome{result, TextEffect(buffers, out, "C:\\comp\\P-101", "path")};
}

// The object name is the same fixed text for any component, so even 5110 characters are expected
// to succeed and nothing of the input may reach the buffer.
Outcome CompObjectNameOfLength(Scene&, std::size_t length, GuardedBuffers& buffers) {
    char* out = buffers.Make(512);
    const int result = CekDrawingRef::GetRefCompObjectName(std::string(length, 'c').c_str(), out);
    return Outcome{result, TextEffect(buffers, out, "__$COMPONENT_PROPERTIES_")};
}

// --- point, lists, processes ------------------------------------------------

// The longest text form is 35 characters; shorter ones by a digit less.
Outcome PointTextOfLength(Scene&, std::size_t length, GuardedBuffers& buffers) {
    // The smallest int, written this way because 2147483648 by itself does not fit an int before
    // the minus is applied.
    const int shortest = -2147483647 - 1;
    // Each smallest value has 11 characters, and three of them with two commas make 35. A z of
    // -214748364 has 10, which gives the 34 of the other case.
    CekPoint point(shortest, shortest, length == 35 ? shortest : -214748364);
    // 35 characters and the terminator: the longest form fills the buffer exactly.
    char* out = buffers.Make(36);
    const int result = point.GetValue(out);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%d,%d,%d", point.X(), point.Y(), point.Z());
    // Checks the test's own input first: if the point's text were not of the stated length, the
    // case would prove nothing about the limit.
    return Outcome{result, std::strlen(expected) == length ? TextEffect(buffers, out, expected) : "bad fixture"};
}

// One pair of the given key and value lengths; "handed" when the slot got it whole.
Outcome UpdateListsWith(std::size_t keyLength, std::size_t valueLength) {
    // Both the key and the value row use this, each keeping the other length at 1. The result is 1
    // even for a pair that is too long, so the effect, read back from the slot, is what tells the
    // cases apart.
    void* list = list2_create();
    void* keys = list2_create();
    void* values = list2_create();
    const std::string key(keyLength, 'k');
    const std::string value(valueLength, 'v');
    list2_append(keys, key.c_str());
    list2_append(values, value.c_str());
    int slot = 0;
    // The address of slot names the slot; the same pointer must be used below to read back what
    // was stored.
    const int result = CekListsLib::UpdateLists(list, &slot, keys, values);
    const char* gotKey = nullptr;
    const char* gotValue = nullptr;
    std::string effect = "skipped";
    if (list2_slot_size(list, &slot) != 0) {
        // The order matters: gotKey and gotValue start as null and are compared only after
        // list2_slot_pair has succeeded, since comparing a std::string with a null pointer is
        // undefined.
        const bool whole = list2_slot_size(list, &slot) == 1 && list2_slot_pair(list, &slot, 0, &gotKey, &gotValue) &&
                           gotKey == key && gotValue == value;
        effect = whole ? "handed" : "handed wrongly";
    }
    // Destroyed only now, after the comparison, because gotKey and gotValue may point into the
    // list.
    list2_destroy(list);
    list2_destroy(keys);
    list2_destroy(values);
    return Outcome{result, effect};
}

// Program path and arguments of length characters together; the helper
// records the command line it was started with.
Outcome LaunchWithLength(Scene& scene, std::size_t length, bool wait) {
    const std::string program = vozora_test::CopyHelper(scene.temp, "launch\\helper.exe");
    const std::string arguments = Sized("--exit 0 ", length - program.size(), 'x');
    long long result = 0;
    if (wait) {
        result = CekAppUtils::LaunchProcessWait(program.c_str(), arguments.c_str()) != 0 ? 1 : 0;
    } else {
        const unsigned long id = CekAppUtils::LaunchProcess(program.c_str(), arguments.c_str());
        vozora_test::OwnedProcess child(id, program);
        if (id != 0) child.Wait(10000);
        result = id != 0 ? 1 : 0;
    }
    const std::vector<vozora_test::Launch> launches =
        result != 0 ? vozora_test::WaitForLaunches(program, 1) : vozora_test::ReadLaunches(program);
    std::string effect = "not started";
    if (!launches.empty())
        effect = launches.size() == 1 && launches[0].commandLine == "\"" + program + "\" " + arguments
                     ? "started whole"
                     : "started wrongly";
    Clear(scene, {"launch"});
    return Outcome{result, effect};
}

// Here the length is the capacity. For a path of 60 characters, 60 bytes hold 59 and the
// terminator, which is "cut", and 61 hold it whole. The call gives 1 either way, so only the text
// shows the difference.
Outcome OwnPathIntoCapacity(Scene&, std::size_t capacity, GuardedBuffers& buffers) {
    // Must match the name of the running test program. GuardTable builds the same path for the
    // row's limit, so a renamed program has to be changed in both places.
    const std::string path = vozora_test::BinDir() + "\\test_reliability.exe";
    char* out = buffers.Make(capacity);
    const int result = CekAppUtils::GetProcessPath(::GetCurrentProcessId(), out, static_cast<unsigned long>(capacity));
    const std::string text = buffers.Text(out);
    if (capacity <= path.size()) return Outcome{result, text == path.substr(0, capacity - 1) ? "cut" : "wrote " + text};
    return Outcome{result, TextEffect(buffers, out, path)};
}

// A helper running from a path of length characters (the system starts
// programs from paths of up to 259); 1 when FindProcessId finds it, and how
// many instances are counted.
Outcome FindHelperAtPathOfLength(Scene& scene, std::size_t length, GuardedBuffers&) {
    std::string program = Sized(scene.temp.path() + "\\", length, 'p', "\\helper.exe");
    std::optional<vozora_test::OwnedProcess> helper;
    // At 260 the file can still be made although starting it may fail; at 2590 nothing is made and
    // only the two lookups are tried.
    if (length <= 260) {
        program = vozora_test::CopyHelper(scene.temp, program.substr(scene.temp.path().size() + 1));
        // Its launch log would lie past the path limit, so it tells that it runs through the signal.
        vozora_test::StartSignal started;
        try {
            // The long sleep keeps the helper alive during the lookups; it is ended by the reset
            // below, not by running out.
            helper.emplace(vozora_test::OwnedProcess::Start(program, started.argument() + " --sleep 600000"));
        } catch (const std::runtime_error&) {
            // Too long for the system to start: nothing runs from it.
        }
        // Without this wait the lookups could run before the helper is up, and would miss it now
        // and then.
        if (helper) started.WaitFor(1);
    }
    const unsigned long found = CekAppUtils::FindProcessId(program.c_str());
    const unsigned long count = CekAppUtils::GetNumberOfInstanceRunning(program.c_str());
    // The id must be that of the helper started here; finding some other process does not count.
    const long long result = helper && found == helper->id() ? 1 : 0;
    // Gives up the helper before its folder is removed, because Windows keeps the file of a
    // running program from being deleted.
    helper.reset();
    if (length <= 260) vozora_test::RemoveTree(program.substr(0, program.rfind('\\')));
    return Outcome{result, "count " + std::to_string(count)};
}

std::vector<GuardRow> GuardTable() {
    // Known only at run time, as it depends on where the tests were built; this row's limit is
    // this size plus 1 for the terminator.
    const std::size_t ownPath = (vozora_test::BinDir() + "\\test_reliability.exe").size();
    return {
        {"CekStringLib::APIConvertToDouble",
         "text length",
         50,
         {{1, "7"}, {1, "7"}, {0, "untouched"}, {0, "untouched"}},
         [](Scene&, std::size_t length, GuardedBuffers& buffers) {
             // The double itself lies between guard bytes, so a write wider than the type would be
             // noticed.
             char* out = buffers.Make(sizeof(double));
             // The only nonzero digit is the last one, so the value 7 proves that the text was
             // read to its end; a text cut short would give 0.
             const int result =
                 CekStringLib::APIConvertToDouble(Sized("", length, '0', "7").c_str(), *reinterpret_cast<double*>(out));
             double value = 0;
             std::memcpy(&value, out, sizeof value);
             // The bytes are checked as well as the value, since a refused conversion must not
             // even store a 0.
             return Outcome{result, buffers.Untouched(out) ? "untouched" : std::to_string(static_cast<int>(value))};
         }},
        {"CekFileLib::MatchCriteria",
         "name length",
         259,
         {{1, "-"}, {1, "-"}, {0, "-"}, {0, "-"}},
         [](Scene&, std::size_t length, GuardedBuffers&) {
             // There is no output to look at, so the effect is a fixed "-" and the return value
             // alone decides. The differing case of the extension shows that matching ignores
             // case.
             return Outcome{CekFileLib::MatchCriteria(Sized("", length, 'a', ".txt").c_str(), "*.TXT"), "-"};
         }},
        {"CekFileLib::MatchCriteria",
         "pattern length",
         259,
         {{1, "-"}, {1, "-"}, {0, "-"}, {0, "-"}},
         [](Scene&, std::size_t length, GuardedBuffers&) {
             // Blanks in front of a pattern do not affect the match, so they bring it to the
             // wanted length without changing what it means.
             return Outcome{CekFileLib::MatchCriteria("x.txt", Sized("", length, ' ', "*.txt").c_str()), "-"};
         }},
        {"CekFileLib::GetParentDir",
         "path length",
         259,
         {{256, "written"}, {257, "written"}, {0xFFFFFFFF, "untouched"}, {0xFFFFFFFF, "untouched"}},
         [](Scene&, std::size_t length, GuardedBuffers& buffers) {
             // The last component is "\a", so the parent is 2 characters shorter than the path. At
             // 259 the expected result is 257, the length of the parent.
             const std::string path = Sized("C:\\", length, 'p', "\\a");
             char* out = buffers.Make(260);
             const unsigned long result = CekFileLib::GetParentDir(path.c_str(), out, 260);
             return Outcome{result, TextEffect(buffers, out, path.substr(0, length - 2))};
         }},
        // The parent is 100 characters; capacity 101 holds it exactly.
        {"CekFileLib::GetParentDir",
         "capacity",
         101,
         {{99, "cut"}, {100, "written"}, {100, "written"}, {100, "written"}},
         [](Scene&, std::size_t capacity, GuardedBuffers& buffers) {
             // With the parent fixed at 100 characters only the capacity varies: 100 bytes leave
             // room for 99 and the terminator, and the call returns the 99 it wrote.
             const std::string parent = Sized("C:\\", 100, 'p');
             char* out = buffers.Make(capacity);
             const unsigned long result =
                 CekFileLib::GetParentDir((parent + "\\a").c_str(), out, static_cast<unsigned long>(capacity));
             const std::string text = buffers.Text(out);
             // Like a bounded copy, the rest of the first capacity - 1 bytes is NUL.
             for (std::size_t i = text.size(); i + 1 < capacity; ++i) {
                 if (out[i] != '\0') return Outcome{result, "rest not NUL-filled"};
             }
             // A shorter text is accepted as "cut" only if it is a true beginning of the parent;
             // how short it may be is settled by the returned length.
             if (text.size() < parent.size())
                 return Outcome{result, text == parent.substr(0, text.size()) ? "cut" : text};
             return Outcome{result, TextEffect(buffers, out, parent)};
         }},
        {"CekFileLib::CreateDir",
         "path length",
         259,
         {{1, "created"}, {1, "created"}, {0, "nothing"}, {0, "nothing"}},
         [](Scene& scene, std::size_t length, GuardedBuffers&) {
             // Below a missing folder, so the chain is made level by level.
             const std::string path = Sized(scene.temp / "m\\", length, 'c');
             const int result = CekFileLib::CreateDir(path.c_str());
             // "parent only" tells of a refusal that came too late: some of the chain was made
             // before the call gave up, while a refused call must leave nothing.
             const std::string effect = vozora_test::DirExists(path)               ? "created"
                                        : vozora_test::DirExists(scene.temp / "m") ? "parent only"
                                                                                   : "nothing";
             Clear(scene, {"m"});
             return Outcome{result, effect};
         }},
        {"CekFileLib::CopyTreeEx",
         "source root length",
         255,
         {kCopied, kCopied, kNotCopied, kNotCopied},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return CopyFromRootOfLength(scene, length, false); }},
        {"CekFileLib::WalkFolder",
         "current folder length",
         255,
         {kCopied, kCopied, kNotCopied, kNotCopied},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return CopyFromRootOfLength(scene, length, true); }},
        {"CekFileLib::CopyTreeEx",
         "destination root length",
         257,
         {kCopied, kCopied, kNotCopied, kNotCopied},
         CopyToRootOfLength},
        // Ten times over cannot be made: the system names no file past 260 characters.
        {"CekFileLib::CopyTreeEx",
         "entry path length",
         259,
         {kCopied, kCopied, kNotCopied},
         CopyEntryOfLength,
         {258, 259, 260}},
        {"CekFileLib::CopyTreeEx",
         "include token length",
         259,
         {{1, "a.txt"}, {1, "a.txt"}, {1, ""}, {1, ""}},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return CopyWithTokenOfLength(scene, length, false); }},
        {"CekFileLib::CopyTreeEx",
         "exclude token length",
         259,
         {{1, "b.txt"}, {1, "b.txt"}, {1, "a.txt,b.txt"}, {1, "a.txt,b.txt"}},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return CopyWithTokenOfLength(scene, length, true); }},
        {"CekFileLib::CopyTree",
         "destination length",
         511,
         {{1, "nothing"}, {1, "nothing"}, {0, "nothing"}, {0, "nothing"}},
         CopyTreeToRootOfLength},
        {"CekFileLib::CopyTree",
         "subfolder list length",
         2047,
         {{1, "all"}, {1, "all"}, {1, "left out"}, {1, "left out"}},
         CopyTreeWithSubfolderListOf},
        DirectoryRow("CekAppFiles::GetSystemDir", &CekAppFiles::GetSystemDir, "SystemCacheDir", true),
        DirectoryRow("CekAppFiles::GetDVADir", &CekAppFiles::GetDVADir, "SourceDir", false),
        DirectoryRow("CekAppFiles::GetTemplatesDir", &CekAppFiles::GetTemplatesDir, "TemplatesDir", true),
        DirectoryRow("CekAppFiles::GetProjectBaseDir", &CekAppFiles::GetProjectBaseDir, "WorkingDir", false),
        DirectoryRow("CekAppFiles::GetCompdefDir", &CekAppFiles::GetCompdefDir, "ComponentsDir", false),
        ReferenceRow("CekAppFiles::GetRaroruFile", &CekAppFiles::GetRaroruFile, "SystemCacheDir", "Raroru", true),
        ReferenceRow("CekAppFiles::GetStdRefFile", &CekAppFiles::GetStdRefFile, "SourceDir", "TRS_STDF", false),
        ReferenceRow("CekAppFiles::GetRazizAddressFile", &CekAppFiles::GetRazizAddressFile, "SystemCacheDir", "ADDRESS",
                     true),
        ReferenceRow("CekAppFiles::GetEKSRefFile", &CekAppFiles::GetEKSRefFile, "WorkingDir", "INVEST.FIL", false),
        ReferenceRow("CekAppFiles::GetOperateRefFile", &CekAppFiles::GetOperateRefFile, "SystemCacheDir", "OPERATE",
                     true),
        ReferenceRow("CekAppFiles::GetPFDPIDCrossMapFile", &CekAppFiles::GetPFDPIDCrossMapFile, "SystemCacheDir",
                     "PFDPIDMAP", true),
        ReferenceRow(
            "CekAppFiles::GetDrawingRefFile PFD",
            [](char* out) { return CekAppFiles::GetDrawingRefFile(EK_DWG_PFD, out); }, "SystemCacheDir", "PFDREF",
            true),
        ReferenceRow(
            "CekAppFiles::GetDrawingRefFile PID",
            [](char* out) { return CekAppFiles::GetDrawingRefFile(EK_DWG_PID, out); }, "SystemCacheDir", "PNIDFREF",
            true),
        CustomFileRow("VUROZO", 505, "\\X.SPC", {{1, "path"}, {1, "path"}, {0, "untouched"}, {1, "empty"}}),
        CustomFileRow("REZIRI", 511, "", {{1, "path"}, {1, "path"}, {1, "empty"}, {1, "empty"}}),
        {"CekDrawingRef::GetRefInfo PID",
         "SystemCacheDir length",
         502,
         {{1, "path+written"}, {1, "path+written"}, {0, "untouched+untouched"}, {1, "bare+written"}},
         RefInfoWithSystemDirOfLength},
        {"CekDrawingRef::GetRefObject",
         "key length",
         511,
         {{1, "value"}, {1, "value"}, {0, "untouched"}, {0, "untouched"}},
         LookUpKeyOfLength},
        {"CekDrawingRef::GetRefObject",
         "stored value length",
         511,
         {{1, "value"}, {1, "value"}, {0, "untouched"}, {0, "untouched"}},
         LookUpValueOfLength},
        {"CekDrawingRef::GetRefCompFile",
         "definition path length",
         511,
         {{1, "path"}, {1, "path"}, {0, "untouched"}, {0, "untouched"}},
         CompFileOfPathLength},
        {"CekDrawingRef::GetRefCompFile",
         "component length",
         511,
         {{1, "path"}, {1, "path"}, {0, "untouched"}, {0, "untouched"}},
         CompFileOfComponentLength},
        {"CekDrawingRef::GetRefCompObjectName",
         "component length",
         511,
         {{1, "written"}, {1, "written"}, {1, "written"}, {1, "written"}},
         CompObjectNameOfLength},
        // No point has a longer text form than 35 characters.
        {"CekPoint::GetValue", "text form length", 35, {{1, "written"}, {1, "written"}}, PointTextOfLength, {34, 35}},
        {"CekListsLib::UpdateLists",
         "key length",
         511,
         {{1, "handed"}, {1, "handed"}, {1, "skipped"}, {1, "skipped"}},
         [](Scene&, std::size_t length, GuardedBuffers&) { return UpdateListsWith(length, 1); }},
        {"CekListsLib::UpdateLists",
         "value length",
         65535,
         {{1, "handed"}, {1, "handed"}, {1, "skipped"}, {1, "skipped"}},
         [](Scene&, std::size_t length, GuardedBuffers&) { return UpdateListsWith(1, length); }},
        {"CekAppUtils::LaunchProcess",
         "program and arguments length",
         508,
         {{1, "started whole"}, {1, "started whole"}, {0, "not started"}, {0, "not started"}},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return LaunchWithLength(scene, length, false); }},
        {"CekAppUtils::LaunchProcessWait",
         "program and arguments length",
         2044,
         {{1, "started whole"}, {1, "started whole"}, {0, "not started"}, {0, "not started"}},
         [](Scene& scene, std::size_t length, GuardedBuffers&) { return LaunchWithLength(scene, length, true); }},
        {"CekAppUtils::GetProcessPath",
         "capacity",
         ownPath + 1,
         {{1, "cut"}, {1, "written"}, {1, "written"}, {1, "written"}},
         OwnPathIntoCapacity},
        {"CekAppUtils::FindProcessId, GetNumberOfInstanceRunning",
         "executable path length",
         259,
         {{1, "count 1"}, {1, "count 1"}, {0, "count 0"}, {0, "count 0"}},
         FindHelperAtPathOfLength},
    };
}

// Runs the table in order through one scene and stays a single test so that the totals cover all
// rows. The checks inside the loop do not stop it, so one run reports each case that deviates.
TEST(BufferGuards, EveryLimitHoldsAndNoGuardByteChanges) {
    Scene scene;
    std::set<std::string> functions;
    std::size_t cases = 0;
    std::size_t over = 0;
    std::size_t unexpected = 0;
    std::size_t violations = 0;
    const std::vector<GuardRow> table = GuardTable();
    for (const GuardRow& row : table) {
        const std::vector<std::size_t> lengths = LengthsOf(row);
        // Stops the test at once on a mismatch, since the loop below indexes expected by the
        // position of the length.
        ASSERT_EQ(lengths.size(), row.expected.size()) << row.function;
        // "Class::A, B" names two functions; a word after a name is a variant.
        for (std::size_t start = 0; start < row.function.size();) {
            std::size_t end = row.function.find(", ", start);
            if (end == std::string::npos) end = row.function.size();
            const std::string name = row.function.substr(start, end - start);
            // Drops a variant such as the VUROZO in "CekAppFiles::GetCustomXFile VUROZO", so the
            // set counts that function once for its two rows. Without a blank, find gives npos and
            // the whole name is kept.
            functions.insert(name.substr(0, name.find(' ')));
            // Skips the comma and the blank. After the last name this lies past the end of the
            // string, which ends the loop.
            start = end + 2;
        }
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            SCOPED_TRACE(row.function + ", " + row.measured + " " + std::to_string(lengths[i]) + " (limit " +
                         std::to_string(row.limit) + ")");
            // Made anew for each case, so a damaged guard byte is reported under the length that
            // caused it and is not counted again in later cases.
            GuardedBuffers buffers;
            const Outcome outcome = row.call(scene, lengths[i], buffers);
            ++cases;
            // In the rows measured by capacity a larger number means more room, yet it is counted
            // here like the others; the printed total is of cases above the row's limit, not of
            // refusals.
            if (lengths[i] > row.limit) ++over;
            // Counted in addition to the EXPECT_EQ below, which reports the single case but keeps
            // no total for the summary.
            if (!(outcome == row.expected[i])) ++unexpected;
            violations += buffers.Violations();
            EXPECT_EQ(buffers.Violations(), 0u);
            EXPECT_EQ(outcome, row.expected[i]);
        }
    }
    // Printed also when expectations have failed, so the log shows how much was covered along with
    // how much went wrong.
    std::printf(
        "buffer guards: %zu functions in %zu rows, %zu cases (%zu within a limit, %zu over it), "
        "%zu unexpected outcomes, guard violations %zu\n",
        functions.size(), table.size(), cases, cases - over, over, unexpected, violations);
}

}  // namespace
