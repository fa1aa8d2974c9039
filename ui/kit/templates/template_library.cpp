/*
 * Parses the embedded templates once, on first use, and answers lookups by number from the
 * resulting map. Pointers and references handed out lead into that map, which does not change once
 * built, so they stay valid while the program runs. The list of numbers and the raw text come
 * straight from the registry and so also cover templates that do not parse.
 */
#include "ui/kit/templates/template_library.h"

#include "ui/kit/templates/template_registry.h"

#include <QtGlobal>

#include <algorithm>
#include <map>

namespace wexftp::ui {

namespace {

const std::map<int, DialogTemplate>& parsedTemplates()
{
    static const std::map<int, DialogTemplate> parsed = [] {
        std::map<int, DialogTemplate> out;
        for (const EmbeddedTemplate& e : embeddedTemplates()) {
            TemplateParseResult r = parseDialogTemplate(e.text());
            // A template whose own id differs from its registry number is left out, like one that
            // fails to parse.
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
        for (const EmbeddedTemplate& e : embeddedTemplates()) out.push_back(e.id);
        return out;
    }();
    return ids;
}

const DialogTemplate* findDialogTemplate(int id)
{
    const auto& parsed = parsedTemplates();
    const auto it = parsed.find(id);
    return it == parsed.end() ? nullptr : &it->second;
}

const DialogTemplate& compiledTemplate(int id)
{
    const DialogTemplate* tmpl = findDialogTemplate(id);
    // qFatal does not return, so the null pointer is not dereferenced below.
    if (tmpl == nullptr) qFatal("dialog template %d is not compiled in or does not parse", id);
    return *tmpl;
}

std::string_view embeddedTemplateText(int id)
{
    const auto& all = embeddedTemplates();
    const auto it =
        std::find_if(all.begin(), all.end(), [id](const EmbeddedTemplate& e) { return e.id == id; });
    return it == all.end() ? std::string_view{} : it->text();
}

} // namespace wexftp::ui
