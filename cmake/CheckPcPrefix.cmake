# For the package tests: fails unless pkg-config, looking only in
# PKG_CONFIG_PATH, gives the installed module the prefix it was installed
# into (the .pc file finds its prefix from where it lies).
function(check_pc_prefix pkg_config module prefix)
  execute_process(COMMAND ${pkg_config} --variable=prefix ${module} OUTPUT_VARIABLE pc_prefix
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  file(REAL_PATH "${pc_prefix}" pc_prefix)
  file(REAL_PATH "${prefix}" real_prefix)
  if(NOT rc EQUAL 0 OR NOT pc_prefix STREQUAL real_prefix)
    message(FATAL_ERROR "pkg-config gives ${module} the prefix ${pc_prefix}, not ${real_prefix}")
  endif()
endfunction()
