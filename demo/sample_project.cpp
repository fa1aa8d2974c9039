#include "demo/sample_project.h"

#include "model/device_codes.h"
#include "model/unit_param.h"
#include "text/code_page.h"

#include <string>
#include <string_view>

namespace wexftp::demo {

namespace {

// Expects UTF-8, so the Chinese literals in this file rely on the compiler using UTF-8 for narrow
// strings.
std::string gbk(std::string_view utf8) { return activeCodePage().fromUtf8(utf8); }

// Settings of one server, given by designated initialisers, which must follow the order of the
// members. Members left out take the defaults here. The views only have to live until setServer
// returns.
struct ServerValues {
    std::string_view address;
    std::string_view root;
    std::string_view user;
    std::string_view password; // placeholder only: sample data, not a real account
    bool passive = false;
    std::uint16_t port = 21;
    std::uint16_t timeout = 60;
    std::uint16_t retryInterval = 15;
    // Position in the list s, min, h that the summary prints, so the defaults mean 3 retries, 15
    // minutes apart.
    std::uint8_t retryUnit = 1;
    std::uint8_t retryCount = 3;
};

// Writes every member of v, so a value left out of the call becomes its default and does not keep
// what the record held before.
void setServer(FtpClientUnitParam& rec, int n, const ServerValues& v)
{
    FtpServerSetting& s = server(rec, n);
    setAddress(s, gbk(v.address));
    setRootDirectory(s, gbk(v.root));
    setUserId(s, gbk(v.user));
    setPassword(s, gbk(v.password));
    s.openMode = v.passive ? 1 : 0;
    s.portNumber = v.port;
    s.timeout = v.timeout;
    s.retryInterval = v.retryInterval;
    s.retryIntervalUnit = v.retryUnit;
    s.retryCount = v.retryCount;
}

struct Flags {
    int server = 0;
    bool get = false;
    bool device = false;
    bool deleteSource = false;
    bool enabled = true;
};

FtpFileTransSetting& startEntry(FtpClientUnitParam& rec, int id, const Flags& f)
{
    FtpFileTransSetting& e = fileTrans(rec, id);
    e = defaultFileTrans();
    e.enableFlag = f.enabled ? 1 : 0;
    clearFlags(e);
    setServerNumber(e, f.server);
    setDevice(e, f.device);
    setGet(e, f.get);
    setDeletesSource(e, f.deleteSource);
    return e;
}

void fileEntry(FtpClientUnitParam& rec, int id, Flags f, std::string_view source,
               std::string_view destination)
{
    // f is a copy, so the caller's flags stay as they were. Forcing the bit makes the kind of
    // entry follow from the function called, whatever the flags say.
    f.device = false;
    FtpFileTransSetting& e = startEntry(rec, id, f);
    setSourcePath(e, gbk(source));
    setDestinationPath(e, gbk(destination));
}

// What a device PUT reads. A call that gives no format or word count, as for the bit devices here,
// stores 0 for both.
struct DeviceValues {
    std::uint8_t type; // library-side code; stored in the host's code
    std::uint32_t number;
    std::uint16_t count;
    std::uint8_t dataFormat = 0; // bit devices: 0 with word count 0
    std::uint8_t wordCount = 0;
};

struct SendFileNameValues {
    std::string_view name;
    FileNameOptions options{};
    std::uint8_t referenceType = 6; // library-side code
    std::uint32_t referenceNumber = 0;
};

void setDevicePart(FtpFileTransSetting& e, const DeviceValues& d)
{
    // Callers stay in library codes and the translation happens at this one point: type 4 is
    // stored as 0x24.
    e.deviceType = libraryToHostDeviceCode(d.type);
    e.deviceNumber = d.number;
    e.continuousCount = d.count;
    e.dataFormat = d.dataFormat;
    e.wordCount = d.wordCount;
}

void putDeviceEntry(FtpClientUnitParam& rec, int id, Flags f, const DeviceValues& d,
                    const SendFileNameValues& n, std::string_view destination)
{
    f.device = true;
    f.get = false;
    FtpFileTransSetting& e = startEntry(rec, id, f);
    setDevicePart(e, d);
    setSendFileName(e, gbk(n.name));
    setFileNameOptions(e, n.options);
    e.referenceDeviceType = libraryToHostDeviceCode(n.referenceType);
    e.referenceDeviceNumber = n.referenceNumber;
    setDestinationPath(e, gbk(destination));
}

// GET of a device names only the file on the server; its device part keeps
// its defaults, as the settings window stores it.
void getDeviceEntry(FtpClientUnitParam& rec, int id, Flags f, std::string_view source)
{
    // The reverse of putDeviceEntry: only the source path is filled, and the destination path
    // keeps its default too.
    f.device = true;
    f.get = true;
    FtpFileTransSetting& e = startEntry(rec, id, f);
    setSourcePath(e, gbk(source));
}

void logEntry(FtpClientUnitParam& rec, int id, int serverNo, bool control, bool deleteFile,
              std::string_view destination)
{
    FtpLogTraceSetting& e = logTrace(rec, id);
    e = defaultLogTrace();
    e.enableFlag = 1;
    clearFlags(e);
    setServerNumber(e, serverNo);
    setTransferControl(e, control);
    setDeletesFile(e, deleteFile);
    setDestinationPath(e, gbk(destination));
}

// Library-side device codes of the sample model (see sample_device_model.cpp).
constexpr std::uint8_t kX = 0, kD = 6, kN = 17, kW = 18, kT = 19, kR = 23, kC = 28, kU = 32, kL = 44;

FtpClientUnitData unitData(std::int32_t number, const FtpClientUnitParam& rec)
{
    FtpClientUnitData d;
    d.record = rec;
    // The cast would cut numbers beyond 16 bits; the unit numbers used here go no higher than 7.
    d.attachedNumber = static_cast<std::int16_t>(number);
    d.attachedText = "unit-" + std::to_string(number);
    d.attachedValues[0] = number;
    return d;
}

FtpClientUnitParam packingLine()
{
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;
    setServer(
        rec, 0,
        {.address = "127.0.0.2", .root = "/", .user = "plc01", .password = "sample01", .port = kSamplePort});
    setServer(rec, 1,
              {.address = "localhost",
               .root = "/data/",
               .user = "line1",
               .password = "sample02",
               .passive = true,
               .port = kSamplePort,
               .timeout = 120,
               .retryInterval = 30,
               .retryUnit = 0,
               .retryCount = 1});
    fileEntry(rec, 0, {.server = 0}, "/MMC/LOG/prod.csv", "/out");
    fileEntry(rec, 1, {.server = 1, .get = true, .deleteSource = true}, "/data/recipe/a*.csv", "/MMC/RECIPE");
    putDeviceEntry(rec, 2, {.server = 1},
                   {.type = kD, .number = 100, .count = 10, .dataFormat = 0, .wordCount = 1},
                   {.name = "PROD",
                    .options = FileNameOptions::of(true, {NameStamp::Year, NameStamp::Month, NameStamp::Day}),
                    .referenceType = kD,
                    .referenceNumber = 200},
                   "/data/dev");
    // The reference T5 (host code '0') is kept as stored: its value does not go into the name.
    putDeviceEntry(
        rec, 3, {.server = 0}, {.type = kX, .number = 0, .count = 16},
        {.name = "BITS",
         .options = FileNameOptions::of(false, {NameStamp::Hour, NameStamp::Minute, NameStamp::Second}),
         .referenceType = kT,
         .referenceNumber = 5},
        "/bits");
    getDeviceEntry(rec, 4, {.server = 1}, "/data/in/timers.csv");
    fileEntry(rec, 5, {.server = 0, .enabled = false}, "/MMC/日志/报警.csv", "/alarm");
    putDeviceEntry(rec, 6, {.server = 1},
                   {.type = kC, .number = 4, .count = 2, .dataFormat = 6, .wordCount = 4},
                   {.name = "ASCIIDATA"}, "/data/ascii");
    logEntry(rec, 0, 0, true, false, "/logs");
    logEntry(rec, 1, 1, false, true, "/data/trace");
    return rec;
}

FtpClientUnitParam fillingLine()
{
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;
    setServer(rec, 0,
              {.address = "localhost",
               .root = "/plc2/",
               .user = "filler",
               .password = "sample03",
               .passive = true,
               .port = kSamplePort,
               .timeout = 30,
               .retryInterval = 2,
               .retryUnit = 2,
               .retryCount = 0});
    putDeviceEntry(
        rec, 0, {.server = 0}, {.type = kN, .number = 0x1A0, .count = 32},
        {.name = "NETBITS", .options = FileNameOptions::of(false, {NameStamp::Hour, NameStamp::Minute})},
        "/plc2/net");
    putDeviceEntry(
        rec, 1, {.server = 0}, {.type = kL, .number = 10, .count = 4, .dataFormat = 3, .wordCount = 2},
        {.name = "LONG", .options = FileNameOptions::of(false, {NameStamp::Second})}, "/plc2/long");
    fileEntry(rec, 2, {.server = 0, .get = true}, "/plc2/in/?.txt", "/MMC/IN");
    logEntry(rec, 0, 0, true, false, "/plc2/log");
    return rec;
}

FtpClientUnitParam warehouse()
{
    FtpClientUnitParam rec = defaultRecord();
    rec.functionSwitch = 1;
    // A server no entry uses, by a name that never resolves.
    setServer(rec, 0, {.address = "storage.invalid", .root = "/", .user = "archive", .password = "sample05"});
    setServer(rec, 1,
              {.address = "127.0.0.2",
               .root = "/plc/unit5/",
               .user = "wh5",
               .password = "sample04",
               .port = kSamplePort});
    getDeviceEntry(rec, 0, {.server = 1}, "/plc/unit5/w/data.csv");
    // A send file name of exactly 16 bytes fills its field without a NUL.
    putDeviceEntry(rec, 1, {.server = 1},
                   {.type = kR, .number = 500, .count = 100, .dataFormat = 4, .wordCount = 1},
                   {.name = "WAREHOUSE_STOCK1", .options = FileNameOptions::of(true), .referenceType = kU},
                   "/plc/unit5/stock");
    fileEntry(rec, 2, {.server = 1, .deleteSource = true}, "/MMC/出库记录.csv", "/plc/unit5/出库");
    putDeviceEntry(
        rec, 3, {.server = 1}, {.type = kW, .number = 0x100, .count = 8, .dataFormat = 5, .wordCount = 2},
        {.name = "WDATA",
         .options = FileNameOptions::of(false, {NameStamp::Year, NameStamp::Month, NameStamp::Day,
                                                NameStamp::Hour, NameStamp::Minute, NameStamp::Second})},
        "/plc/unit5/w");
    logEntry(rec, 0, 1, true, true, "/plc/unit5/log");
    return rec;
}

FtpClientUnitParam spare()
{
    FtpClientUnitParam rec = defaultRecord(); // function off, settings kept
    // A name that never resolves: its connection test shows a failure, sending nothing.
    setServer(rec, 0, {.address = "spare.invalid", .root = "/", .user = "spare", .password = "sample05"});
    fileEntry(rec, 0, {.server = 0}, "/MMC/spare.csv", "/spare");
    return rec;
}

} // namespace

// The numbers have gaps, and each is given twice: as the key and to unitData, which copies it into
// the attached fields. The two must agree.
FtpClientUnitMap sampleUnits()
{
    FtpClientUnitMap units;
    units.emplace(1, unitData(1, packingLine()));
    units.emplace(2, unitData(2, fillingLine()));
    units.emplace(5, unitData(5, warehouse()));
    units.emplace(7, unitData(7, spare()));
    return units;
}

// The third name belongs to unit 5 because that is the third unit, not because of its text. A unit
// added to sampleUnits needs a name at the matching place, or later names shift to the wrong unit.
FtpClientUnitNames sampleUnitNames()
{
    return {gbk("1号机 包装线"), gbk("2号机 灌装线"), gbk("5号机 仓储"), gbk("7号机 备用")};
}

// Builds both parts anew on each call, so changing one returned project does not affect the next.
Project sampleProject() { return Project{sampleUnits(), sampleUnitNames()}; }

} // namespace wexftp::demo
