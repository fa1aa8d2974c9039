/*
 * Repairs a typed path in two steps and collects one report line for each step that changed
 * something. The report stays empty when the text was already in order.
 */
#include "rules/normalisation.h"

#include "rules/messages.h"
#include "rules/path_text.h"
#include "rules/string_ids.h"

namespace wexftp::rules {

void appendReportLine(std::optional<Message>& report, int stringId, const std::string& line)
{
    // Only the first line creates the box and sets its ID; the IDs of later lines are ignored.
    if (!report) report = Message{stringId, {}, BoxKind::Information};
    report->text += line;
    report->text += "\r\n";
}

Normalised normaliseField(std::string_view typed, int fieldNameId)
{
    Normalised out;
    const Repaired converted = convertBackslashes(typed);
    if (converted.changed)
        appendReportLine(out.report, sid::kBackslashConverted, backslashConvertedLine(fieldNameId));
    // Has to follow the conversion: "\pub" first becomes "/pub" and then "pub", with both lines
    // reported. In the reverse order the leading slash would remain.
    Repaired stripped = removeLeadingSlashes(converted.text);
    if (stripped.changed)
        appendReportLine(out.report, sid::kLeadingSlashRemoved, leadingSlashRemovedLine(fieldNameId));
    out.text = std::move(stripped.text);
    return out;
}

} // namespace wexftp::rules
