// A program of the suite's kind: built with the Microsoft-ABI toolchain on
// vozora.h and vozora.lib alone, it calls every public member through the
// import table and checks each answer. The exit status is the number of
// failed checks. "caller --sleep MS [SEMAPHORE]" is the child it starts for
// the process members; it releases the named semaphore once it runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <windows.h>

#include "vozora.h"

#include "tests/msvc/check.h"

namespace {

// Null equals nothing here, not even another null, so a member that wrongly answers null fails its
// check instead of crashing strcmp.
bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

const char kSettingsKey[] = "Software\\Vozora\\Installation";

// Creates the key if it is absent and stores a string value. The byte count passed to the registry
// includes the terminator, as REG_SZ data requires. A key that cannot be opened counts as one
// failed check, and the checks relying on the value then run without it.
void SetSetting(const char* name, const char* value) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        vozora_test::Check(false, "the settings key can be written", __LINE__);
        return;
    }
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                     static_cast<DWORD>(std::strlen(value) + 1));
    ::RegCloseKey(key);
}

// Binary mode keeps the bytes as given; text mode would turn each \n into \r\n and upset the
// lengths checked later. If the file cannot be opened, its path becomes the text of the failed
// check.
void WriteFile(const char* path, const char* text) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        vozora_test::Check(false, path, __LINE__);
        return;
    }
    std::fputs(text, file);
    std::fclose(file);
}

// Every out buffer must hold at least MAX_PATH bytes, whatever its real size; a longer result is
// cut there and still terminated.
void Join(char* out, const char* folder, const char* name) { std::snprintf(out, MAX_PATH, "%s\\%s", folder, name); }

void StringsAndBlocks() {
    char* copy = CekStringLib::Duplicate("  Feed 1;Vent  ");
    CHECK(Same(copy, "  Feed 1;Vent  "));
    CekStringLib::TrimLeft(copy);
    CekStringLib::TrimRight(copy);
    CHECK(Same(copy, "Feed 1;Vent"));
    CHECK(CekStringLib::GetTokenCount(copy, ';') == 2);
    // The popping moves cursor along the text, while copy keeps the start of the block, which Free
    // needs afterwards.
    char* cursor = copy;
    char* token = nullptr;
    CHECK(CekStringLib::PointersPopFirst(&cursor, &token, ';') == 1 && Same(token, "Feed 1"));
    CHECK(CekStringLib::PointersPopFirst(&cursor, &token, ';') == 1 && Same(token, "Vent"));
    CekStringLib::Free(copy);
    CekStringLib::Free(nullptr);
    CHECK(CekStringLib::Duplicate(nullptr) == nullptr);

    // Two backslashes stand at each end and one inside. Trimming takes the outer four and must
    // keep the inner one. Since an array cannot be re-pointed, the trimmed text has to begin at
    // the array's own start.
    char path[] = "\\\\C:\\plant\\\\";
    CekStringLib::TrimLeft(path, '\\');
    CekStringLib::TrimRight(path, '\\');
    CHECK(Same(path, "C:\\plant"));

    double value = 0;
    CHECK(CekStringLib::APIConvertToDouble("  -12.5e1", value) == 1 && value == -125.0);
    // Starting from 7 shows that a refused text leaves the output as it was: "12abc" begins with a
    // number but is refused as a whole.
    value = 7;
    CHECK(CekStringLib::APIConvertToDouble("12abc", value) == 0 && value == 7);

    // The zero byte in the middle shows that the copy goes by the given size and does not stop as
    // a string copy would.
    unsigned char block[] = {0xCA, 0xFE, 0x00, 0x42};
    auto* blockCopy = static_cast<unsigned char*>(CekBlobLib::Duplicate(block, sizeof block));
    CHECK(blockCopy != nullptr && blockCopy != block && std::memcmp(blockCopy, block, sizeof block) == 0);
    CekBlobLib::Free(blockCopy);
    // A size of zero still yields a distinct block that must be released, whereas a null source
    // yields null.
    void* empty = CekBlobLib::Duplicate(block, 0);
    CHECK(empty != nullptr && empty != block);
    CekBlobLib::Free(empty);
    CHECK(CekBlobLib::Duplicate(nullptr, 4) == nullptr);
}

