# Compiles the C host with the flags of the installed wexftpclient.pc and runs it:
#   cmake -DPREFIX=... -DLIBDIR=... -DSOURCE=host.c -DWORK=... -DCC=... -DPKG_CONFIG=...
#         -P pkgconfig_consumer.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Only the installed package may answer.
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR} "${PREFIX}/${LIBDIR}/pkgconfig")
execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs wexftpclient
                RESULT_VARIABLE rc OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know wexftpclient (${rc})")
endif()
if(NOT flags MATCHES "-lWexFTPClient")
  message(FATAL_ERROR "pkg-config gives no -lWexFTPClient: ${flags}")
endif()
separate_arguments(flag_list UNIX_COMMAND "${flags}")
execute_process(COMMAND "${CC}" -std=c11 -Wall -Wextra -Werror "${SOURCE}" -o "${WORK}/host" ${flag_list}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "compiling against the .pc failed (${rc})")
endif()
set(ENV{LD_LIBRARY_PATH} "${PREFIX}/${LIBDIR}")
execute_process(COMMAND "${WORK}/host" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "host ok")
  message(FATAL_ERROR "the host failed (${rc}): ${out}")
endif()
