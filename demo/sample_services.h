// The sample host's service table: the fifteen services the library calls,
// with the C signatures of the public header, and the resolver that hands
// them over by service number.
#pragma once

#include "WexFTPClient.h"

#include <array>
#include <cstdint>

extern "C" {
// Address of service n (1..21); 0 for any other number.
intptr_t WEXFTP_CALL sampleResolve(int32_t serviceNumber);
}

namespace wexftp::demo {

// The resolver that answers every service.
FtpHostResolver sampleResolver();
// A resolver that answers 0 for service n and every later one, so that the
// library's table stops there (n from 1 to 21; other values: the full resolver).
FtpHostResolver sampleResolverStoppingAt(int serviceNumber);

// What the services were asked, for tests: a count per service number and
// the arguments of the last call (fields a service does not take stay 0).
struct SampleServiceCall {
    int type = 0;
    std::uint32_t number = 0;
    std::int32_t context = 0;
};
struct SampleServiceLog {
    std::array<unsigned, FTP_SVC_LAST + 1> count{};
    std::array<SampleServiceCall, FTP_SVC_LAST + 1> last{};
};
const SampleServiceLog& sampleServiceLog();
void clearSampleServiceLog();

} // namespace wexftp::demo
