// What the temporary files ask of the system: one implementation per platform.
#pragma once

#include <string>

namespace wexftp {

// This process's id, as tempFileName puts it into a name.
long ownProcessId();

// One look through folder: removes the files of tempFileName's pattern whose
// writer process is gone, where they are regular files this user owns.
void removeStaleTempFilesIn(const std::string& folder);

} // namespace wexftp
