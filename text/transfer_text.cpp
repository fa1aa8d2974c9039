/*
 * Writes the texts of a single transfer entry, from one word up to the detail text of several
 * lines. The detail text is made in two stages. Labels and words that depend only on four flags
 * are joined into templates, one per flag combination, held in a cache by code page. A call then
 * reads the entry's flags, picks the template by its index and fills in the entry's values. The
 * shorter texts draw on the same word table and the same rule for marking server paths.
 */
#include "text/transfer_text.h"

#include "model/unit_param.h"
#include "res/ids.h"
#include "text/code_page_cache.h"
#include "text/device_text.h"
#include "text/send_file_name_text.h"
#include "text/server_label.h"
#include "text/string_table.h"
#include "text/text_template.h"

#include <array>

namespace wexftp {

namespace {

// Marks a path on the FTP server.
constexpr std::string_view kOnServer = "~";
constexpr std::string_view kLineEnd = "\r\n";

// The position in this list is the data format code, so code 4 gives kFormatHex16. Moving an item
// would show entries under another format's name.
constexpr std::array<int, 8> kDataFormatNames{
    sid::kFormatDec16, sid::kFormatDec32, sid::kFormatSignedDec16, sid::kFormatSignedDec32,
    sid::kFormatHex16, sid::kFormatHex32, sid::kFormatAscii16,     sid::kFormatFloat};

// A PUT sends to the server, a GET fetches from it.
bool destinationOnServer(bool get) { return !get; }
bool sourceOnServer(bool get) { return get; }

// Puts the mark straight before the path with nothing between: a PUT to /log/a.csv shows
// ~/log/a.csv as its destination, while its local source stays as it is.
void appendPath(TextBuffer& out, std::string_view path, bool onServer)
{
    if (onServer) out += kOnServer;
    out += path;
}

// The words every entry's texts use, found in the string table once per code page.
struct EntryWords {
    std::array<const std::string*, 2> object;    // by isDevice
    std::array<const std::string*, 2> direction; // by isGet
    std::array<const std::string*, kDataFormatNames.size()> dataFormats;
};

const EntryWords& entryWords()
{
    static CodePageCache<EntryWords> cache;
    return cache.get([] {
        // The flags index these pairs directly, false as 0 and true as 1, so the file and PUT
        // words must stay first.
        EntryWords w{{&loadString(sid::kObjectFile), &loadString(sid::kObjectDevice)},
                     {&loadString(sid::kDirectionPut), &loadString(sid::kDirectionGet)},
                     {}};
        for (std::size_t i = 0; i < kDataFormatNames.size(); ++i)
            w.dataFormats[i] = &loadString(kDataFormatNames[i]);
        return w;
    });
}

const std::string& objectWord(bool device) { return *entryWords().object[device]; }
const std::string& directionWord(bool get) { return *entryWords().direction[get]; }
// Looked up on each call instead of being held in EntryWords; it is needed only while the
// templates are built.
const std::string& deleteWord(bool deleteSource)
{
    return loadString(deleteSource ? sid::kDeleteAfterTransfer : sid::kKeepAfterTransfer);
}

// The values a detail text shows, in the places its template gives them.
enum class DetailField {
    serverNumber,
    serverAddress,
    destination,
    source,
    sendDevice,
    dataFormat,
    wordCount,
    continuousCount,
    sendFileName,
};

// All of a detail text that follows from the entry's flags, and for a PUT of
// a device from the host's word or bit answer: everything but the values.
struct DetailLayout {
    bool device = false;
    bool get = false;
    bool deleteSource = false;
    bool bitDevice = false;

