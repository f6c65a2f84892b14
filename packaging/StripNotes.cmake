# Run by CPack on its staging folder before it makes the package: as Debian's dh_strip does, the
# programs lose the compiler's .comment and .note sections, which nothing reads at run time.
find_program(strip_program strip REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/libexec/morvalit/*")
foreach(program ${programs})
  execute_process(COMMAND ${strip_program} --remove-section=.comment --remove-section=.note
                          "${program}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip ${program} failed")
  endif()
endforeach()
