# Installs the built library into a fresh prefix (not the one it was
# configured for), then builds and runs a host that finds it with
# find_package, the way a user's does, and natively a second one built from
# what pkg-config says.
# Arguments: -DBUILD_DIR= -DWORK_DIR= -DHOST_DIR= [-DTOOLCHAIN=] [-DEMULATOR=] [-DHOST_FLAGS=]
#            [-DPKG_CONFIG= -DCXX=]
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
# The library's two components, as its runtime and development packages hold them.
foreach(component runtime development)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install of ${component} failed: ${rc}")
  endif()
endforeach()
set(expected_files include/terralith/terralith.h include/terralith/reader.h include/terralith/terralith_c.h)
if(TOOLCHAIN)
  # Hosts of other Windows toolchains make their own import library from the .def.
  list(APPEND expected_files lib/terralith.def lib/libterralith.dll.a bin/terralith.dll)
endif()
foreach(expected IN LISTS expected_files)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
file(GLOB pc ${prefix}/lib*/pkgconfig/terralith.pc)
if(NOT pc)
  message(FATAL_ERROR "no pkg-config file installed")
endif()

# The package's own folder, as a user names it: a cross toolchain would re-root
# a prefix path under its sysroot.
file(GLOB package_dir ${prefix}/lib*/cmake/Terralith)
set(args -S ${HOST_DIR} -B ${WORK_DIR}/host -G Ninja -DTerralith_DIR=${package_dir})
if(TOOLCHAIN)
  # Under Wine no MinGW runtime DLLs are at hand: the host links its runtime in.
  list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_EXE_LINKER_FLAGS=-static)
endif()
if(HOST_FLAGS)
  list(APPEND args -DCMAKE_CXX_FLAGS=${HOST_FLAGS})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host configure failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/host RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host build failed: ${rc}")
endif()

if(EMULATOR)
  # The Windows host finds terralith.dll beside it.
  file(GLOB dll ${prefix}/bin/*.dll)
  file(COPY ${dll} DESTINATION ${WORK_DIR}/host)
  execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/host/host.exe RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib ${WORK_DIR}/host/host
                  RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "host run failed: ${rc}")
endif()

if(PKG_CONFIG)
  # The .pc file finds its prefix from where it lies.
  get_filename_component(pc_dir ${pc} DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/CheckPcPrefix.cmake)
  check_pc_prefix(${PKG_CONFIG} terralith ${prefix})
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs terralith OUTPUT_VARIABLE pc_flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
  separate_arguments(host_flags UNIX_COMMAND "${HOST_FLAGS}")
  execute_process(COMMAND ${CXX} ${host_flags} -o ${WORK_DIR}/pc-host ${HOST_DIR}/host.cpp ${pc_flags}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config host build failed: ${rc}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib ${WORK_DIR}/pc-host
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config host run failed: ${rc}")
  endif()
endif()
