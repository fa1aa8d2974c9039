// The system's socket calls that the connection test makes for libcurl: one
// implementation per platform.
#pragma once

#include <curl/curl.h>

namespace wexftp::net {

// A new socket that no child process inherits; CURL_SOCKET_BAD when none.
curl_socket_t openSocket(int family, int type, int protocol);
int closeSocket(curl_socket_t socket);
// Ends every wait on the socket, in both directions.
void shutDownSocket(curl_socket_t socket);
// Ends the waits for what the peer sends; sending still works.
void shutDownReading(curl_socket_t socket);
// What tells the socket behind a number from a later one under the same
// number (0 when the number names no socket).
unsigned long long socketIdentity(curl_socket_t socket);
// A handle of the socket's own for its taker, who closes it with
// closeOwnHandle: a shut-down through it reaches that socket and no other,
// whoever closes the first number meanwhile. Where the system has no second
// handle within a process, the socket itself (CURL_SOCKET_BAD: none).
curl_socket_t ownHandle(curl_socket_t socket);
void closeOwnHandle(curl_socket_t own, curl_socket_t socket);

} // namespace wexftp::net
