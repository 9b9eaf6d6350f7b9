# Installs Panelkit for hosts: both DLLs (bin/), their import libraries
# (lib/), the headers (include/), the CMake package (lib/cmake/Panelkit)
# and, beside it, the pkg-config file (lib/pkgconfig/panelkit.pc).
# The framework's own targets join the same export set in framework/.
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

install(TARGETS panelkit EXPORT PanelkitTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/panelkit/include/panelkit DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT PanelkitTargets NAMESPACE Panelkit:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Panelkit)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PanelkitConfig.cmake.in
  ${CMAKE_BINARY_DIR}/PanelkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Panelkit)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/PanelkitConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/PanelkitConfig.cmake ${CMAKE_BINARY_DIR}/PanelkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Panelkit)

include(${PROJECT_SOURCE_DIR}/cmake/PcFilePrefix.cmake)
pc_file_prefix(PANELKIT_PC_PREFIX)
configure_file(${PROJECT_SOURCE_DIR}/cmake/panelkit.pc.in ${CMAKE_BINARY_DIR}/panelkit.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/panelkit.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