    // Four flags give 2 to the 4th = 16 layouts; a fifth flag would need this doubled and a new
    // bit in both index and at.
    static constexpr std::size_t kCount = 16;
    // Packs the flags into bits 0 to 3: a PUT of a bit device has device (1) and bitDevice (8), so
    // its index is 9. The function at must undo exactly this, because the templates are built
    // through at and picked through index.
    std::size_t index() const
    {
        return std::size_t{device} | std::size_t{get} << 1 | std::size_t{deleteSource} << 2 |
               std::size_t{bitDevice} << 3;
    }
    static DetailLayout at(std::size_t i) { return {(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0}; }
};

using DetailTemplate = TextTemplate<DetailField>;

// Joins the fixed parts for one layout and leaves fields where the values go. A file transfer
// shows destination and source, a device GET only the source, and a device PUT the destination
// followed by the device lines. The words become part of the template, so it fits only the code
// page it was built under.
DetailTemplate makeDetailTemplate(const DetailLayout& l)
{
    using enum DetailField;
    DetailTemplate t;
    // Inside this function serverNumber and sendFileName are the DetailField values brought in by
    // using enum, which hide the functions of the same names.
    addServerLabel(t.text(loadString(sid::kTransferServerLabel)), serverNumber, serverAddress);
    t.text(kLineEnd);
    t.text(loadString(sid::kTransferObjectLabel)).text(objectWord(l.device)).text(kLineEnd);
    t.text(loadString(sid::kTransferDirectionLabel)).text(directionWord(l.get)).text(kLineEnd);
    if (!(l.device && l.get)) {
        t.text(loadString(sid::kTransferDestinationLabel)).text(destinationOnServer(l.get) ? kOnServer : "");
        t.field(destination).text(kLineEnd);
    }
    // True for every layout but a PUT of a device, so the text ends here for the others and the
    // lines below need no further test of the direction.
    if (!l.device || l.get) {
        t.text(loadString(sid::kTransferSourceLabel)).text(sourceOnServer(l.get) ? kOnServer : "");
        // The delete or keep word follows the path on the same line, with no separator added here.
        t.field(source).text(deleteWord(l.deleteSource)).text(kLineEnd);
        return t;
    }
    t.text(loadString(sid::kTransferDeviceLabel)).field(sendDevice);
    // A bit device shows neither data format nor word count; its continuous count still follows on
    // the next line.
    if (!l.bitDevice) {
        t.text(",")
            .field(dataFormat)
            .format(loadString(sid::kWordCount), {{wordCount, FormatDirective::number}});
    }
    t.text(kLineEnd);
    t.format(loadString(sid::kContinuousCount), {{continuousCount, FormatDirective::number}}).text(kLineEnd);
    t.text(loadString(sid::kSendFileNameLabel)).field(sendFileName).text(kLineEnd);
    return t;
}

// Builds all 16 templates together when the cache has to make them, so later calls only index the
// array. The lambda must not depend on the layout asked for, since its result serves every layout.
// Where bitDevice is set without a device PUT, the template equals the one without it.
const DetailTemplate& detailTemplate(const DetailLayout& layout)
{
    using Templates = std::array<DetailTemplate, DetailLayout::kCount>;
    static CodePageCache<Templates> cache;
    const Templates& templates = cache.get([] {
        Templates made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = makeDetailTemplate(DetailLayout::at(i));
        return made;
    });
    return templates[layout.index()];
}

} // namespace

const std::string& objectText(const FtpFileTransSetting& e) { return objectWord(isDevice(e)); }
const std::string& directionText(const FtpFileTransSetting& e) { return directionWord(isGet(e)); }

const std::string& dataFormatName(std::uint8_t code)
{
    // The function returns a reference, so the empty answer for an unknown code has to outlive the
    // call.
    static const std::string none;
    return code < kDataFormatNames.size() ? *entryWords().dataFormats[code] : none;
}

void appendDestinationText(TextBuffer& out, const FtpFileTransSetting& e)
{
    appendDestinationText(out, e, destinationPath(e));
}

void appendSourceText(TextBuffer& out, const FtpFileTransSetting& e)
{
    appendSourceText(out, e, sourcePath(e));
}

void appendDestinationText(TextBuffer& out, const FtpFileTransSetting& e, std::string_view destination)
{
    appendPath(out, destination, destinationOnServer(isGet(e)));
}

void appendSourceText(TextBuffer& out, const FtpFileTransSetting& e, std::string_view source)
{
    appendPath(out, source, sourceOnServer(isGet(e)));
}

std::string destinationText(const FtpFileTransSetting& e)
{
    TextBuffer out;
    appendDestinationText(out, e);
    return out.str();
}

std::string sourceText(const FtpFileTransSetting& e)
{
    TextBuffer out;
    appendSourceText(out, e);
    return out.str();
}

std::string transferDetailText(const FtpFileTransSetting& e, const FtpServerBlock& servers,
                               const TransferTextEnv& env)
{
    TextBuffer out;
    appendTransferDetailText(out, e, servers, env);
    return out.str();
}

// Appends to whatever out already holds. The flags are settled first, since they choose the
// template; the template then decides which of the values below are asked for and in what order.
void appendTransferDetailText(TextBuffer& out, const FtpFileTransSetting& e, const FtpServerBlock& servers,
                              const TransferTextEnv& env)
{
    const std::string_view destination = destinationPath(e);
    const std::string_view source = sourcePath(e);
    // Leaves before the host's services are called, so an entry that is not configured adds
    // nothing to out.
    if (!isConfiguredTransfer(destination, source)) return;
    DetailLayout layout{isDevice(e), isGet(e), deletesSource(e), false};
    // Stays empty unless the entry is a PUT of a device, the one layout with a sendDevice field.
    std::string_view device;
    if (layout.device && !layout.get) {
        const std::uint8_t type = e.deviceType;
        // Must be answered before the template is picked, because it decides whether the format
        // and word count are shown.
        layout.bitDevice = env.services.isBitDev(type);
        // The host is not called again before the text is written.
        device = makeDeviceText(env.services, env.hostContext, type, e.deviceNumber);
    }
    const int server = serverNumber(e);
    // The order of the cases has no effect on the text; the template sets the order.
    detailTemplate(layout).appendTo(out, [&](TextBuffer& o, DetailField f) {
        switch (f) {
        case DetailField::serverNumber:
            o += DecimalText(server).view();
            break;
        case DetailField::serverAddress:
            o += serverLabelAddress(servers, server);
            break;
        case DetailField::destination:
            o += destination;
            break;
        case DetailField::source:
            o += source;
            break;
        case DetailField::sendDevice:
            o += device;
            break;
        case DetailField::dataFormat:
            o += dataFormatName(e.dataFormat);
            break;
        case DetailField::wordCount:
            o += DecimalText(e.wordCount).view();
            break;
        case DetailField::continuousCount:
            o += DecimalText(e.continuousCount).view();
            break;
        case DetailField::sendFileName:
            appendSendFileNameText(o, sendFileName(e), fileNameOptions(e), env.clock);
            break;
        }
    });
}

} // namespace wexftp
