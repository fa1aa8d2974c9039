/*
 * Compares two settings files value by value. Both are turned into JSON and flattened into lists
 * of path and value; the right list is indexed by path and the left one is walked in order,
 * printing each pair whose values differ. Passwords are compared as they are but printed masked.
 */
#include "tools/commands.h"
#include "tools/record_json.h"

#include "text/code_page.h"
#include "text/server_text.h"

#include <map>
#include <vector>

namespace wexftp::tools {
namespace {

// For example {"list": [{"size": 5}]} becomes one leaf with path list[0].size and value 5.
struct Leaf {
    std::string path;
    Json value;
};

// Every setting as path and value; a {"hex": ...} text counts as one value.
void flatten(const Json& v, const std::string& path, std::vector<Leaf>& out)
{
    if (v.is_object() && !v.contains("hex")) {
        for (const auto& [key, member] : v.items()) {
            // Members named id are left out at every depth and so never count as a difference.
            if (key == "id") continue;
            flatten(member, path.empty() ? key : path + "." + key, out);
        }
    } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) flatten(v[i], path + "[" + std::to_string(i) + "]", out);
    } else {
        out.push_back({path, v});
    }
}

// The leading dot limits this to members inside another object or array element.
bool isPassword(const std::string& path) { return path.ends_with(".password"); }

// Passwords are shown masked, as the settings window shows them.
std::string shown(const Leaf& leaf)
{
    if (isPassword(leaf.path)) {
        // Converted first because the mask has one '*' per byte in the code page, not per UTF-8
        // byte. The string test guards get_ref, which throws for another type.
        if (leaf.value.is_string())
            return "\"" + passwordMask(activeCodePage().fromUtf8(leaf.value.get_ref<const std::string&>())) +
                   "\"";
        // A password held as a hex object; its bytes are not shown.
        return "(raw bytes)";
    }
    return leaf.value.dump();
}

} // namespace

int runDiff(const CommandArgs& args, Streams io)
{
    if (args.files.size() != 2) throw UsageError("diff takes two settings files");
    const SettingsImage a = loadSettings(args.files[0]);
    const SettingsImage b = loadSettings(args.files[1]);
    std::vector<Leaf> left;
    std::vector<Leaf> right;
    const JsonExportOptions all{.allRaw = true};
    flatten(settingsToJson(a, all), "", left);
    flatten(settingsToJson(b, all), "", right);

    std::map<std::string, const Leaf*> byPath;
    // The map points into right, which must not change from here on.
    for (const Leaf& leaf : right) byPath.emplace(leaf.path, &leaf);
    int differences = 0;
    for (const Leaf& l : left) {
        const auto it = byPath.find(l.path);
        // Compares the values, not the shown texts, so two passwords of equal length are still
        // told apart.
        if (it == byPath.end() || it->second->value == l.value) continue;
        const Leaf& r = *it->second;
        ++differences;
        const std::string before = shown(l);
        const std::string after = shown(r);
        io.out << l.path << ": " << before << " -> " << after;
        // Two different passwords of three bytes both show as "***"; without this note the line
        // would seem to report no change.
        if (before == after) io.out << " (the passwords differ)";
        io.out << "\n";
    }
    return differences == 0 ? kExitOk : kExitFindings;
}

} // namespace wexftp::tools
