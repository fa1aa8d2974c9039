// A stand-in for libWexFTPClient that the reference host's tests load in its
// place: it keeps what it is handed, reports what it was asked on stdout, and
// behaves as the environment tells it:
//   STAND_IN_RESULT=n   dllFTPClientShowDlg returns n (default 2)
//   STAND_IN_EDIT=1     switches unit 7's FTP client function on in its copy
// Built with STAND_IN_LETTERS it also offers the four letters exports.
#include "WexFTPClient.h"

#include "model/device_codes.h"
#include "model/unit_param.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Null until the host calls dllFTPClientSetGFunction; until then service() finds nothing and its
// callers take their fallback texts.
FtpHostResolver g_resolver = nullptr;
// The library's own copy of the host's units. A change made here reaches the host only when it
// calls dllFTPClientGetData.
FtpClientUnitMap g_units;
FtpClientUnitNames g_names;
int32_t g_notation = 0;
int32_t g_context = 0;

// The cast is unchecked: Fn must be the signature that belongs to service number n. Callers test
// the result for null before calling it.
template <class Fn> Fn service(int n) { return g_resolver ? reinterpret_cast<Fn>(g_resolver(n)) : nullptr; }

#ifdef STAND_IN_LETTERS
// The size counts the terminating NUL, which calloc's zeroed memory supplies: "server 3" has 8
// characters and gets size 9. An empty text leaves the letter as it came. Memory comes from this
// library's allocator, so it has to go back through take() here and not be freed by the host.
void give(FtpLetter& letter, const std::string& text)
{
    if (text.empty()) return;
    letter.size = static_cast<uint32_t>(text.size() + 1);
    letter.text = static_cast<char*>(std::calloc(letter.size, 1));
    std::memcpy(letter.text, text.data(), text.size());
}

// Size 0 means there is nothing to free. Resetting both members makes a second release of the same
// letter do nothing.
void take(FtpLetter& letter)
{
    if (letter.size == 0) return;
    std::free(letter.text);
    letter.text = nullptr;
    letter.size = 0;
}

// The record stores the host's device code while the service is called with the library's, hence
// the conversion. A missing service or a null answer becomes an empty text, which give() then
// skips.
std::string deviceText(int32_t context, uint8_t hostCode, uint32_t number)
{
    const auto fn = service<FtpFormatDevTextFn>(FTP_SVC_FORMAT_DEV_TEXT);
    const char* text = fn ? fn(context, wexftp::hostToLibraryDeviceCode(hostCode), number, 1, 1) : nullptr;
    return text ? text : "";
}
#endif

} // namespace

extern "C" {

WEXFTP_API void WEXFTP_CALL dllFTPClientSetGFunction(FtpHostResolver resolver) { g_resolver = resolver; }

WEXFTP_API void WEXFTP_CALL dllFTPClientSetData(FtpClientUnitMap** units, FtpClientUnitNames** names, int32_t,
                                                int32_t notation, int32_t context)
{
    g_units = **units;
    g_names = **names;
    g_notation = notation;
    g_context = context;
    const char* edit = std::getenv("STAND_IN_EDIT");
    // The whole text must be "1", so "10" switches nothing on. The contains() test comes first
    // because at() throws for a unit that is not in the map.
    if (edit && std::strcmp(edit, "1") == 0 && g_units.contains(7)) g_units.at(7).record.functionSwitch = 1;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientGetData(FtpClientUnitMap** units)
{
    FtpClientUnitMap& host = **units;
    // With a different number of units nothing is written back. Otherwise only each unit's record
    // is replaced; the host's keys and the other data of its units stay as they are.
    if (host.size() != g_units.size()) return;
    for (auto& [number, data] : host) data.record = g_units[number].record;
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientShowDlg(int32_t readOnly, int32_t unitNumber)
{
    // Asking the host for a type name from inside the window call shows in the printed line
    // whether the host's services can be reached from here.
    const auto typeName = service<FtpGetDevTypeNameFn>(FTP_SVC_GET_DEV_TYPE_NAME);
    std::printf(
        "stand-in window: read-only %d, unit %d, notation %d, context %d, units %zu, names %zu, type 6 %s\n",
        readOnly, unitNumber, g_notation, g_context, g_units.size(), g_names.size(),
        typeName ? typeName(6, 0) : "(no service)");
    // Output to a pipe is buffered, so without the flush the line could come out after later host
    // output, or not at all if the process is ended abruptly.
    std::fflush(stdout);
    const char* result = std::getenv("STAND_IN_RESULT");
    // atoi turns a text that is no number into 0; the default 2 applies only when the variable is
    // not set.
    return result ? std::atoi(result) : 2;
}

#ifdef STAND_IN_LETTERS
// The caller passes FTP_FILE_TRANS_COUNT elements, zeroed, because settings that are not
// configured leave their element untouched and the release relies on size 0 there. Returns 0
// without writing when the record or the array is null, else 1.
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetPrintLetters(int32_t context, const FtpClientUnitParam* record,
                                                           int32_t, FtpFileTransPrintLetters* letters)
{
    if (!record || !letters) return 0;
    for (int n = 0; n < FTP_FILE_TRANS_COUNT; ++n) {
        const FtpFileTransSetting& e = wexftp::fileTrans(*record, n);
        if (!wexftp::isConfigured(e)) continue;
        give(letters[n].server, "server " + std::to_string(wexftp::serverNumber(e)));
        // Only a device setting that is not a get receives the two device letters; the others end
        // up with the server letter alone.
        if (wexftp::isDevice(e) && !wexftp::isGet(e)) {
            give(letters[n].device, deviceText(context, e.deviceType, e.deviceNumber));
            give(letters[n].referenceDevice,
                 deviceText(context, e.referenceDeviceType, e.referenceDeviceNumber));
        }
    }
    return 1;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientReleasePrintLetters(FtpFileTransPrintLetters* letters)
{
    if (!letters) return;
    for (int n = 0; n < FTP_FILE_TRANS_COUNT; ++n) {
        FtpFileTransPrintLetters& l = letters[n];
        // The list covers more letters than dllFTPClientGetPrintLetters fills. The unfilled ones
        // have size 0 and are passed over by take().
        for (FtpLetter* f : {&l.server, &l.direction, &l.object, &l.destination, &l.source, &l.deleteSource,
                             &l.device, &l.dataFormat, &l.wordCount, &l.continuousCount,
                             &l.deviceValueInFileName, &l.referenceDevice, &l.sendFileName})
            take(*f);
    }
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetDetailLetters(int32_t, const FtpClientUnitParam* record,
                                                            int32_t, FtpLetter* letters)
{
    if (!record || !letters) return 0;
    for (int n = 0; n < FTP_FILE_TRANS_COUNT; ++n) {
        const FtpFileTransSetting& e = wexftp::fileTrans(*record, n);
        if (wexftp::isConfigured(e) && e.enableFlag == 1)
            give(letters[n], "first line " + std::to_string(n) + "\r\nsecond line\r\n");
    }
    return 1;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientReleaseDetailLetters(FtpLetter* letters)
{
    if (!letters) return;
    for (int n = 0; n < FTP_FILE_TRANS_COUNT; ++n) take(letters[n]);
}
#endif

} // extern "C"
