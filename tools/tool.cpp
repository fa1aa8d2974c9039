#include "tools/commands.h"
#include "tools/tool_error.h"
#include "wexftp_version.h"

#include <array>
#include <exception>

namespace wexftp::tools {
namespace {

constexpr OptionSet kNoOptions{};
constexpr OptionSet kOutput{.output = true};
constexpr OptionSet kOutputForce{.output = true, .force = true};
constexpr OptionSet kServerTest{.serverTest = true};

constexpr std::array<Command, 6> kCommands{{
    {"show", "print every setting of settings files as text",
     "show FILE.fcb...\n"
     "Prints every setting of each settings file: the FTP client function switch, the four\n"
     "servers (passwords masked), the file transfer and log/trace entries with the detail\n"
     "texts of the settings window. Device texts come from the host and are not available\n"
     "here; device types and numbers are printed as numbers.\n",
     kNoOptions, runShow},
    {"check", "check settings files against the settings window's rules",
     "check FILE.fcb...\n"
     "Runs the rules of the settings window over each stored record and lists every finding\n"
     "with the window's message text.\n"
     "Exit status: 0 every file is clean, 1 findings, 2 a file could not be read.\n",
     kNoOptions, runCheck},
    {"export", "write a settings file as JSON",
     "export FILE.fcb [-o FILE.json]\n"
     "Writes the settings as JSON (to standard output without -o): readable field names,\n"
     "texts in UTF-8. Bytes that are no plain field (reserved bytes, block heads, stray\n"
     "flag bits) appear under \"raw\" when they differ from a new record's, and a text\n"
     "field whose bytes are not one plain text is given as {\"hex\": ...}, so that import\n"
     "gives the file back byte for byte. \"exportedFrom\" records the SHA-256 of the file\n"
     "as it was read, so that an import over it can tell whether it changed since.\n"
     "Passwords are written as the settings file holds them, in the clear: keep the JSON\n"
     "as safe as the settings file.\n",
     kOutput, runExport},
    {"import", "make a settings file from JSON",
     "import FILE.json -o FILE.fcb [--force]\n"
     "Makes a settings file from JSON as export writes it (FILE.json \"-\": standard input).\n"
     "Every field is required except \"id\" and the \"raw\" members; texts are converted to\n"
     "code page GBK and must fit their fields. A bad value is reported with its field and\n"
     "nothing is written; an existing FILE.fcb is replaced only as a whole.\n"
     "An existing FILE.fcb that is not the file as the export read it (\"exportedFrom\": it\n"
     "changed since, or it is another file) is left as it is: the message gives both\n"
     "SHA-256s and the exit status is 2. --force replaces it all the same. A JSON without\n"
     "\"exportedFrom\" replaces FILE.fcb unchecked.\n",
     kOutputForce, runImport},
    {"diff", "list the settings that differ between two settings files",
     "diff A.fcb B.fcb\n"
     "Lists, field by field, the settings that differ (field names as in export).\n"
     "Exit status: 0 equal, 1 different, 2 a file could not be read.\n",
     kNoOptions, runDiff},
    {"test", "test a server, or the transfer entries, of a settings file from this PC",
     "test FILE.fcb --server N [--write]\n"
     "       test FILE.fcb --entries [--write] [--json]\n"
     "Tests server N (0 to 3) of the settings file from this PC, with its stored address,\n"
     "port, user ID, password, open mode and time-out: connects, logs in, changes to the\n"
     "root directory and lists it. --write also stores a small uniquely named file in the\n"
     "root directory and deletes it again. Prints the stage reached, the outcome, the\n"
     "server's last reply and the time taken; the password is sent only to log in and is\n"
     "never printed. The unit reaches the server over its own network, which this test\n"
     "does not see.\n"
     "\n"
     "--entries checks every configured file transfer and log/trace entry instead, with\n"
     "one login per server: a PUT or log/trace destination folder must exist and be\n"
     "listable (--write: a small file is stored there and deleted again); a GET source's\n"
     "folder must be listable and its name (\"*\" and \"?\" as the unit reads them,\n"
     "matched here, case as written) must match at least one file (a listing is read up\n"
     "to 1 MiB; the result says when it was cut); a GET of devices needs its named file.\n"
     "Paths on the unit's memory card (/MMC/) and its free space cannot be seen from a PC\n"
     "and are not checked. One line per entry:\n"
     "  file N: WORD ...   or   log N: WORD ...\n"
     "WORD: ok, folder-missing, no-match, not-writable, login-refused, not-reached,\n"
     "cancelled, other, or not-checked (no server settings or no path on the server).\n"
     "--json prints the results as one JSON object instead. Texts from the server and the\n"
     "record are UTF-8 in both, with control characters and bytes that do not convert\n"
     "written as \\xNN.\n"
     "Exit status: 0 reached (every checked entry ok), 1 not reached (an entry not ok),\n"
     "2 an error (unreadable file, server not configured, wrong use).\n",
     kServerTest, runTest},
}};

void printToolHelp(std::ostream& out)
{
    out << "Usage: " << kProgram << " COMMAND [ARGS...]\n"
        << "       " << kProgram << " --version\n"
        << kPurpose << "\n\n"
        << "Commands:\n";
    for (const Command& c : kCommands) {
        out << "  " << c.name << std::string(8 - c.name.size(), ' ') << c.summary << "\n";
    }
    out << "\nRun '" << kProgram << " COMMAND --help' for the details of a command.\n";
}

// No line end is added, as each usage text brings its own.
void printCommandHelp(const Command& c, std::ostream& out) { out << "Usage: " << kProgram << " " << c.usage; }

const Command* findCommand(std::string_view name)
{
    // The pointer returned leads into the constant table, so it stays valid for the whole run.
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

std::span<const Command> toolCommands() { return kCommands; }

int runTool(std::span<const std::string> args, Streams io)
{
    if (args.empty()) {
        printToolHelp(io.err);
        return kExitError;
    }
    const std::string& name = args[0];
    if (name == "-h" || name == "--help" || name == "help") {
        if (args.size() > 1) {
            if (const Command* c = findCommand(args[1])) {
                printCommandHelp(*c, io.out);
                return kExitOk;
            }
        }
        printToolHelp(io.out);
        return kExitOk;
    }
    if (name == "--version") {
        io.out << kProgram << " " << WEXFTP_VERSION << "\n";
        return kExitOk;
    }
    const Command* command = findCommand(name);
    if (!command) {
        io.err << kProgram << ": unknown command '" << name << "'\n"
               << "Run '" << kProgram << " --help' for the commands.\n";
        return kExitError;
    }
    try {
        const CommandArgs parsed = parseCommandArgs(args.subspan(1), command->takes);
        if (parsed.help) {
            printCommandHelp(*command, io.out);
            return kExitOk;
        }
        return command->run(parsed, io);
    } catch (const UsageError& e) {
        io.err << kProgram << " " << name << ": " << e.what() << "\n"
               << "Usage: " << kProgram << " " << command->usage.substr(0, command->usage.find('\n')) << "\n";
    } catch (const ToolError& e) {
        io.err << kProgram << ": " << e.what() << "\n";
    } catch (const std::exception& e) {
        io.err << kProgram << ": " << e.what() << "\n";
    }
    return kExitError;
}

} // namespace wexftp::tools
