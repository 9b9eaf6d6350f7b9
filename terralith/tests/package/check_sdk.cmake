# The Windows SDK archive as a Windows developer gets it: makes it with CPack,
# unpacks it into a fresh folder and checks what it holds, then builds hosts
# against the unpacked copy alone and runs them under Wine:
#  - a C++ host that finds Terralith with find_package (MinGW, CMake);
#  - the same host built from what pkg-config says of the archive's .pc file;
#  - a C host linked through an import library made from terralith.def, as
#    another compiler's host links;
#  - a Panelkit host that finds Panelkit with find_package and opens a window;
#  - the archive's own mapgis-dump.exe on a sample.
# Arguments: -DBUILD_DIR= -DWORK_DIR= -DSOURCE_DIR= -DTOOLCHAIN= -DEMULATOR=
#            -DDLLTOOL= -DCXX= -DPKG_CONFIG=
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

run("cpack" ${CMAKE_COMMAND} -E chdir ${WORK_DIR}
    cpack -G ZIP --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/out)
file(GLOB archive ${WORK_DIR}/out/*.zip)
list(LENGTH archive count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one archive, found: ${archive}")
endif()
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
run("unpack" ${CMAKE_COMMAND} -E chdir ${WORK_DIR}/unpacked ${CMAKE_COMMAND} -E tar xf ${archive})
file(GLOB sdk LIST_DIRECTORIES true ${WORK_DIR}/unpacked/*)
if(NOT IS_DIRECTORY "${sdk}")
  message(FATAL_ERROR "the archive has no single top folder: ${sdk}")
endif()

foreach(expected
    README.md LICENSE CHANGELOG.md
    bin/terralith.dll bin/panelkit.dll bin/panelframe.dll
    bin/mapgis-dump.exe bin/mapgis-copy.exe bin/panelkit-gallery.exe
    lib/libterralith.dll.a lib/libpanelkit.dll.a lib/libpanelframe.dll.a lib/libpanelframe_main.a
    lib/terralith.def lib/pkgconfig/terralith.pc
    lib/cmake/Terralith/TerralithConfig.cmake lib/cmake/Panelkit/PanelkitConfig.cmake
    include/terralith/terralith.h include/terralith/terralith_c.h include/panelkit/panelkit.h
    include/afxwin.h examples/colour-dialog/CMakeLists.txt)
  if(NOT EXISTS ${sdk}/${expected})
    message(FATAL_ERROR "not in the archive: ${expected}")
  endif()
endforeach()
# Nothing of the build tree leaks in: no test programs, no static subsystems.
file(GLOB_RECURSE stray ${sdk}/*test*.exe ${sdk}/lib/libtl_*.a ${sdk}/lib/libgtest*)
if(stray)
  message(FATAL_ERROR "build-tree files in the archive: ${stray}")
endif()

# The package folders are named as a user names them: a cross toolchain would
# re-root a prefix path under its sysroot. The hosts find the DLLs beside them,
# as an application ships them.
file(GLOB dlls ${sdk}/bin/*.dll)
set(static -DCMAKE_EXE_LINKER_FLAGS=-static)

run("CMake host configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/terralith/tests/package/host
    -B ${WORK_DIR}/cmake-host -G Ninja -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} ${static}
    -DTerralith_DIR=${sdk}/lib/cmake/Terralith)
run("CMake host build" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-host)
file(COPY ${dlls} DESTINATION ${WORK_DIR}/cmake-host)
run("CMake host run" ${EMULATOR} ${WORK_DIR}/cmake-host/host.exe)

set(ENV{PKG_CONFIG_LIBDIR} ${sdk}/lib/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs terralith OUTPUT_VARIABLE pc_flags
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config finds no terralith in the archive")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
file(MAKE_DIRECTORY ${WORK_DIR}/pc-host)
run("pkg-config host build" ${CXX} -std=c++17 -static -o ${WORK_DIR}/pc-host/host.exe
    ${SOURCE_DIR}/terralith/tests/package/host/host.cpp ${pc_flags})
file(COPY ${dlls} DESTINATION ${WORK_DIR}/pc-host)
run("pkg-config host run" ${EMULATOR} ${WORK_DIR}/pc-host/host.exe)

# Another compiler's host: its own import library, from the .def alone.
file(MAKE_DIRECTORY ${WORK_DIR}/c-host)
run("import library from the .def" ${DLLTOOL} -d ${sdk}/lib/terralith.def -D terralith.dll
    -l ${WORK_DIR}/c-host/terralith_from_def.a)
string(REGEX REPLACE "g\\+\\+([^/]*)$" "gcc\\1" CC "${CXX}")
# SSE2 arithmetic, as the project's own build compiles the host: its checks
# compare doubles exactly, which x87 excess precision would fail.
run("C host build" ${CC} -std=c89 -pedantic -msse2 -mfpmath=sse -static -I${sdk}/include -o ${WORK_DIR}/c-host/c_host.exe
    ${SOURCE_DIR}/terralith/tests/c_api/c_host.c ${WORK_DIR}/c-host/terralith_from_def.a)
file(COPY ${dlls} DESTINATION ${WORK_DIR}/c-host)
run("C host run" ${EMULATOR} ${WORK_DIR}/c-host/c_host.exe Z:${SOURCE_DIR}/samples Z:${WORK_DIR}/c-host/out.WL)

run("Panelkit host configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/panelkit/tests/package/host
    -B ${WORK_DIR}/panelkit-host -G Ninja -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} ${static}
    -DPanelkit_DIR=${sdk}/lib/cmake/Panelkit)
run("Panelkit host build" ${CMAKE_COMMAND} --build ${WORK_DIR}/panelkit-host)
file(COPY ${dlls} DESTINATION ${WORK_DIR}/panelkit-host)
run("Panelkit host run" ${EMULATOR} ${WORK_DIR}/panelkit-host/host.exe)

run("the archive's mapgis-dump" ${EMULATOR} ${sdk}/bin/mapgis-dump.exe Z:${SOURCE_DIR}/samples/map/parcels.WP)
message(STATUS "${archive}: unpacked, hosts built and run against it")
