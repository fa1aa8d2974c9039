// The texts of the letters handed to the host, from one file transfer entry as
// the host holds it (host device type codes). An empty text is not handed over.
#pragma once

#include "WexFTPClient.h"
#include "text/transfer_text.h"

#include <array>
#include <cstddef>
#include <string>

namespace wexftp {

// Positions of the print letters, in the order of FtpFileTransPrintLetters.
enum PrintLetter : std::size_t {
    kLetterServer,
    kLetterDirection,
    kLetterObject,
    kLetterDestination,
    kLetterSource,
    kLetterDeleteSource,
    kLetterDevice,
    kLetterDataFormat,
    kLetterWordCount,
    kLetterContinuousCount,
    kLetterDeviceValueInFileName,
    kLetterReferenceDevice,
    kLetterSendFileName,
    kPrintLetterCount
};
static_assert(sizeof(FtpFileTransPrintLetters) == kPrintLetterCount * sizeof(FtpLetter));

using PrintLetterTexts = std::array<std::string, kPrintLetterCount>;

// Replaces texts by the print letter texts of the entry (all empty for an entry
// that is not configured). Callers keep one PrintLetterTexts for many entries so
// that its strings keep their capacity.
void makePrintLetterTexts(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& texts);
// Replaces text by the detail text of a configured and enabled entry, or empties it.
void makeDetailLetterText(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, std::string& text);

} // namespace wexftp
