#include "host/application.h"

#include "res/ids.h"
#include "text/string_table.h"

namespace wexftp {

Application::Application() : name_(loadString(sid::kAppName)) {}

Application& application()
{
    // Function-local so that a call from another object's start-up code still
    // finds it constructed.
    static Application app;
    return app;
}

namespace {
// Creates the object while the library loads rather than on first use.
[[maybe_unused]] const Application& loaded = application();
} // namespace

} // namespace wexftp
