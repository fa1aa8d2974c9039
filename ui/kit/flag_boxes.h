// Check boxes that show a declared flag of an entry (model/entry_flags.h) as
// it is: one line of a dialog's list loads the box from the entry and stores
// it back, so that no flag is shown and then forgotten on OK.
#pragma once

#include "model/entry_flags.h"

#include <QCheckBox>

#include <array>
#include <cstddef>

namespace wexftp::ui {

template <class Form> struct FlagBox {
    const FlagField& field;
    QCheckBox* Form::*box;
};

template <class Form, class Entry, std::size_t N>
void loadFlagBoxes(const Form& form, const std::array<FlagBox<Form>, N>& boxes, const Entry& entry)
{
    for (const FlagBox<Form>& b : boxes) (form.*b.box)->setChecked(flag(entry, b.field));
}

template <class Form, class Entry, std::size_t N>
void storeFlagBoxes(const Form& form, const std::array<FlagBox<Form>, N>& boxes, Entry& entry)
{
    for (const FlagBox<Form>& b : boxes) setFlag(entry, b.field, (form.*b.box)->isChecked());
}

} // namespace wexftp::ui
