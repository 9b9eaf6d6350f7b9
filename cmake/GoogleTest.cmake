# Native builds use the installed GoogleTest package; the cross build compiles
# GoogleTest from its sources (Debian's googletest package puts them in
# /usr/src/googletest), since no MinGW build of it exists.
if(CMAKE_CROSSCOMPILING)
  find_path(TERRALITH_GOOGLETEST_SOURCE_DIR
    NAMES googletest/CMakeLists.txt
    PATHS /usr/src/googletest
    DOC "GoogleTest's source tree (with googletest/ and googlemock/), built for the cross build"
    NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT TERRALITH_GOOGLETEST_SOURCE_DIR)
    message(FATAL_ERROR "GoogleTest's sources not found: install googletest or set "
                        "TERRALITH_GOOGLETEST_SOURCE_DIR")
  endif()
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${TERRALITH_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# terralith_add_test(NAME source...): one test program, run by CTest natively
# or under Wine through CMAKE_CROSSCOMPILING_EMULATOR.
function(tl_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
