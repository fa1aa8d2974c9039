# cmake -DNM=nm -DLIBRARY=libWexFTPClient.so -P check_exports.cmake
# Fails unless the library's dynamic symbol table defines every export as code.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
set(missing "")
foreach(name dllFTPClientSetGFunction dllFTPClientSetData dllFTPClientGetData dllFTPClientShowDlg
             dllFTPClientGetPrintLetters dllFTPClientReleasePrintLetters
             dllFTPClientGetDetailLetters dllFTPClientReleaseDetailLetters dllFTPClientSetUnits
             dllFTPClientGetUnits)
  if(NOT symbols MATCHES " T ${name}\n")
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not exported by ${LIBRARY}: ${missing}")
endif()
message(STATUS "all ten exports found in ${LIBRARY}")
