/*
 * WexFTPClient: FTP client settings editor for the units of a PLC project.
 *
 * Public interface for hosts. A host builds against this header alone and
 * loads libWexFTPClient at run time (or links it). All numbers in records are
 * little-endian; all texts are NUL-terminated multibyte strings in the active
 * code page (GBK, code page 936, by default).
 *
 * Calling order expected from a host:
 *   1. dllFTPClientSetGFunction(resolver)                once
 *   2. dllFTPClientSetData(&units, &names, 0, notation, context)
 *   3. dllFTPClientShowDlg(readOnly, unitNumber)         1 = OK, 2 = otherwise
 *   4. dllFTPClientGetData(&units)                       only after 1
 *   any time: dllFTPClientGet*Letters / dllFTPClientRelease*Letters
 * A host that cannot share the library's C++ containers calls
 * dllFTPClientSetUnits / dllFTPClientGetUnits in place of steps 2 and 4.
 * Every call is made on the host's user-interface thread, one at a time.
 */
#ifndef WEXFTPCLIENT_H
#define WEXFTPCLIENT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#if defined(_WIN32)
#define WEXFTP_CALL __stdcall
#if defined(WEXFTP_BUILDING_LIBRARY)
#define WEXFTP_API __declspec(dllexport)
#else
#define WEXFTP_API __declspec(dllimport)
#endif
#else
#define WEXFTP_CALL
#define WEXFTP_API __attribute__((visibility("default")))
#endif

/* ------------------------------------------------------------------------ */
/* Unit settings record: 10264 bytes, fixed layout, no padding.              */
/* ------------------------------------------------------------------------ */

#pragma pack(push, 1)

typedef struct FtpBlockHead {
    uint32_t length;     /* whole block including this head */
    uint16_t identifier; /* 0x0100 header, 0x0200 servers, 0x0300 transfers, 0x0400 log/trace */
    uint16_t reserved;
} FtpBlockHead;

enum {
    FTP_ADDRESS_CAPACITY = 256,
    FTP_ROOT_DIR_CAPACITY = 248,
    FTP_USER_ID_CAPACITY = 32,
    FTP_PASSWORD_CAPACITY = 32,
    FTP_PATH_CAPACITY = 248,
    FTP_SEND_FILE_NAME_CAPACITY = 16,
    FTP_SERVER_COUNT = 4,
    FTP_FILE_TRANS_COUNT = 10,
    FTP_LOG_TRACE_COUNT = 10
};

/* One FTP server (588 bytes). */
typedef struct FtpServerSetting {
    char address[258];       /* dotted IPv4 address or host name */
    char rootDirectory[250]; /* begins and ends with "/" */
    char userId[34];
    char password[34];
    uint16_t portNumber; /* 1..65535, default 21 */
    uint8_t openMode;    /* 0 Active, 1 Passive */
    uint8_t reserved1;
    uint16_t timeout;          /* seconds, 30..300, default 60 */
    uint16_t retryInterval;    /* in retryIntervalUnit, default 15 */
    uint8_t retryIntervalUnit; /* 0 seconds, 1 minutes, 2 hours */
    uint8_t retryCount;        /* 0..3, default 3 */
    uint8_t reserved2[2];
} FtpServerSetting;

/* Transfer flag bits of FtpFileTransSetting::transferFlags. */
enum {
    FTP_TRANS_SERVER_MASK = 0x0F,
    FTP_TRANS_DEVICE = 0x10,       /* object: device values (else file) */
    FTP_TRANS_GET = 0x20,          /* action: GET (else PUT) */
    FTP_TRANS_DELETE_SOURCE = 0x40 /* delete the source file after success */
};

/* File name option bits of FtpFileTransSetting::fileNameOptions. */
enum {
    FTP_NAME_DEVICE_VALUE = 0x01,
    FTP_NAME_YEAR = 0x02,
    FTP_NAME_MONTH = 0x04,
    FTP_NAME_DAY = 0x08,
    FTP_NAME_HOUR = 0x10,
    FTP_NAME_MINUTE = 0x20,
    FTP_NAME_SECOND = 0x40
};

/* One FTP file transfer entry (536 bytes). Paths are full paths, root included. */
typedef struct FtpFileTransSetting {
    uint8_t enableFlag;
    uint8_t transferFlags;
    char destinationPath[250];
    char sourcePath[250];
    uint32_t deviceNumber;
    uint16_t continuousCount; /* 1..10000; 0 in a never-set entry */
    uint8_t deviceType;
    uint8_t dataFormat; /* 0..7 */
    uint8_t wordCount;
    uint8_t fileNameOptions;
    uint32_t referenceDeviceNumber;
    char sendFileName[16]; /* a 16-byte name has no NUL */
    uint8_t reserved1[2];
    uint8_t referenceDeviceType; /* default 6 */
    uint8_t reserved2;
} FtpFileTransSetting;

