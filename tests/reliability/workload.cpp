/*
 * Lays out a fixed set of files and settings in a temporary folder, then fills a list of named
 * closures that call the library and flatten whatever comes back into one string. The constructor
 * creates the files and settings before the Add methods run, and the closures keep their own
 * copies of paths and inputs. No expected results are stored here: the texts are made for
 * comparing one run of an operation with another. Operations that write files do so below the
 * scratch folder passed to them, so the shared source files stay as they were laid out.
 */
#include "tests/reliability/workload.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "suite/varedev.h"
#include "tests/support/helper_processes.h"
#include "tests/support/tree_inspection.h"
#include "vozora.h"

namespace vozora_test {

namespace {

using vozora_test::ReadFileBytes;
using vozora_test::RemoveTree;

// Taking long long lets one helper accept the int and unsigned long results alike; a 32-bit
// unsigned long fits without changing sign.
std::string Number(long long value) { return std::to_string(value); }

// A result and the text written into a 512-byte buffer.
template <typename Get>
std::string ResultAndText(Get get) {
    // The marker shows up in the text when a call leaves the buffer alone, so a call that writes
    // nothing reads differently from one that writes an empty string.
    char buffer[512] = "<untouched>";
    const long long result = get(buffer);
    return Number(result) + " " + buffer;
}

// A writable copy of text after change has worked on it in place.
template <typename Change>
std::string Changed(const std::string& text, Change change) {
    // The callback gets a terminated array it may overwrite, while text stays intact for the next
    // change applied to the same input.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    change(copy.data());
    // The brackets make leading and trailing blanks visible. Reading back stops at the first
    // terminator, so a text shortened in place appears shortened.
    return "[" + std::string(copy.data()) + "]";
}

// Puts the counted number of tokens in front of the tokens popped one by one, so both ways of
// splitting the same text end up in one result.
std::string Tokens(const std::string& text, char separator) {
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    std::string result = Number(CekStringLib::GetTokenCount(copy.data(), separator)) + ":";
    char* cursor = copy.data();
    char* token = nullptr;
    // The end of the text is tested first, so an empty or used-up text is not handed to
    // PointersPopFirst. Each token is copied into the result before the next pop replaces the
    // pointer.
    while (*cursor != '\0' && CekStringLib::PointersPopFirst(&cursor, &token, separator) == 1)
        result += "[" + std::string(token) + "]";
    return result;
}

std::string PointText(CekPoint point) {
    // Three 32-bit integers at their longest, 11 characters each as in -2147483648, two commas and
    // a terminator come to 3 * 11 + 2 + 1 = 36 bytes.
    char text[36];
    point.GetValue(text);
    return text;
}

}  // namespace

// Entries follow the order of TreeBelow and each ends in a semicolon: a file reads like
// a.txt=alpha; and a folder like x\; with no content.
std::string DescribeTree(const std::string& root) {
    std::string description;
    for (const std::string& entry : vozora_test::TreeBelow(root)) {
        description += entry;
        // A trailing backslash marks a folder, which has no bytes to read. Calling back() requires
        // that an entry is not empty.
        if (entry.back() != '\\') description += "=" + ReadFileBytes(root + "\\" + entry);
        description += ";";
    }
    return description;
}

// The members are destroyed in reverse order of declaration, so the closures go first, then the
// settings, then the temporary folder.
Workload::Workload() {
    // The names are chosen for the filters in AddTreeCopies: b.doc and temp.txt match patterns
    // used there, and a.txt is the name that some copies find already taken.
    temp_.WriteFile("src\\a.txt", "alpha");
    temp_.WriteFile("src\\b.doc", "bravo");
    temp_.WriteFile("src\\temp.txt", "temporary");
    // This file gets the read-only attribute, so that copying the tree also has to deal with such
    // a source file.
    temp_.WriteFile("src\\ro.txt", "read-only");
    ::SetFileAttributesA((temp_ / "src\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    temp_.WriteFile("src\\x\\y\\c.txt", "charlie");
    // An empty folder would be missed by a copy that creates folders only when it has a file to
    // put in them.
    temp_.MakeDirs("src\\x\\empty");
    // These three files differ in how they end: a digit, a line feed, and no byte at all.
    // AddFileObjectCalls reads their last character.
    temp_.WriteFile("files\\ten.txt", "0123456789");
    temp_.WriteFile("files\\crlf.txt", "line\r\n");
    temp_.WriteFile("files\\empty.txt", "");
    // Holds the object and keys that AddLocationCalls looks up for EK_DWG_PFD.
    temp_.WriteFile("sys\\PFDREF", "[Compdef]\nP-101=pump\nE-7=exchanger\n");
    // Of the four folders named in the settings only sys is created here; source, work and comp
    // are just paths.
    settings_.Set("SystemCacheDir", temp_ / "sys");
    settings_.Set("SourceDir", temp_ / "source");
    settings_.Set("WorkingDir", temp_ / "work");
    settings_.Set("ComponentsDir", temp_ / "comp");
    // The order of these calls fixes the order of the operations. Nothing is added after
    // construction, so several threads can read the list through operations() without a lock.
    AddPureCalls();
    AddProcessCalls();
    AddTreeCopies();
    AddFileObjectCalls();
    AddLocationCalls();
}

// Callers running at the same time need different names, because the operations use fixed names
// such as copy, one and a below their scratch folder and would otherwise collide.
std::string Workload::MakeScratch(const std::string& name) const {
    temp_.MakeDirs("scratch\\" + name);
    return temp_ / ("scratch\\" + name);
}

// None of these operations uses the scratch folder. Those marked as not acquiring work on values
// and local buffers, while the two marked true take heap memory or lists and give them back before
// returning.
void Workload::AddPureCalls() {
    // The pairs cover letter case, blanks, empty input and stars that must be tried at more than
    // one place. For aab against *ab, letting the star take nothing fails at the second a; it has
    // to take the first a, leaving ab to match ab.
    const char* const matches[][2] = {
        {"readme.txt", "*.TXT"},
        {"a.b.txt", "*.txt"},
        {"aab", "*ab"},
        {"xyz", "*x*z"},
        {"xzz", "*x*z"},
        {"a", "*?a"},
        {"file1.txt", "file?.txt"},
        {"  x ", " * "},
        {"", "*"},
        {"report", "*.*"},
        {"my file.txt", "my*.txt"},
        {"read", "readme"},
    };
    for (const auto& pair : matches) {
        const std::string name = pair[0], pattern = pair[1];
        // The strings are captured by value because the closure runs long after the loop variables
        // are gone.
        operations_.push_back({"match " + name + " / " + pattern, false, [name, pattern](const std::string&) {
                                   return Number(CekFileLib::MatchCriteria(name.c_str(), pattern.c_str()));
                               }});
    }
    // Each path comes with the capacity to announce. The parent C:\data needs 7 characters and a
    // terminator, so a capacity of 4 is too small for it, while 260 leaves ample room.
    const std::pair<const char*, unsigned long> parents[] = {
        {"C:\\data\\sub\\\\", 260}, {"C:\\data\\sub", 4}, {"\\\\server\\share\\dir", 260}, {"data", 260}, {"\\data", 8},
    };
    for (const auto& parent : parents) {
        const std::string path = parent.first;
        const unsigned long capacity = parent.second;
        operations_.push_back({"parent " + path, false, [path, capacity](const std::string&) {
                                   // The array has 260 bytes whatever capacity is announced, so no
                                   // entry in the table may exceed that.
                                   char buffer[260] = "<untouched>";
                                   const unsigned long length =
                                       CekFileLib::GetParentDir(path.c_str(), buffer, capacity);
                                   return Number(length) + " " + buffer;
                               }});
    }
    // Besides plain numbers the forms try blanks, a plus sign, empty fields, another separator,
    // letters and both ends of the 32-bit range.
    for (const char* text : {"12,-7,0", "-4, +5 ,6", "1 2,3", ",,7", "7;8;9", "-2147483648,0,2147483647", "a,b,c"}) {
        const std::string form = text;
        operations_.push_back({"point " + form, false, [form](const std::string&) {
                                   // The value passes through the text constructor and then an
                                   // assignment onto a default-built point, so the printed text
                                   // shows what survived both.
                                   CekPoint point(form.c_str());
                                   CekPoint copy;
                                   copy = point;
                                   return PointText(copy);
                               }});
    }
    for (const char* stream : {"Reflux", "overhead VAPOR product", "Feed 4", "Feed 5", "SIDE EXCHANGER INLET STREAM",
                               "Bottoms Return", "EXIT STREAM "}) {
        const std::string name = stream;
        operations_.push_back({"stream " + name, false, [name](const std::string&) {
                                   using Test = int (*)(const char*);
                                   // The results are joined in the order of this array, starting
                                   // with IsStream, so moving an entry changes the text of every
                                   // stream operation.
                                   const Test tests[] = {CekAppSimUtils::IsStream,
                                                         CekAppSimUtils::IsInletStream,
                                                         CekAppSimUtils::IsOutletStream,
                                                         CekAppSimUtils::IsTopInletStream,
                                                         CekAppSimUtils::IsTopOutletStream,
                                                         CekAppSimUtils::IsBottomInletStream,
                                                         CekAppSimUtils::IsBottomOutletStream,
                                                         CekAppSimUtils::IsLeftInletStream,
                                                         CekAppSimUtils::IsLeftOutletStream,
                                                         CekAppSimUtils::IsRightInletStream,
                                                         CekAppSimUtils::IsRightOutletStream};
                                   std::string bits;
                                   for (Test test : tests) bits += Number(test(name.c_str()));
                                   return bits;
                               }});
    }
    for (const char* text : {"  two words \t", "\\path\\\\", " \t ", "x"}) {
        const std::string original = text;
        operations_.push_back({"trim " + original, false, [original](const std::string&) {
                                   // Changed makes a fresh copy for each call, so the four trims
                                   // do not build on one another and the order in which they are
                                   // evaluated does not matter.
                                   return Changed(original, [](char* t) { CekStringLib::TrimLeft(t); }) +
                                          Changed(original, [](char* t) { CekStringLib::TrimRight(t); }) +
                                          Changed(original, [](char* t) { CekStringLib::TrimRight(t, '\\'); }) +
                                          Changed(original, [](char* t) { CekStringLib::TrimLeft(t, ' '); });
                               }});
    }
    for (const char* text : {"a,,b", ",", "a;b", "no separator"}) {
        const std::string list = text;
        // Each text is split once at commas and once at semicolons, so a;b is tried both with a
        // separator it lacks and with one it contains.
        operations_.push_back(
            {"tokens " + list, false, [list](const std::string&) { return Tokens(list, ',') + Tokens(list, ';'); }});
    }
    for (const char* text : {"  3.25", "-", "1e3 ", "12abc", "  -0.5e-2"}) {
        const std::string number = text;
        operations_.push_back({"number " + number, false, [number](const std::string&) {
                                   // Starting at -1 lets the text show whether a refused number
                                   // left the value alone; none of the inputs spells -1.
                                   double value = -1;
                                   const int result = CekStringLib::APIConvertToDouble(number.c_str(), value);
                                   char text[64];
                                   // Seventeen significant digits tell any two different doubles
                                   // apart, so even a difference in the last bit would change the
                                   // text.
                                   std::snprintf(text, sizeof text, "%d %.17g", result, value);
                                   return std::string(text);
                               }});
    }
    operations_.push_back({"duplicates", true, [](const std::string&) {
                               char* text = CekStringLib::Duplicate("copy of a text");
                               // The std::string owns its characters, so the library's copy can be
                               // freed before the text is returned.
                               const std::string copied = text;
                               CekStringLib::Free(text);
                               // The zero in the fourth place is there because a copy made as if
                               // for a string would stop at it and lose the 5; the comparison
                               // covers all five bytes.
                               unsigned char block[5] = {1, 2, 3, 0, 5};
                               auto* blockCopy =
                                   static_cast<unsigned char*>(CekBlobLib::Duplicate(block, sizeof block));
                               const bool same = std::memcmp(blockCopy, block, sizeof block) == 0;
                               CekBlobLib::Free(blockCopy);
                               // With a size of zero the text records whether a pointer or null
                               // came back, and either one is passed to Free.
                               void* empty = CekBlobLib::Duplicate(block, 0);
                               const bool distinct = empty != nullptr;
                               CekBlobLib::Free(empty);
                               return copied + (same ? " same" : " differs") + (distinct ? " distinct" : " null");
                           }});
    operations_.push_back({"slot lists", true, [](const std::string&) {
                               void* list = list2_create();
                               void* keys = list2_create();
                               void* values = list2_create();
                               // Keys and values belong together by position: a with 1, the empty
                               // key with 2, c with 3. The empty key in the middle shows how the
                               // update treats such a pair.
                               for (const char* key : {"a", "", "c"}) list2_append(keys, key);
                               for (const char* value : {"1", "2", "3"}) list2_append(values, value);
                               // The calls receive the address of this variable, so filling the
                               // slot and reading it back must use the same one.
                               int slot = 0;
                               std::string result = Number(CekListsLib::UpdateLists(list, &slot, keys, values));
                               for (int i = 0; i < list2_slot_size(list, &slot); ++i) {
                                   const char* key = nullptr;
                                   const char* value = nullptr;
                                   list2_slot_pair(list, &slot, i, &key, &value);
                                   // The pair is copied into the result at once, so the text does
                                   // not depend on the lists, which are destroyed below.
                                   result += std::string(" ") + key + "=" + value;
                               }
                               list2_destroy(list);
                               list2_destroy(keys);
                               list2_destroy(values);
                               return result;
                           }});
    // The names vary in case, and one has a leading blank, so the text records how strictly names
    // are compared.
    for (const char* name : {"reziri", "ZOKALE", "nobody", " VUROZO"}) {
        const std::string application = name;
        operations_.push_back({"application " + application, false, [application](const std::string&) {
                                   // The 99 shows up in the text if the call does not set the
                                   // number.
                                   int number = 99;
                                   const int result = CekAppFiles::GetAppNumber(application.c_str(), number);
                                   return Number(result) + " " + Number(number);
                               }});
    }
}

void Workload::AddProcessCalls() {
    // The path has to match the program these operations run in; under another file name the
    // search would not come back with this process.
    const std::string self = vozora_test::BinDir() + "\\test_reliability.exe";
    const unsigned long id = ::GetCurrentProcessId();
    operations_.push_back({"find this program", true, [self, id](const std::string&) {
                               const unsigned long found = CekAppUtils::FindProcessId(self.c_str());
                               // A process id changes from one start to the next, so the expected
                               // one is replaced by fixed words. Any other id is written as a
                               // number to make the mismatch visible.
                               return found == id ? std::string("this process") : Number(found);
                           }});
    operations_.push_back({"count this program", true, [self](const std::string&) {
                               return Number(CekAppUtils::GetNumberOfInstanceRunning(self.c_str()));
                           }});
    operations_.push_back({"find a missing program", true, [](const std::string&) {
                               // The two results are joined without a blank, so two zeros read as
                               // 00.
                               return Number(CekAppUtils::FindProcessId("C:\\no\\such\\program.exe")) +
                                      Number(CekAppUtils::GetNumberOfInstanceRunning(""));
                           }});
    operations_.push_back({"path of this process", true, [id](const std::string&) {
                               return ResultAndText(
                                   [id](char* buffer) { return CekAppUtils::GetProcessPath(id, buffer, 512); });
                           }});
    // Process id 0 belongs to the System Idle Process on Windows, which OpenProcess refuses to
    // open.
    operations_.push_back({"path of no process", true, [](const std::string&) {
                               return ResultAndText(
                                   [](char* buffer) { return CekAppUtils::GetProcessPath(0, buffer, 512); });
                           }});
}

void Workload::AddTreeCopies() {
    // The members are numbers and pointers to string literals, so a closure can keep a plain copy
    // after the local table is gone.
    struct Copy {
        const char* name;
        const char* include;
        const char* exclude;
        int recurse;
        int failIfExists;
        int stopOnError;
        const char* existing;  // a file already at the destination, or null
    };
    // A null pattern stands for no filter, and a semicolon separates patterns. In the last row a
    // file named x sits where the source has a folder x, so that folder cannot be created.
    const Copy copies[] = {
        {"copy all", nullptr, nullptr, 1, 0, 0, nullptr},
        {"copy text but temporary", "*.txt;*.doc", "temp*", 1, 0, 0, nullptr},
        {"copy top level", nullptr, "*.doc", 0, 0, 0, nullptr},
        {"copy sparing an existing file", nullptr, nullptr, 1, 1, 0, "a.txt"},
        {"copy stopping at an existing file", nullptr, nullptr, 1, 1, 1, "a.txt"},
        {"copy into a blocked folder", nullptr, nullptr, 1, 0, 1, "x"},
    };
    const std::string source = temp_ / "src";
    for (const Copy& copy : copies) {
        operations_.push_back({copy.name, true, [copy, source](const std::string& scratch) {
                                   const std::string destination = scratch + "\\copy";
                                   if (copy.existing != nullptr) {
                                       ::CreateDirectoryA(destination.c_str(), nullptr);
                                       // The word old tells in the described tree whether the file
                                       // was replaced: a.txt=old or a.txt=alpha. The temporary
                                       // stream is closed at the end of this statement, before the
                                       // copy starts.
                                       std::ofstream(destination + "\\" + copy.existing, std::ios::binary) << "old";
                                   }
                                   const int result = CekFileLib::CopyTreeEx(source.c_str(), destination.c_str(),
                                                                             copy.include, copy.exclude, copy.recurse,
                                                                             copy.failIfExists, copy.stopOnError);
                                   // The tree has to be described before it is removed, and it
                                   // must be removed because the next copy in the same scratch
                                   // folder uses the same name.
                                   const std::string tree = DescribeTree(destination);
                                   RemoveTree(destination);
                                   return Number(result) + " " + tree;
                               }});
    }
    // No such folder is created in the constructor, so copies from it have nothing to read.
    const std::string missing = temp_ / "missing";
    operations_.push_back({"copy from a missing folder", true, [missing](const std::string& scratch) {
                               const std::string destination = scratch + "\\copy";
                               const int result = CekFileLib::CopyTreeEx(missing.c_str(), destination.c_str(), nullptr,
                                                                         nullptr, 1, 0, 1);
                               return Number(result) + " " + DescribeTree(destination);
                           }});
    operations_.push_back({"copy one level", true, [source, missing](const std::string& scratch) {
                               const std::string destination = scratch + "\\one";
                               const int result = CekFileLib::CopyTree(source.c_str(), destination.c_str());
                               // The second copy goes to the same destination but from the missing
                               // folder. Describing the tree afterwards shows whether the failed
                               // call disturbed what the first one left.
                               const int none = CekFileLib::CopyTree(missing.c_str(), destination.c_str());
                               const std::string tree = DescribeTree(destination);
                               RemoveTree(destination);
                               return Number(result) + Number(none) + " " + tree;
                           }});
    operations_.push_back({"create a folder chain", true, [](const std::string& scratch) {
                               // Three nested folders are asked for in one call while only the
                               // scratch folder exists. Describing scratch as a whole relies on
                               // its being empty beforehand, and removing a takes the other two
                               // with it.
                               const std::string chain = scratch + "\\a\\b\\c";
                               const int result = CekFileLib::CreateDir(chain.c_str());
                               const std::string tree = DescribeTree(scratch);
                               RemoveTree(scratch + "\\a");
                               return Number(result) + " " + tree;
                           }});
}

void Workload::AddFileObjectCalls() {
    for (const char* name : {"ten.txt", "crlf.txt", "empty.txt", "missing.txt"}) {
        const std::string path = temp_ / (std::string("files\\") + name);
        operations_.push_back({std::string("file object ") + name, true, [path](const std::string& scratch) {
                                   // The text draws on all three objects: existence from the
                                   // first, length from its copy, and the last character from the
                                   // one assigned over a null name.
                                   CekFile file(path.c_str());
                                   CekFile copy(file);
                                   CekFile assigned(nullptr);
                                   assigned = copy;
                                   // Hands the object its own name back, a case in which source
                                   // and destination of the name may be the same memory.
                                   assigned.SetFileName(assigned.FileName());
                                   // If no character is delivered, the question mark stays and
                                   // appears as 63.
                                   char last = '?';
                                   const int hasLast = assigned.GetLastChar(last);
                                   CekFile target((scratch + "\\copied").c_str());
                                   const int handed = target.copyFrom(path.c_str());
                                   // Existence and length are taken before the copied file is
                                   // deleted, and the deletion leaves the scratch folder empty for
                                   // the next operation.
                                   const std::string copied = Number(target.Exists()) + Number(target.Length());
                                   ::DeleteFileA(target.FileName());
                                   // The cast keeps bytes above 127 from turning into negative
                                   // numbers. The last character is written as its code, so 9
                                   // reads as 57 and a line feed as 10.
                                   return Number(file.Exists()) + " " + Number(copy.Length()) + " " + Number(hasLast) +
                                          Number(static_cast<unsigned char>(last)) + " " + Number(handed) + copied;
                               }});
    }
}

// These calls name no folder of their own and depend on the settings made in the constructor.
void Workload::AddLocationCalls() {
    operations_.push_back({"installation directories", true, [](const std::string&) {
                               return ResultAndText(CekAppFiles::GetSystemDir) + "|" +
                                      ResultAndText(CekAppFiles::GetDVADir) + "|" +
                                      ResultAndText(CekAppFiles::GetTemplatesDir) + "|" +
                                      ResultAndText(CekAppFiles::GetCompdefDir);
                           }});
    operations_.push_back(
        {"reference files", true, [](const std::string&) {
             return ResultAndText(CekAppFiles::GetRaroruFile) + "|" + ResultAndText(CekAppFiles::GetEKSRefFile) + "|" +
                    ResultAndText([](char* b) { return CekAppFiles::GetCustomXFile("vurozo", b); }) + "|" +
                    ResultAndText([](char* b) { return CekAppFiles::GetDrawingRefFile(EK_DWG_PID, b); });
         }});
    // The stored keys are P-101 and E-7. Trailing and leading blanks are tried separately, since
    // one may be ignored and the other not.
    for (const char* key : {"P-101   ", "E-7", "missing", " P-101"}) {
        const std::string lookup = key;
        operations_.push_back({"reference object " + lookup, true, [lookup](const std::string&) {
                                   // Capturing lookup by reference works because the inner closure
                                   // runs and ends within this call, while the outer closure still
                                   // holds the string.
                                   return ResultAndText([&lookup](char* b) {
                                              return CekDrawingRef::GetRefObject(EK_DWG_PFD, lookup.c_str(), b);
                                          }) +
                                          "|" + ResultAndText([&lookup](char* b) {
                                              // No reference file of this kind: the store cannot read it.
                                              return CekDrawingRef::GetRefObject(EK_DWG_PID, lookup.c_str(), b);
                                          });
                               }});
    }
    operations_.push_back(
        {"drawing references", true, [](const std::string&) {
             // Both buffers start as empty strings, so they can be appended to the text even when
             // the call writes nothing.
             char file[512] = "";
             char object[512] = "";
             const int info = CekDrawingRef::GetRefInfo(EK_DWG_PID, file, object);
             return Number(info) + " " + file + " " + object + "|" +
                    ResultAndText([](char* b) { return CekDrawingRef::GetRefCompFile("C:\\dwg\\P-101.dwg", b); }) +
                    "|" + ResultAndText([](char* b) { return CekDrawingRef::GetRefCompObjectName("P", b); });
         }});
}

}  // namespace vozora_test
