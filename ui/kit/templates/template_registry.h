// The dialog templates compiled into the library: every file of
// res/templates, listed by the build (see cmake/ResourceIds.cmake).
#pragma once

#include <string_view>
#include <vector>

namespace wexftp::ui {

struct EmbeddedTemplate {
    int id;
    std::string_view (*text)();
};

// In template number order.
const std::vector<EmbeddedTemplate>& embeddedTemplates();

} // namespace wexftp::ui
