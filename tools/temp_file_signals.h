// Removal of the tool's temporary file when SIGINT, SIGTERM or SIGHUP ends the
// process mid-save; the signal then ends the process as it would have.
#pragma once

#include "file/replace_file.h"

namespace wexftp::tools {

// Installs the handlers on first use (a signal the tool was started with
// ignored stays ignored) and is given to replaceFile for every save.
TempFileWatch& signalCleanup();

} // namespace wexftp::tools
