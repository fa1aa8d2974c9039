#include "text/server_label.h"

#include "model/unit_param.h"
#include "text/code_page_cache.h"
#include "text/string_table.h"
#include "text/text_template.h"

namespace wexftp {

namespace {

constexpr int kServerLabel = 21056;

enum class LabelField { number, address };

const TextTemplate<LabelField>& labelTemplate()
{
    static CodePageCache<TextTemplate<LabelField>> cache;
    return cache.get([] {
        TextTemplate<LabelField> t;
        t.format(loadString(kServerLabel), {{LabelField::number, FormatDirective::number},
                                            {LabelField::address, FormatDirective::text}});
        return t;
    });
}

} // namespace

std::string serverLabel(int serverNumber, std::string_view address)
{
    return formatString(kServerLabel, {serverNumber, address});
}

std::string serverLabel(const FtpServerBlock& block, int serverNumber)
{
    TextBuffer out;
    appendServerLabel(out, block, serverNumber);
    return out.str();
}

void appendServerLabel(TextBuffer& out, const FtpServerBlock& block, int serverNumber)
{
    labelTemplate().appendTo(out, [&](TextBuffer& o, LabelField f) {
        if (f == LabelField::number) {
            o += DecimalText(serverNumber).view();
        } else if (const FtpServerSetting* s = serverFor(block, serverNumber)) {
            o += address(*s);
        }
    });
}

} // namespace wexftp
