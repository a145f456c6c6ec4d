// vozora: the common utility library of the suite.
//
// Conventions every member follows:
//  - An int result is 1 for success or a true answer and 0 for failure or a
//    false answer, unless the member's comment says otherwise.
//  - A failing member leaves its outputs as they were.
//  - A null pointer where a text, buffer or output is required is a failure
//    and nothing is written.
//  - Texts are NUL-terminated ANSI strings. Only GetParentDir and
//    GetProcessPath take a capacity; every other text result needs a buffer
//    of the capacity stated for its class.
//  - Nothing is thrown except std::bad_alloc when a copy cannot be made.
#ifndef VOZORA_H
#define VOZORA_H

#if defined(VOZORA_BUILDING_DLL)
#define VOZORA_API __declspec(dllexport)
#else
#define VOZORA_API __declspec(dllimport)
#endif

// Drawing kind. Any 32-bit value may be passed; only these two are known.
enum EK_DWG_TYPE : int {
    EK_DWG_PFD = 1,  // process flow diagram
    EK_DWG_PID = 2   // piping and instrumentation diagram
};

// Copies of texts and their release, trimming, tokens and number conversion.
class VOZORA_API CekStringLib {
public:
    // A new copy the caller owns and releases with CekStringLib::Free; null for null.
    static char* Duplicate(const char* text);
    // Releases a copy made by CekStringLib::Duplicate; null is ignored.
    static void Free(char* text);
    // 1 and the number in value when text (at most 50 characters) converts; 0 leaves value untouched.
    static int APIConvertToDouble(const char* text, double& value);
    // 1 plus the number of separators in text; 0 for a null or empty text.
    static int GetTokenCount(const char* text, char separator);
    // Cuts the first token off *cursor in place and points *token at it; 0 for null arguments.
    static int PointersPopFirst(char** cursor, char** token, char separator);
    // Removes leading white space in place.
    static void TrimLeft(char* text);
    // Removes the leading run of character in place.
    static void TrimLeft(char* text, char character);
    // Removes trailing white space in place.
    static void TrimRight(char* text);
    // Removes the trailing run of character in place.
    static void TrimRight(char* text, char character);

    CekStringLib& operator=(const CekStringLib& other);
    CekStringLib& operator=(CekStringLib&& other);
};

// Copies of memory blocks and their release.
class VOZORA_API CekBlobLib {
public:
    // A new copy of length bytes the caller releases with CekBlobLib::Free; null for null.
    static void* Duplicate(void* block, unsigned long length);
    // Releases a copy made by CekBlobLib::Duplicate; null is ignored.
    static void Free(void* block);

    CekBlobLib& operator=(const CekBlobLib& other);
    CekBlobLib& operator=(CekBlobLib&& other);
};

// Installation directories, reference files and application numbers.
// Every output buffer must hold 512 bytes.
class VOZORA_API CekAppFiles {
public:
    static int GetSystemDir(char* buffer);
    static int GetDVADir(char* buffer);
    static int GetTemplatesDir(char* buffer);
    static int GetProjectBaseDir(char* buffer);
    static int GetCompdefDir(char* buffer);
    static int GetRaroruFile(char* buffer);
    static int GetStdRefFile(char* buffer);
    static int GetStdTextFile(char* buffer);
    static int GetCustomXFile(const char* appName, char* buffer);
    static int GetRazizAddressFile(char* buffer);
    static int GetEKSRefFile(char* buffer);
    static int GetOperateRefFile(char* buffer);
    static int GetDrawingRefFile(EK_DWG_TYPE kind, char* buffer);
    static int GetPFDPIDCrossMapFile(char* buffer);
    // 1 and the application's number, or -1 in number when the name is unknown.
    static int GetAppNumber(const char* appName, int& number);

    CekAppFiles& operator=(const CekAppFiles& other);
    CekAppFiles& operator=(CekAppFiles&& other);
};

// Stream connections of simulator unit models: inlets and outlets by side.
class VOZORA_API CekAppSimUtils {
public:
    static int IsStream(const char* name);
    static int IsInletStream(const char* name);
    static int IsOutletStream(const char* name);
    static int IsTopInletStream(const char* name);
    static int IsTopOutletStream(const char* name);
    static int IsBottomInletStream(const char* name);
    static int IsBottomOutletStream(const char* name);
    static int IsLeftInletStream(const char* name);
    static int IsLeftOutletStream(const char* name);
    static int IsRightInletStream(const char* name);
    static int IsRightOutletStream(const char* name);

    CekAppSimUtils& operator=(const CekAppSimUtils& other);
    CekAppSimUtils& operator=(CekAppSimUtils&& other);
};

