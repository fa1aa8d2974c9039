# A host project that uses the installed package only; cmake_consumer.cmake
# copies it with the two hosts into a folder of its own as CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)
project(WexFTPClientConsumer LANGUAGES C CXX)

find_package(WexFTPClient 0 REQUIRED CONFIG)
if(NOT TARGET WexFTPClient::WexFTPClient)
  message(FATAL_ERROR "the package gives no WexFTPClient::WexFTPClient target")
endif()

add_executable(c_host host.c)
target_link_libraries(c_host PRIVATE WexFTPClient::WexFTPClient)

# The C++ part of the header: the unit map a C++ host hands over.
add_executable(cxx_host host.cpp)
target_compile_features(cxx_host PRIVATE cxx_std_20)
target_link_libraries(cxx_host PRIVATE WexFTPClient::WexFTPClient)
