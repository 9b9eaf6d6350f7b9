# Installs the Windows build into a fresh prefix, then builds a host without
# CMake (make, with the flags of the installed panelkit.pc) and runs it under
# Wine. Arguments: -DBUILD_DIR= -DWORK_DIR= -DHOST_DIR= -DHOST_PROGRAM=
# -DHOST_ARGS= -DEMULATOR= -DMAKE= -DPKG_CONFIG=
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
set(pc_dir ${prefix}/lib/pkgconfig)
if(NOT EXISTS ${pc_dir}/panelkit.pc OR NOT EXISTS ${prefix}/lib/cmake/Panelkit/PanelkitConfig.cmake)
  message(FATAL_ERROR "panelkit.pc is not installed beside the CMake package")
endif()

# Only the installed package: no .pc file of the build machine.
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
set(ENV{PKG_CONFIG_LIBDIR} ${pc_dir})
# The .pc file finds its prefix from where it lies.
execute_process(COMMAND ${PKG_CONFIG} --variable=prefix panelkit OUTPUT_VARIABLE pc_prefix
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
file(REAL_PATH "${pc_prefix}" pc_prefix)
file(REAL_PATH "${prefix}" real_prefix)
if(NOT rc EQUAL 0 OR NOT pc_prefix STREQUAL real_prefix)
  message(FATAL_ERROR "pkg-config gives the prefix ${pc_prefix}, not ${real_prefix}")
endif()

set(out ${WORK_DIR}/host)
# Wine has no MinGW runtime DLLs: the host links its runtime in.
run("host build" ${MAKE} -C ${HOST_DIR} OUT=${out} PKG_CONFIG=${PKG_CONFIG} CXX=i686-w64-mingw32-g++
    WINDRES=i686-w64-mingw32-windres "LDFLAGS=-mwindows -static-libgcc -static-libstdc++")
file(COPY ${prefix}/bin/panelkit.dll ${prefix}/bin/panelframe.dll DESTINATION ${out})
run("host run" ${EMULATOR} ${out}/${HOST_PROGRAM} ${HOST_ARGS})
