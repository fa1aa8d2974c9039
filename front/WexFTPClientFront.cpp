// The front for a host built with another compiler or C++ library than
// WexFTPClient's: the host's compiler builds this file into the DLL the host
// loads. It carries the eight exports with their container signatures, turns
// the host's containers into the plain arrays of dllFTPClientSetUnits and
// dllFTPClientGetUnits, and forwards the rest to the library as it is.
// Plain C++14, the public header, the system's loader: nothing else.
#include "WexFTPClient.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

typedef void(WEXFTP_CALL* SetGFunctionFn)(FtpHostResolver);
typedef int32_t(WEXFTP_CALL* SetUnitsFn)(int32_t, const int32_t*, const FtpClientUnitParam*,
                                         const char* const*, int32_t, int32_t);
typedef int32_t(WEXFTP_CALL* GetUnitsFn)(int32_t, const int32_t*, FtpClientUnitParam*);
typedef int32_t(WEXFTP_CALL* ShowDlgFn)(int32_t, int32_t);
typedef int32_t(WEXFTP_CALL* GetPrintLettersFn)(int32_t, const FtpClientUnitParam*, int32_t,
                                                FtpFileTransPrintLetters*);
typedef void(WEXFTP_CALL* ReleasePrintLettersFn)(FtpFileTransPrintLetters*);
typedef int32_t(WEXFTP_CALL* GetDetailLettersFn)(int32_t, const FtpClientUnitParam*, int32_t, FtpLetter*);
typedef void(WEXFTP_CALL* ReleaseDetailLettersFn)(FtpLetter*);

// The library as this front sees it: every pointer null when it could not be
// loaded, and then each export gives its "nothing done" answer.
struct Library {
    SetGFunctionFn setGFunction;
    SetUnitsFn setUnits;
    GetUnitsFn getUnits;
    ShowDlgFn showDlg;
    GetPrintLettersFn getPrintLetters;
    ReleasePrintLettersFn releasePrintLetters;
    GetDetailLettersFn getDetailLetters;
    ReleaseDetailLettersFn releaseDetailLetters;
};

// Any address inside this front tells the loader which file it came from.
const char kInsideTheFront = 0;

#if defined(_WIN32)
// The library's file name beside this front. The front takes the name the
// host loads, so the library is deployed under this one.
const wchar_t kLibraryName[] = L"WexFTPClientCore.dll";

// The full path of the library in this front's own folder, never a name for
// the DLL search path, which could find another file of that name first.
std::wstring libraryPath()
{
    HMODULE self = NULL;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&kInsideTheFront), &self))
        return std::wstring();
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(self, &buffer[0], size);
        if (length == 0) return std::wstring();
        if (length < size) break;
        buffer.resize(buffer.size() * 2);
    }
    std::wstring path(&buffer[0]);
    const std::wstring::size_type slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return std::wstring();
    return path.substr(0, slash + 1) + kLibraryName;
}

template <typename Fn> Fn lookUp(HMODULE library, const char* name)
{
    // GetProcAddress answers a generic function pointer; the export's type is known here.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

Library load()
{
    Library lib = {};
    const std::wstring path = libraryPath();
    if (path.empty()) return lib;
    // The library's own dependencies are looked for in its folder first.
    const HMODULE library = LoadLibraryExW(path.c_str(), NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == NULL) return lib;
#else
const char kLibraryName[] = "libWexFTPClientCore.so";

std::string libraryPath()
{
    Dl_info info = {};
    if (dladdr(&kInsideTheFront, &info) == 0 || info.dli_fname == NULL) return std::string();
    const std::string path(info.dli_fname);
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1) + kLibraryName;
}

template <typename Fn> Fn lookUp(void* library, const char* name)
{
    return reinterpret_cast<Fn>(dlsym(library, name));
}

Library load()
{
    Library lib = {};
    const std::string path = libraryPath();
    if (path.empty()) return lib;
    // Local: the library's names stay out of the process's global scope,
    // where this front's names of the same spelling are; a look-up through the
    // handle searches the library and what it needs, never the front.
    void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) return lib;
#endif
    lib.setGFunction = lookUp<SetGFunctionFn>(library, "dllFTPClientSetGFunction");
    lib.setUnits = lookUp<SetUnitsFn>(library, "dllFTPClientSetUnits");
    lib.getUnits = lookUp<GetUnitsFn>(library, "dllFTPClientGetUnits");
    lib.showDlg = lookUp<ShowDlgFn>(library, "dllFTPClientShowDlg");
    lib.getPrintLetters = lookUp<GetPrintLettersFn>(library, "dllFTPClientGetPrintLetters");
    lib.releasePrintLetters = lookUp<ReleasePrintLettersFn>(library, "dllFTPClientReleasePrintLetters");
    lib.getDetailLetters = lookUp<GetDetailLettersFn>(library, "dllFTPClientGetDetailLetters");
    lib.releaseDetailLetters = lookUp<ReleaseDetailLettersFn>(library, "dllFTPClientReleaseDetailLetters");
    // Never unloaded by the front: it holds the session, and an unload from the
    // front's own would run inside the system loader's lock.
    return lib;
}

