// Cost of the letters exports against two baselines: the floor, renderers
// written for this benchmark's record alone (its words taken from the string
// table once, no templates, no checks) that still read every field, ask the
// host for the device texts and hand over the texts as the exports do; and,
// for information, a copy-only baseline that allocates and copies the final
// texts, whose ratio is printed for information. Targets: each export pair at
// most 1.5x its floor.
// The host is the tests' fake with its call log off and a cheaper device text
// answer, so that the figures are the library's own cost and not a device model's.
#include "bench_ratio.h"
#include "model/device_codes.h"
#include "model/unit_param.h"
#include "res/ids.h"
#include "text/clock.h"
#include "text/fake_host.h"
#include "text/string_table.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace wexftp;

constexpr std::int32_t kContext = 1;

// Ten configured entries: four files, three GETs of a device, three PUTs of a
// device (word, bit, and a host-coded word device with date/time parts).
FtpClientUnitParam benchRecord()
{
    FtpClientUnitParam rec = defaultRecord();
    setAddress(rec.serverBlock.servers[0], "192.168.10.20");
    setAddress(rec.serverBlock.servers[1], "ftp.plant.local");
    for (int n = 0; n < 10; ++n) {
        FtpFileTransSetting& e = rec.fileTransBlock.entries[n];
        e.enableFlag = 1;
        if (n < 4) {
            setServerNumber(e, n % 2);
            setGet(e, n >= 2);
            setDestinationPath(e, n >= 2 ? "/MMC/recv/" : "/upload/line1/");
            setSourcePath(e, n >= 2 ? "/export/report.csv" : "/MMC/log/data.csv");
        } else if (n < 7) {
            setDevice(e, true);
            setGet(e, true);
            setDeletesSource(e, true);
            setSourcePath(e, "/recipes/recipe01.bin");
        } else {
            setDevice(e, true);
            setServerNumber(e, 1);
            setDestinationPath(e, "/plc/values/");
            e.deviceType = n == 8 ? 27 : (n == 9 ? 0x30 : 6);
            e.deviceNumber = 1000u * static_cast<std::uint32_t>(n);
            e.dataFormat = 5;
            e.wordCount = 2;
            e.continuousCount = 100;
            setFileNameOptions(
                e, n == 9 ? FileNameOptions::of(true, {NameStamp::Year, NameStamp::Month, NameStamp::Day,
                                                       NameStamp::Hour, NameStamp::Minute, NameStamp::Second})
                          : FileNameOptions::of(true));
            e.referenceDeviceNumber = 50;
            setSendFileName(e, "VALUES");
        }
    }
    return rec;
}

// The fake host's device texts are made with std::to_string and a string
// concatenation, which costs as much as the library's own work on an entry.
// The benchmark host answers the same texts from a buffer it writes in place,
// so that the host's share stays small next to the library's.
const char* WEXFTP_CALL benchFormatDevText(std::int32_t, std::uint8_t type, std::uint32_t number,
                                           std::int32_t, std::int32_t)
{
    static std::array<char, 32> text;
    const std::string_view name = fake::typeName(type);
    name.copy(text.data(), name.size());
    char* end = std::to_chars(text.data() + name.size(), text.data() + text.size() - 1, number).ptr;
    *end = '\0';
    return text.data();
}

std::intptr_t WEXFTP_CALL benchResolve(std::int32_t n)
{
    if (n == FTP_SVC_FORMAT_DEV_TEXT) return reinterpret_cast<std::intptr_t>(&benchFormatDevText);
    return fake::resolve(n);
}

// The texts one get call hands over, by letter position.
struct FinalTexts {
    std::vector<std::pair<std::size_t, std::string>> letters;
};

template <class Letter> FinalTexts collect(const Letter* array, std::size_t count)
{
    FinalTexts out;
    const auto* letters = reinterpret_cast<const FtpLetter*>(array);
    for (std::size_t i = 0; i < count; ++i)
        if (letters[i].size) out.letters.emplace_back(i, letters[i].text);
    return out;
}

// Hands over copies of fixed texts the way the exports do: the same letters
// and sizes as one real call, each buffer filled by its text and NUL. freeAll
// then frees them as the release exports do.
void allocateAndCopy(const FinalTexts& texts, FtpLetter* letters)
{
    for (const auto& [i, text] : texts.letters) {
        auto buffer = std::make_unique_for_overwrite<char[]>(text.size() + 1);
        std::memcpy(buffer.get(), text.data(), text.size());
        buffer[text.size()] = '\0';
        letters[i].size = static_cast<std::uint32_t>(text.size() + 1);
        letters[i].text = buffer.release();
    }
}

