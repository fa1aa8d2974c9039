// Writes the manual page of wexftp-settings to the file given; run by the build.
#include "tools/manual_page.h"
#include "wexftp_version.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: wexftp-manual-page OUTPUT.1\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    wexftp::tools::writeManualPage(out, WEXFTP_VERSION);
    out.close();
    if (!out) {
        std::cerr << "wexftp-manual-page: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
