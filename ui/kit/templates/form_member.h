// One member of a generated form (res/forms/<template>.h): where its control
// stands in the template, its number and the class the builder makes for it.
#pragma once

namespace wexftp::ui {

struct FormMember {
    int index;
    int id;
    const char* className;
};

} // namespace wexftp::ui
