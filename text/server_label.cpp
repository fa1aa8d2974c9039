/*
 * Writes server labels from a template laid out once per active code page, so the format is not
 * parsed again for each label. While appending, the template calls back for each field, and the
 * callback supplies the number or the address.
 */
#include "text/server_label.h"

#include "model/unit_param.h"
#include "text/code_page_cache.h"

namespace wexftp {

namespace {

enum class LabelField { number, address };

const TextTemplate<LabelField>& labelTemplate()
{
    static CodePageCache<TextTemplate<LabelField>> cache;
    return cache.get([] {
        TextTemplate<LabelField> t;
        addServerLabel(t, LabelField::number, LabelField::address);
        return t;
    });
}

} // namespace

std::string serverLabel(const FtpServerBlock& block, int serverNumber)
{
    TextBuffer out;
    appendServerLabel(out, block, serverNumber);
    return out.str();
}

void appendServerLabel(TextBuffer& out, const FtpServerBlock& block, int serverNumber)
{
    labelTemplate().appendTo(out, [&](TextBuffer& o, LabelField f) {
        if (f == LabelField::number)
            o += DecimalText(serverNumber).view();
        else
            o += serverLabelAddress(block, serverNumber);
    });
}

std::string_view serverLabelAddress(const FtpServerBlock& block, int serverNumber)
{
    const FtpServerSetting* s = serverFor(block, serverNumber);
    // A number that finds no server gives an empty address, so with the format "%d:%s" server 7 is
    // labelled "7:".
    return s ? address(*s) : std::string_view{};
}

} // namespace wexftp
