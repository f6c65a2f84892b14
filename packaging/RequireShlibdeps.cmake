# Run by CPack before it makes the package: without dpkg-shlibdeps and file the package would
# lack its library dependencies and would not start where it is installed, so none is made.
foreach(tool dpkg-shlibdeps file)
  find_program(tool_path_${tool} ${tool} NO_CACHE)
  if(NOT tool_path_${tool})
    message(FATAL_ERROR "${tool} is missing: the package's library dependencies cannot be "
                        "found without it (install dpkg-dev and file, or use scripts/package)")
  endif()
endforeach()
