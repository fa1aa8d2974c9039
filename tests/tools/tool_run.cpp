/*
 * Starts the settings program as a child process with its standard streams tied to files in a
 * scratch folder, waits for it to end and hands back its exit status and both texts. With files
 * instead of pipes the child cannot block on a full pipe while the caller only waits. The other
 * helpers read and write raw bytes, and settings files are encoded in this process, so the tests'
 * input does not depend on the program being run. The sample record's values are spelled out in
 * the expected texts of the tests, so the two must change together.
 */
#include "tool_run.h"

#include "file/settings_file.h"
#include "model/unit_param.h"
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace wexftp::tools::test {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const std::filesystem::path& p)
{
    std::string out;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return out;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
    std::fclose(f);
    return out;
}

} // namespace

ToolRun runSettingsTool(const std::vector<std::string>& args, const std::string& input)
{
    ScratchDir io;
    const std::string inPath = io.path("stdin");
    const std::string outPath = io.path("stdout");
    const std::string errPath = io.path("stderr");
    // Written even when the input is empty: a program that reads standard input then meets its end
    // at once instead of waiting for a terminal.
    writeText(inPath, input);

    std::vector<std::string> argv{WEXFTP_SETTINGS_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // These pointers lead into the strings of argv, so argv must not change from here until the
    // spawn. The null pointer after them marks the end of the list.
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // The program's path is used as it stands, without a search through PATH. The child inherits
    // this process's umask, resource limits and ignored signals, which some tests rely on.
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    ToolRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << cargv[0];
        return run;
    }
    int wstatus = 0;
    // A signal can interrupt the wait before the child has ended, so it is tried again.
    while (waitpid(pid, &wstatus, 0) < 0) {
    }
    // A program ended by a signal gives -1, which no real exit status, 0 to 255, can be mistaken
    // for.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    // Read only after the child has ended, so the files are complete, and before io goes out of
    // scope.
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    return run;
}

std::vector<std::uint8_t> readBytes(const std::string& path)
{
    const std::string s = slurp(path);
    return {s.begin(), s.end()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::uint8_t> settingsFileOf(const FtpClientUnitParam& rec)
{
    const SettingsFileBytes bytes = encodeSettingsFile(rec);
    return {bytes.begin(), bytes.end()};
}

void writeSettingsFile(const std::string& path, const FtpClientUnitParam& rec)
{
    writeBytes(path, settingsFileOf(rec));
}

FtpClientUnitParam sampleRecord()
{
    const CodePage& cp = activeCodePage();
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;

    FtpServerSetting& s0 = server(rec, 0);
    setAddress(s0, "192.168.0.10");
    setRootDirectory(s0, "/data/");
    setUserId(s0, "plc");
    setPassword(s0, "s3cretPW");
    s0.openMode = 1;
    s0.timeout = 120;
    FtpServerSetting& s1 = server(rec, 1);
    setAddress(s1, "ftp.example.com");
    setRootDirectory(s1, "/");
    setUserId(s1, "logger");
    setPassword(s1, "pw");
    // Unit 2 stands for hours, so with an interval of 24 the program shows 24小时.
    s1.retryIntervalUnit = 2;
    s1.retryInterval = 24;

    FtpFileTransSetting& put = fileTrans(rec, 0); // PUT of a file, with a Chinese folder
    put.enableFlag = 1;
    put.transferFlags = 0;
    // The record stores bytes of the active code page, so text outside ASCII has to be converted
    // from UTF-8 first.
    setDestinationPath(put, cp.fromUtf8("/data/日志"));
    setSourcePath(put, "/MMC/a.csv");
    FtpFileTransSetting& get = fileTrans(rec, 1); // GET of a file with a wildcard name
    get.enableFlag = 1;
    get.transferFlags = FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE;
    setDestinationPath(get, "/MMC/in");
    setSourcePath(get, "/data/out/*.csv");
    FtpFileTransSetting& dev = fileTrans(rec, 2); // PUT of devices to server 1
    dev.enableFlag = 1;
    // The 1 is the number of the server, here kept in the same field as the option bits. Transfers
    // 0 and 1 leave it at 0 and so name server 0.
    dev.transferFlags = 1 | FTP_TRANS_DEVICE;
    setDestinationPath(dev, "/values");
    dev.deviceType = 19;
    dev.deviceNumber = 100;
    dev.continuousCount = 10;
    dev.dataFormat = 1;
    dev.wordCount = 2;
    dev.fileNameOptions = FTP_NAME_DEVICE_VALUE | FTP_NAME_YEAR | FTP_NAME_SECOND;
    setSendFileName(dev, "VAL");
    dev.referenceDeviceType = 4;
    dev.referenceDeviceNumber = 7;

    // Entry 3 rather than 0, so that a mix-up between an entry's position and its number would
    // show in the output.
    FtpLogTraceSetting& log = logTrace(rec, 3);
    log.enableFlag = 1;
    log.logFlags = 1 | FTP_LOG_DELETE_FILE | FTP_LOG_TRANSFER_CONTROL;
    setDestinationPath(log, "/trace/");
    return rec;
}

} // namespace wexftp::tools::test
