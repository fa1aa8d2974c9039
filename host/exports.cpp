// Host exports: the service table, the session's records and the window.
// Nothing may escape into the host: every export catches everything.
#include "WexFTPClient.h"

#include "host/application.h"
#include "host/host_services.h"
#include "host/session_exchange.h"
#include "host/window_runner.h"

#include <optional>
#include <span>

namespace {

// What SetData and SetUnits share: should copying fail part way (out of
// memory), the session is emptied rather than left with part of the units,
// and the answer is false.
bool storeHostUnits(const FtpClientUnitMap* units, const FtpClientUnitNames* names, int32_t deviceNotation,
                    int32_t hostContext)
{
    wexftp::Application& app = wexftp::application();
    bool whole = true;
    try {
        wexftp::takeHostUnits(app.session, units, names, deviceNotation);
    } catch (...) {
        // Records may already have been replaced while names or numbers are not, so the
        // half-filled session cannot be kept.
        app.session.clear();
        whole = false;
    }
    // Set even when copying failed, so later device texts use the context of this call.
    app.hostContext = hostContext;
    return whole;
}

// The count must not be negative, since the cast would turn -1 into a huge size; both callers
// refuse that first. A null pointer gives an empty span whatever the count.
template <typename T> std::span<T> arrayOf(T* first, int32_t count)
{
    return first ? std::span<T>(first, static_cast<std::size_t>(count)) : std::span<T>();
}

} // namespace

extern "C" {

WEXFTP_API void WEXFTP_CALL dllFTPClientSetGFunction(FtpHostResolver resolver)
{
    try {
        wexftp::hostServices().fill(resolver);
    } catch (...) {
    }
}

WEXFTP_API void WEXFTP_CALL dllFTPClientSetData(FtpClientUnitMap** units, FtpClientUnitNames** names,
                                                int32_t /*unused*/, int32_t deviceNotation,
                                                int32_t hostContext)
{
    // Null at either pointer level counts as an empty project, which replaces the old one. The
    // export returns nothing, so a failed copy shows only as an emptied session.
    storeHostUnits(units ? *units : nullptr, names ? *names : nullptr, deviceNotation, hostContext);
}

WEXFTP_API void WEXFTP_CALL dllFTPClientGetData(FtpClientUnitMap** units)
{
    try {
        if (units) wexftp::giveHostUnits(wexftp::application().session, *units);
    } catch (...) {
    }
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientSetUnits(int32_t count, const int32_t* unitNumbers,
                                                    const FtpClientUnitParam* records,
                                                    const char* const* unitNames, int32_t deviceNotation,
                                                    int32_t hostContext)
{
    // Null arrays are accepted with a count of 0, which empties the session and still answers 1.
    if (count < 0 || (count > 0 && (!unitNumbers || !records))) return 0;
    std::optional<wexftp::HostUnitArrays> gathered;
    try {
        // Gathered before the session is touched: a number given twice or a failed allocation
        // answers 0 and leaves the old project in place. Only a failure in storeHostUnits empties
        // it.
        gathered = wexftp::gatherHostUnits(arrayOf(unitNumbers, count), arrayOf(records, count), unitNames);
    } catch (...) {
        return 0;
    }
    if (!gathered) return 0;
    return storeHostUnits(&gathered->units, &gathered->names, deviceNotation, hostContext) ? 1 : 0;
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetUnits(int32_t count, const int32_t* unitNumbers,
                                                    FtpClientUnitParam* records)
{
    // Unlike in dllFTPClientSetUnits, null arrays are refused even when the count is 0.
    if (count < 0 || !unitNumbers || !records) return 0;
    try {
        // Answers 0 with no record written when the count differs from the session's number of
        // units or a number comes twice.
        return wexftp::giveHostUnitArrays(wexftp::application().session, arrayOf(unitNumbers, count),
                                          arrayOf(records, count))
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientShowDlg(int32_t readOnly, int32_t unitNumber)
{
    try {
        wexftp::FtpClientSession& session = wexftp::application().session;
        // Before any edit: the window's Cancel compares against it.
        session.settleSnapshot();
        // An unknown number selects the first unit, yet the window is still passed the number the
        // host asked for.
        session.selectUnitByNumber(unitNumber);
        // Every result but 1 becomes 2, the same answer as for an exception.
        return wexftp::runSettingsWindow(readOnly != 0, unitNumber) == 1 ? 1 : 2;
    } catch (...) {
        return 2;
    }
}

} // extern "C"
