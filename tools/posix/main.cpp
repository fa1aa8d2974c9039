#include "tools/commands.h"
#include "tools/temp_file_signals.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    wexftp::tools::failWritesPastTheSizeLimit();
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = wexftp::tools::runTool(args, {std::cout, std::cerr});
    std::cout.flush();
    // Output that could not be written (a full disk, a closed pipe) is an error too.
    if (!std::cout) {
        std::cerr << "wexftp-settings: cannot write to standard output\n";
        return wexftp::tools::kExitError;
    }
    return status;
}