/* Log flag bits of FtpLogTraceSetting::logFlags. */
enum { FTP_LOG_SERVER_MASK = 0x0F, FTP_LOG_DELETE_FILE = 0x40, FTP_LOG_TRANSFER_CONTROL = 0x80 };

/* One log/trace transfer entry (252 bytes). */
typedef struct FtpLogTraceSetting {
    uint8_t enableFlag;
    uint8_t logFlags;
    char destinationPath[250];
} FtpLogTraceSetting;

typedef struct FtpServerBlock {
    FtpBlockHead head; /* 2360, 0x0200 */
    FtpServerSetting servers[4];
} FtpServerBlock;

typedef struct FtpFileTransBlock {
    FtpBlockHead head; /* 5368, 0x0300 */
    FtpFileTransSetting entries[10];
} FtpFileTransBlock;

typedef struct FtpLogTraceBlock {
    FtpBlockHead head; /* 2528, 0x0400 */
    FtpLogTraceSetting entries[10];
} FtpLogTraceBlock;

/* The whole unit settings record (10264 bytes). */
typedef struct FtpClientUnitParam {
    uint32_t headerLength;     /* 8 */
    uint16_t headerIdentifier; /* 0x0100 */
    uint8_t functionSwitch;    /* 1: the unit uses the FTP client function */
    uint8_t reserved;
    FtpServerBlock serverBlock;
    FtpFileTransBlock fileTransBlock;
    FtpLogTraceBlock logTraceBlock;
} FtpClientUnitParam;

/* Device reference exchanged with ParseDevText and OffsetDev. */
typedef struct FtpDevRef {
    uint8_t type;    /* preset 63 */
    uint8_t extra;   /* preset 0, the host's */
    uint32_t number; /* preset 0 */
    int32_t value;   /* preset 0, the host's */
    char text[32];   /* preset empty, the host's */
} FtpDevRef;

#pragma pack(pop)

#ifdef __cplusplus
#define WEXFTP_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define WEXFTP_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif
WEXFTP_STATIC_ASSERT(sizeof(FtpServerSetting) == 588, "server entry is 588 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpFileTransSetting) == 536, "file transfer entry is 536 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpLogTraceSetting) == 252, "log/trace entry is 252 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpServerBlock) == 2360, "server block is 2360 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpFileTransBlock) == 5368, "file transfer block is 5368 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpLogTraceBlock) == 2528, "log/trace block is 2528 bytes");
WEXFTP_STATIC_ASSERT(sizeof(FtpClientUnitParam) == 10264, "unit record is 10264 bytes");

/* Fills rec with the default record: block heads set, every entry at its
   default, the FTP client function off. */
static inline void FtpMakeDefaultUnitParam(FtpClientUnitParam* rec)
{
    int i;
    memset(rec, 0, sizeof(*rec));
    rec->headerLength = 8;
    rec->headerIdentifier = 0x0100;
    rec->serverBlock.head.length = 2360u;
    rec->serverBlock.head.identifier = 0x0200;
    rec->fileTransBlock.head.length = 5368u;
    rec->fileTransBlock.head.identifier = 0x0300;
    rec->logTraceBlock.head.length = 2528u;
    rec->logTraceBlock.head.identifier = 0x0400;
    for (i = 0; i < FTP_SERVER_COUNT; ++i) {
        FtpServerSetting* s = &rec->serverBlock.servers[i];
        s->rootDirectory[0] = '/';
        s->portNumber = 21;
        s->timeout = 60;
        s->retryInterval = 15;
        s->retryIntervalUnit = 1;
        s->retryCount = 3;
    }
    for (i = 0; i < FTP_FILE_TRANS_COUNT; ++i) rec->fileTransBlock.entries[i].referenceDeviceType = 6;
}

/* ------------------------------------------------------------------------ */
/* Letters: texts handed to the host by the letters exports.                 */
/* ------------------------------------------------------------------------ */

/* size counts the terminating NUL; 0 means no text (and text is NULL).
   The text belongs to the library until the matching release export. */
typedef struct FtpLetter {
    uint32_t size;
    char* text;
} FtpLetter;

/* Print letters of one file transfer entry, in this order. */
typedef struct FtpFileTransPrintLetters {
    FtpLetter server;
    FtpLetter direction;
    FtpLetter object;
    FtpLetter destination;
    FtpLetter source;
    FtpLetter deleteSource;
    FtpLetter device;
    FtpLetter dataFormat;
    FtpLetter wordCount;
    FtpLetter continuousCount;
    FtpLetter deviceValueInFileName;
    FtpLetter referenceDevice;
    FtpLetter sendFileName;
} FtpFileTransPrintLetters;

