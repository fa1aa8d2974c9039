// Removal of the tool's temporary file when SIGINT, SIGTERM or SIGHUP ends the
// process mid-save; the signal then ends the process as it would have. A file
// size limit ends a save, never the process.
#pragma once

#include "file/replace_file.h"

namespace wexftp::tools {

// Installs the handlers on first use (a signal the tool was started with
// ignored stays ignored) and is given to replaceFile for every save.
TempFileWatch& signalCleanup();

// A file size limit (ulimit -f) then fails a write with EFBIG instead of
// ending the process, so that a save past it is an ordinary write error that
// removes its temporary file. The tool's own choice for its own process: the
// library leaves the signals to its host.
void failWritesPastTheSizeLimit();

} // namespace wexftp::tools