void freeAll(FtpLetter* letters, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (!letters[i].size) continue;
        std::unique_ptr<char[]>{letters[i].text}.reset();
        letters[i] = FtpLetter{};
    }
}

struct Setup {
    Setup()
    {
        fake::logCalls = false;
        dllFTPClientSetGFunction(&benchResolve);
    }
    FtpClientUnitParam rec = benchRecord();
};
Setup& setup()
{
    static Setup s;
    return s;
}

void BM_PrintLetters(benchmark::State& state)
{
    std::array<FtpFileTransPrintLetters, 10> letters{};
    for (auto _ : state) {
        dllFTPClientGetPrintLetters(kContext, &setup().rec, 0, letters.data());
        benchmark::DoNotOptimize(letters.data());
        dllFTPClientReleasePrintLetters(letters.data());
    }
}

void BM_PrintLettersBaseline(benchmark::State& state)
{
    std::array<FtpFileTransPrintLetters, 10> letters{};
    dllFTPClientGetPrintLetters(kContext, &setup().rec, 0, letters.data());
    const FinalTexts texts = collect(letters.data(), 130);
    dllFTPClientReleasePrintLetters(letters.data());
    auto* flat = reinterpret_cast<FtpLetter*>(letters.data());
    for (auto _ : state) {
        allocateAndCopy(texts, flat);
        benchmark::DoNotOptimize(flat);
        freeAll(flat, 130);
    }
}

void BM_DetailLetters(benchmark::State& state)
{
    std::array<FtpLetter, 10> letters{};
    for (auto _ : state) {
        dllFTPClientGetDetailLetters(kContext, &setup().rec, 0, letters.data());
        benchmark::DoNotOptimize(letters.data());
        dllFTPClientReleaseDetailLetters(letters.data());
    }
}

void BM_DetailLettersBaseline(benchmark::State& state)
{
    std::array<FtpLetter, 10> letters{};
    dllFTPClientGetDetailLetters(kContext, &setup().rec, 0, letters.data());
    const FinalTexts texts = collect(letters.data(), 10);
    dllFTPClientReleaseDetailLetters(letters.data());
    for (auto _ : state) {
        allocateAndCopy(texts, letters.data());
        benchmark::DoNotOptimize(letters.data());
        freeAll(letters.data(), 10);
    }
}

// The words the floor renderers write, as the string table holds them.
struct FloorWords {
    static std::string_view word(int id) { return loadString(id); }
    // The texts before and after the one %d of a format.
    static std::pair<std::string_view, std::string_view> around(int id)
    {
        const std::string_view f = word(id);
        const std::size_t at = f.find("%d");
        return {f.substr(0, at), f.substr(at + 2)};
    }

    std::string_view serverLabel = word(sid::kTransferServerLabel),
                     objectLabel = word(sid::kTransferObjectLabel),
                     directionLabel = word(sid::kTransferDirectionLabel),
                     destinationLabel = word(sid::kTransferDestinationLabel),
                     sourceLabel = word(sid::kTransferSourceLabel),
                     deviceLabel = word(sid::kTransferDeviceLabel),
                     sendFileNameLabel = word(sid::kSendFileNameLabel),
                     deleteWord = word(sid::kDeleteAfterTransfer), keepWord = word(sid::kKeepAfterTransfer),
                     fileWord = word(sid::kObjectFile), deviceWord = word(sid::kObjectDevice),
                     putWord = word(sid::kDirectionPut), getWord = word(sid::kDirectionGet),
                     yes = word(sid::kLetterDeleteYes), no = word(sid::kLetterDeleteNo),
                     placeholder = word(sid::kDeviceValuePlaceholder);
    std::pair<std::string_view, std::string_view> wordCount = around(sid::kWordCount),
                                                  continuousCount = around(sid::kContinuousCount);
    std::array<std::string_view, 8> dataFormats{word(sid::kFormatDec16),       word(sid::kFormatDec32),
                                                word(sid::kFormatSignedDec16), word(sid::kFormatSignedDec32),
                                                word(sid::kFormatHex16),       word(sid::kFormatHex32),
                                                word(sid::kFormatAscii16),     word(sid::kFormatFloat)};
    FtpFormatDevTextFn formatDevText = &benchFormatDevText;
    FtpIsBitDevFn isBitDev = reinterpret_cast<FtpIsBitDevFn>(benchResolve(FTP_SVC_IS_BIT_DEV));
};

