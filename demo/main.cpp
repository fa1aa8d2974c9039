// wexftp-demo: the reference host. Loads libWexFTPClient at run time, hands it
// the sample host's device services and a project, runs the settings window
// and takes the records back after OK.
#include "demo/client_library.h"
#include "demo/demo_options.h"
#include "demo/local_ftp_server.h"
#include "demo/project_file.h"
#include "demo/project_summary.h"
#include "demo/sample_project.h"
#include "demo/sample_services.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace wexftp::demo {
namespace {

// kUsage is for a bad command line only. Closing the window without OK still ends with kOk.
enum Exit { kOk = 0, kFailed = 1, kUsage = 2 };

// Returns the exit code, so that a caller can report and leave in one statement.
int fail(const std::string& message)
{
    std::fprintf(stderr, "wexftp-demo: %s\n", message.c_str());
    return kFailed;
}

// A path given with --library is the only one tried. Otherwise the first default path that opens
// wins, and the messages of the failed ones are gathered, so that the final error tells why each
// was refused.
std::optional<ClientLibrary> loadLibrary(const DemoOptions& o, std::string& error)
{
    if (!o.library.empty()) return ClientLibrary::open(o.library, error);
    std::string tried;
    for (const std::string& path : defaultLibraryPaths()) {
        std::string why;
        if (auto lib = ClientLibrary::open(path, why)) return lib;
        tried += "\n  " + why;
    }
    error = "libWexFTPClient.so not found (use --library PATH); tried:" + tried;
    return std::nullopt;
}

// The local FTP server's folders, gone when the demo ends. A folder of its own,
// made new and open to this user only: the accounts file in it holds the sample
// passwords, and a name someone else made first is never taken over.
class ServerHome {
public:
    ServerHome()
    {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        std::random_device random;
        // create_directory returns false for a name that already exists, so only a folder made by
        // this very call is accepted. After 16 failed attempts path_ stays empty, which
        // LocalFtpServer turns into its problem text.
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                temp / ("wexftp-demo-ftp-" + std::to_string(getpid()) + "-" + std::to_string(random()));
            std::error_code ec;
            if (!std::filesystem::create_directory(candidate, ec)) continue;
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
            path_ = candidate;
        }
    }
    // The destructor deletes the folder, so a copy would delete it while the other object still
    // uses it.
    ServerHome(const ServerHome&) = delete;
    ServerHome& operator=(const ServerHome&) = delete;
    ~ServerHome()
    {
        if (path_.empty()) return;
        // The overload with an error code is used because an exception must not leave a
        // destructor; a folder that cannot be removed is left behind silently.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Lists the exports the hand-over cannot do without, and is empty when they are all there. showDlg
// counts only when a window will open, so --no-window also works with a library that lacks it.
std::string missingExports(const ClientLibrary& lib, bool window)
{
    const ClientExports& x = lib.exports();
    std::string missing;
    auto need = [&](const void* fn, const char* name) {
        if (!fn) missing += std::string(missing.empty() ? "" : ", ") + name;
    };
    need(reinterpret_cast<const void*>(x.setData), "dllFTPClientSetData");
    need(reinterpret_cast<const void*>(x.getData), "dllFTPClientGetData");
    if (window) need(reinterpret_cast<const void*>(x.showDlg), "dllFTPClientShowDlg");
    return missing;
}

int run(const DemoOptions& o)
{
    // Comes before the library is loaded, so the sample can be written without one.
    if (!o.writeSample.empty()) {
        std::string error;
        if (!writeProjectFile(o.writeSample, sampleProject(), error)) return fail(error);
        std::printf("wrote the sample project to %s\n", o.writeSample.c_str());
        return kOk;
    }

    Project project;
    if (o.projectFile.empty()) {
        project = sampleProject();
    } else {
        std::string error;
        auto read = readProjectFile(o.projectFile, error);
        if (!read) return fail(error);
        project = std::move(*read);
    }

    std::string error;
    const auto lib = loadLibrary(o, error);
    if (!lib) return fail(error);
    const ClientExports& x = lib->exports();
    if (!x.setGFunction) return fail(lib->path() + " lacks the export dllFTPClientSetGFunction");
    // Given to the library first, so that the device services are in place for the letters and the
    // window alike.
    x.setGFunction(sampleResolver());

    const std::int32_t notation = o.altNotation ? 1 : 0;
    const std::int32_t hostContext = o.altNotation ? 1 : 0; // bit 0: alternative notation in device texts

    // Leaves before setData and before any server starts: with --letters the options for the
    // window and the FTP server have no effect.
    if (o.letters) {
        std::fputs(describeLetters(x, project, hostContext).c_str(), stdout);
        return kOk;
    }

    // Declared before the window runs, so that it stops (and its folders go) after it.
    std::optional<ServerHome> serverHome;
    // Locals are destroyed in reverse order, so the server stops first and only then does
    // serverHome delete the folder it serves. Swapping the two declarations would remove the files
    // under a running server.
    std::optional<LocalFtpServer> ftpServer;
    if (o.ftpServer) {
        serverHome.emplace();
        ftpServer.emplace(loopbackAccounts(project), serverHome->path());
        if (!ftpServer->started()) return fail("local FTP server: " + ftpServer->problem());
        std::string where;
        for (const std::string& a : ftpServer->addresses()) where += (where.empty() ? "" : ", ") + a;
        std::printf("local FTP server on %s port %u, stopped when the demo ends\n", where.c_str(),
                    static_cast<unsigned>(ftpServer->port()));
        // Output to a pipe or file is usually buffered in full, so without the flush this line
        // could stay unseen for as long as the window is open.
        std::fflush(stdout);
        // The callback runs on another thread while the window is in use, so it captures nothing
        // and touches no local of run.
        ftpServer->watchForEnd([](const std::string& why) {
            std::fprintf(stderr,
                         "wexftp-demo: the local FTP server has ended (%s); the connection test and the "
                         "transfer check no longer reach the sample servers\n",
                         why.c_str());
        });
    }

    const bool window = !o.noWindow;
    if (const std::string missing = missingExports(*lib, window); !missing.empty())
        return fail(lib->path() + " lacks the export(s) " + missing);

    // The exports take the address of a pointer to the map, hence these two variables. Both point
    // into project, and the code below reads project and not units, so it relies on getData
    // filling that same map.
    FtpClientUnitMap* units = &project.units;
    FtpClientUnitNames* names = &project.names;
    x.setData(&units, &names, 0, notation, hostContext);

    if (!window) {
        x.getData(&units);
        std::fputs(describeProject(project).c_str(), stdout);
        return kOk;
    }

    // The default is the first unit in the map's order, or 0 for a project without units, where
    // begin() must not be dereferenced.
    std::int32_t first = project.units.empty() ? 0 : project.units.begin()->first;
    if (o.unit) {
        first = *o.unit;
        // Only a warning: the number is still passed to showDlg as given.
        if (!project.units.contains(first))
            std::fprintf(stderr,
                         "wexftp-demo: unit %d is not in the project; the window opens on the first unit\n",
                         first);
    }
    const std::int32_t result = x.showDlg(o.readOnly ? 1 : 0, first);
    std::printf("settings window closed with %d (%s)\n", result, result == 1 ? "OK" : "not OK");
    // Anything but 1 leaves before getData, so edits are not fetched and the project file stays
    // untouched.
    if (result != 1) return kOk;

    x.getData(&units);
    if (o.projectFile.empty()) {
        std::printf("records taken back; the built-in sample project is not saved (give a project file)\n");
        return kOk;
    }
    // Overwrites the file the project was read from, now with the records that getData brought
    // back.
    if (!writeProjectFile(o.projectFile, project, error)) return fail(error);
    std::printf("saved %s\n", o.projectFile.c_str());
    return kOk;
}

} // namespace
} // namespace wexftp::demo

int main(int argc, char** argv)
{
    using namespace wexftp::demo;
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = parseDemoOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "wexftp-demo: %s\n\n%s", error.c_str(), demoUsage("wexftp-demo").c_str());
        return kUsage;
    }
    // Help that was asked for goes to stdout and counts as success, while after a mistake the same
    // text goes to stderr with kUsage.
    if (options->help) {
        std::fputs(demoUsage("wexftp-demo").c_str(), stdout);
        return kOk;
    }
    return run(*options);
}