void Points() {
    // A single object, an automatic array and a heap array each take the default constructor by a
    // different route, and all must start at zero.
    CekPoint origin;
    CekPoint points[3];
    CekPoint* many = new CekPoint[5];
    for (CekPoint& p : points) CHECK(p.X() == 0 && p.Y() == 0 && p.Z() == 0);
    for (int i = 0; i < 5; ++i) CHECK(many[i].X() == 0 && many[i].Y() == 0 && many[i].Z() == 0);
    delete[] many;
    CHECK(origin.X() == 0 && origin.Y() == 0 && origin.Z() == 0);

    CekPoint given(12, -7, 3);
    CekPoint read("4,5,-6");
    CHECK(given.X() == 12 && given.Y() == -7 && given.Z() == 3);
    CHECK(read.X() == 4 && read.Y() == 5 && read.Z() == -6);
    // 36 bytes hold the longest possible answer: three numbers of up to 11 characters such as
    // -2147483648, two commas and the terminator, 33 + 2 + 1.
    char text[36] = {};
    CHECK(given.GetValue(text) == 1 && Same(text, "12,-7,3"));
    int x = 0, y = 0, z = 0;
    CHECK(read.GetValue(&x, &y, &z) == 1 && x == 4 && y == 5 && z == -6);
    CekPoint& copied = (origin = given);
    CHECK(&copied == &origin && origin.X() == 12 && origin.Z() == 3);
    // The cast makes read an rvalue, so overload resolution picks the move assignment. Y becomes 5
    // from "4,5,-6", replacing the -7 copied just before.
    CekPoint& moved = (origin = static_cast<CekPoint&&>(read));
    CHECK(&moved == &origin && origin.Y() == 5);
    origin.SetX(1);
    origin.SetY(2);
    origin.SetZ(3);
    CHECK(origin.GetValue(text) == 1 && Same(text, "1,2,3"));
    origin.SetValue(-1, -2, -3);
    CHECK(origin.GetValue(text) == 1 && Same(text, "-1,-2,-3"));
    // The previous value is -1,-2,-3. The part that is no number and the part that is absent both
    // become 0 and do not keep the old -2 and -3.
    origin.SetValue("7,x");
    CHECK(origin.GetValue(text) == 1 && Same(text, "7,0,0"));
}

// The default-construction entry called by its exported name, as a caller
// of a class whose constructor has only defaults would call it.
void DefaultConstructionEntry() {
    using Closure = void(__cdecl*)(CekPoint*);
    // GetModuleHandleA only finds a module that is already loaded, which holds because this
    // program imports from it. The x64 convention passes the object pointer as an ordinary first
    // argument, so a plain function type taking CekPoint* can call this member.
    const auto closure =
        reinterpret_cast<Closure>(::GetProcAddress(::GetModuleHandleA("vozora.dll"), "??_FCekPoint@@QEAAXXZ"));
    CHECK(closure != nullptr);
    if (closure == nullptr) return;
    // Nonzero coordinates beforehand make the zeros afterwards proof that the entry really ran on
    // this object.
    CekPoint point(9, 9, 9);
    closure(&point);
    CHECK(point.X() == 0 && point.Y() == 0 && point.Z() == 0);
}

// Runs the copy and then the move assignment of one class and checks that each returns its left
// operand. Library must be default constructible.
template <typename Library>
void AssignmentsChangeNothing() {
    Library left, right;
    CHECK(&(left = right) == &left);
    CHECK(&(left = static_cast<Library&&>(right)) == &left);
}

void LibraryAssignments() {
    AssignmentsChangeNothing<CekStringLib>();
    AssignmentsChangeNothing<CekBlobLib>();
    AssignmentsChangeNothing<CekAppFiles>();
    AssignmentsChangeNothing<CekAppSimUtils>();
    AssignmentsChangeNothing<CekAppUtils>();
    AssignmentsChangeNothing<CekFileLib>();
    AssignmentsChangeNothing<CekDrawingRef>();
    AssignmentsChangeNothing<CekListsLib>();
}

