/*
 * Gives a template's widgets their tooltips and accessible names in passes of falling priority.
 * Names set by the template come first, then a control's own text, then its tooltip, then static
 * texts and finally group boxes. All but the template's names go through nameIfUnnamed, so an
 * earlier pass wins and the order of the passes is the rule.
 */
#include "ui/kit/fixes/accessible_names.h"

#include "ui/kit/qt_text.h"
#include "ui/kit/templates/dialog_template.h"

#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace wexftp::ui {

namespace {

bool isField(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::Grid;
}

bool hasOwnText(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::RadioButton;
}

QString utf8(const std::string& text) { return QString::fromStdString(text); }

void nameIfUnnamed(QWidget& w, const QString& name)
{
    if (w.accessibleName().isEmpty() && !name.isEmpty()) w.setAccessibleName(name);
}

} // namespace

QString withoutMnemonic(const QString& text)
{
    // Takes the whole hint, with plain or full-width brackets: "Save (&S)" becomes "Save ", and
    // the trim at the end drops the space. A lone '&' at the very end of the text stays.
    static const QRegularExpression hint(QStringLiteral("[(（]&[^&][)）]"));
    QString stripped = text;
    stripped.remove(hint);
    QString out;
    out.reserve(stripped.size());
    for (qsizetype i = 0; i < stripped.size(); ++i) {
        if (stripped[i] == QLatin1Char('&') && i + 1 < stripped.size()) ++i; // "&&" is '&', "&F" is 'F'
        out += stripped[i];
    }
    return out.trimmed();
}

void nameControls(const DialogTemplate& tmpl, const std::vector<QWidget*>& made)
{
    // Entries are paired by index, so made must be in template order and hold no null pointer
    // within this count.
    const std::size_t count = std::min(made.size(), tmpl.controls.size());
    // Names the template gives, and tooltips, first: they say what no label says.
    for (std::size_t i = 0; i < count; ++i) {
        const ControlTemplate& c = tmpl.controls[i];
        QWidget& w = *made[i];
        if (c.toolTipId != 0) w.setToolTip(loadQString(c.toolTipId));
        if (c.accessibleNameId != 0) {
            w.setAccessibleName(loadQString(c.accessibleNameId));
            if (i > 0 && tmpl.controls[i - 1].kind == ControlKind::Static)
                w.setAccessibleDescription(withoutMnemonic(utf8(tmpl.controls[i - 1].text)));
        }
        if (hasOwnText(c.kind)) nameIfUnnamed(w, withoutMnemonic(utf8(c.text)));
        if (c.toolTipId != 0) nameIfUnnamed(w, w.toolTip());
    }
    // Static texts name their field: a mnemonic's buddy, else the field right after.
    // Then a group box names the field right after it, if no static text did.
    for (const ControlKind namer : {ControlKind::Static, ControlKind::GroupBox}) {
        // Each namer runs over the whole template before the next, so a static text further down
        // still beats a group box that stands right before the field.
        for (std::size_t i = 0; i < count; ++i) {
            const ControlTemplate& c = tmpl.controls[i];
            if (c.kind != namer) continue;
            QWidget* field = nullptr;
            // A buddy may stand anywhere in the template; without one, only the very next control
            // counts, and only if it is a field.
            if (const auto* label = qobject_cast<QLabel*>(made[i]); label && label->buddy())
                field = label->buddy();
            else if (i + 1 < count && isField(tmpl.controls[i + 1].kind))
                field = made[i + 1];
            if (field != nullptr) nameIfUnnamed(*field, withoutMnemonic(utf8(c.text)));
        }
    }
}

} // namespace wexftp::ui
