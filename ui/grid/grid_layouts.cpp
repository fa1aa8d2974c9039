#include "ui/grid/grid_layouts.h"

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
        const ControlTemplate* grid = tmpl ? tmpl->find(controlId) : nullptr;
        return grid ? grid->grid : std::nullopt;
    }
    return std::nullopt;
}

} // namespace wexftp::ui
