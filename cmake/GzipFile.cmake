# tallymint_gzip(TARGET name FILES file...): builds file.gz beside each (generated) file as
# Debian wants man pages and changelogs: gzip -9 ("max compression", which lintian checks)
# and -n, so the archive holds no name or time stamp and builds are reproducible.
find_program(TALLYMINT_GZIP gzip REQUIRED)

function(tallymint_gzip)
  cmake_parse_arguments(G "" "TARGET" "FILES" ${ARGN})
  set(outputs)
  foreach(file IN LISTS G_FILES)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND ${TALLYMINT_GZIP} -9nkf ${file}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${G_TARGET} ALL DEPENDS ${outputs})
endfunction()
