/*
 * Parses the embedded dialog texts once, on first use, and answers lookups by number from the
 * resulting map. One table pairs each number with the function returning its text, so the parsed
 * map, the list of numbers and the raw text draw on the same rows.
 */
#include "ui/kit/template_library.h"

#include <algorithm>
#include <map>

namespace wexftp::res {
std::string_view dialog_21000();
std::string_view dialog_21001();
std::string_view dialog_21002();
std::string_view dialog_21006();
std::string_view dialog_21007();
std::string_view dialog_21008();
std::string_view dialog_21009();
std::string_view dialog_21011();
std::string_view dialog_21014();
} // namespace wexftp::res

namespace wexftp::ui {

namespace {

struct Embedded {
    int id;
    std::string_view (*text)();
};

constexpr Embedded kEmbedded[] = {
    {21000, res::dialog_21000}, {21001, res::dialog_21001}, {21002, res::dialog_21002},
    {21006, res::dialog_21006}, {21007, res::dialog_21007}, {21008, res::dialog_21008},
    {21009, res::dialog_21009}, {21011, res::dialog_21011}, {21014, res::dialog_21014},
};

const std::map<int, DialogTemplate>& parsedTemplates()
{
    static const std::map<int, DialogTemplate> parsed = [] {
        std::map<int, DialogTemplate> out;
        for (const Embedded& e : kEmbedded) {
            TemplateParseResult r = parseDialogTemplate(e.text());
            // A text that does not parse, or whose own id differs from its row's, stays out of the
            // map; findDialogTemplate then answers nullptr for a number that dialogTemplateIds
            // still lists.
            if (r.dialog && r.dialog->id == e.id) out.emplace(e.id, std::move(*r.dialog));
        }
        return out;
    }();
    return parsed;
}

} // namespace

const std::vector<int>& dialogTemplateIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const Embedded& e : kEmbedded) out.push_back(e.id);
        return out;
    }();
    return ids;
}

const DialogTemplate* findDialogTemplate(int id)
{
    const auto& parsed = parsedTemplates();
    const auto it = parsed.find(id);
    // The map is not changed once built, so the pointer stays valid until static objects are
    // destroyed.
    return it == parsed.end() ? nullptr : &it->second;
}

std::string_view embeddedTemplateText(int id)
{
    const auto it = std::find_if(std::begin(kEmbedded), std::end(kEmbedded),
                                 [id](const Embedded& e) { return e.id == id; });
    return it == std::end(kEmbedded) ? std::string_view{} : it->text();
}

} // namespace wexftp::ui
