// What the tool prints of a server's or a record's text: UTF-8 with every
// control character and every byte that does not convert escaped.
#include "tools/terminal_text.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace wexftp::tools {
namespace {

using wexftp::test::gbk;

TEST(TerminalText, ConvertsTheCodePageAndEscapesControlsAndWhatDoesNotConvert)
{
    const CodePage gbkPage("GBK");
    struct Case {
        std::string text;
        std::string printed;
    };
    const Case cases[] = {
        {"226 done", "226 done"},
        {"550 /" + gbk("数据") + ": No such file", "550 /数据: No such file"},
        {std::string("a\0b\r\n\x1b[2J\x7f", 10), "a\\x00b\\x0d\\x0a\\x1b[2J\\x7f"},
        {"\x9b"
         "2J",
         "\\x9b2J"},             // a lead byte without its trail byte
        {"x\xff", "x\\xff"},     // a byte GBK has no character for
        {"end\x81", "end\\x81"}, // a lead byte at the end
        {"\xc2\x9b", "聸"},      // in GBK a character, not CSI
    };
    for (const Case& c : cases) EXPECT_EQ(terminalText(c.text, gbkPage), c.printed) << c.printed;
}

TEST(TerminalText, EscapesC1ControlsThatAConversionYields)
{
    const CodePage utf8("UTF-8");
    EXPECT_EQ(terminalText("\xc2\x9b"
                           "2J \xc2\x85 \xc2\xa0",
                           utf8),
              "\\xc2\\x9b2J \\xc2\\x85 \xc2\xa0");
}

} // namespace
} // namespace wexftp::tools
