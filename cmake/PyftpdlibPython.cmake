# WEXFTP_PYFTPDLIB_PYTHON: the interpreter that has pyftpdlib (Debian's
# python3-pyftpdlib), for the test FTP servers and the demo's local server;
# Debian's also where another python3 comes first on the path.
set(WEXFTP_PYFTPDLIB_PYTHON /usr/bin/python3)
find_program(path_python3 python3)
foreach(candidate /usr/bin/python3 ${path_python3})
  execute_process(COMMAND ${candidate} -c "import pyftpdlib" RESULT_VARIABLE no_pyftpdlib OUTPUT_QUIET ERROR_QUIET)
  if(no_pyftpdlib EQUAL 0)
    set(WEXFTP_PYFTPDLIB_PYTHON ${candidate})
    break()
  endif()
endforeach()
