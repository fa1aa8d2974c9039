// The font of the dialog templates and its fallback on machines without it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace wexftp::ui {

// Installed families with CJK glyphs to stand in for a missing template font,
// best first.
QStringList cjkFallbackFamilies();
// Makes QFont resolve the templates' face name to an installed CJK font.
void installCjkFontFallback();
// family at points, or the first installed CJK fallback when family is missing.
QFont dialogFont(const QString& family, int points);

} // namespace wexftp::ui
