# Cross build for Windows with Debian's MinGW-w64 compilers, posix thread
# variant (std::thread and Qt need it); mingw-<arch>.cmake sets the arch.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${WEXFTP_MINGW_ARCH})
set(WEXFTP_MINGW_TRIPLE ${WEXFTP_MINGW_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${WEXFTP_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WEXFTP_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WEXFTP_MINGW_TRIPLE}-windres)

# Appended to: the caches of Qt and libcurl for Windows come in on the command line.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${WEXFTP_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
