// Code-page texts at the widget boundary: records, rules and the string table
// speak the active code page, widgets speak QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace wexftp::ui {

QString toQString(std::string_view codePageText);
std::string toCodePage(const QString& text);
// A code-page text whose lines end with CR LF, as the detail texts are made,
// with plain line feeds for a text widget.
QString toQStringLines(std::string_view codePageText);
// String id of the string table as a QString.
QString loadQString(int id);

} // namespace wexftp::ui
