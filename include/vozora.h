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

// The version of the last release, as CMakeLists.txt says; the copy a zip holds
// names the build's own version (1.0.1-dev+<commit> after release 1.0.0).
#define VOZORA_VERSION "1.0.0"

// The native build of the pure core links it statically.
#if !defined(_WIN32)
#define VOZORA_API
#elif defined(VOZORA_BUILDING_DLL)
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
// Every output buffer must hold 512 bytes. Directories are the installation's
// settings, read at every call and used unchanged; reference files are the
// directory, one backslash and a fixed name. A path over 511 characters is
// refused with 0. A failing getter leaves its output untouched.
class VOZORA_API CekAppFiles {
public:
    // "SystemCacheDir"; an unset setting gives 1 and the empty text.
    static int GetSystemDir(char* buffer);
    // "SourceDir"; 0 when unset.
    static int GetDVADir(char* buffer);
    // "TemplatesDir"; an unset setting gives 1 and the empty text.
    static int GetTemplatesDir(char* buffer);
    // "WorkingDir"; 0 when unset.
    static int GetProjectBaseDir(char* buffer);
    // "ComponentsDir"; 0 when unset.
    static int GetCompdefDir(char* buffer);
    // System directory + "\Raroru".
    static int GetRaroruFile(char* buffer);
    // Source directory + "\TRS_STDF"; 0 when "SourceDir" is unset.
    static int GetStdRefFile(char* buffer);
    // The bare name "STD.STD".
    static int GetStdTextFile(char* buffer);
    // For "VUROZO" (any case): project base directory + "\X.SPC"; for any
    // other name, null included: the project base directory. The empty text
    // when "WorkingDir" is unset. 1 unless buffer is null or the path is too long.
    static int GetCustomXFile(const char* appName, char* buffer);
    // System directory + "\ADDRESS".
    static int GetRazizAddressFile(char* buffer);
    // Project base directory + "\INVEST.FIL"; 0 when "WorkingDir" is unset.
    static int GetEKSRefFile(char* buffer);
    // System directory + "\OPERATE".
    static int GetOperateRefFile(char* buffer);
    // System directory + "\PNIDFREF" for EK_DWG_PID, "\PFDREF" for any other kind.
    static int GetDrawingRefFile(EK_DWG_TYPE kind, char* buffer);
    // System directory + "\PFDPIDMAP".
    static int GetPFDPIDCrossMapFile(char* buffer);
    // 1 and the application's number; 0 with -1 in number when the name is
    // unknown; 0 with number untouched for a null or empty name. Letter case
    // is ignored, blanks are not trimmed. The numbers never change:
    //    0 VUROZO   1 REZIRI   2 KAVEMU   3 TORIVA   4 MELUZA   5 DAKOPI
    //    6 SUVEKI   7 FARODU   8 LIMEZO   9 NOKATU  10 PEVIRA  11 GULOSE
    //   12 BAZIMO  13 HEKURO  14 WODENI  15 RAMIZU  16 ZEPOLA  17 KUNAVI
    //   18 TIFEMO  19 SOBUDA  20 MAREKU  21 VONIPE  22 DUSEMA  23 LAKOVU
    //   24 FIRUDE  25 PONEDA  26 JAVIRO  27 KEMUSA  28 BORIZE  29 NAVELU
    //   30 TUKOMI  31 SEDIKA  32 GOMAVE  33 ZIRUKO  34 HALEPU  35 MUDOVI
    //   36 REKANO  37 VILOSU  38 DEFARI  39 KOTUNE  40 PAZIVU  41 LUREMA
    //   42 WIKODA  43 NEZUFO  44 SAVURI  45 TEMIRU  46 ZOKALE
    static int GetAppNumber(const char* appName, int& number);

    CekAppFiles& operator=(const CekAppFiles& other);
    CekAppFiles& operator=(CekAppFiles&& other);
};