// Loaded at the first call, on the host's thread, as every call is made.
const Library& library()
{
    static const Library lib = load();
    return lib;
}

// The host's units as arrays in the map's order; name i belongs to unit i,
// missing names are empty and extra ones left out, as the library takes them.
struct UnitArrays {
    std::vector<int32_t> numbers;
    std::vector<FtpClientUnitParam> records;
    std::vector<const char*> names;
};

void gather(const FtpClientUnitMap& units, const FtpClientUnitNames* names, UnitArrays& out)
{
    out.numbers.reserve(units.size());
    out.records.reserve(units.size());
    out.names.reserve(units.size());
    for (FtpClientUnitMap::const_iterator unit = units.begin(); unit != units.end(); ++unit) {
        const std::size_t i = out.numbers.size();
        out.numbers.push_back(unit->first);
        out.records.push_back(unit->second.record);
        out.names.push_back(names && i < names->size() ? (*names)[i].c_str() : NULL);
    }
}

template <typename T> T* firstOf(std::vector<T>& v) { return v.empty() ? NULL : &v[0]; }

} // namespace

extern "C" {

WEXFTP_API void WEXFTP_CALL dllFTPClientSetGFunction(FtpHostResolver resolver)
{
    if (library().setGFunction) library().setGFunction(resolver);
}

WEXFTP_API void WEXFTP_CALL dllFTPClientSetData(FtpClientUnitMap** units, FtpClientUnitNames** names,
                                                int32_t /*unused*/, int32_t deviceNotation,
                                                int32_t hostContext)
{
    const SetUnitsFn setUnits = library().setUnits;
    if (!setUnits) return;
    UnitArrays arrays;
    try {
        if (units && *units) gather(**units, names ? *names : NULL, arrays);
    } catch (const std::exception&) {
        // Out of memory part way: the session is emptied, as the library does then.
        setUnits(0, NULL, NULL, NULL, deviceNotation, hostContext);
        return;
    }
    setUnits(static_cast<int32_t>(arrays.numbers.size()), firstOf(arrays.numbers), firstOf(arrays.records),
             firstOf(arrays.names), deviceNotation, hostContext);
}

WEXFTP_API void WEXFTP_CALL dllFTPClientGetData(FtpClientUnitMap** units)
{
    const GetUnitsFn getUnits = library().getUnits;
    if (!getUnits || !units || !*units) return;
    FtpClientUnitMap& map = **units;
    try {
        std::vector<int32_t> numbers;
        numbers.reserve(map.size());
        for (FtpClientUnitMap::const_iterator unit = map.begin(); unit != map.end(); ++unit)
            numbers.push_back(unit->first);
        std::vector<FtpClientUnitParam> records(map.size());
        if (getUnits(static_cast<int32_t>(numbers.size()), firstOf(numbers), firstOf(records)) != 1) return;
        std::size_t i = 0;
        for (FtpClientUnitMap::iterator unit = map.begin(); unit != map.end(); ++unit)
            unit->second.record = records[i++];
    } catch (const std::exception&) {
        // Out of memory before the map was touched: it stays as it was.
    }
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientShowDlg(int32_t readOnly, int32_t unitNumber)
{
    return library().showDlg ? library().showDlg(readOnly, unitNumber) : 2;
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetPrintLetters(int32_t hostContext,
                                                           const FtpClientUnitParam* record, int32_t unused,
                                                           FtpFileTransPrintLetters* letters)
{
    return library().getPrintLetters ? library().getPrintLetters(hostContext, record, unused, letters) : 0;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientReleasePrintLetters(FtpFileTransPrintLetters* letters)
{
    if (library().releasePrintLetters) library().releasePrintLetters(letters);
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetDetailLetters(int32_t hostContext,
                                                            const FtpClientUnitParam* record, int32_t unused,
                                                            FtpLetter* letters)
{
    return library().getDetailLetters ? library().getDetailLetters(hostContext, record, unused, letters) : 0;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientReleaseDetailLetters(FtpLetter* letters)
{
    if (library().releaseDetailLetters) library().releaseDetailLetters(letters);
}

} // extern "C"
