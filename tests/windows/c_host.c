/* A Windows host in C, as the PLC tool is one: loads WexFTPClient.dll, finds
 * the ten exports by their plain names, renders the letters of a sample
 * record and checks their GBK texts, exchanges units as plain arrays
 * (dllFTPClientSetUnits/GetUnits, refusals included) and through the
 * containers of the C++ part (c_host_units.cpp). Usage: c_host DLL. Exits 0
 * when every check holds. */
#include "WexFTPClient.h"

#include "c_host_units.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

/* Resolves the DLL's exports with GetProcAddress and calls them through function pointer types,
   whose parameters and calling convention must agree with the DLL's own. main stops early if an
   export is missing; after that it makes and releases the letters of one record, then runs the two
   unit exchanges. check() only counts into failures and lets the run go on, so one run reports
   several broken checks, and a count above 0 becomes exit code 1. */
typedef int32_t(WEXFTP_CALL* GetPrintLettersFn)(int32_t, const FtpClientUnitParam*, int32_t,
                                                FtpFileTransPrintLetters*);
typedef void(WEXFTP_CALL* ReleasePrintLettersFn)(FtpFileTransPrintLetters*);
typedef int32_t(WEXFTP_CALL* GetDetailLettersFn)(int32_t, const FtpClientUnitParam*, int32_t, FtpLetter*);
typedef void(WEXFTP_CALL* ReleaseDetailLettersFn)(FtpLetter*);
typedef int32_t(WEXFTP_CALL* SetUnitsFn)(int32_t, const int32_t*, const FtpClientUnitParam*,
                                         const char* const*, int32_t, int32_t);
typedef int32_t(WEXFTP_CALL* GetUnitsFn)(int32_t, const int32_t*, FtpClientUnitParam*);

/* Looked up exactly as spelled here; an export under a decorated name would count as missing. */
static const char* const kExports[] = {
    "dllFTPClientSetGFunction",     "dllFTPClientSetData",
    "dllFTPClientGetData",          "dllFTPClientShowDlg",
    "dllFTPClientGetPrintLetters",  "dllFTPClientReleasePrintLetters",
    "dllFTPClientGetDetailLetters", "dllFTPClientReleaseDetailLetters",
    "dllFTPClientSetUnits",         "dllFTPClientGetUnits",
};

static int failures = 0;

/* Does not stop the caller, so a later check that depends on an earlier one has to guard itself,
   as the repeated tests for a null text in main do. */
