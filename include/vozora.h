/// \file
/// vozora: the common utility library of the suite.
///
/// Conventions every member follows:
///  - An int result is 1 for success or a true answer and 0 for failure or a
///    false answer, unless the member's comment says otherwise.
///  - A failing member leaves its outputs as they were.
///  - A null pointer where a text, buffer or output is required is a failure
///    and nothing is written.
///  - Texts are NUL-terminated ANSI strings. Only GetParentDir and
///    GetProcessPath take a capacity; every other text result needs a buffer
///    of the capacity stated for its class.
///  - The library keeps no pointer to an argument after a call, and never
///    writes to a text it takes as const, not even for a moment.
///  - Nothing is thrown except std::bad_alloc when a copy cannot be made.
#ifndef VOZORA_H
#define VOZORA_H

/// The version of the last release, as CMakeLists.txt says; the copy a zip holds
/// names the build's own version (such as 1.0.1-dev+7b48155 after release 1.0.0).
#define VOZORA_VERSION "1.0.0"

// The native build of the pure core links it statically.
#if !defined(_WIN32)
#define VOZORA_API
#elif defined(VOZORA_BUILDING_DLL)
#define VOZORA_API __declspec(dllexport)
#else
#define VOZORA_API __declspec(dllimport)
#endif

/// Drawing kind. Any 32-bit value may be passed; only these two are known.
enum EK_DWG_TYPE : int {
    EK_DWG_PFD = 1,  ///< process flow diagram
    EK_DWG_PID = 2   ///< piping and instrumentation diagram
};

/// Copies of texts and their release, trimming, tokens and number conversion.
/// The trimming and splitting members change the caller's text in place and
/// do nothing for a null text; white space is what the C runtime's isspace
/// says under the host program's locale, for each byte by its unsigned value.
class VOZORA_API CekStringLib {
public:
    /// A new copy, terminator included, that the caller owns and releases with
    /// CekStringLib::Free (never free or delete); null for null.
    static char* Duplicate(const char* text);
    /// Releases a copy made by CekStringLib::Duplicate; null is ignored.
    static void Free(char* text);
    /// 1 and the number in value when the suite's Zavo32 converts text (leading white space passed
    /// over); 0 leaves value untouched, also for a null or empty text, one over 50 characters
    /// (leading white space counted), a lone sign, or white space alone.
    static int APIConvertToDouble(const char* text, double& value);
    /// 1 plus the number of bytes of text equal to separator, empty tokens counted (1 for a NUL
    /// separator); 0 for a null or empty text.
    static int GetTokenCount(const char* text, char separator);
    /// Splits *cursor in place: the first separator becomes NUL, *token points at the text before it
    /// and *cursor after it (at the terminator when there is none). 1, also for an empty remainder,
    /// which gives an empty token and ends the split; 0 for a null cursor or token.
    static int PointersPopFirst(char** cursor, char** token, char separator);
    /// Removes leading white space in place.
    static void TrimLeft(char* text);
    /// Removes the leading run of character in place; NUL removes nothing.
    static void TrimLeft(char* text, char character);
    /// Removes trailing white space in place.
    static void TrimRight(char* text);
    /// Removes the trailing run of character in place; NUL removes nothing.
    static void TrimRight(char* text, char character);

    /// Changes nothing (the class holds no data); returns this object.
    CekStringLib& operator=(const CekStringLib& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekStringLib& operator=(CekStringLib&& other);
};

/// Copies of memory blocks and their release.
class VOZORA_API CekBlobLib {
public:
    /// A new copy of the first length bytes of block that the caller owns and releases with
    /// CekBlobLib::Free; a length of 0 gives a distinct empty block; null for a null block.
    static void* Duplicate(void* block, unsigned long length);
    /// Releases a copy made by CekBlobLib::Duplicate; null is ignored.
    static void Free(void* block);

