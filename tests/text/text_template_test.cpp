/*
 * Checks templates that are laid out once from texts, fields and format strings, and filled in
 * later through a callback. The render helper supplies fixed values for the fields, and the tests
 * compare its output with appendFormat or with literal text. Values are written when the template
 * is appended, not when it is built.
 */
#include "text/string_table.h"
#include "text/text_buffer.h"
#include "text/text_template.h"

#include <gtest/gtest.h>

#include <string>

namespace wexftp {
namespace {

enum class F { number, text, other };

std::string render(const TextTemplate<F>& t)
{
    TextBuffer out;
    t.appendTo(out, [](TextBuffer& o, F f) {
        switch (f) {
        case F::number:
            o += "42";
            break;
        case F::text:
            // The value itself looks like a directive, so a second expansion of inserted text
            // would be noticed.
            o += "a%d";
            break;
        case F::other:
            o += "<other>";
            break;
        }
    });
    return out.str();
}

// A template reads a string table format exactly as appendFormat does, so that
// a text laid out in a template equals the one formatted piece by piece.
TEST(TextTemplate, ReadsFormatsAsAppendFormatDoes)
{
    const char* formats[] = {"%d:%s", "%s:%d", "(count: %d)", "%d%%", "100%",   "%",   "%x%d", "%d%d%d",
                             "",      "plain", "%s",          "%%s",  "a%%b%s", "%d%", "%%%d", "%q%"};
    // The list includes a lone and a trailing percent sign, unknown letters and more directives
    // than arguments; both ways must agree on each.
    for (const char* fmt : formats) {
        std::string expected;
        appendFormat(expected, fmt, {std::int64_t{42}, std::string_view("a%d")});
        TextTemplate<F> t;
        t.format(fmt, {{F::number, FormatDirective::number}, {F::text, FormatDirective::text}});
        EXPECT_EQ(render(t), expected) << fmt;
    }
}

TEST(TextTemplate, DirectiveOfTheOtherKindShowsNothingAndTakesItsArgument)
{
    TextTemplate<F> t;
    // The %s meets the number and the %d meets the text. Each mismatch uses up its argument and
    // prints nothing.
    t.format("[%s][%d]", {{F::number, FormatDirective::number}, {F::text, FormatDirective::text}});
    EXPECT_EQ(render(t), "[][]");
}

TEST(TextTemplate, TextsAndFieldsKeepTheirOrder)
{
    TextTemplate<F> t;
    EXPECT_EQ(render(t), "");
    t.field(F::other).text("x").text("").text("y").field(F::number).field(F::other).text("z");
    EXPECT_EQ(render(t), "<other>xy42<other>z");
    TextTemplate<F> onlyText;
    onlyText.text("a").text("b");
    EXPECT_EQ(render(onlyText), "ab");
}

} // namespace
} // namespace wexftp
