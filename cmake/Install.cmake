# Installation: the shared library, its public header, the settings-file tool
# with its manual page, a CMake package (find_package(WexFTPClient) gives
# WexFTPClient::WexFTPClient) and a pkg-config file (wexftpclient.pc).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Hosts see the public header only; the core stays inside the library.
target_include_directories(WexFTPClient INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                                  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS WexFTPClient EXPORT WexFTPClientTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/WexFTPClient.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET wexftp-settings)
  install(TARGETS wexftp-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(WEXFTP_MANUAL_PAGE)
  install(FILES ${WEXFTP_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(WEXFTP_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/WexFTPClient)
install(EXPORT WexFTPClientTargets NAMESPACE WexFTPClient:: DESTINATION ${WEXFTP_CMAKE_PACKAGE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/WexFTPClientConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/WexFTPClientConfig.cmake
                              INSTALL_DESTINATION ${WEXFTP_CMAKE_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WexFTPClientConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/WexFTPClientConfig.cmake ${PROJECT_BINARY_DIR}/WexFTPClientConfigVersion.cmake
        DESTINATION ${WEXFTP_CMAKE_PACKAGE_DIR})

# The .pc file finds its prefix from where it lies, so that an install with
# --prefix (or a copied tree) stays usable.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(WEXFTP_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(WEXFTP_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(WEXFTP_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pc_up "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(WEXFTP_PC_PREFIX "\${pcfiledir}/${pc_up}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/wexftpclient.pc.in ${PROJECT_BINARY_DIR}/wexftpclient.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/wexftpclient.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