// The steps build on each other: copyFrom makes target.txt, which the filtered copy must then
// leave out, and CreateDir makes the folder "a" that the plain copy must carry over.
void Files(const char* folder) {
    char source[MAX_PATH], target[MAX_PATH];
    Join(source, folder, "source.txt");
    Join(target, folder, "target.txt");
    WriteFile(source, "line\r\nlast!");

    CekFile file(source);
    CHECK(Same(file.FileName(), source));
    CHECK(file.Exists() == 1);
    // 4 characters, \r\n and 5 characters make 11 bytes.
    CHECK(file.Length() == 11);
    char last = 0;
    CHECK(file.GetLastChar(last) == 1 && last == '!');

    // Equal text at different addresses shows that each object holds its own copy of the name, so
    // changing or destroying one does not disturb another. The assignment below is held to the
    // same rule.
    CekFile copy(file);
    CHECK(copy.FileName() != file.FileName() && Same(copy.FileName(), source));
    CekFile other(nullptr);
    CHECK(other.FileName() == nullptr && other.Exists() == 0);
    CekFile& assigned = (other = copy);
    CHECK(&assigned == &other && other.FileName() != copy.FileName() && Same(other.FileName(), source));

    other.SetFileName(target);
    CHECK(Same(other.FileName(), target) && other.Exists() == 0);
    // The object is the destination and the argument the source, so the file named by other exists
    // only from here on.
    CHECK(other.copyFrom(source) == 1);
    CHECK(other.Exists() == 1 && other.Length() == 11);
    other.SetFileName(nullptr);
    CHECK(other.FileName() == nullptr);

    CHECK(CekFileLib::MatchCriteria("unit-12.dwg", "unit-*.dwg") == 1);
    CHECK(CekFileLib::MatchCriteria("unit-12.txt", "unit-*.dwg") == 0);
    char parent[MAX_PATH] = {};
    CHECK(CekFileLib::GetParentDir("C:\\plant\\unit\\feed.dat", parent, sizeof parent) == 13 &&
          Same(parent, "C:\\plant\\unit"));
    char deep[MAX_PATH], copies[MAX_PATH], copied[MAX_PATH], simple[MAX_PATH], simpleCopy[MAX_PATH];
    // None of the three levels exists yet, so one call has to create a, a\b and a\b\c.
    Join(deep, folder, "a\\b\\c");
    CHECK(CekFileLib::CreateDir(deep) == 1 && ::GetFileAttributesA(deep) != INVALID_FILE_ATTRIBUTES);
    Join(copies, folder, "copies");
    // Both text files match the first pattern, but target.txt also matches the second, which
    // excludes it. The destination lies inside the folder being copied.
    CHECK(CekFileLib::CopyTreeEx(folder, copies, "*.txt", "target*", 0, 0, 0) == 1);
    Join(copied, copies, "source.txt");
    CHECK(::GetFileAttributesA(copied) != INVALID_FILE_ATTRIBUTES);
    Join(copied, copies, "target.txt");
    CHECK(::GetFileAttributesA(copied) == INVALID_FILE_ATTRIBUTES);
    Join(simple, folder, "simple");
    CHECK(CekFileLib::CopyTree(folder, simple) == 1);
    Join(simpleCopy, simple, "a");
    CHECK(::GetFileAttributesA(simpleCopy) != INVALID_FILE_ATTRIBUTES);
}

