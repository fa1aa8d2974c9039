// A small host for text tests: device texts "<name><number>" for a few types,
// bit devices 0 and 27, and a log of what FormatDevText and IsBitDev were asked.
#pragma once

#include "WexFTPClient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wexftp::fake {

// One FormatDevText query with its arguments in call order. The defaulted equality lets a test
// compare the whole log with an expected list.
struct DevTextCall {
    std::int32_t context;
    std::uint8_t type;
    std::uint32_t number;
    std::int32_t a;
    std::int32_t b;
    bool operator==(const DevTextCall&) const = default;
};

// Both logs are single objects for the whole program and grow until clearLog() is called. A test
// that compares them must clear them first, or it also sees the queries of earlier tests.
inline std::vector<DevTextCall> devTextCalls;
inline std::vector<std::uint8_t> bitDevCalls;
// Benchmarks switch the log off.
inline bool logCalls = true;

inline void clearLog()
{
    devTextCalls.clear();
    bitDevCalls.clear();
}

inline const char* typeName(std::uint8_t type)
{
    switch (type) {
    case 0:
        return "X";
    case 4:
        return "W";
    case 6:
        return "D";
    case 19:
        return "ZR";
    case 27:
        return "M";
    default:
        return "?";
    }
}

inline bool isBit(std::uint8_t type) { return type == 0 || type == 27; }

// Takes the slot of a service number that resolve() does not list. Its signature need not be the
// one the slot stands for, so its address is there to be stored, not called.
inline void WEXFTP_CALL storedOnly() {}
inline void WEXFTP_CALL getDevLabelTable(std::uint8_t, std::intptr_t, const FtpDevLabelTable** t)
{
    *t = nullptr;
}
inline void WEXFTP_CALL getDevTypeComment(std::uint8_t, const char** t, std::int32_t) { *t = ""; }
inline const char* WEXFTP_CALL getDevTypeName(std::uint8_t type, std::int32_t) { return typeName(type); }
inline const char* WEXFTP_CALL formatDev(std::uint8_t, std::uint32_t, std::int32_t, std::int32_t)
{
    return "";
}
inline void WEXFTP_CALL offsetDev(FtpDevRef*, std::int32_t, std::int32_t, std::int32_t) {}
inline std::uint8_t WEXFTP_CALL getLabelDevType(std::uint8_t type) { return type; }
inline std::int32_t WEXFTP_CALL getDevRange(std::uint8_t, std::uint32_t* lo, std::uint32_t* hi)
{
    *lo = 0;
    *hi = 9999;
    return 1;
}
inline std::int32_t WEXFTP_CALL isBitDev(std::uint8_t type)
{
    // Logs the code exactly as it arrives, so a test can see whether the library translated a code
    // before asking.
    if (logCalls) bitDevCalls.push_back(type);
    return isBit(type) ? 1 : 0;
}
inline std::int32_t WEXFTP_CALL hasWordFormats(std::uint8_t) { return 1; }
inline std::int32_t WEXFTP_CALL isDoubleWordDev(std::uint8_t) { return 0; }
inline std::intptr_t WEXFTP_CALL getLabelContext() { return 0; }
inline const char* WEXFTP_CALL getDevTypeAltName(std::uint8_t type) { return typeName(type); }
inline const char* WEXFTP_CALL formatDevText(std::int32_t context, std::uint8_t type, std::uint32_t number,
                                             std::int32_t a, std::int32_t b)
{
    if (logCalls) devTextCalls.push_back({context, type, number, a, b});
    // Static, so the returned pointer is still valid after the return. Each call overwrites the
    // one buffer, so a caller must copy the text before asking for the next: D200 turns into D7
    // when type 6, number 7 follows type 6, number 200.
    static std::string text;
    text = typeName(type) + std::to_string(number);
    return text.c_str();
}
inline const char* WEXFTP_CALL formatDevNumberAlt(std::uint8_t, std::uint32_t, std::int32_t, std::int32_t)
{
    return "";
}
inline std::int32_t WEXFTP_CALL parseDevText(const char*, FtpDevRef*, std::int32_t*, std::int32_t,
                                             std::int32_t)
{
    // Reports 0 and leaves both outputs untouched.
    return 0;
}

// Maps a service number to the address of its fake. The integer carries no signature, so each fake
// must have the exact parameters and calling convention that its slot is called with.
inline std::intptr_t WEXFTP_CALL resolve(std::int32_t n)
{
    // The slots hold function addresses as integers, as a host hands them over.
    auto addr = [](auto fn) { return reinterpret_cast<std::intptr_t>(fn); };
    switch (n) {
    case FTP_SVC_GET_DEV_LABEL_TABLE:
        return addr(&getDevLabelTable);
    case FTP_SVC_GET_DEV_TYPE_COMMENT:
        return addr(&getDevTypeComment);
    case FTP_SVC_GET_DEV_TYPE_NAME:
        return addr(&getDevTypeName);
    case FTP_SVC_FORMAT_DEV:
        return addr(&formatDev);
    case FTP_SVC_OFFSET_DEV:
        return addr(&offsetDev);
    case FTP_SVC_GET_LABEL_DEV_TYPE:
        return addr(&getLabelDevType);
    case FTP_SVC_GET_DEV_RANGE:
        return addr(&getDevRange);
    case FTP_SVC_IS_BIT_DEV:
        return addr(&isBitDev);
    case FTP_SVC_HAS_WORD_FORMATS:
        return addr(&hasWordFormats);
    case FTP_SVC_IS_DOUBLE_WORD_DEV:
        return addr(&isDoubleWordDev);
    case FTP_SVC_GET_LABEL_CONTEXT:
        return addr(&getLabelContext);
    case FTP_SVC_GET_DEV_TYPE_ALT_NAME:
        return addr(&getDevTypeAltName);
    case FTP_SVC_FORMAT_DEV_TEXT:
        return addr(&formatDevText);
    case FTP_SVC_FORMAT_DEV_NUMBER_ALT:
        return addr(&formatDevNumberAlt);
    case FTP_SVC_PARSE_DEV_TEXT:
        return addr(&parseDevText);
    default:
        // An unlisted number still gets a nonzero address, so it does not look like a missing
        // service.
        return addr(&storedOnly);
    }
}

} // namespace wexftp::fake