const FloorWords& floorWords()
{
    static const FloorWords w;
    return w;
}

// One text written straight into a stack buffer.
class FloorText {
public:
    FloorText& operator<<(std::string_view s)
    {
        std::memcpy(end_, s.data(), s.size());
        end_ += s.size();
        return *this;
    }
    FloorText& operator<<(std::uint32_t n)
    {
        end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), n).ptr;
        return *this;
    }
    FloorText& two(int n)
    {
        *end_++ = static_cast<char>('0' + n / 10);
        *end_++ = static_cast<char>('0' + n % 10);
        return *this;
    }
    FloorText& device(std::uint8_t type, std::uint32_t number)
    {
        return *this << std::string_view(floorWords().formatDevText(kContext, type, number, 1, 1));
    }
    FloorText& sendFileName(const FtpFileTransSetting& e, const std::tm& now)
    {
        *this << wexftp::sendFileName(e);
        if (fileNameOptions(e).deviceValue()) *this << floorWords().placeholder;
        if (fileNameOptions(e).stampCombination() != 0)
            (*this << std::string_view("_"))
                .two(now.tm_year % 100)
                .two(now.tm_mon + 1)
                .two(now.tm_mday)
                .two(now.tm_hour)
                .two(now.tm_min)
                .two(now.tm_sec);
        return *this;
    }
    void handTo(FtpLetter& letter)
    {
        const auto size = static_cast<std::size_t>(end_ - buffer_.data());
        auto text = std::make_unique_for_overwrite<char[]>(size + 1);
        std::memcpy(text.get(), buffer_.data(), size);
        text[size] = '\0';
        letter.size = static_cast<std::uint32_t>(size + 1);
        letter.text = text.release();
        end_ = buffer_.data();
    }

private:
    std::array<char, 1024> buffer_;
    char* end_ = buffer_.data();
};

// The record's entries are all configured and enabled; its servers 0 and 1
// carry addresses and no entry names another.
void floorDetailLetters(const FtpClientUnitParam& rec, FtpLetter* letters)
{
    const FloorWords& w = floorWords();
    const std::tm now = *systemClock().localNow();
    FloorText t;
    for (int n = 0; n < kFileTransCount; ++n) {
        const FtpFileTransSetting& e = rec.fileTransBlock.entries[n];
        const bool device = isDevice(e);
        const bool get = isGet(e);
        const int server = serverNumber(e);
        t << w.serverLabel << static_cast<std::uint32_t>(server) << std::string_view(":")
          << address(rec.serverBlock.servers[server]) << std::string_view("\r\n");
        t << w.objectLabel << (device ? w.deviceWord : w.fileWord) << std::string_view("\r\n");
        t << w.directionLabel << (get ? w.getWord : w.putWord) << std::string_view("\r\n");
        if (!(device && get))
            t << w.destinationLabel << std::string_view(get ? "" : "~") << destinationPath(e)
              << std::string_view("\r\n");
        if (!device || get) {
            t << w.sourceLabel << std::string_view(get ? "~" : "") << sourcePath(e)
              << (deletesSource(e) ? w.deleteWord : w.keepWord) << std::string_view("\r\n");
        } else {
            const std::uint8_t type = hostToLibraryDeviceCode(e.deviceType);
            t << w.deviceLabel;
            t.device(type, e.deviceNumber);
            if (!w.isBitDev(type))
                t << std::string_view(",") << w.dataFormats[e.dataFormat] << w.wordCount.first
                  << std::uint32_t{e.wordCount} << w.wordCount.second;
            t << std::string_view("\r\n") << w.continuousCount.first << std::uint32_t{e.continuousCount}
              << w.continuousCount.second << std::string_view("\r\n");
            t << w.sendFileNameLabel;
            t.sendFileName(e, now) << std::string_view("\r\n");
        }
        t.handTo(letters[n]);
    }
}