// Deletes the current user's settings key before and after, so the folders come from the five
// values written here and earlier contents of that key are not restored. The settings must be in
// place before the getters are called.
void LocationsAndDrawings(const char* folder) {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
    SetSetting("SystemCacheDir", folder);
    SetSetting("SourceDir", "C:\\source");
    SetSetting("TemplatesDir", "C:\\templates");
    SetSetting("WorkingDir", "C:\\projects");
    SetSetting("ComponentsDir", "C:\\components");
    char buffer[512], expected[512];

    CHECK(CekAppFiles::GetSystemDir(buffer) == 1 && Same(buffer, folder));
    CHECK(CekAppFiles::GetDVADir(buffer) == 1 && Same(buffer, "C:\\source"));
    CHECK(CekAppFiles::GetTemplatesDir(buffer) == 1 && Same(buffer, "C:\\templates"));
    CHECK(CekAppFiles::GetProjectBaseDir(buffer) == 1 && Same(buffer, "C:\\projects"));
    CHECK(CekAppFiles::GetCompdefDir(buffer) == 1 && Same(buffer, "C:\\components"));
    Join(expected, folder, "Raroru");
    CHECK(CekAppFiles::GetRaroruFile(buffer) == 1 && Same(buffer, expected));
    // The answers below differ in their base: this one is built on SourceDir, others on WorkingDir
    // or SystemCacheDir, and the standard text file is a bare name without a folder.
    CHECK(CekAppFiles::GetStdRefFile(buffer) == 1 && Same(buffer, "C:\\source\\TRS_STDF"));
    CHECK(CekAppFiles::GetStdTextFile(buffer) == 1 && Same(buffer, "STD.STD"));
    CHECK(CekAppFiles::GetCustomXFile("vurozo", buffer) == 1 && Same(buffer, "C:\\projects\\X.SPC"));
    Join(expected, folder, "ADDRESS");
    CHECK(CekAppFiles::GetRazizAddressFile(buffer) == 1 && Same(buffer, expected));
    CHECK(CekAppFiles::GetEKSRefFile(buffer) == 1 && Same(buffer, "C:\\projects\\INVEST.FIL"));
    Join(expected, folder, "OPERATE");
    CHECK(CekAppFiles::GetOperateRefFile(buffer) == 1 && Same(buffer, expected));
    Join(expected, folder, "PNIDFREF");
    CHECK(CekAppFiles::GetDrawingRefFile(EK_DWG_PID, buffer) == 1 && Same(buffer, expected));
    Join(expected, folder, "PFDPIDMAP");
    CHECK(CekAppFiles::GetPFDPIDCrossMapFile(buffer) == 1 && Same(buffer, expected));
    int number = 0;
    // Names match regardless of case. An unknown name does not leave the number alone but sets it
    // to -1.
    CHECK(CekAppFiles::GetAppNumber("rEzIrI", number) == 1 && number == 1);
    CHECK(CekAppFiles::GetAppNumber("Unknown", number) == 0 && number == -1);
    CHECK(CekAppFiles::GetSystemDir(nullptr) == 0);

    char reference[MAX_PATH];
    Join(reference, folder, "PFDREF");
    WriteFile(reference, "[Compdef]\r\nPUMP=P-101 centrifugal\r\n");
    // The key is given with two trailing blanks and must still find PUMP. The answer is everything
    // after the equals sign, inner blank included.
    CHECK(CekDrawingRef::GetRefObject(EK_DWG_PFD, "PUMP  ", buffer) == 1 && Same(buffer, "P-101 centrifugal"));
    char objectName[512];
    CHECK(CekDrawingRef::GetRefInfo(EK_DWG_PFD, buffer, objectName) == 1 && Same(buffer, reference) &&
          Same(objectName, "Compdef"));
    // Folder and extension of the given path are dropped and the rest is put under ComponentsDir,
    // so D:\parts\E-201.cmp leads to C:\components\E-201.
    CHECK(CekDrawingRef::GetRefCompFile("D:\\parts\\E-201.cmp", buffer) == 1 && Same(buffer, "C:\\components\\E-201"));
    CHECK(CekDrawingRef::GetRefCompObjectName("E-201", buffer) == 1 && Same(buffer, "__$COMPONENT_PROPERTIES_"));
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);

    CHECK(CekListsLib::UpdateLists(nullptr, nullptr, nullptr, nullptr) == 0);

    // Case does not matter to the stream names. Each positive answer is paired with sides that
    // must say no, so a member that accepts everything would be noticed.
    CHECK(CekAppSimUtils::IsStream("feed 1") == 1 && CekAppSimUtils::IsInletStream("Feed 1") == 1);
    CHECK(CekAppSimUtils::IsLeftInletStream("Feed 1") == 1 && CekAppSimUtils::IsOutletStream("Feed 1") == 0);
    CHECK(CekAppSimUtils::IsRightInletStream("REFLUX") == 1 && CekAppSimUtils::IsTopInletStream("Reflux") == 0);
    CHECK(CekAppSimUtils::IsTopOutletStream("Overhead Exit") == 1);
    CHECK(CekAppSimUtils::IsBottomOutletStream("Bottoms Exit") == 1);
    CHECK(CekAppSimUtils::IsRightOutletStream("TUBE EXIT STREAM") == 1);
    CHECK(CekAppSimUtils::IsBottomInletStream("Feed 1") == 0 && CekAppSimUtils::IsLeftOutletStream("Feed 1") == 0);
}

