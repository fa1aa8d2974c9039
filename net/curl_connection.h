// One libcurl handle set up for one server, and the FTP control connection it
// keeps between its transfers, driven on the caller's thread. A stop request
// ends any wait within about a tenth of a second, libcurl's blocking ones
// included, and closing waits a short fixed time at most for the server's
// answer to QUIT (or not at all, when the owner does not need it).
#pragma once

#include "net/curl_sockets.h"
#include "net/server_settings.h"
#include "net/withheld_secret.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace wexftp::net {

// The longest wait for the answer to QUIT when a connection is closed.
inline constexpr std::chrono::milliseconds kQuitLimit{2000};

// A whole transfer may take this many time-outs: a server that answers each
// step just in time still cannot hold a transfer for long.
inline constexpr int kTransferTimeoutFactor = 10;

// The code of a reply's final line ("230" of "230 ok", nothing for "230-...").
std::string_view finalReplyCode(std::string_view line);

// What the handle's callbacks hand to the connection's owner while a transfer runs.
class TransferEvents {
public:
    virtual ~TransferEvents() = default;
    // Every reply line of the server, without its line end; never empty.
    virtual void onReply(std::string_view line) = 0;
    // Bytes of a listing; false ends the transfer with CURLE_WRITE_ERROR.
    virtual bool onBody(std::string_view bytes) = 0;
};

class CurlConnection {
public:
    // The handle gets the server's login, open mode and time-out (every wait:
    // the connection, each reply, the data connection, a stalled data
    // transfer; a whole transfer kTransferTimeoutFactor of them), FTP only,
    // with no proxy or .netrc from the environment, the user ID and password
    // never in a URL, and the data connection always to the control
    // connection's address. Check the texts with hasControlCharacter and the
    // address with urlHost first. settings and events must outlive the object.
    CurlConnection(const ServerSettings& settings, TransferEvents& events, std::stop_token stop);
    CurlConnection(const CurlConnection&) = delete;
    CurlConnection& operator=(const CurlConnection&) = delete;
    ~CurlConnection();

    // False when libcurl could not be set up; nothing else may be called then.
    bool valid() const { return multi_ && easy_; }
    CURL* easy() const { return easy_.get(); }
    bool stopped() const { return stop_.stop_requested(); }

    // Runs one transfer as the handle is set; CURLE_ABORTED_BY_CALLBACK after
    // a stop request. The connection stays open for the next one.
    CURLcode perform();

    // Waiting for the answer to QUIT costs a round trip that nothing needs
    // when the owner only reads; the connection test counts it.
    enum class QuitAnswer { waited, notWaited };
    // Ends the connection (QUIT, its answer waited for kQuitLimit at most);
    // later calls do nothing.
    void close(QuitAnswer answer = QuitAnswer::waited);

    // The server's last reply line as a result may hold it (withheld when it
    // shows the password); kept until cleared or set.
    const std::string& lastReply() const { return lastReply_; }
    void setLastReply(std::string reply) { lastReply_ = std::move(reply); }
    // The port the server last offered for a data connection in passive mode; 0 when none.
    std::uint16_t dataPort() const { return dataPort_; }
    // libcurl's text of the last failure since clearErrorText, or the code's own.
    std::string failureText(CURLcode code) const;
    void clearErrorText() { errorText_[0] = '\0'; }
    // The errno of the last failed socket call.
    long osError() const;
    // How long the last transfer took.
    std::chrono::milliseconds took() const;
    // What the next upload sends.
    void setUpload(std::string_view bytes) { upload_ = bytes; }

private:
    struct ShutDown {
        CurlSockets* sockets;
        void operator()() const { sockets->shutDownAll(); }
    };
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onRead(char* buffer, std::size_t size, std::size_t count, void* self);
    void setUp(const ServerSettings& settings);

    TransferEvents& events_;
    const SecretForms secret_;
    std::stop_token stop_;
    std::string lastReply_;
    std::uint16_t dataPort_ = 0;
    std::string_view upload_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    CurlSockets sockets_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_;
    std::stop_callback<ShutDown> onStop_; // last: gone before the sockets
};

} // namespace wexftp::net
