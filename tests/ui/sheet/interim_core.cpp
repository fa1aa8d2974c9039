// TEMPORARY: stand-ins for the session, rules and settings file until their
// branches land; removed on merge.
#include "host/session.h"
#include "model/unit_param.h"
#include "text/string_table.h"
#include "ui/sheet/sheet_interim.h"

#include <cstring>
#include <fstream>

namespace wexftp {

// Keeps the working records of the units, tells which one is selected and whether anything
// changed, and moves a record to and from a settings file. Access to the selected unit goes
// through selectedRecord(), which looks up the unit number at the selected position and then the
// record under that number. The file functions copy the record's raw bytes behind a fixed header,
// so writer and reader must agree on the sizes.
void FtpClientSession::clear() { *this = FtpClientSession(); }
FtpClientUnitParam& FtpClientSession::selectedRecord()
{
    // Without a selected unit the caller gets this shared record, set back to the defaults at each
    // call, so anything written to it is lost at the next one.
    static FtpClientUnitParam scratch;
    if (selectedUnit >= unitNumbers.size()) return scratch = defaultRecord();
    return workingRecords[unitNumbers[selectedUnit]].record;
}
std::int32_t FtpClientSession::selectedUnitNumber() const
{
    return selectedUnit < unitNumbers.size() ? unitNumbers[selectedUnit] : 0;
}
void FtpClientSession::selectUnitByNumber(std::int32_t n)
{
    // An unknown number leaves the first unit selected; of equal numbers the first wins.
    selectedUnit = 0;
    for (std::size_t i = 0; i < unitNumbers.size(); ++i)
        if (unitNumbers[i] == n) {
            selectedUnit = static_cast<std::uint32_t>(i);
            return;
        }
}
void FtpClientSession::replaceSelectedRecord(const FtpClientUnitParam& rec) { selectedRecord() = rec; }
bool FtpClientSession::isUnchanged() const
{
    auto w = workingRecords.begin();
    for (const auto& [k, v] : snapshotRecords) {
        if (w == workingRecords.end() || !sameBytes(v.record, w->second.record)) return false;
        ++w;
    }
    return true;
}
std::vector<std::string> FtpClientSession::unitNamesCopy() const { return unitNames; }
std::string FtpClientSession::rootDirectoryOf(int n)
{
    return std::string(rootDirectory(server(selectedRecord(), n)));
}

namespace rules {
bool usesHostNames(const FtpClientUnitParam& rec)
{
    if (rec.functionSwitch == 0) return false;
    for (int i = 0; i < kServerCount; ++i) {
        const std::string_view a = address(server(rec, i));
        if (!a.empty() && a.find_first_not_of("0123456789.") != std::string_view::npos) return true;
    }
    return false;
}
} // namespace rules

int writeSettingsFile(const std::filesystem::path& p, const FtpClientUnitParam& rec)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f) return kFileOpenFailed;
    // The rest of the array is zero-filled, so all 58 header bytes are defined.
    char head[58] = "FCBFILE";
    f.write(head, 58);
    f.write(reinterpret_cast<const char*>(&rec), sizeof rec);
    return f ? kFileOk : kFileError;
}
int readSettingsFile(const std::filesystem::path& p, FtpClientUnitParam& buffer)
{
    std::ifstream f(p, std::ios::binary | std::ios::ate);
    if (!f) return kFileOpenFailed;
    // Opening with ate puts the position at the end, so tellg() is the file size: 58 header bytes
    // plus 10264 for the record.
    if (f.tellg() != 10322) return kFileWrongSize;
    f.seekg(58);
    f.read(reinterpret_cast<char*>(&buffer), sizeof buffer);
    return f ? kFileOk : kFileError;
}
ui::FileDialogRequest settingsFileDialogRequest(bool forSave)
{
    return {loadString(21099), "*" + loadString(21098), loadString(21098), forSave};
}
} // namespace wexftp
