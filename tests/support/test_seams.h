// Every seam of the UI in its scripted form, bundled as the ui::UiSeams that
// windows, pages and dialogs take.
#pragma once

#include "common/local_time.h"
#include "host/host_services.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_modal_runner.h"
#include "support/scripted_prompter.h"
#include "text/clock.h"
#include "ui/kit/seams/ui_seams.h"

namespace wexftp::test {

struct TestSeams {
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    FixedClock clock{localTime(2024, 5, 6, 7, 8, 9)};
    ScriptedModalRunner modal;
    // Empty until a test fills it from a resolver: every service gives its safe answer.
    FtpHostServices hostServices;
    ui::UiSeams seams{prompter, fileDialogs, clock, modal, {hostServices}};

    operator ui::UiSeams&() { return seams; }
};

} // namespace wexftp::test
