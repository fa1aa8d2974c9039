/* A tiny host built against the installed library: it asks for the detail
   texts of one file transfer entry and gives them back. Exit 0 when the
   library answered as a host expects. */
#include <WexFTPClient.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
    FtpClientUnitParam rec;
    FtpLetter letters[FTP_FILE_TRANS_COUNT];
    FtpMakeDefaultUnitParam(&rec);
    rec.fileTransBlock.entries[0].enableFlag = 1;
    strcpy(rec.fileTransBlock.entries[0].destinationPath, "/out");
    strcpy(rec.fileTransBlock.entries[0].sourcePath, "/MMC/a.csv");
    memset(letters, 0, sizeof letters);

    if (dllFTPClientGetDetailLetters(-1, &rec, 0, letters) != 1) {
        fprintf(stderr, "detail letters refused\n");
        return 1;
    }
    if (letters[0].size == 0 || letters[0].text == NULL || strstr(letters[0].text, "/MMC/a.csv") == NULL) {
        fprintf(stderr, "entry 0 has no detail text naming its source\n");
        return 1;
    }
    if (letters[1].size != 0) {
        fprintf(stderr, "entry 1 is not configured but has a text\n");
        return 1;
    }
    dllFTPClientReleaseDetailLetters(letters);
    puts("host ok");
    return 0;
}
