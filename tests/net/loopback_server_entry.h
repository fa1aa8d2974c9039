// A record's server entry that points at a test server on 127.0.0.1: passive
// mode, a time-out of 30 s, the given login and root directory.
#pragma once

#include "model/unit_param.h"

#include <cstdint>
#include <string_view>

namespace wexftp::net::test {

inline void connectToLoopback(FtpClientUnitParam& rec, int s, std::uint16_t port, std::string_view userId,
                              std::string_view password, std::string_view root = "/pub/")
{
    FtpServerSetting& stored = server(rec, s);
    setAddress(stored, "127.0.0.1");
    setRootDirectory(stored, root);
    setUserId(stored, userId);
    setPassword(stored, password);
    stored.portNumber = port;
    stored.openMode = 1;
    stored.timeout = 30;
}

} // namespace wexftp::net::test
