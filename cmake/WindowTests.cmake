# pk_add_window_test(NAME SOURCES ... LIBRARIES ...): a GoogleTest program
# that opens real windows (linked with the harness, pk_harness). It runs under
# Wine on the display that the test command starts. Window tests take turns:
# they compete for activation, focus and the mouse of the one display.
include_guard(GLOBAL)

# Without a window manager on the display, Wine waits two seconds for every
# managed window it hides; unmanaged windows are hidden at once. The setting
# belongs to the build tree's Wine prefix, so it is made before the tests.
# Only a cross build runs its programs under Wine.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME windows_display_setup
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f)
  set_tests_properties(windows_display_setup PROPERTIES
    FIXTURES_SETUP windows_display RESOURCE_LOCK windows_display TIMEOUT 120)
endif()

function(pk_add_window_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES" ${ARGN})
  tl_add_gtest(${name} SOURCES ${T_SOURCES} LIBRARIES ${T_LIBRARIES} pk_harness)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED windows_display RESOURCE_LOCK windows_display TIMEOUT 300)
endfunction()