    /// Changes nothing (the class holds no data); returns this object.
    CekBlobLib& operator=(const CekBlobLib& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekBlobLib& operator=(CekBlobLib&& other);
};

/// Installation directories, reference files and application numbers.
/// Every output buffer must hold 512 bytes. Directories are the installation's
/// settings, read at every call and used unchanged; reference files are the
/// directory, one backslash and a fixed name. A path over 511 characters is
/// refused with 0. A failing getter leaves its output untouched.
class VOZORA_API CekAppFiles {
public:
    /// "SystemCacheDir"; an unset setting gives 1 and the empty text.
    static int GetSystemDir(char* buffer);
    /// "SourceDir"; 0 when unset.
    static int GetDVADir(char* buffer);
    /// "TemplatesDir"; an unset setting gives 1 and the empty text.
    static int GetTemplatesDir(char* buffer);
    /// "WorkingDir"; 0 when unset.
    static int GetProjectBaseDir(char* buffer);
    /// "ComponentsDir"; 0 when unset.
    static int GetCompdefDir(char* buffer);
    /// System directory + "\Raroru" (just "\Raroru" when "SystemCacheDir" is unset).
    static int GetRaroruFile(char* buffer);
    /// Source directory + "\TRS_STDF"; 0 when "SourceDir" is unset.
    static int GetStdRefFile(char* buffer);
    /// The bare name "STD.STD"; reads no setting.
    static int GetStdTextFile(char* buffer);
    /// For "VUROZO" (any case): project base directory + "\X.SPC"; for any
    /// other name, null included: the project base directory. The empty text
    /// when "WorkingDir" is unset. 1 unless buffer is null or the path is too long.
    static int GetCustomXFile(const char* appName, char* buffer);
    /// System directory + "\ADDRESS".
    static int GetRazizAddressFile(char* buffer);
    /// Project base directory + "\INVEST.FIL"; 0 when "WorkingDir" is unset.
    static int GetEKSRefFile(char* buffer);
    /// System directory + "\OPERATE".
    static int GetOperateRefFile(char* buffer);
    /// System directory + "\PNIDFREF" for EK_DWG_PID, "\PFDREF" for any other kind.
    static int GetDrawingRefFile(EK_DWG_TYPE kind, char* buffer);
    /// System directory + "\PFDPIDMAP".
    static int GetPFDPIDCrossMapFile(char* buffer);
    /// 1 and the application's number; 0 with -1 in number when the name is
    /// unknown; 0 with number untouched for a null or empty name. Letter case
    /// is ignored, blanks are not trimmed. The numbers never change:
    ///
    ///     0 VUROZO   1 REZIRI   2 KAVEMU   3 TORIVA   4 MELUZA   5 DAKOPI
    ///     6 SUVEKI   7 FARODU   8 LIMEZO   9 NOKATU  10 PEVIRA  11 GULOSE
    ///    12 BAZIMO  13 HEKURO  14 WODENI  15 RAMIZU  16 ZEPOLA  17 KUNAVI
    ///    18 TIFEMO  19 SOBUDA  20 MAREKU  21 VONIPE  22 DUSEMA  23 LAKOVU
    ///    24 FIRUDE  25 PONEDA  26 JAVIRO  27 KEMUSA  28 BORIZE  29 NAVELU
    ///    30 TUKOMI  31 SEDIKA  32 GOMAVE  33 ZIRUKO  34 HALEPU  35 MUDOVI
    ///    36 REKANO  37 VILOSU  38 DEFARI  39 KOTUNE  40 PAZIVU  41 LUREMA
    ///    42 WIKODA  43 NEZUFO  44 SAVURI  45 TEMIRU  46 ZOKALE
    static int GetAppNumber(const char* appName, int& number);

