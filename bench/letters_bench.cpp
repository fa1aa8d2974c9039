// Cost of the letters exports against a baseline that only allocates and copies
// the same final texts. Target: each export pair at most 3x its baseline.
// The host is the tests' fake with its call log off and a cheaper device text
// answer, so that the figures are the library's own cost and not a device model's.
#include "bench_ratio.h"
#include "model/unit_param.h"
#include "text/fake_host.h"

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
            e.transferFlags = static_cast<std::uint8_t>((n % 2) | (n >= 2 ? FTP_TRANS_GET : 0));
            setDestinationPath(e, n >= 2 ? "/MMC/recv/" : "/upload/line1/");
            setSourcePath(e, n >= 2 ? "/export/report.csv" : "/MMC/log/data.csv");
        } else if (n < 7) {
            e.transferFlags = FTP_TRANS_DEVICE | FTP_TRANS_GET | FTP_TRANS_DELETE_SOURCE;
            setSourcePath(e, "/recipes/recipe01.bin");
        } else {
            e.transferFlags = FTP_TRANS_DEVICE | 1;
            setDestinationPath(e, "/plc/values/");
            e.deviceType = n == 8 ? 27 : (n == 9 ? 0x30 : 6);
            e.deviceNumber = 1000u * static_cast<std::uint32_t>(n);
            e.dataFormat = 5;
            e.wordCount = 2;
            e.continuousCount = 100;
            e.fileNameOptions = n == 9 ? 0x7F : FTP_NAME_DEVICE_VALUE;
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

BENCHMARK(BM_PrintLetters);
BENCHMARK(BM_PrintLettersBaseline);
BENCHMARK(BM_DetailLetters);
BENCHMARK(BM_DetailLettersBaseline);

} // namespace

int main(int argc, char** argv)
{
    using wexftp::bench::Ratio;
    return wexftp::bench::runWithRatios(
        argc, argv,
        {{"BM_PrintLetters", "BM_PrintLettersBaseline", 3.0, Ratio::Time::cpu},
         {"BM_DetailLetters", "BM_DetailLettersBaseline", 3.0, Ratio::Time::cpu}});
}
