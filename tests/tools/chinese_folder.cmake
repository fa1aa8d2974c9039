# wexftp-settings on files in a folder whose absolute path holds Chinese
# characters and a space: import, show, export, check and diff succeed, and the
# file imported from chinese_texts.json is byte for byte chinese_texts.fcb (made
# by the Linux tool), on Linux and on Windows (under Wine, once per locale,
# which sets the ANSI code page; PROBE prints the one in effect).
# cmake -DTOOL=<exe> [-DEMULATOR=wine -DPROBE=<exe> -DLOCALES=zh_CN:936,en_US:1252] -DHERE=<tests/tools>
#       -DWORK=<folder> -P this
set(folder "${WORK}/设定 文件")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${HERE}/chinese_texts.json "${folder}/单元 1.json")
# The path the program is given: a Windows one (drive Z: is Wine's "/") under Wine.
if(EMULATOR)
  string(REPLACE "/" "\\" at "Z:${folder}")
  set(separator "\\")
else()
  set(at "${folder}")
  set(separator "/")
endif()
string(REPLACE "," ";" LOCALES "${LOCALES}")
set(env "")

function(run expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${EMULATOR} ${TOOL} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "${locale}: wexftp-settings ${ARGN}: exit ${rc}, not ${expected}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(same a b what)
  file(READ "${folder}/${a}" x HEX)
  file(READ "${b}" y HEX)
  if(NOT x STREQUAL y)
    message(FATAL_ERROR "${locale}: ${what}")
  endif()
endfunction()

# Wine reads its locale through the C library, which knows only the locales
# made on this machine: those asked for are made in the work folder.
function(use_locale name code_page)
  set(locales ${WORK}/locales)
  if(NOT EXISTS ${locales}/${name}.UTF-8)
    file(MAKE_DIRECTORY ${locales})
    execute_process(COMMAND localedef -i ${name} -f UTF-8 ${locales}/${name}.UTF-8 RESULT_VARIABLE rc
                    OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 AND NOT EXISTS ${locales}/${name}.UTF-8)
      message(FATAL_ERROR "cannot make the locale ${name}.UTF-8: ${err}")
    endif()
  endif()
  set(env LOCPATH=${locales} LC_ALL=${name}.UTF-8 LANG=${name}.UTF-8 PARENT_SCOPE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locales} LC_ALL=${name}.UTF-8 ${EMULATOR} ${PROBE}
                  OUTPUT_VARIABLE shown OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT shown STREQUAL code_page)
    message(FATAL_ERROR "${name}: the code page is ${shown}, not ${code_page}")
  endif()
endfunction()

foreach(locale ${LOCALES} default)
  if(locale STREQUAL "default")
    if(LOCALES)
      break()
    endif()
  else()
    string(REPLACE ":" ";" parts ${locale})
    use_locale(${parts})
  endif()
  file(REMOVE "${folder}/单元 1.fcb" "${folder}/单元 2.json" "${folder}/单元 2.fcb")
  run(0 import "${at}${separator}单元 1.json" -o "${at}${separator}单元 1.fcb")
  same("单元 1.fcb" ${HERE}/chinese_texts.fcb "the imported file differs from the Linux tool's")
  run(0 show "${at}${separator}单元 1.fcb")
  # UTF-8 to a pipe, whatever the code page: the root directory "/数据/".
  if(NOT out MATCHES "/数据/" OR NOT out MATCHES "单元 1.fcb")
    message(FATAL_ERROR "${locale}: show printed no Chinese UTF-8 text:\n${out}")
  endif()
  run(0 export "${at}${separator}单元 1.fcb" -o "${at}${separator}单元 2.json")
  run(0 import "${at}${separator}单元 2.json" -o "${at}${separator}单元 2.fcb")
  same("单元 2.fcb" "${folder}/单元 1.fcb" "export and import do not give the file back")
  run(0 check "${at}${separator}单元 2.fcb")
  run(0 diff "${at}${separator}单元 1.fcb" "${at}${separator}单元 2.fcb")
  # A missing file is named with its cause.
  run(2 show "${at}${separator}无 此.fcb")
endforeach()
file(REMOVE_RECURSE ${WORK})