    /// Changes nothing (the class holds no data); returns this object.
    CekAppFiles& operator=(const CekAppFiles& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekAppFiles& operator=(CekAppFiles&& other);
};

/// Stream connections of simulator unit models: inlets and outlets by side.
/// Each test is 1 when name (may be null) equals a known connection name of
/// its side and direction without regard to A-Z case, untrimmed; else 0.
/// No name has two places. Nothing enters at the top or bottom or leaves at
/// the left.
class VOZORA_API CekAppSimUtils {
public:
    /// 1 for a name that is an inlet or an outlet.
    static int IsStream(const char* name);
    /// 1 for a name that enters the unit, at any side.
    static int IsInletStream(const char* name);
    /// 1 for a name that leaves the unit, at any side.
    static int IsOutletStream(const char* name);
    /// Always 0: nothing enters at the top.
    static int IsTopInletStream(const char* name);
    /// 1 for "Overhead Exit", "Overhead vapor product", "Overhead liquid product" and "Overhead
    /// water product".
    static int IsTopOutletStream(const char* name);
    /// Always 0: nothing enters at the bottom.
    static int IsBottomInletStream(const char* name);
    /// 1 for "Bottoms Exit", "Bottoms Product" and "Bottoms Return".
    static int IsBottomOutletStream(const char* name);
    /// 1 for "INLET STREAM", "HOT INLET STREAM", "COLD INLET STREAM", "SHELL INLET STREAM", "TUBE
    /// INLET STREAM", "Feed 1" to "Feed 4" and "SIDE EXCHANGER EXIT STREAM".
    static int IsLeftInletStream(const char* name);
    /// Always 0: nothing leaves at the left.
    static int IsLeftOutletStream(const char* name);
    /// 1 for "Reflux".
    static int IsRightInletStream(const char* name);
    /// 1 for "EXIT STREAM", "HOT EXIT STREAM", "COLD EXIT STREAM", "SHELL EXIT STREAM", "TUBE EXIT
    /// STREAM" and "SIDE EXCHANGER INLET STREAM".
    static int IsRightOutletStream(const char* name);

    /// Changes nothing (the class holds no data); returns this object.
    CekAppSimUtils& operator=(const CekAppSimUtils& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekAppSimUtils& operator=(CekAppSimUtils&& other);
};

/// Starting suite programs and finding running processes. The three
/// process queries restart the calling thread's rand() sequence.
class VOZORA_API CekAppUtils {
public:
    /// Runs "\"program\" arguments" and waits for its end, committing the caller's object store
    /// before and reloading it after (not for a path containing reziri.exe), and gives the
    /// foreground window back to the one that had it; path and arguments hold at most 2044
    /// characters together. Nonzero when it was started; 0 for a null or empty program or a null
    /// arguments text. The program's exit code is not looked at.
    static int LaunchProcessWait(const char* program, const char* arguments);
    /// Runs "\"program\" arguments" detached (at most 508 characters together) and returns its
    /// process id; 0 when it did not start, for a null or empty program or a null arguments text.
    static unsigned long LaunchProcess(const char* program, const char* arguments);
    /// Writes the executable path of process id, terminated, into buffer of capacity bytes; 1 also
    /// when cut to fit (capacity - 1 characters), 0 for a process that cannot be opened or read.
    static int GetProcessPath(unsigned long id, char* buffer, unsigned long capacity);
    /// The id of the first running process whose executable is this full path (any letter case), or 0.
    static unsigned long FindProcessId(const char* executable);
    /// The number of running processes whose executable is this full path (any letter case).
    static unsigned long GetNumberOfInstanceRunning(const char* executable);

