// Small record fixtures for the server rules tests.
#pragma once

#include "model/unit_param.h"

#include <cstdint>
#include <string>

namespace wexftp::testing {

inline FtpFileTransSetting& putFile(FtpClientUnitParam& rec, int id, int server, const std::string& dst,
                                    const std::string& src)
{
    FtpFileTransSetting& e = fileTrans(rec, id);
    e.enableFlag = 1;
    clearFlags(e);
    setServerNumber(e, server);
    setDestinationPath(e, dst);
    setSourcePath(e, src);
    return e;
}

inline FtpFileTransSetting& getFile(FtpClientUnitParam& rec, int id, int server, const std::string& dst,
                                    const std::string& src)
{
    FtpFileTransSetting& e = putFile(rec, id, server, dst, src);
    setGet(e, true);
    return e;
}

inline FtpLogTraceSetting& logTo(FtpClientUnitParam& rec, int id, int server, const std::string& dst)
{
    FtpLogTraceSetting& e = logTrace(rec, id);
    e.enableFlag = 1;
    clearFlags(e);
    setServerNumber(e, server);
    setDestinationPath(e, dst);
    return e;
}

// Only the root varies between servers set up here; address and user are the same for each.
inline void configure(FtpClientUnitParam& rec, int s, const std::string& root)
{
    setAddress(server(rec, s), "10.0.0.1");
    setUserId(server(rec, s), "user");
    setRootDirectory(server(rec, s), root);
}

// A root of exactly n bytes: "/" + letters + "/".
inline std::string rootOf(std::size_t n) { return "/" + std::string(n - 2, 'r') + "/"; }

} // namespace wexftp::testing
