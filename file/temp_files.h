// The temporary files the writer puts beside a target: their names, and the
// clean-up of those left behind by a writer that was killed mid-save.
#pragma once

#include <string>
#include <string_view>

namespace wexftp {

// ".<target name>.<pid>.<hex ticks>.<counter>.tmp": hidden, and naming the
// process that writes it, so that a later save can tell a stale one.
std::string tempFileName(std::string_view targetName);

// The writer's process id when name is one of tempFileName's, else 0.
long tempFileWriter(std::string_view name);

// Removes the temporary files in folder whose writer process is gone: only
// regular files of tempFileName's pattern that this user owns. Runs once per
// folder per process; later calls for the same folder return at once.
void removeStaleTempFiles(const std::string& folder);

} // namespace wexftp