// Starting suite programs and finding running processes. The three
// process queries restart the calling thread's rand() sequence.
class VOZORA_API CekAppUtils {
public:
    // Runs "\"program\" arguments" and waits for its end, committing the caller's object store
    // before and reloading it after (not for a path containing reziri.exe); path and arguments
    // hold at most 2044 characters together. Nonzero when it was started.
    static int LaunchProcessWait(const char* program, const char* arguments);
    // Runs "\"program\" arguments" detached (at most 508 characters together); its process id, or 0.
    static unsigned long LaunchProcess(const char* program, const char* arguments);
    // Writes the executable path of process id into buffer of capacity bytes; 1 also when cut to fit.
    static int GetProcessPath(unsigned long id, char* buffer, unsigned long capacity);
    // The id of the first running process whose executable is this full path (any letter case), or 0.
    static unsigned long FindProcessId(const char* executable);
    // The number of running processes whose executable is this full path (any letter case).
    static unsigned long GetNumberOfInstanceRunning(const char* executable);

    CekAppUtils& operator=(const CekAppUtils& other);
    CekAppUtils& operator=(CekAppUtils&& other);
};

// Wildcard matching, directory creation, parent paths and tree copying.
// Paths and patterns hold at most 259 characters.
class VOZORA_API CekFileLib {
public:
    // Copies the source's files and first level of subfolders; 1/0.
    static int CopyTree(const char* source, const char* destination);
    // Copies a tree filtered by ";" or "," separated pattern lists; null roots mean the current directory.
    static int CopyTreeEx(const char* sourceRoot, const char* destinationRoot,
                          const char* includeList, const char* excludeList,
                          int recurse, int failIfExists, int stopOnError);
    // 1 when name matches pattern ("*" and "?"; a null pattern matches all).
    static int MatchCriteria(const char* name, const char* pattern);
    // Creates the directory and its missing parents; 1/0.
    static int CreateDir(const char* path);
    // Writes the parent of path into buffer of capacity bytes; its length, 0 for none, 0xFFFFFFFF for bad arguments.
    static unsigned long GetParentDir(const char* path, char* buffer, unsigned long capacity);

protected:
    static int WalkFolder(const char* sourceRoot, const char* currentDir,
                          const char* destinationRoot, const char* includeList,
                          const char* excludeList, int recurse, int failIfExists,
                          int stopOnError);

public:
    CekFileLib& operator=(const CekFileLib& other);
    CekFileLib& operator=(CekFileLib&& other);
};

// The name of one file, owned by the object, and simple questions about it.
class VOZORA_API CekFile {
public:
    // Takes its own copy of name (may be null).
    CekFile(const char* name);
    // Takes its own copy of other's name.
    CekFile(const CekFile& other);
    ~CekFile();

    // 1 when the file can be opened for reading.
    int Exists();
    // Copies source over this object's file; 1 once the copy was handed on.
    int copyFrom(const char* source);
    // The object's own name (not a copy), or null.
    char* FileName();
    // Replaces the name with a copy of name, or clears it for null.
    void SetFileName(const char* name);
    // 1 and the file's last character in character; 0 leaves it untouched.
    int GetLastChar(char& character);
    // The file's length in bytes, or 0 when it cannot be measured.
    unsigned long Length();

    // Gives this object its own copy of other's name.
    CekFile& operator=(const CekFile& other);

protected:
    void Init();

    char* name;
};

// A point of three integers with the text form "x,y,z".
class VOZORA_API CekPoint {
public:
    // Also the default constructor: (0, 0, 0).
    CekPoint(int x = 0, int y = 0, int z = 0);
    // Reads the text form.
    CekPoint(const char* text);
    CekPoint(const CekPoint& other) = default;

    int X();
    int Y();
    int Z();
    void SetX(int value);
    void SetY(int value);
    void SetZ(int value);
    void SetValue(int x, int y, int z);
    // Reads the text form; always sets all three co-ordinates.
    void SetValue(const char* text);
    // Writes the text form into buffer, which must hold 36 bytes.
    int GetValue(char* buffer);
    // Writes the co-ordinates through the non-null pointers; always 1.
    int GetValue(int* x, int* y, int* z);

    CekPoint& operator=(const CekPoint& other);
    CekPoint& operator=(CekPoint&& other);

protected:
    void Init();

    int x;
    int y;
    int z;
};

// Reference drawings, component definitions and reference objects.
// Every output buffer must hold 512 bytes.
class VOZORA_API CekDrawingRef {
public:
    // The object store's lookup result for key in the drawing kind's reference file.
    static int GetRefObject(EK_DWG_TYPE kind, const char* key, char* buffer);
    static int GetRefInfo(EK_DWG_TYPE kind, char* refFile, char* objectName);
    static int GetRefCompFile(const char* component, char* buffer);
    static int GetRefCompObjectName(const char* component, char* buffer);

    CekDrawingRef& operator=(const CekDrawingRef& other);
    CekDrawingRef& operator=(CekDrawingRef&& other);
};

// Filling a slot list from a key list and a value list paired by position.
class VOZORA_API CekListsLib {
public:
    static int UpdateLists(void* list, void* slot, void* keys, void* values);

    CekListsLib& operator=(const CekListsLib& other);
    CekListsLib& operator=(CekListsLib&& other);
};

#endif  // VOZORA_H
