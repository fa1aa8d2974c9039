# The version resource of a built DLL or program says the project's version and
# name and a Chinese file description:
#   cmake -DREADER=version_info.exe -DEMULATOR=wine -DFILE=... -DVERSION=... -DPRODUCT=...
#         -DDESCRIPTION=... -P version_resource.cmake
execute_process(COMMAND ${EMULATOR} "${READER}" "${FILE}" RESULT_VARIABLE rc OUTPUT_VARIABLE info
                ERROR_VARIABLE err)
string(REPLACE "\r" "" info "${info}")
message("${info}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "no version resource in ${FILE} (${rc}): ${err}")
endif()
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)" _ "${VERSION}")
foreach(line "Fixed=${VERSION}.0" "Translation=080404b0" "FileVersion=${VERSION}" "ProductVersion=${VERSION}"
        "ProductName=${PRODUCT}" "FileDescription=${DESCRIPTION}")
  string(FIND "${info}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FILE}: the version resource lacks ${line}")
  endif()
endforeach()
