# Turns a resource file into a C++ source that defines a function returning
# its bytes:  cmake -DIN=file -DOUT=file.cpp -DNAME=symbol -P EmbedResource.cmake
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexlen)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
math(EXPR len "${hexlen} / 2")
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.\n#include <string_view>\nnamespace wexftp::res {\nstatic const unsigned char data[] = {\n${bytes}0};\nstd::string_view ${NAME}() { return {reinterpret_cast<const char*>(data), ${len}}; }\n}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
