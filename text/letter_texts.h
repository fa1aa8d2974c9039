// The texts of the letters handed to the host, from one file transfer entry
// with the library's device codes (the exports convert a copy of the host's
// entry). An empty text is not handed over.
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

// The print letter texts of one entry, side by side in one buffer: each is
// written once, in the order of the letters, after the ones before it.
class PrintLetterTexts {
public:
    // The buffer to append the text of letter i to; ends the letter written before.
    TextBuffer& next(PrintLetter i)
    {
        close();
        open_ = i;
        start_[i] = text_.size();
        return text_;
    }
    // Ends the letter being written.
    void close()
    {
        if (open_ != kPrintLetterCount) end_[open_] = text_.size();
        open_ = kPrintLetterCount;
    }
    void clear()
    {
        text_.clear();
        start_.fill(0);
        end_.fill(0);
        open_ = kPrintLetterCount;
    }
    std::string_view operator[](std::size_t i) const
    {
        return text_.view().substr(start_[i], end_[i] - start_[i]);
    }

private:
    TextBuffer text_;
    std::array<std::size_t, kPrintLetterCount> start_{};
    std::array<std::size_t, kPrintLetterCount> end_{};
    std::size_t open_ = kPrintLetterCount;
};

// Replaces texts by the print letter texts of the entry (all empty for an entry
// that is not configured). Callers keep one PrintLetterTexts for many entries so
// that its buffer keeps its room.
void makePrintLetterTexts(const FtpFileTransSetting& entry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, PrintLetterTexts& texts);
// Replaces text by the detail text of a configured and enabled entry, or empties it.
void makeDetailLetterText(const FtpFileTransSetting& entry, const FtpServerBlock& servers,
                          const TransferTextEnv& env, TextBuffer& text);

} // namespace wexftp
