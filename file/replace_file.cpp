/*
 * Runs the steps of a save in an order where each failure leaves the old file in place. Refusals
 * that need no new file come first; after that, one path closes the new file, removes it on
 * failure and tells the watch. The reason for a failure travels in errno, which later calls may
 * overwrite, so it is held in a local until the end.
 */
#include "file/replace_file.h"

#include "file/replace_steps.h"
#include "file/temp_files.h"

#include <cerrno>

namespace wexftp {

namespace {

ReplaceResult refused(int why)
{
    errno = why;
    return ReplaceResult::OpenFailed;
}

} // namespace

ReplaceResult replaceFile(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes,
                          TempFileWatch* watch)
{
    using namespace replace_steps;
    // A path ending in a slash names no file.
    if (requested.filename().empty()) return refused(EISDIR);
    Target target;
    if (const ReplaceResult r = resolve(requested, target); r != ReplaceResult::Ok) return r;
    // Refuse what opening the target itself for writing would refuse.
    if (target.exists) {
        if (const int why = writeRefusal(target); why != 0) return refused(why);
    }
    const Place place = placeOf(target);
    // Before the new file is made: stale files may be what fills the disk.
    removeStaleTempFiles(place.folder);
    NewFile file = NewFile::createBeside(place);
    if (!file.valid()) return ReplaceResult::OpenFailed;
    if (watch) watch->created(file.path().c_str());
    if (target.exists) file.takeOver(target);

    bool done = file.write(bytes) && file.flush();
    // Meaningful only when done is false.
    int why = errno;
    // The close happens in either case, but its error counts only if writing and flushing
    // succeeded, so the first failure's reason is kept.
    if (!file.close() && done) {
        done = false;
        why = errno;
    }
    if (done && !putInPlace(file, target)) {
        done = false;
        why = errno;
    }
    if (!done) removeNewFile(file);
    if (watch) watch->gone();
    if (done) return ReplaceResult::Ok;
    errno = why;
    return ReplaceResult::WriteFailed;
}

} // namespace wexftp