/* ------------------------------------------------------------------------ */
/* Host services. The library asks the resolver for services 1 to 21 in      */
/* order and stops at the first NULL answer. Texts returned by services are  */
/* NUL-terminated code-page strings owned by the host; the library copies    */
/* them before its next call into the host.                                  */
/* When a service the library needs is missing (NULL slot) the library does  */
/* not call it and takes the safe answer given with each service below.      */
/* ------------------------------------------------------------------------ */

/* The resolver's answer is a function address, hence pointer-sized. */
typedef intptr_t(WEXFTP_CALL* FtpHostResolver)(int32_t serviceNumber);

enum FtpHostServiceNumber {
    FTP_SVC_FIRST = 1,
    FTP_SVC_GET_DEV_LABEL_TABLE = 2,
    FTP_SVC_GET_DEV_TYPE_COMMENT = 3,
    FTP_SVC_GET_DEV_TYPE_NAME = 4,
    FTP_SVC_FORMAT_DEV = 5,
    FTP_SVC_OFFSET_DEV = 6,
    FTP_SVC_GET_LABEL_DEV_TYPE = 8,
    FTP_SVC_GET_DEV_RANGE = 9,
    FTP_SVC_IS_BIT_DEV = 10,
    FTP_SVC_HAS_WORD_FORMATS = 11,
    FTP_SVC_IS_DOUBLE_WORD_DEV = 12,
    FTP_SVC_GET_LABEL_CONTEXT = 14,
    FTP_SVC_GET_DEV_TYPE_ALT_NAME = 16,
    FTP_SVC_FORMAT_DEV_TEXT = 17,
    FTP_SVC_FORMAT_DEV_NUMBER_ALT = 19,
    FTP_SVC_PARSE_DEV_TEXT = 21,
    FTP_SVC_LAST = 21
};

/* One label of a device label table. */
typedef struct FtpDevLabel {
    uint32_t number;
    const char* text;
} FtpDevLabel;

/* Read-only label table, ascending by number, owned by the host. */
typedef struct FtpDevLabelTable {
    uint32_t count;
    const FtpDevLabel* labels;
} FtpDevLabelTable;

/* 2: labels of a type (type from service 8, context from service 14).
   Missing: no labels. */
typedef void(WEXFTP_CALL* FtpGetDevLabelTableFn)(uint8_t type, intptr_t labelContext,
                                                 const FtpDevLabelTable** table);
/* 3: text describing a type (last argument 1). Missing: empty. */
typedef void(WEXFTP_CALL* FtpGetDevTypeCommentFn)(uint8_t type, const char** text, int32_t flag);
/* 4: name of a type, written before the number (flag 0). Missing: empty. */
typedef const char*(WEXFTP_CALL* FtpGetDevTypeNameFn)(uint8_t type, int32_t flag);
/* 5: device text, type name first (last two 0). Missing: empty. */
typedef const char*(WEXFTP_CALL* FtpFormatDevFn)(uint8_t type, uint32_t number, int32_t a, int32_t b);
/* 6: moves the reference's number by steps positions (0, 1). Missing: the
   library moves the number itself. */
typedef void(WEXFTP_CALL* FtpOffsetDevFn)(FtpDevRef* ref, int32_t steps, int32_t a, int32_t b);
/* 8: type whose range and labels the label list uses. Missing: the type itself. */
typedef uint8_t(WEXFTP_CALL* FtpGetLabelDevTypeFn)(uint8_t type);
/* 9: nonzero when both numbers are filled. Missing: no range (0). */
typedef int32_t(WEXFTP_CALL* FtpGetDevRangeFn)(uint8_t type, uint32_t* smallest, uint32_t* largest);
/* 10: nonzero for a bit device. Missing: not a bit device (0). */
typedef int32_t(WEXFTP_CALL* FtpIsBitDevFn)(uint8_t type);
/* 11: nonzero: all seven data formats; zero: only the three 32-bit ones.
   Missing: 0. */
typedef int32_t(WEXFTP_CALL* FtpHasWordFormatsFn)(uint8_t type);
/* 12: nonzero: two words per device number. Missing: 0. */
typedef int32_t(WEXFTP_CALL* FtpIsDoubleWordDevFn)(uint8_t type);
/* 14: value handed to service 2. Missing: 0. */
typedef intptr_t(WEXFTP_CALL* FtpGetLabelContextFn)(void);
/* 16: type name in the alternative notation. Missing: empty. */
typedef const char*(WEXFTP_CALL* FtpGetDevTypeAltNameFn)(uint8_t type);
/* 17: device text for the settings texts (host context, type, number, 1, 1).
   Missing: empty. */
typedef const char*(WEXFTP_CALL* FtpFormatDevTextFn)(int32_t hostContext, uint8_t type, uint32_t number,
                                                     int32_t a, int32_t b);
