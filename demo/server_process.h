// A server run as a Python program on a loopback address (the demo's FTP
// server, the tests' servers): it prints "PORT <n>" once it listens (or
// "ERROR <why>" when it cannot), may go on printing lines, and ends when its
// standard input closes (forced after a few seconds when it does not).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wexftp::demo {

class ServerProcess {
public:
    // args: the program and its arguments; the interpreter comes first.
    explicit ServerProcess(const std::vector<std::string>& args);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    std::uint16_t port() const { return port_; }
    // Why it did not start, for the failure message.
    const std::string& problem() const { return problem_; }
    // Waits at most limit for a line the server prints after its port.
    bool waitForLine(std::string_view line, std::chrono::milliseconds limit);
    // From now on, onEnd(why) is called on a thread of its own if the server
    // ends before this object stops it ("exit status 1", "signal 9"). What the
    // server prints is no longer kept: waitForLine sees nothing after this.
    void watchForEnd(std::function<void(const std::string& why)> onEnd);

private:
    // The platform's part: start args with pipes to its input and from its
    // output (false with problem_ said), read what it prints, end it.
    bool spawn(const std::vector<std::string>& args);
    bool readSome(std::chrono::milliseconds limit);
    void stop();

    std::int64_t pid_ = -1;
    int input_ = -1;  // the server ends when this closes
    int output_ = -1; // what it prints
    std::string printed_;
    std::uint16_t port_ = 0;
    std::string problem_;
    std::atomic<bool> reaped_ = false; // by the watcher
    std::jthread watcher_;             // stopped before the server is
};

} // namespace wexftp::demo