// Stream connections of simulator unit models: inlets and outlets by side.
// Each test is 1 when name (may be null) equals a known connection name of
// its side and direction without regard to A-Z case, untrimmed; else 0.
// Nothing enters at the top or bottom or leaves at the left.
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
// Paths and patterns hold at most 259 characters; longer ones are refused, never cut.
class VOZORA_API CekFileLib {
public:
    // Copies the source's files and first level of subfolders (paths up to 511 characters); 1
    // whenever the source exists.
    static int CopyTree(const char* source, const char* destination);
    // Copies a tree filtered by ";"/"," pattern lists; null roots mean the current directory; 0 when
    // the roots are equal or, recursing, the destination lies inside the source.
    static int CopyTreeEx(const char* sourceRoot, const char* destinationRoot, const char* includeList,
                          const char* excludeList, int recurse, int failIfExists, int stopOnError);
    // 1 when name matches pattern ("*" stops at the first occurrence of the next character; a null
    // pattern matches all).
    static int MatchCriteria(const char* name, const char* pattern);
    // Creates the directory and its missing parents; 1 also when the path already exists.
    static int CreateDir(const char* path);
    // Writes the parent of path, terminated, into buffer of capacity bytes; its length (capacity - 1
    // when cut), 0 for none, 0xFFFFFFFF for bad arguments.
    static unsigned long GetParentDir(const char* path, char* buffer, unsigned long capacity);

protected:
    static int WalkFolder(const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                          const char* includeList, const char* excludeList, int recurse, int failIfExists,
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
    // 1 and the file's last character (read in text mode) in character; 0 leaves it untouched.
    int GetLastChar(char& character);
    // The file's length in bytes; 0 for a missing file or one of 4 GiB or more.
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
    // Reads the text form, as SetValue(const char*).
    CekPoint(const char* text);
    CekPoint(const CekPoint& other) = default;

    int X();
    int Y();
    int Z();
    void SetX(int value);
    void SetY(int value);
    void SetZ(int value);
    void SetValue(int x, int y, int z);
    // Reads the text form; always sets all three co-ordinates, a missing or
    // unreadable part (or a null text) giving 0.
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
// Every output buffer must hold 512 bytes. A key or a component path over 511
// characters, and a path that would not fit its buffer, are refused with 0
// before anything is written; a component name given for its object name
// may have any length.
class VOZORA_API CekDrawingRef {
public:
    // Looks key (trailing blanks ignored, leading kept) up under "Compdef" in
    // the kind's reference file: the object store's result unchanged (1 found,
    // 0 missing, -1 file unreadable), or 0 for a kind other than EK_DWG_PFD or
    // EK_DWG_PID or a null argument. buffer gets the value (512 bytes).
    static int GetRefObject(EK_DWG_TYPE kind, const char* key, char* buffer);
    // The kind's reference file (GetDrawingRefFile) and "Compdef"; 0 for
    // another kind, both buffers untouched.
    static int GetRefInfo(EK_DWG_TYPE kind, char* refFile, char* objectName);
    // Component-definition directory + "\" + the file name of component
    // without drive, folders and extension; 0 when that name is empty or
    // "ComponentsDir" is unset. component may lie in buffer itself.
    static int GetRefCompFile(const char* component, char* buffer);
    // "__$COMPONENT_PROPERTIES_" for any non-empty component name.
    static int GetRefCompObjectName(const char* component, char* buffer);

    CekDrawingRef& operator=(const CekDrawingRef& other);
    CekDrawingRef& operator=(CekDrawingRef&& other);
};

// Filling a slot list from a key list and a value list paired by position.
class VOZORA_API CekListsLib {
public:
    // Hands each pair of keys' and values' items at one position to slot of
    // list; a pair with an empty, missing or over-long item (key over 511,
    // value over 65535 characters) is skipped. 0 for any null argument, else
    // 1, whether or not the list library took the pairs.
    static int UpdateLists(void* list, void* slot, void* keys, void* values);

    CekListsLib& operator=(const CekListsLib& other);
    CekListsLib& operator=(CekListsLib&& other);
};

#endif  // VOZORA_H
