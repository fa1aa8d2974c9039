// The letters exports: texts of a record's file transfer entries handed to the
// host. This is the one place the library hands the host raw memory: every text
// is a zero-filled buffer of its length + 1 bytes that stays the library's until
// the matching release export frees it.
#include "WexFTPClient.h"
#include "host/application.h"
#include "host/host_services.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/clock.h"
#include "text/letter_texts.h"

#include <array>
#include <cstring>
#include <memory>

namespace wexftp {
namespace {

using LetterText = std::unique_ptr<char[]>;

// Letters that are handed over together once every text of the call is made.
// Only the first count_ items are ever written or read, so the array is left
// unfilled: a call hands over far fewer letters than it has room for.
template <std::size_t Capacity> class PendingLetters {
public:
    PendingLetters() = default;
    PendingLetters(const PendingLetters&) = delete;
    PendingLetters& operator=(const PendingLetters&) = delete;
    ~PendingLetters()
    {
        for (std::size_t i = 0; i < count_; ++i) LetterText{items_[i].made.text}.reset();
    }

    void add(FtpLetter& letter, std::string_view text)
    {
        if (text.empty()) return;
        const std::size_t size = text.size() + 1;
        // The text and its NUL fill the buffer: nothing is left unwritten.
        auto buffer = std::make_unique_for_overwrite<char[]>(size);
        std::memcpy(buffer.get(), text.data(), text.size());
        buffer[text.size()] = '\0';
        items_[count_++] = {&letter, {static_cast<std::uint32_t>(size), buffer.release()}};
    }

    void handOver() noexcept
    {
        // Field by field: the host's bytes between them stay as they were.
        for (std::size_t i = 0; i < count_; ++i) {
            items_[i].letter->size = items_[i].made.size;
            items_[i].letter->text = items_[i].made.text;
        }
        count_ = 0;
    }

private:
    struct Item {
        FtpLetter* letter;
        FtpLetter made; // owns its text until handed over
    };
    std::array<Item, Capacity> items_;
    std::size_t count_ = 0;
};

void release(FtpLetter& letter) noexcept
{
    if (letter.size == 0) return;
    LetterText{letter.text}.reset();
    letter.size = 0;
    letter.text = nullptr;
}

std::array<FtpLetter*, kPrintLetterCount> lettersOf(FtpFileTransPrintLetters& p)
{
    return {&p.server,
            &p.direction,
            &p.object,
            &p.destination,
            &p.source,
            &p.deleteSource,
            &p.device,
            &p.dataFormat,
            &p.wordCount,
            &p.continuousCount,
            &p.deviceValueInFileName,
            &p.referenceDevice,
            &p.sendFileName};
}

// The texts of one call share one local time.
TransferTextEnv liveEnv(std::int32_t hostContext, const OnceClock& clock)
{
    application().hostContext = hostContext;
    return {hostServices(), application().hostContext, clock};
}

// The host's entry with the library's device codes, converted once, here: the
// entry itself when no code differs, else copy converted.
const FtpFileTransSetting& libraryEntry(const FtpFileTransSetting& hostEntry, FtpFileTransSetting& copy)
{
    if (hostToLibraryDeviceCode(hostEntry.deviceType) == hostEntry.deviceType &&
        hostToLibraryDeviceCode(hostEntry.referenceDeviceType) == hostEntry.referenceDeviceType)
        return hostEntry;
    copy = hostEntry;
    convertHostToLibrary(copy);
    return copy;
}

} // namespace
} // namespace wexftp

using namespace wexftp;

// Every text is made and allocated before the first letter is written, so a
// failure (out of memory) leaves the array as it was.
extern "C" WEXFTP_API std::int32_t WEXFTP_CALL dllFTPClientGetPrintLetters(std::int32_t hostContext,
                                                                           const FtpClientUnitParam* record,
                                                                           std::int32_t,
                                                                           FtpFileTransPrintLetters* letters)
{
    if (!record || !letters) return 0;
    try {
        const OnceClock clock(systemClock());
        const TransferTextEnv env = liveEnv(hostContext, clock);
        PendingLetters<kFileTransCount * kPrintLetterCount> pending;
        PrintLetterTexts texts;
        FtpFileTransSetting converted;
        for (int n = 0; n < kFileTransCount; ++n) {
            makePrintLetterTexts(libraryEntry(record->fileTransBlock.entries[n], converted),
                                 record->serverBlock, env, texts);
            const auto slots = lettersOf(letters[n]);
            for (std::size_t i = 0; i < kPrintLetterCount; ++i) pending.add(*slots[i], texts[i]);
        }
        pending.handOver();
        return 1;
    } catch (...) {
        return 0;
    }
}

extern "C" WEXFTP_API void WEXFTP_CALL dllFTPClientReleasePrintLetters(FtpFileTransPrintLetters* letters)
{
    if (!letters) return;
    for (int n = 0; n < kFileTransCount; ++n)
        for (FtpLetter* letter : lettersOf(letters[n])) release(*letter);
}

extern "C" WEXFTP_API std::int32_t WEXFTP_CALL dllFTPClientGetDetailLetters(std::int32_t hostContext,
                                                                            const FtpClientUnitParam* record,
                                                                            std::int32_t, FtpLetter* letters)
{
    if (!record || !letters) return 0;
    try {
        const OnceClock clock(systemClock());
        const TransferTextEnv env = liveEnv(hostContext, clock);
        PendingLetters<kFileTransCount> pending;
        TextBuffer text;
        FtpFileTransSetting converted;
        for (int n = 0; n < kFileTransCount; ++n) {
            makeDetailLetterText(libraryEntry(record->fileTransBlock.entries[n], converted),
                                 record->serverBlock, env, text);
            pending.add(letters[n], text.view());
        }
        pending.handOver();
        return 1;
    } catch (...) {
        return 0;
    }
}

extern "C" WEXFTP_API void WEXFTP_CALL dllFTPClientReleaseDetailLetters(FtpLetter* letters)
{
    if (!letters) return;
    for (int n = 0; n < kFileTransCount; ++n) release(letters[n]);
}
