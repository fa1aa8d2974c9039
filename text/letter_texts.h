// The texts of the letters handed to the host, from one file transfer entry as
// the host holds it: env.codes is DeviceCodes::host. An empty text is not
// handed over.
#pragma once

#include "WexFTPClient.h"
#include "text/text_buffer.h"
#include "text/transfer_text.h"

#include <array>
#include <cstddef>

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

using PrintLetterTexts = std::array<TextBuffer, kPrintLetterCount>;

// Replaces texts by the print letter texts of the entry (all empty for an entry
// that is not configured). Callers keep one PrintLetterTexts for many entries so
// that its buffers keep their room.
void makePrintLetterTexts(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& texts);
// Replaces text by the detail text of a configured and enabled entry, or empties it.
void makeDetailLetterText(const FtpFileTransSetting& hostEntry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, TextBuffer& text);

} // namespace wexftp
