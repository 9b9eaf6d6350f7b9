# The prefix line of an installed .pc file. The file lies in
# <prefix>/<libdir>/pkgconfig, so the prefix is as many folders up from it
# as that path has parts: the package stays usable wherever it is installed.
# An absolute libdir gives the install prefix itself.
include_guard(GLOBAL)

function(pc_file_prefix out_var)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(prefix "${CMAKE_INSTALL_PREFIX}")
  else()
    set(prefix "\${pcfiledir}")
    string(REPLACE "/" ";" libdir_parts "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    foreach(part IN LISTS libdir_parts)
      string(APPEND prefix "/..")
    endforeach()
  endif()
  set(${out_var} "${prefix}" PARENT_SCOPE)
endfunction()
