# Configures, builds and runs the consumer project against the installed package:
#   cmake -DPREFIX=... -DHERE=<this folder> -DWORK=... -DGENERATOR=... -DCC=... -DCXX=...
#         -P cmake_consumer.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src")
configure_file("${HERE}/consumer_project.cmake" "${WORK}/src/CMakeLists.txt" COPYONLY)
configure_file("${HERE}/host.c" "${WORK}/src/host.c" COPYONLY)
configure_file("${HERE}/host.cpp" "${WORK}/src/host.cpp" COPYONLY)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${WORK}/src" -B "${WORK}/build" -G "${GENERATOR}"
          "-DCMAKE_PREFIX_PATH=${PREFIX}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
          "-DCMAKE_C_COMPILER=${CC}" "-DCMAKE_CXX_COMPILER=${CXX}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the consumer failed (${rc})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the consumer failed (${rc})")
endif()
foreach(host c_host cxx_host)
  execute_process(COMMAND "${WORK}/build/${host}" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "host ok")
    message(FATAL_ERROR "${host} failed (${rc}): ${out}")
  endif()
endforeach()
