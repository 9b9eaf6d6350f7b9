# Installs the Windows build into a fresh prefix, then configures, builds and
# runs (under Wine) a host project that finds Panelkit with find_package; or,
# with -DMAKE= -DPKG_CONFIG=, builds the host without CMake: make with the
# flags of the installed panelkit.pc.
# Arguments: -DBUILD_DIR= -DWORK_DIR= -DHOST_DIR= -DEMULATOR=, -DTOOLCHAIN= (CMake)
# and, optionally, -DHOST_PROGRAM= (default host.exe) -DHOST_ARGS= (its arguments).
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT HOST_PROGRAM)
  set(HOST_PROGRAM host.exe)
endif()
set(prefix ${WORK_DIR}/prefix)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(expected bin/panelkit.dll bin/panelframe.dll lib/libpanelkit.dll.a lib/libpanelframe.dll.a
                 lib/libpanelframe_main.a include/afxwin.h include/afxcmn.h include/panelframe/wnd.h
                 include/panelkit/panelkit.h include/panelkit/export.h lib/cmake/Panelkit/PanelkitConfig.cmake
                 lib/pkgconfig/panelkit.pc include/afxres.rc)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

# Under Wine there are no MinGW runtime DLLs: the host links its runtime in.
if(MAKE)
  # Only the installed package: no .pc file of the build machine.
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/lib/pkgconfig)
  include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CheckPcPrefix.cmake)
  check_pc_prefix(${PKG_CONFIG} panelkit ${prefix})
  # -static would make the linker pass over the DLLs' import libraries.
  run("host build" ${MAKE} -C ${HOST_DIR} OUT=${WORK_DIR}/host PKG_CONFIG=${PKG_CONFIG}
      CXX=i686-w64-mingw32-g++ WINDRES=i686-w64-mingw32-windres
      "LDFLAGS=-mwindows -static-libgcc -static-libstdc++")
else()
  run("host configure" ${CMAKE_COMMAND} -S ${HOST_DIR} -B ${WORK_DIR}/host -G Ninja
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_EXE_LINKER_FLAGS=-static
      -DPanelkit_DIR=${prefix}/lib/cmake/Panelkit)
  run("host build" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
endif()
# The host finds the DLLs beside it, as an installed application would ship them.
file(COPY ${prefix}/bin/panelkit.dll ${prefix}/bin/panelframe.dll DESTINATION ${WORK_DIR}/host)
run("host run" ${EMULATOR} ${WORK_DIR}/host/${HOST_PROGRAM} ${HOST_ARGS})
