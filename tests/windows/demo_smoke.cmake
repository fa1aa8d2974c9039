# wexftp-demo.exe on its sample project under Wine, driven by demo_smoke_driver:
# the window opens, a page is switched, the first unit's function switch is
# turned off, OK; the project saved then holds the switch off.
# cmake -DDEMO=<exe> -DDRIVER=<exe> -DEMULATOR=wine -DWORK=<folder> -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(demo)
  execute_process(COMMAND ${EMULATOR} ${DEMO} ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "wexftp-demo ${ARGN}: exit ${rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
demo(--write-sample project.wexp)
demo(--no-window project.wexp)
if(NOT out MATCHES "unit 1 \"[^\"]*\": FTP client function on")
  message(FATAL_ERROR "the sample's first unit has its function off already:\n${out}")
endif()
# The demo's output goes to the driver, which reads it once it has closed the window.
execute_process(COMMAND ${EMULATOR} ${DEMO} project.wexp COMMAND ${EMULATOR} ${DRIVER}
                WORKING_DIRECTORY ${WORK} RESULTS_VARIABLE codes OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT codes STREQUAL "0;0")
  message(FATAL_ERROR "demo and driver ended with ${codes}\n${out}\n${err}")
endif()
demo(--no-window project.wexp)
if(NOT out MATCHES "unit 1 \"[^\"]*\": FTP client function off")
  message(FATAL_ERROR "the saved project does not hold the edit:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
