#include "ui/kit/templates/edit_classes.h"

#include "ui/kit/templates/make_child.h"

#include <QLineEdit>

#include <array>

namespace wexftp::ui {

namespace {

// Made on first use, so that registering at static initialisation finds it.
std::array<EditMaker, 3>& makers()
{
    static std::array<EditMaker, 3> all{};
    return all;
}

} // namespace

bool registerEditClass(EditClass cls, EditMaker make)
{
    makers()[static_cast<std::size_t>(cls)] = make;
    return true;
}

QLineEdit* makeEdit(EditClass cls, QWidget& parent)
{
    if (const EditMaker make = makers()[static_cast<std::size_t>(cls)]) return make(parent);
    return makeChild<QLineEdit>(&parent);
}

} // namespace wexftp::ui