void Processes() {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    // The child itself exits with 0, so the nonzero answer reports a successful start and is not
    // the child's exit status.
    CHECK(CekAppUtils::LaunchProcessWait(self, "--sleep 10") != 0);
    char started[64];
    std::snprintf(started, sizeof started, "vozora-caller-started-%lu", ::GetCurrentProcessId());
    // Created before the child starts, because the child only opens an existing semaphore. The
    // process id keeps the name apart from that of another run.
    HANDLE running = ::CreateSemaphoreA(nullptr, 0, 1, started);
    char arguments[96];
    // Ten minutes keep the child alive through all the checks below; it is terminated afterwards.
    std::snprintf(arguments, sizeof arguments, "--sleep 600000 %s", started);
    const unsigned long child = CekAppUtils::LaunchProcess(self, arguments);
    CHECK(child != 0);
    // The child can be examined once it runs; the bound only ends a wait for one that never does.
    CHECK(running != nullptr && ::WaitForSingleObject(running, 60000) == WAIT_OBJECT_0);
    if (running != nullptr) ::CloseHandle(running);
    char path[MAX_PATH] = {};
    CHECK(CekAppUtils::GetProcessPath(child, path, sizeof path) == 1 && _stricmp(path, self) == 0);
    CHECK(CekAppUtils::FindProcessId(self) != 0);
    // This program and its child.
    CHECK(CekAppUtils::GetNumberOfInstanceRunning(self) == 2);
    // TerminateProcess needs the first right and the wait for the actual end needs the second.
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, child);
    if (process != nullptr) {
        ::TerminateProcess(process, 0);
        ::WaitForSingleObject(process, 5000);
        ::CloseHandle(process);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The child's branch comes before everything else, so a child makes no folder, runs no checks
    // and starts no further children.
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--sleep") == 0) {
        if (argc == 4) {
            if (HANDLE started = ::OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, argv[3])) {
                ::ReleaseSemaphore(started, 1, nullptr);
                ::CloseHandle(started);
            }
        }
        ::Sleep(static_cast<DWORD>(std::atoi(argv[2])));
        return 0;
    }
    char folder[MAX_PATH];
    ::GetTempPathA(sizeof folder, folder);
    char name[64];
    std::snprintf(name, sizeof name, "vozora-caller-%lu", ::GetCurrentProcessId());
    // GetTempPathA ends its answer with a backslash, so the name is appended directly. The bound
    // leaves room for the terminator.
    std::strncat(folder, name, sizeof folder - std::strlen(folder) - 1);
    ::CreateDirectoryA(folder, nullptr);

    StringsAndBlocks();
    Points();
    DefaultConstructionEntry();
    LibraryAssignments();
    Files(folder);
    LocationsAndDrawings(folder);
    Processes();

    // The fixed text takes 21 characters and the terminator one more, so 32 extra bytes suffice
    // for any folder that fits its own buffer.
    char command[MAX_PATH + 32];
    std::snprintf(command, sizeof command, "cmd /c rmdir /s /q \"%s\"", folder);
    std::system(command);
    std::printf("caller: %d failed checks\n", vozora_test::failures);
    return vozora_test::failures;
}
