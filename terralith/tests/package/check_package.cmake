# Installs the built library into a fresh prefix, then configures, builds and
# runs a host project that finds it with find_package, the way a user's does.
# Arguments: -DBUILD_DIR= -DWORK_DIR= -DHOST_DIR= [-DTOOLCHAIN=] [-DEMULATOR=] [-DHOST_FLAGS=]
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Unspecified
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
foreach(expected include/terralith/terralith.h include/terralith/reader.h)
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