    /// Changes nothing (the class holds no data); returns this object.
    CekAppUtils& operator=(const CekAppUtils& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekAppUtils& operator=(CekAppUtils&& other);
};

/// Wildcard matching, directory creation, parent paths and tree copying.
/// Paths and patterns hold at most 259 characters; longer ones are refused, never cut.
class VOZORA_API CekFileLib {
public:
    /// Copies the source's files and first level of subfolders (paths up to 511 characters); 1
    /// whenever the source exists, whatever the copies achieved; 0 for a null or empty path.
    static int CopyTree(const char* source, const char* destination);
    /// Copies the files of a tree whose names match a pattern of includeList (";" or "," between
    /// patterns; null: every file, empty: none) and none of excludeList (null: none), making the
    /// destination's folders as files need them. Null roots mean the current directory; roots are
    /// trimmed of white space and trailing backslashes. Nonzero flags recurse, leave existing files
    /// alone (the copy then fails) and stop at the first failure with 0. Else the result of the last
    /// copy or subfolder walk, 1 when there was none; 0 when the roots are the same folder or,
    /// recursing, the destination lies inside the source.
    static int CopyTreeEx(const char* sourceRoot, const char* destinationRoot, const char* includeList,
                          const char* excludeList, int recurse, int failIfExists, int stopOnError);
    /// 1 when name matches pattern, ignoring letter case and surrounding white space ("*" stops at
    /// the first occurrence of the next character, "?" is one character; a null pattern matches
    /// all, a null name nothing).
    static int MatchCriteria(const char* name, const char* pattern);
    /// Creates the directory and its missing parents; 1 also when the path already exists (a file
    /// too). A failure leaves the parents it made.
    static int CreateDir(const char* path);
    /// Writes the parent of path (trailing backslashes ignored; "C:" for "C:\data"), terminated, into
    /// buffer of capacity bytes; its length (capacity - 1 when cut), 0 for none (buffer untouched),
    /// 0xFFFFFFFF for a null, empty or over-long path, a null buffer or a capacity of 0.
    static unsigned long GetParentDir(const char* path, char* buffer, unsigned long capacity);

protected:
    /// One folder of CopyTreeEx's walk: copies the chosen files of currentDir, a folder at or below
    /// sourceRoot, to the same place below destinationRoot and, recursing, walks its subfolders;
    /// results as CopyTreeEx's, and 0 for a null path or a folder that cannot be listed.
    static int WalkFolder(const char* sourceRoot, const char* currentDir, const char* destinationRoot,
                          const char* includeList, const char* excludeList, int recurse, int failIfExists,
                          int stopOnError);

public:
    /// Changes nothing (the class holds no data); returns this object.
    CekFileLib& operator=(const CekFileLib& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekFileLib& operator=(CekFileLib&& other);
};

/// The name of one file, owned by the object, and simple questions about it,
/// answered by the file system at each call.
class VOZORA_API CekFile {
public:
    /// Takes its own copy of name (may be null).
    CekFile(const char* name);
    /// Takes its own copy of other's name.
    CekFile(const CekFile& other);
    /// Releases the name.
    ~CekFile();

    /// 1 when the name is not empty and the file can be opened for reading.
    int Exists();
    /// Copies source over this object's file; 1 once the copy was handed on (its outcome is not
    /// looked at), 0 for a null or empty source or an object without a name.
    int copyFrom(const char* source);
    /// The object's own name (not a copy: never release it; valid until the next SetFileName or the
    /// object's end), or null.
    char* FileName();
    /// Replaces the name with a copy of name, or clears it for null.
    void SetFileName(const char* name);
    /// 1 and the file's last character (read in text mode) in character; 0 leaves it untouched, also
    /// for an empty file or one that ends in 0x1A, text mode's end of file.
    int GetLastChar(char& character);
    /// The file's length in bytes; 0 for a missing file or one of 4 GiB or more.
    unsigned long Length();

    /// Gives this object its own copy of other's name.
    CekFile& operator=(const CekFile& other);

protected:
    /// Sets the name to null without releasing anything; for construction only.
    void Init();

    /// The owned copy of the name, or null.
    char* name;
};

/// A point of three integers with the text form "x,y,z" (decimal, no
/// blanks; at most 35 characters).
class VOZORA_API CekPoint {
public:
    /// Also the default constructor: (0, 0, 0).
    CekPoint(int x = 0, int y = 0, int z = 0);
    /// Reads the text form, as SetValue(const char*).
    CekPoint(const char* text);
    /// Copies the three co-ordinates.
    CekPoint(const CekPoint& other) = default;

