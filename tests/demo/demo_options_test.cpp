/*
 * Checks how the demo's command line is read: accepted forms with their values, refused forms with
 * a part of their message, and the options named in the usage text. The calls go through parse,
 * which supplies the error text that parseDemoOptions needs and hands it on only to a test that
 * asks for it.
 */
#include "demo/demo_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace wexftp::demo {
namespace {

std::optional<DemoOptions> parse(std::vector<std::string> args, std::string* error = nullptr)
{
    std::string e;
    auto o = parseDemoOptions(args, e);
    if (error) *error = e;
    return o;
}

TEST(DemoOptions, ReadsEveryOption)
{
    // "-5" must be taken as the value of "--unit" although it begins with a dash.
    const auto o = parse({"--library", "/x/lib.so", "--read-only", "--unit", "-5", "--letters", "--no-window",
                          "--alt-notation", "--ftp-server", "proj.wfproj"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->library, "/x/lib.so");
    EXPECT_TRUE(o->readOnly && o->letters && o->noWindow && o->altNotation && o->ftpServer);
    EXPECT_EQ(o->unit, -5);
    EXPECT_EQ(o->projectFile, "proj.wfproj");
    EXPECT_FALSE(o->help);

    const auto inlined = parse({"--unit=7", "--library=a.so", "--write-sample=s.wfproj"});
    ASSERT_TRUE(inlined);
    EXPECT_EQ(inlined->unit, 7);
    EXPECT_EQ(inlined->library, "a.so");
    EXPECT_EQ(inlined->writeSample, "s.wfproj");

    // Without "--unit" the unit is absent, which differs from a given unit 0.
    const auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->unit);
    EXPECT_TRUE(defaults->projectFile.empty());

    // After "--" an argument is a file name even when it looks like an option.
    const auto dashed = parse({"--", "--odd-name"});
    ASSERT_TRUE(dashed);
    EXPECT_EQ(dashed->projectFile, "--odd-name");
}

TEST(DemoOptions, RefusesBadCommandLines)
{
    // Each expected text is only a part of the message. "3x" checks that trailing characters are
    // refused, and 99999999999 does not fit a 32-bit number.
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--unit"}, "needs a value"},        {{"--unit", "abc"}, "unit number"},
        {{"--unit", "3x"}, "unit number"},    {{"--unit", "99999999999"}, "unit number"},
        {{"--library="}, "needs a value"},    {{"--read-only=1"}, "takes no value"},
        {{"--frobnicate"}, "unknown option"}, {{"a.wfproj", "b.wfproj"}, "more than one project"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(DemoOptions, UsageNamesEveryOption)
{
    const std::string usage = demoUsage("wexftp-demo");
    for (const char* option : {"--library", "--read-only", "--unit", "--letters", "--no-window",
                               "--alt-notation", "--ftp-server", "--write-sample", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace wexftp::demo
