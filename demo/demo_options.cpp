/*
 * Turns the argument list into a DemoOptions in one pass from left to right, and holds the usage
 * text. An argument is either the project file or an option, and an option that takes a value
 * finds it after "=" or in the next argument. The first mistake ends the pass with nullopt and a
 * message in error.
 */
#include "demo/demo_options.h"

#include <charconv>

namespace wexftp::demo {

namespace {

// Accepts only text that is a number from end to end. "12" gives 12 and "-3" gives -3, but "12x"
// stops at the x, "+3" has a sign from_chars does not take, and "99999999999" is out of range, so
// these three give nullopt.
std::optional<std::int32_t> parseInt(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<DemoOptions> parseDemoOptions(std::span<const std::string> args, std::string& error)
{
    DemoOptions o;
    bool onlyOperands = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // A lone "-" counts as an operand, and so does everything after "--", which lets a project
        // file have a name that starts with a dash.
        if (onlyOperands || arg.empty() || arg[0] != '-' || arg == "-") {
            if (!o.projectFile.empty()) {
                error = "more than one project file given";
                return std::nullopt;
            }
            o.projectFile = std::string(arg);
            continue;
        }
        if (arg == "--") {
            onlyOperands = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first "=" splits: "--library=/a=b" gives the name "--library" and the value
        // "/a=b".
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const bool takesValue = name == "--library" || name == "--unit" || name == "--write-sample";
        // An unknown option with a value also ends here, so "--foo=1" is reported as taking no
        // value and not as unknown.
        if (!takesValue && inlineValue) {
            error = "option " + std::string(name) + " takes no value";
            return std::nullopt;
        }
        std::string value;
        if (takesValue) {
            // The next argument is consumed whatever it looks like: "--unit --help" takes "--help"
            // as the value, which then fails as a number.
            if (inlineValue)
                value = std::string(*inlineValue);
            else if (i + 1 < args.size())
                value = args[++i];
            // Catches both an option that stands last without a value and an empty one such as
            // "--library=".
            if (value.empty()) {
                error = "option " + std::string(name) + " needs a value";
                return std::nullopt;
            }
        }
        if (name == "--library") {
            o.library = value;
        } else if (name == "--write-sample") {
            o.writeSample = value;
        } else if (name == "--unit") {
            o.unit = parseInt(value);
            if (!o.unit) {
                error = "--unit needs a unit number, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (name == "--read-only") {
            o.readOnly = true;
        } else if (name == "--letters") {
            o.letters = true;
        } else if (name == "--no-window") {
            o.noWindow = true;
        } else if (name == "--alt-notation") {
            o.altNotation = true;
        } else if (name == "--ftp-server") {
            o.ftpServer = true;
        } else if (name == "--help" || name == "-h") {
            // The pass goes on after --help, so a mistake in a later argument still gives an error
            // instead of the help text.
            o.help = true;
        } else {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
    }
    return o;
}

std::string demoUsage(std::string_view program)
{
    std::string p(program);
    return "Usage: " + p +
           " [options] [PROJECT]\n"
           "Opens the FTP client settings window on a project's units, the way a PLC\n"
           "programming tool does: loads libWexFTPClient, hands over the sample host's\n"
           "device services and the units, and takes the records back after OK.\n"
           "\n"
           "PROJECT is a project file (see demo/README.md); without one the built-in\n"
           "sample project is used. After OK the records are saved back into PROJECT.\n"
           "\n"
           "Options:\n"
           "  --library PATH       the library to load (default: the one built beside\n"
           "                       this program)\n"
           "  --read-only          the window only shows the settings\n"
           "  --unit N             the unit the window shows first\n"
           "  --alt-notation       use the alternative device notation\n"
           "  --ftp-server         while the window is open, run an FTP server\n"
           "                       (pyftpdlib) where the project's servers on this\n"
           "                       machine point (127.0.0.2, localhost), with their\n"
           "                       accounts and folders, so that their connection test\n"
           "                       succeeds\n"
           "  --no-window          hand the units over, take them back and print what\n"
           "                       they hold\n"
           "  --letters            print the print and detail letters of every unit\n"
           "  --write-sample FILE  write the built-in sample project to FILE and stop\n"
           "  --help               show this text\n";
}

} // namespace wexftp::demo
