// Starting and stopping the server process, reading what it prints: POSIX.
#include "demo/server_process.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace wexftp::demo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStopLimit = std::chrono::seconds(5);

} // namespace

bool ServerProcess::spawn(const std::vector<std::string>& args)
{
    int output[2] = {-1, -1};
    int input[2] = {-1, -1};
    // Close-on-exec: a server started while this one runs must not hold its
    // input open, or this one would not see it close and would be killed late.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(input, O_CLOEXEC) != 0) {
        problem_ = "no pipe";
        return false;
    }
    // posix_spawn takes pointers to writable characters, so the arguments are copied. cargv points
    // into argv's strings, which must stay unchanged until the spawn is done.
    std::vector<std::string> argv = args;
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not inherit close-on-exec, so descriptors 0 and 1 survive into
    // the server while the originals close themselves.
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = -1;
    // cargv[0] is used as a path, without a search of PATH, so args must hold at least the
    // program.
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The server's ends are closed here. If this process kept the write end of output, reading
    // would never report the end.
    close(input[0]);
    close(output[1]);
    // Stored before the result is checked, so that stop() closes both pipes after a failed start
    // too.
    input_ = input[1];
    output_ = output[0];
    if (spawned != 0) {
        problem_ = "cannot start " + args.front();
        return false;
    }
    pid_ = pid;
    return true;
}

bool ServerProcess::readSome(std::chrono::milliseconds limit)
{
    pollfd p{output_, POLLIN, 0};
    // True also covers a time-out and an interrupted poll, so a caller sees new text only by
    // printed_ growing. False means the output ended or could not be read.
    if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return true;
    char chunk[256];
    const ssize_t n = read(output_, chunk, sizeof chunk);
    if (n <= 0) return false;
    printed_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

void ServerProcess::watchForEnd(std::function<void(const std::string& why)> onEnd)
{
    // At most one watcher, and only for a started server. From here on the watcher reads and drops
    // the output, so text wanted from readSome() must be fetched before.
    if (pid_ <= 0 || output_ < 0 || watcher_.joinable()) return;
    watcher_ = std::jthread([this, output = output_, pid = static_cast<pid_t>(pid_),
                             onEnd = std::move(onEnd)](const std::stop_token& stop) {
        // The server's output closes when it ends.
        char chunk[256];
        for (;;) {
            if (stop.stop_requested()) return;
            pollfd p{output, POLLIN, 0};
            // The short wait bounds how long stop() blocks in join: a stop request is seen within
            // about 100 ms.
            if (poll(&p, 1, 100) <= 0) continue;
            if (read(output, chunk, sizeof chunk) <= 0) break;
        }
        // Reaped here, and then stop() ends no process (its number may be another's by then).
        int status = 0;
        // The output can close shortly before the process can be reaped, so it gets 100 tries 10
        // ms apart, about one second.
        for (int waited = 0; waited < 100 && !reaped_; ++waited) {
            if (stop.stop_requested()) return;
            reaped_ = waitpid(pid, &status, WNOHANG) == pid;
            if (!reaped_) usleep(10000);
        }
        if (stop.stop_requested()) return;
        // onEnd runs on the watcher's thread, so it must not call stop(), which would join that
        // same thread.
        if (!reaped_)
            onEnd("it closed its output"); // it runs on and is stopped as usual
        else if (WIFEXITED(status))
            onEnd("exit status " + std::to_string(WEXITSTATUS(status)));
        else if (WIFSIGNALED(status))
            onEnd("signal " + std::to_string(WTERMSIG(status)));
        else
            onEnd("it ended");
    });
}

void ServerProcess::stop()
{
    // The watcher goes first: it polls output_'s descriptor and sets reaped_, so both may be
    // touched here only after the join.
    if (watcher_.joinable()) {
        watcher_.request_stop();
        watcher_.join();
    }
    // Closing its input is how the server is asked to end; it then has kStopLimit to do so.
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (output_ >= 0) close(output_);
    output_ = -1;
    if (pid_ <= 0 || reaped_) return;
    const auto deadline = Clock::now() + kStopLimit;
    int status = 0;
    // 0 means still running. The process number, or -1 on an error, ends the loop. After five
    // seconds the server is killed, and the blocking wait collects it so that no zombie remains.
    while (waitpid(static_cast<pid_t>(pid_), &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(static_cast<pid_t>(pid_), SIGKILL);
            waitpid(static_cast<pid_t>(pid_), &status, 0);
            break;
        }
        usleep(10000);
    }
    pid_ = -1;
}

} // namespace wexftp::demo