void floorPrintLetters(const FtpClientUnitParam& rec, FtpFileTransPrintLetters* letters)
{
    const FloorWords& w = floorWords();
    const std::tm now = *systemClock().localNow();
    FloorText t;
    for (int n = 0; n < kFileTransCount; ++n) {
        const FtpFileTransSetting& e = rec.fileTransBlock.entries[n];
        FtpFileTransPrintLetters& p = letters[n];
        const bool device = isDevice(e);
        const bool get = isGet(e);
        const int server = serverNumber(e);
        (t << static_cast<std::uint32_t>(server) << std::string_view(":")
           << address(rec.serverBlock.servers[server]))
            .handTo(p.server);
        (t << (get ? w.getWord : w.putWord)).handTo(p.direction);
        (t << (device ? w.deviceWord : w.fileWord)).handTo(p.object);
        if (!(device && get))
            (t << std::string_view(get ? "" : "~") << destinationPath(e)).handTo(p.destination);
        if (!device || get) {
            (t << std::string_view(get ? "~" : "") << sourcePath(e)).handTo(p.source);
            (t << (deletesSource(e) ? w.yes : w.no)).handTo(p.deleteSource);
            continue;
        }
        const std::uint8_t type = hostToLibraryDeviceCode(e.deviceType);
        t.device(type, e.deviceNumber).handTo(p.device);
        if (!w.isBitDev(type)) {
            (t << w.dataFormats[e.dataFormat]).handTo(p.dataFormat);
            (t << std::uint32_t{e.wordCount}).handTo(p.wordCount);
        }
        (t << std::uint32_t{e.continuousCount}).handTo(p.continuousCount);
        (t << (fileNameOptions(e).deviceValue() ? w.yes : w.no)).handTo(p.deviceValueInFileName);
        t.device(hostToLibraryDeviceCode(e.referenceDeviceType), e.referenceDeviceNumber)
            .handTo(p.referenceDevice);
        t.sendFileName(e, now).handTo(p.sendFileName);
    }
}

// Times a floor renderer, which is only a floor if it writes what the exports write.
template <class Letters, class Floor, class Export>
void runFloor(benchmark::State& state, std::size_t letterCount, Floor&& floor, Export&& exported)
{
    const auto texts = [letterCount](const Letters* l) { return collect(l, letterCount).letters; };
    std::array<Letters, 10> letters{};
    std::array<Letters, 10> exportsWrote{};
    floor(letters.data());
    exported(exportsWrote.data());
    if (texts(letters.data()) != texts(exportsWrote.data()))
        state.SkipWithError("the floor's letters differ from the exports'");
    freeAll(reinterpret_cast<FtpLetter*>(letters.data()), letterCount);
    freeAll(reinterpret_cast<FtpLetter*>(exportsWrote.data()), letterCount);
    for (auto _ : state) {
        floor(letters.data());
        benchmark::DoNotOptimize(letters.data());
        freeAll(reinterpret_cast<FtpLetter*>(letters.data()), letterCount);
    }
}

void BM_PrintLettersFloor(benchmark::State& state)
{
    const FtpClientUnitParam& rec = setup().rec;
    runFloor<FtpFileTransPrintLetters>(
        state, 130, [&](FtpFileTransPrintLetters* l) { floorPrintLetters(rec, l); },
        [&](FtpFileTransPrintLetters* l) { dllFTPClientGetPrintLetters(kContext, &rec, 0, l); });
}

void BM_DetailLettersFloor(benchmark::State& state)
{
    const FtpClientUnitParam& rec = setup().rec;
    runFloor<FtpLetter>(
        state, 10, [&](FtpLetter* l) { floorDetailLetters(rec, l); },
        [&](FtpLetter* l) { dllFTPClientGetDetailLetters(kContext, &rec, 0, l); });
}

BENCHMARK(BM_PrintLetters);
BENCHMARK(BM_PrintLettersBaseline);
BENCHMARK(BM_DetailLetters);
BENCHMARK(BM_DetailLettersBaseline);
BENCHMARK(BM_PrintLettersFloor);
BENCHMARK(BM_DetailLettersFloor);

} // namespace

int main(int argc, char** argv)
{
    using wexftp::bench::Ratio;
    return wexftp::bench::runWithRatios(
        argc, argv,
        {{"BM_PrintLetters", "BM_PrintLettersFloor", 1.5, Ratio::Time::cpu},
         {"BM_DetailLetters", "BM_DetailLettersFloor", 1.5, Ratio::Time::cpu},
         {"BM_PrintLetters", "BM_PrintLettersBaseline", 0, Ratio::Time::cpu},
         {"BM_DetailLetters", "BM_DetailLettersBaseline", 0, Ratio::Time::cpu}});
}
