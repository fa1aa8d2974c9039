// Record operations that keep the transfer entries in step with the servers.
#pragma once

#include "WexFTPClient.h"

namespace wexftp::rules {

// Puts newBlock into the record and moves the server-side paths of every
// server whose root directory changed onto the new root.
void storeServerBlock(FtpClientUnitParam& rec, const FtpServerBlock& newBlock);

// When server s is no longer configured, resets every transfer entry and
// clears every log/trace entry that names it. An s outside 0..3 does nothing.
void releaseServer(FtpClientUnitParam& rec, int s);

// How many transfer and log/trace entries releaseServer would change if
// server s were no longer configured: the entries that name s and are not
// already as a release leaves them.
int entriesReleasedWith(const FtpClientUnitParam& rec, int s);

} // namespace wexftp::rules
