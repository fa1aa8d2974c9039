// A C++ host: builds its unit map from the header's types and asks for the
// print letters of a record.
#include <WexFTPClient.h>

#include <cstdio>
#include <cstring>

int main()
{
    FtpClientUnitMap units;
    units[1] = FtpClientUnitData{};
    FtpClientUnitParam& rec = units[1].record;
    rec.fileTransBlock.entries[0].enableFlag = 1;
    std::strcpy(rec.fileTransBlock.entries[0].destinationPath, "/out");
    std::strcpy(rec.fileTransBlock.entries[0].sourcePath, "/MMC/a.csv");

    FtpFileTransPrintLetters letters[FTP_FILE_TRANS_COUNT];
    std::memset(letters, 0, sizeof letters);
    if (dllFTPClientGetPrintLetters(-1, &rec, 0, letters) != 1 || letters[0].source.text == nullptr ||
        std::strstr(letters[0].source.text, "/MMC/a.csv") == nullptr) {
        std::fprintf(stderr, "print letters missing\n");
        return 1;
    }
    dllFTPClientReleasePrintLetters(letters);
    std::puts("host ok");
    return 0;
}