    /// The x co-ordinate.
    int X();
    /// The y co-ordinate.
    int Y();
    /// The z co-ordinate.
    int Z();
    /// Sets the x co-ordinate.
    void SetX(int value);
    /// Sets the y co-ordinate.
    void SetY(int value);
    /// Sets the z co-ordinate.
    void SetZ(int value);
    /// Sets the three co-ordinates.
    void SetValue(int x, int y, int z);
    /// Reads the text form; always sets all three co-ordinates, a missing or
    /// unreadable part (or a null text) giving 0. Each number is read as
    /// sscanf's "%d" reads it, after the start or a comma; whatever follows
    /// it up to the next comma is passed over ("1 2,3" gives 1,3,0).
    void SetValue(const char* text);
    /// Writes the text form into buffer, which must hold 36 bytes; 0 for a null buffer.
    int GetValue(char* buffer);
    /// Writes the co-ordinates through the non-null pointers; always 1.
    int GetValue(int* x, int* y, int* z);

    /// Copies the three co-ordinates of other; returns this point.
    CekPoint& operator=(const CekPoint& other);
    /// Copies the three co-ordinates of other; returns this point.
    CekPoint& operator=(CekPoint&& other);

protected:
    /// Sets the three co-ordinates to 0.
    void Init();

    int x;  ///< The first co-ordinate.
    int y;  ///< The second co-ordinate.
    int z;  ///< The third co-ordinate.
};

/// Reference drawings, component definitions and reference objects.
/// Every output buffer must hold 512 bytes. A key or a component path over 511
/// characters, and a path that would not fit its buffer, are refused with 0
/// before anything is written; a component name given for its object name
/// may have any length.
class VOZORA_API CekDrawingRef {
public:
    /// Looks key (trailing blanks ignored, leading kept) up under "Compdef" in
    /// the kind's reference file: the object store's result unchanged (1 found,
    /// 0 missing, -1 file unreadable), or 0 for a kind other than EK_DWG_PFD or
    /// EK_DWG_PID or a null argument. buffer gets the value (512 bytes).
    static int GetRefObject(EK_DWG_TYPE kind, const char* key, char* buffer);
    /// The kind's reference file (GetDrawingRefFile) and "Compdef"; 0 for
    /// another kind, both buffers untouched.
    static int GetRefInfo(EK_DWG_TYPE kind, char* refFile, char* objectName);
    /// Component-definition directory + "\" + the file name of component
    /// without drive, folders and extension; 0 when that name is empty or
    /// "ComponentsDir" is unset. component may lie in buffer itself.
    static int GetRefCompFile(const char* component, char* buffer);
    /// "__$COMPONENT_PROPERTIES_" for any non-empty component name.
    static int GetRefCompObjectName(const char* component, char* buffer);

    /// Changes nothing (the class holds no data); returns this object.
    CekDrawingRef& operator=(const CekDrawingRef& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekDrawingRef& operator=(CekDrawingRef&& other);
};

/// Filling a slot list from a key list and a value list paired by position.
class VOZORA_API CekListsLib {
public:
    /// Hands each pair of keys' and values' items at one position to slot of
    /// list; a pair with an empty, missing or over-long item (key over 511,
    /// value over 65535 characters) is skipped. 0 for any null argument, else
    /// 1, whether or not the list library took the pairs.
    static int UpdateLists(void* list, void* slot, void* keys, void* values);

    /// Changes nothing (the class holds no data); returns this object.
    CekListsLib& operator=(const CekListsLib& other);
    /// Changes nothing (the class holds no data); returns this object.
    CekListsLib& operator=(CekListsLib&& other);
};

#endif  // VOZORA_H
