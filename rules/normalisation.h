// The normalisation report of an edit field: backslashes become slashes and
// leading slashes go, and the user is told what changed. It never refuses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/message.h"

namespace wexftp::rules {

struct Normalised {
    std::string text;              // written back into the field, changed or not
    std::optional<Message> report; // information box, when anything changed
};

Normalised normaliseField(std::string_view typed, int fieldNameId);

// Appends a report line and its line break; a report is one information box
// named after the string of its first line.
void appendReportLine(std::optional<Message>& report, int stringId, const std::string& line);

} // namespace wexftp::rules
