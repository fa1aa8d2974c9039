// The settings window as the exports run it: on the host's Qt application, or
// on one the library makes when the host has none.
#include "host/application.h"
#include "host/host_services.h"
#include "host/window_runner.h"
#include "text/clock.h"
#include "ui/kit/seams/host_modal_runner.h"
#include "ui/kit/seams/qt_application.h"
#include "ui/kit/seams/qt_file_dialogs.h"
#include "ui/kit/seams/qt_prompter.h"
#include "ui/sheet/sheet_ftp_main.h"

namespace wexftp {

std::int32_t runSettingsWindow(bool readOnly, std::int32_t unitNumber)
{
    // Held for the whole run so that the library's own application object is
    // destroyed after the Qt globals this run creates.
    const ui::ApplicationUse use;
    // A process with a non-widget application object cannot show windows.
    if (use.application() == nullptr) return ui::CSheetFtpMain::kResultOther;
    ui::QtPrompter prompter;
    ui::QtFileDialogs fileDialogs;
    ui::HostModalRunner modal;
    Application& app = application();
    const ui::UiSeams seams{prompter,
                            fileDialogs,
                            systemClock(),
                            modal,
                            {hostServices(), app.hostContext, app.session.deviceNotation()}};
    ui::CSheetFtpMain sheet(app.session, seams);
    return sheet.Run(readOnly, unitNumber);
}

} // namespace wexftp
