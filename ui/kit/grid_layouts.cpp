#include "ui/kit/grid_layouts.h"

#include "ui/kit/template_library.h"

namespace wexftp::ui {

namespace {
// The page templates that hold a grid, with its control number.
constexpr std::pair<int, int> kGridTemplates[] = {
    {kServerGridId, 21000}, {kFileTransGridId, 21001}, {kLogTraceGridId, 21002}};
} // namespace

std::optional<GridLayout> storedGridLayout(int controlId)
{
    for (const auto& [gridId, templateId] : kGridTemplates) {
        if (gridId != controlId) continue;
        const DialogTemplate* tmpl = findDialogTemplate(templateId);
        if (!tmpl) return std::nullopt;
        for (const ControlTemplate& c : tmpl->controls)
            if (c.id == controlId) return c.grid;
    }
    return std::nullopt;
}

} // namespace wexftp::ui
