/* Prints the version resource of a DLL or program as Windows' Properties,
 * Details shows it, one "Name=value" line each in UTF-8, read through
 * GetFileVersionInfoW in the language and code page the file names.
 * Usage: version_info FILE. Exits 1 when the file has no version resource. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static void printUtf8(const wchar_t* text)
{
    char buffer[512];
    /* With -1 the terminating null is converted too, so the buffer can be printed as it is. Text
       needing more than 512 bytes in UTF-8 gives 0 and prints as "?". */
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    fputs(n > 0 ? buffer : "?", stdout);
}

int main(int argc, char** argv)
{
    static const wchar_t* const kNames[] = {L"FileDescription", L"FileVersion", L"ProductName",
                                            L"ProductVersion", L"OriginalFilename"};
    wchar_t path[MAX_PATH];
    DWORD ignored = 0;
    DWORD size;
    void* data;
    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    struct {
        WORD language;
        WORD codePage;
    }* translation = NULL;
    size_t i;

    if (argc != 2 || MultiByteToWideChar(CP_ACP, 0, argv[1], -1, path, MAX_PATH) == 0) {
        fprintf(stderr, "usage: version_info FILE\n");
        return 2;
    }
    size = GetFileVersionInfoSizeW(path, &ignored);
    /* A size of 0 leaves data NULL, which skips the read and goes to the error exit, where
       free(NULL) does nothing. */
    data = size ? malloc(size) : NULL;
    if (!data || !GetFileVersionInfoW(path, 0, size, data)) {
        fprintf(stderr, "%s: no version resource (error %lu)\n", argv[1], (unsigned long)GetLastError());
        free(data);
        return 1;
    }
    /* The query returns a pointer into data, not a copy, so data must stay allocated until the
       last value is printed. */
    if (VerQueryValueW(data, L"\\", (void**)&fixed, &length) && fixed) {
        /* Each DWORD packs two 16-bit parts, high word first: 0x00010002 in the MS half prints as
           1.2. */
        printf("Fixed=%u.%u.%u.%u\n", (unsigned)HIWORD(fixed->dwFileVersionMS),
               (unsigned)LOWORD(fixed->dwFileVersionMS), (unsigned)HIWORD(fixed->dwFileVersionLS),
               (unsigned)LOWORD(fixed->dwFileVersionLS));
    }
    /* One language and code page pair takes two WORDs, hence the minimum of 4 bytes. Further pairs
       are ignored. */
    if (!VerQueryValueW(data, L"\\VarFileInfo\\Translation", (void**)&translation, &length) || length < 4) {
        fprintf(stderr, "%s: no translation in the version resource\n", argv[1]);
        free(data);
        return 1;
    }
    printf("Translation=%04x%04x\n", (unsigned)translation->language, (unsigned)translation->codePage);
    for (i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
        wchar_t query[128];
        wchar_t* value = NULL;
        /* The strings sit under a key of eight hex digits: language 0x0409 with code page 0x04B0
           gives \StringFileInfo\040904b0\FileVersion. */
        swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage,
                 kNames[i]);
        /* A name absent from the table is left out of the output and does not change the exit
           code. */
        if (VerQueryValueW(data, query, (void**)&value, &length) && value) {
            printUtf8(kNames[i]);
            fputs("=", stdout);
            printUtf8(value);
            fputs("\n", stdout);
        }
    }
    free(data);
    return 0;
}
