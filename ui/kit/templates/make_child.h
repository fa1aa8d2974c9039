// Creates a Qt object owned by its parent, the one place where the UI uses
// new: Qt's parent deletes its children.
#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

namespace wexftp::ui {

template <class T, class Parent, class... Args> T* makeChild(Parent* parent, Args&&... args)
{
    static_assert(std::is_base_of_v<QObject, T>);
    return new T(std::forward<Args>(args)..., parent); // NOLINT: owned by parent
}

} // namespace wexftp::ui
