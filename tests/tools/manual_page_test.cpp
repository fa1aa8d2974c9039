// Help text lines as the manual page writes them: roff must show each as it is.
#include "tools/manual_page.h"

#include <gtest/gtest.h>

namespace wexftp::tools::test {
namespace {

TEST(ManualPage, LinesAreEscapedForRoff)
{
    const struct {
        const char* line;
        const char* roff;
    } cases[] = {
        {"plain words", "plain words"},
        {"--write -o FILE", "\\-\\-write \\-o FILE"},
        {"bytes as \\xNN", "bytes as \\exNN"},
        {".fcb files first", "\\&.fcb files first"},
        {"'quoted' first", "\\&'quoted' first"},
        {"a dot. inside", "a dot. inside"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(roffLine(c.line), c.roff) << c.line;
}

} // namespace
} // namespace wexftp::tools::test
