// The sample project keeps the window's own rules: every unit, saved as the
// window saves it, passes the settings tool's check without a finding.
#include "demo/sample_project.h"
#include "tools/tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wexftp::demo {
namespace {

using tools::test::runSettingsTool;

TEST(SampleProjectCheck, EveryUnitPassesTheToolsCheck)
{
    test::ScratchDir dir;
    std::vector<std::string> args{"check"};
    for (const auto& [number, data] : sampleProject().units) {
        const std::string path = (dir.root() / ("unit" + std::to_string(number) + ".fcb")).string();
        tools::test::writeSettingsFile(path, data.record);
        args.push_back(path);
    }
    ASSERT_GE(args.size(), 5u) << "every unit of the sample";
    const tools::test::ToolRun r = runSettingsTool(args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
}

} // namespace
} // namespace wexftp::demo
