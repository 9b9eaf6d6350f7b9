# What CPack makes of an installation.
#
# Linux: four Debian packages from the components of an install into /usr
# (the package preset; `cpack --preset debian`):
#   libterralith0       runtime       the shared library (its SOVERSION in the name)
#   libterralith-dev    development   headers, CMake package, pkg-config file
#   gdal-plugin-mapgis  gdal_plugin   the GDAL driver, in GDAL's own plugin folder
#   terralith-tools     tools         terralith, mapgis-dump, mapgis-copy and their man pages
# Windows: one ZIP archive, the SDK, of everything installed (`cpack -G ZIP`
# in the windows-i686 build tree; `cpack --preset windows-sdk`).
include_guard(GLOBAL)

set(CPACK_PACKAGE_NAME terralith)
set(CPACK_PACKAGE_VENDOR "The Terralith and Panelkit authors")
set(CPACK_PACKAGE_CONTACT "The Terralith and Panelkit authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)

if(WIN32)
  # The SDK: the archive's top folder is named after the version; the
  # Windows developer's README and the licence lie at its root.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME terralith-panelkit-sdk-${PROJECT_VERSION}-win32)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/windows-sdk.md DESTINATION . RENAME README.md)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)
  # The dialog application sample as a project of its own, built against the
  # SDK as it stands.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/colour-dialog DESTINATION examples)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL runtime development tools)
  if(TERRALITH_BUILD_GDAL)
    list(APPEND CPACK_COMPONENTS_ALL gdal_plugin)
  endif()
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # dpkg-shlibdeps names the packages of the system libraries each binary
  # loads; libterralith.so.0 itself is found in the package being made.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # It looks for libterralith.so.0 in the build tree; the other packages'
  # dependency on the library's own package is declared below.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/terralith)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
  set(terralith_runtime "libterralith${PROJECT_VERSION_MAJOR}")
  set(exact_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

  set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${terralith_runtime})
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "MapGIS vector, colour library, legend and project files (shared library)\nTerralith reads and writes MapGIS point, line, polygon and table files, reads\nnetwork files, colour libraries, legends and project files, and measures and\nrepairs geometries. This package holds the shared library.")

  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libterralith-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${terralith_runtime} (= ${exact_version})")
  set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "MapGIS vector, colour library, legend and project files (development files)\nHeaders of Terralith's C++ classes and of its C interface, the CMake package\n(find_package(Terralith)) and the pkg-config file (pkg-config terralith).")

  set(CPACK_DEBIAN_GDAL_PLUGIN_PACKAGE_NAME gdal-plugin-mapgis)
  set(CPACK_DEBIAN_GDAL_PLUGIN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_GDAL_PLUGIN_PACKAGE_DEPENDS "${terralith_runtime} (= ${exact_version})")
  set(CPACK_COMPONENT_GDAL_PLUGIN_DESCRIPTION "GDAL/OGR driver for MapGIS vector files\nReads and writes MapGIS point, line, polygon, network and table files in every\nprogram built on GDAL (ogrinfo, ogr2ogr, QGIS, GeoPandas), with no setting:\nthe driver lies in GDAL's own plugin folder.")

  set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME terralith-tools)
  set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${terralith_runtime} (= ${exact_version})")
  set(CPACK_COMPONENT_TOOLS_DESCRIPTION "Command-line tools for MapGIS vector and project files\nterralith info and terralith convert (MapGIS to and from the formats GDAL\nwrites), mapgis-dump (every feature and attribute of a file) and mapgis-copy\n(a file through reader and writer).")

  # Every Debian package carries its licence as /usr/share/doc/<package>/copyright.
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
      RENAME copyright COMPONENT ${component})
  endforeach()
endif()

include(CPack)
