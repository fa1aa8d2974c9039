/*
 * Formats a string-table text and bundles it with its ID and box kind.
 */
#include "rules/message.h"

namespace wexftp::rules {

Message makeMessage(int stringId, BoxKind kind, std::initializer_list<FormatArg> args)
{
    return {stringId, formatString(stringId, args), kind};
}

} // namespace wexftp::rules
