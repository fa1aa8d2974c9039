/*
 * Looks up a grid's stored layout by control number, going through the templates in
 * dialogTemplateIds() order; a control of that number but another kind is passed over.
 */
#include "ui/grid/grid_layouts.h"

#include "ui/kit/templates/template_library.h"

namespace wexftp::ui {

std::optional<GridLayout> storedGridLayout(int controlId)
{
    for (const int templateId : dialogTemplateIds()) {
        const DialogTemplate* tmpl = findDialogTemplate(templateId);
        const ControlTemplate* grid = tmpl ? tmpl->find(controlId) : nullptr;
        if (grid && grid->kind == ControlKind::Grid) return grid->grid;
    }
    return std::nullopt;
}

} // namespace wexftp::ui