static void check(int ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

/* "连接目的FTP服务器: 0:10.0.0.1" and "传输对象: 文件" in GBK. */
static const char kServerLine[] = "\xC1\xAC\xBD\xD3\xC4\xBF\xB5\xC4"
                                  "FTP"
                                  "\xB7\xFE\xCE\xF1\xC6\xF7"
                                  ": 0:10.0.0.1";
/* The colon ends the escape \xF3 here. In kServerLine the F of FTP would be read as one more hex
   digit of \xC4, which is why that text is split into several literals. */
static const char kObjectLine[] = "\xB4\xAB\xCA\xE4\xB6\xD4\xCF\xF3: \xCE\xC4\xBC\xFE";

static void sampleRecord(FtpClientUnitParam* rec)
{
    FtpFileTransSetting* e = &rec->fileTransBlock.entries[0];
    /* Has to come before the assignments, which replace single defaults and would otherwise be
       overwritten. */
    FtpMakeDefaultUnitParam(rec);
    rec->functionSwitch = 1;
    strcpy(rec->serverBlock.servers[0].address, "10.0.0.1");
    strcpy(rec->serverBlock.servers[0].userId, "user");
    e->enableFlag = 1;
    e->continuousCount = 1;
    strcpy(e->destinationPath, "/data/out");
    strcpy(e->sourcePath, "/MMC/a.csv");
}

/* Units 30, 10, 20 in that order as arrays; taken back in another order, byte
 * for byte; every refusal answered 0 with the session and the output untouched. */
static void exchangeUnitArrays(HMODULE dll)
{
    static const int32_t numbers[3] = {30, 10, 20};
    static const int32_t asked[3] = {20, 30, 10};
    static const int32_t twice[3] = {20, 20, 10};
    static const int32_t two[2] = {10, 20};
    static const char* const names[3] = {"\xC8\xFD\xCA\xAE", NULL, "\xB6\xFE\xCA\xAE"}; /* 三十, -, 二十 */
    static FtpClientUnitParam records[3], back[3];
    const SetUnitsFn setUnits = (SetUnitsFn)GetProcAddress(dll, "dllFTPClientSetUnits");
    const GetUnitsFn getUnits = (GetUnitsFn)GetProcAddress(dll, "dllFTPClientGetUnits");
    int i;
    /* main returns before this call if an export is missing, so the guard reports nothing itself. */
    if (!setUnits || !getUnits) return;
    for (i = 0; i < 3; ++i) {
        sampleRecord(&records[i]);
        /* The port carries the unit number, which makes the three otherwise equal records
           distinguishable when they come back in another order. */
        records[i].serverBlock.servers[0].portNumber = (uint16_t)numbers[i];
        records[i].fileTransBlock.entries[0].deviceType = 0x30; /* a host code the library keeps as another */
    }
    /* The three arrays run in parallel: one index gives number, record and name of the same unit.
       A null name is accepted for a single unit, here unit 10. */
    check(setUnits(3, numbers, records, names, 0, -1) == 1, "SetUnits takes unsorted units with names");
    check(getUnits(3, asked, back) == 1, "GetUnits gives them back");
    /* The index maps the asked order to the given one: back[0] is unit 20, which is records[2];
       back[1] is unit 30, records[0]; back[2] is unit 10, records[1]. */
    for (i = 0; i < 3; ++i)
        check(memcmp(&back[i], &records[(i + 2) % 3], sizeof back[i]) == 0,
              "a record comes back byte for byte");

    /* Each refused call is wrong in one respect only. The null names are not the reason, since
       names are optional. */
    check(setUnits(-1, numbers, records, NULL, 0, 0) == 0, "a count below 0 is refused");
    check(setUnits(3, NULL, records, NULL, 0, 0) == 0, "no numbers are refused");
    check(setUnits(3, numbers, NULL, NULL, 0, 0) == 0, "no records are refused");
    check(setUnits(3, twice, records, NULL, 0, 0) == 0, "a number given twice is refused");
    /* A fill pattern makes a write by a refused call visible; the first and the last byte are
       looked at after the calls. */
    memset(back, 0xA5, sizeof back);
    /* Units 10 and 20 are both in the session, so only the count of 2 against 3 can be the reason. */
    check(getUnits(2, two, back) == 0, "another count than the session's is refused");
    check(getUnits(3, twice, back) == 0, "a number asked twice is refused");
    check(getUnits(3, NULL, back) == 0 && getUnits(3, asked, NULL) == 0, "null arrays are refused");
    check(((const unsigned char*)back)[0] == 0xA5 && ((const unsigned char*)back)[sizeof back - 1] == 0xA5,
          "a refusal writes nothing");
    /* Unit 30 was asked second and given first, so back[1] must equal records[0]. A refused
       SetUnits that had already dropped the old units would show here. */
    check(getUnits(3, asked, back) == 1 && memcmp(&back[1], &records[0], sizeof back[1]) == 0,
          "after the refusals the session holds the units taken last");
    /* Null arrays are accepted when the count is 0. Unit 10, the first of the array two, was in
       the session before and can no longer be fetched. */
    check(setUnits(0, NULL, NULL, NULL, 0, 0) == 1 && getUnits(1, two, back) == 0,
          "no units: an empty session");
}

int main(int argc, char** argv)
{
    HMODULE dll;
    size_t i;
    FtpClientUnitParam rec;
    FtpLetter detail[FTP_FILE_TRANS_COUNT];
    FtpFileTransPrintLetters print[FTP_FILE_TRANS_COUNT];
    GetDetailLettersFn getDetail;
    ReleaseDetailLettersFn releaseDetail;
    GetPrintLettersFn getPrint;
    ReleasePrintLettersFn releasePrint;

    if (argc < 2) {
        fprintf(stderr, "usage: %s DLL\n", argv[0]);
        return 2;
    }
    dll = LoadLibraryA(argv[1]);
    if (!dll) {
        fprintf(stderr, "cannot load %s: error %lu\n", argv[1], (unsigned long)GetLastError());
        return 1;
    }
    for (i = 0; i < sizeof kExports / sizeof kExports[0]; ++i) {
        if (!GetProcAddress(dll, kExports[i])) {
            fprintf(stderr, "missing export %s\n", kExports[i]);
            ++failures;
        }
    }
    /* All missing names are listed before the run ends. It must end here, because the pointers
       fetched below are called without a null test. */
    if (failures) return 1;

    getDetail = (GetDetailLettersFn)GetProcAddress(dll, "dllFTPClientGetDetailLetters");
    releaseDetail = (ReleaseDetailLettersFn)GetProcAddress(dll, "dllFTPClientReleaseDetailLetters");
    getPrint = (GetPrintLettersFn)GetProcAddress(dll, "dllFTPClientGetPrintLetters");
    releasePrint = (ReleasePrintLettersFn)GetProcAddress(dll, "dllFTPClientReleasePrintLetters");

    sampleRecord(&rec);
    /* There is one letter for each transfer of the record. Zeroed first, an element nobody fills
       reads as null text and size 0. */
    memset(detail, 0, sizeof detail);
    check(getDetail(-1, &rec, 0, detail) == 1, "detail letters are made");
    check(detail[0].text != NULL && strstr(detail[0].text, kServerLine) != NULL,
          "detail names the server in GBK");
    check(detail[0].text != NULL && strstr(detail[0].text, kObjectLine) != NULL,
          "detail names the object in GBK");
    check(detail[0].text != NULL && detail[0].size == strlen(detail[0].text) + 1, "size counts the NUL");
    check(detail[1].text == NULL && detail[1].size == 0, "an entry not switched on has no detail");
    /* The texts were made inside the DLL and go back through its own release function; the host
       must not pass them to free(). */
    releaseDetail(detail);
    check(detail[0].text == NULL && detail[0].size == 0, "release empties the letter");

    memset(print, 0, sizeof print);
    check(getPrint(-1, &rec, 0, print) == 1, "print letters are made");
    releasePrint(print);
    check(getPrint(-1, NULL, 0, print) == 0, "a null record is refused");

    exchangeUnitArrays(dll);
    /* Counts as a single failure, whatever nonzero value comes back. */
    if (exchangeUnits(dll) != 0) ++failures;

    if (failures) {
        fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    /* The 10 is written out in the text and has to follow kExports when that list changes. */
    printf("c_host: 10 exports by plain name, letters in GBK, units there and back: all checks hold\n");
    return 0;
}