/* 19: number in the alternative notation, decimal (1, 0). Missing: empty. */
typedef const char*(WEXFTP_CALL* FtpFormatDevNumberAltFn)(uint8_t type, uint32_t number, int32_t a,
                                                          int32_t b);
/* 21: nonzero when type and number of ref are filled; value preset -975,
   then 1, 1. Missing: 0 (not parsed). */
typedef int32_t(WEXFTP_CALL* FtpParseDevTextFn)(const char* text, FtpDevRef* ref, int32_t* value, int32_t a,
                                                int32_t b);

/* ------------------------------------------------------------------------ */
/* Exports.                                                                  */
/* ------------------------------------------------------------------------ */

#ifdef __cplusplus
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/* A record with what the host attaches to it; value type of the unit map.
   The host and the library must be built with the same standard library. */
class FtpClientUnitData {
public:
    FtpClientUnitData() { FtpMakeDefaultUnitParam(&record); }
    FtpClientUnitData(const FtpClientUnitData&) = default;
    FtpClientUnitData& operator=(const FtpClientUnitData&) = default;
    virtual ~FtpClientUnitData() = default;

    FtpClientUnitParam record;
    int16_t attachedNumber = 0;
    std::string attachedText;
    int32_t attachedValues[3] = {0, 0, 0};
};

typedef std::map<int32_t, FtpClientUnitData> FtpClientUnitMap;
typedef std::vector<std::string> FtpClientUnitNames;

extern "C" {
#endif

/* Fetches services 1..21 from the resolver. NULL resolver: nothing is fetched. */
WEXFTP_API void WEXFTP_CALL dllFTPClientSetGFunction(FtpHostResolver resolver);

#ifdef __cplusplus
/* Copies the host's units and names into the session. units and names point
   at variables holding the addresses of the host's containers; the library
   keeps copies and never holds on to the host's containers. names must have
   as many entries as units; extra names are ignored, missing ones shown empty.
   A null map (either pointer) leaves the session empty, a null list nameless. */
WEXFTP_API void WEXFTP_CALL dllFTPClientSetData(FtpClientUnitMap** units, FtpClientUnitNames** names,
                                                int32_t unused, int32_t deviceNotation, int32_t hostContext);
/* Replaces the records of the host's map by the session's working records.
   Does nothing when the map's size differs from the session's, or for a null
   pointer. The session keeps its own copies unchanged. */
WEXFTP_API void WEXFTP_CALL dllFTPClientGetData(FtpClientUnitMap** units);
#endif

/* Units as plain arrays, for hosts that cannot share the library's C++
   containers (another compiler, C, other languages). SetUnits does what
   SetData does with the map unitNumbers[i] -> records[i] (attached values
   empty) and the names: unitNames may be NULL (every name empty), else
   unitNames[i] is the NUL-terminated code-page name of unitNumbers[i] (a NULL
   element is an empty name). The numbers need not be sorted. Returns 1 when
   taken; 0 when refused (count below 0, count above 0 with unitNumbers or
   records NULL, a number given twice), and a refusal leaves the session as
   it was; 0 too when memory runs out while copying, which leaves no units. */
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientSetUnits(int32_t count, const int32_t* unitNumbers,
                                                    const FtpClientUnitParam* records,
                                                    const char* const* unitNames, int32_t deviceNotation,
                                                    int32_t hostContext);
/* Does what GetData does: writes the working record of unitNumbers[i] into
   records[i] and returns 1; returns 0 and writes nothing when count differs
   from the session's unit count, an array is NULL or a number is given twice. */
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetUnits(int32_t count, const int32_t* unitNumbers,
                                                    FtpClientUnitParam* records);

/* Runs the settings window modally. Returns 1 after OK, 2 otherwise. */
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientShowDlg(int32_t readOnly, int32_t unitNumber);

/* Fill letters (10 elements, zero-filled by the host) from record. Return 1,
   or 0 when record or letters is NULL or the texts cannot be made (out of
   memory); a 0 leaves letters as they were. The texts stay the library's until
   the matching release call. */
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetPrintLetters(int32_t hostContext,
                                                           const FtpClientUnitParam* record, int32_t unused,
                                                           FtpFileTransPrintLetters* letters);
WEXFTP_API void WEXFTP_CALL dllFTPClientReleasePrintLetters(FtpFileTransPrintLetters* letters);
WEXFTP_API int32_t WEXFTP_CALL dllFTPClientGetDetailLetters(int32_t hostContext,
                                                            const FtpClientUnitParam* record, int32_t unused,
                                                            FtpLetter* letters);
WEXFTP_API void WEXFTP_CALL dllFTPClientReleaseDetailLetters(FtpLetter* letters);

#ifdef __cplusplus
}
#endif

#endif /* WEXFTPCLIENT_H */
