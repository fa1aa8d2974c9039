// A sheet stand-in for a page shown on its own: records the page switch
// requests and server page requests the page makes.
#pragma once

#include "ui/sheet/sheet_navigator.h"

#include <utility>
#include <vector>

namespace wexftp::test {

class RecordingNavigator final : public ui::SheetNavigator {
public:
    void requestPageSwitch(int pageIndex, int controlId) override
    {
        switches.emplace_back(pageIndex, controlId);
    }
    void showServerPage() override { ++serverPageShown; }

    std::vector<std::pair<int, int>> switches;
    int serverPageShown = 0;
};

} // namespace wexftp::test
