# Settings of the Windows (MinGW-w64) build; included from the top level.
# The system headers of Windows 10, the oldest the DLL with its window runs
# on: Qt's windows plugin imports SetProcessDpiAwarenessContext (Windows 10
# 1703) among others; the core alone would need no more than Windows 7.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 WIN32_LEAN_AND_MEAN NOMINMAX)
# The C++ runtime, libgcc and winpthread go into each binary, so that the DLL
# needs nothing beside it but Windows' own DLLs.
add_link_options(-static -static-libgcc -static-libstdc++)
# Programs and the DLL side by side, where Windows looks for a DLL first.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The version resource: File version, Product version, Product name and a
# Chinese file description, as Windows shows them under the file's Properties.
enable_language(RC)
function(wexftp_windows_version target description)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(WEXFTP_RC_TYPE VFT_APP)
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
  else()
    set(WEXFTP_RC_TYPE VFT_DLL)
    set(suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
  endif()
  set(WEXFTP_RC_NAME ${target})
  set(WEXFTP_RC_FILE ${target}${suffix})
  set(WEXFTP_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/generated/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_target_properties(${target} PROPERTIES WEXFTP_FILE_DESCRIPTION "${description}")
endfunction()

# The application name of the string table, the window's title.
file(STRINGS ${PROJECT_SOURCE_DIR}/res/strings.txt wexftp_app_name REGEX "^21010 AppName\t" ENCODING UTF-8)
string(REGEX REPLACE "^[^\t]*\t" "" WEXFTP_APP_NAME "${wexftp_app_name}")

# What a host loads: WexFTPClient.dll, no "lib" in front, no version suffix.
function(wexftp_windows_library target)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "")
  # __stdcall exports are "name@bytes" on i686; a host looks them up by their
  # plain names, so both are exported (the decorated ones serve the import library).
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${target} PRIVATE -Wl,--add-stdcall-alias)
  endif()
  target_link_libraries(${target} PRIVATE ws2_32)
  wexftp_windows_version(${target} "${WEXFTP_APP_NAME}")
endfunction()

# Tests left out on Windows, by program. On i686 each binary carries its own
# static DWARF unwinder, which knows only its own frames: an exception that a
# host's callback throws cannot travel through the DLL's frames to its catch.
# (A host's callback must not throw; the library's own failures are caught.)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(WEXFTP_WINDOWS_LEFT_OUT_letters_exports_tests LettersExports.FailurePartWayLeavesTheArraysAsTheyWere)
endif()
# The offscreen platform under Wine has no font with Chinese glyphs: the tests
# that look for them. And three file dialog tests whose dialog, under Wine's
# offscreen platform, does not take the folder and file it is given or is not
# the modal widget yet when the test looks (Qt's Chinese words, which the
# library builds in, are tested there).
set(WEXFTP_WINDOWS_LEFT_OUT_ui_kit_tests
    "TemplateBuilderTest.PositionsAreTheTemplateRectsInDialogUnitsOfTheDialogFont:TemplateScreenFitTest.TemplateFaceIsASongFaceOfTheTemplatesOwnFigures:QtApplicationTest.TemplateFaceNameResolvesToAFontWithChineseGlyphs:QtApplicationTest.DialogFontKeepsItsSizeAndHasChineseGlyphs:QtSeamsTest.SaveDialogAddsTheDefaultExtensionAndKeepsTheCurrentDirectory:QtSeamsTest.SaveDialogAndItsOverwriteQuestionAreChinese:QtSeamsTest.CancelledFileDialogGivesNothing")
# Under Wine: waits for ever once the label list is opened by a click; two
# clicks on the device panel check boxes do not reach them.
set(WEXFTP_WINDOWS_LEFT_OUT_ui_transfer_tests
    "SamplePanelTest.TheUserEditsADevicePutOfTheSampleProject:DevicePanelTest.ThePreviewFollowsTheNameTheBoxesAndTheClock:DevicePanelTest.EveryRefusalInItsOrderWithItsFocus")

# Test programs not built on Windows: the application exit test crashes in
# Qt's exit handlers under the static Qt.
set(WEXFTP_WINDOWS_UNBUILT_TESTS ui_application_exit_tests)

# GoogleTest from Debian's source package, built with the cross compiler.
function(wexftp_windows_googletest)
  if(TARGET GTest::gtest)
    return()
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  # Its own CMake names the targets GTest::gtest and GTest::gtest_main too.
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()

# nlohmann/json is headers only, but its Debian package points at /usr/include,
# which must not come before MinGW's headers: a package of its own that holds
# nothing but the nlohmann folder.
set(wexftp_json_dir ${PROJECT_BINARY_DIR}/nlohmann_json)
file(MAKE_DIRECTORY ${wexftp_json_dir}/include)
file(CREATE_LINK /usr/include/nlohmann ${wexftp_json_dir}/include/nlohmann SYMBOLIC)
file(WRITE ${wexftp_json_dir}/nlohmann_jsonConfig.cmake
     "if(TARGET nlohmann_json::nlohmann_json)\n  return()\nendif()\n"
     "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${wexftp_json_dir}/include)\n")
file(WRITE ${wexftp_json_dir}/nlohmann_jsonConfigVersion.cmake
     "set(PACKAGE_VERSION 3)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
set(nlohmann_json_DIR ${wexftp_json_dir} CACHE PATH "" FORCE)

# The static Qt marks qt_startup_hook for export (so that a program can put its
# own in its place), which would make it an export of the DLL beside the
# library's own. The DLL links a copy of the Qt object that defines it with the
# mark (its .drectve section, which holds nothing else) taken out; the
# archive's own copy is then never pulled in.
function(wexftp_windows_unexported_qt_hook target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/qt_unexported)
  set(obj ${dir}/qcoreapplication_unexported.obj)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E chdir ${dir} ${CMAKE_AR} x $<TARGET_FILE:Qt6::Core> qcoreapplication.cpp.obj
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.drectve ${dir}/qcoreapplication.cpp.obj ${obj}
    DEPENDS $<TARGET_FILE:Qt6::Core> VERBATIM)
  add_custom_target(${target}_qt_unexported DEPENDS ${obj})
  add_dependencies(${target} ${target}_qt_unexported)
  # Made in this folder, linked by a target of another.
  get_target_property(target_dir ${target} SOURCE_DIR)
  set_source_files_properties(${obj} DIRECTORY ${target_dir} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  target_sources(${target} PRIVATE ${obj})
endfunction()
