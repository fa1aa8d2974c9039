// Host exports: the service table, the session's records and the window.
// Nothing may escape into the host: every export catches everything.
#include "WexFTPClient.h"

#include "host/application.h"
#include "host/host_services.h"
#include "host/session_exchange.h"
#include "host/window_runner.h"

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
    wexftp::Application& app = wexftp::application();
    try {
        wexftp::takeHostUnits(app.session, units ? *units : nullptr, names ? *names : nullptr,
                              deviceNotation);
    } catch (...) {
        app.session.clear();
    }
    app.hostContext = hostContext;
}

WEXFTP_API void WEXFTP_CALL dllFTPClientGetData(FtpClientUnitMap** units)
{
    try {
        if (units) wexftp::giveHostUnits(wexftp::application().session, *units);
    } catch (...) {
    }
}

WEXFTP_API int32_t WEXFTP_CALL dllFTPClientShowDlg(int32_t readOnly, int32_t unitNumber)
{
    try {
        wexftp::FtpClientSession& session = wexftp::application().session;
        // Before any edit: the window's Cancel compares against it.
        session.settleSnapshot();
        session.selectUnitByNumber(unitNumber);
        return wexftp::runSettingsWindow(readOnly != 0, unitNumber) == 1 ? 1 : 2;
    } catch (...) {
        return 2;
    }
}

} // extern "C"
