// A control a test cannot go on without: the control numbered id below root
// as a T; a missing one (or one of another class) ends the test with its number.
#pragma once

#include "ui/kit/templates/control_lookup.h"

#include <stdexcept>
#include <string>

namespace wexftp::test {

template <class T = QWidget> T& requiredControl(const QWidget* root, int id)
{
    T* found = ui::control<T>(root, id);
    if (found == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *found;
}

} // namespace wexftp::test
