# Runs at install time: rebuilds the shared-mime-info database and the menu entries' MIME
# cache under the install prefix, so that xdg-mime and file managers know .TLM_Setting
# files right after "cmake --install". Skipped when staging into DESTDIR or for CPack,
# where the package manager's triggers do it on the target system; skipped with a note
# when the tools are missing.
if(DEFINED ENV{DESTDIR} OR CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  return()
endif()
# TALLYMINT_DATADIR comes from the install(CODE) before this script.
get_filename_component(_datadir "${TALLYMINT_DATADIR}" ABSOLUTE BASE_DIR "${CMAKE_INSTALL_PREFIX}")
foreach(step "update-mime-database;mime" "update-desktop-database;applications")
  list(GET step 0 tool)
  list(GET step 1 folder)
  find_program(_tool ${tool} NO_CACHE)
  if(_tool)
    message(STATUS "Updating: ${_datadir}/${folder}")
    execute_process(COMMAND ${_tool} ${_datadir}/${folder} RESULT_VARIABLE _failed)
    if(_failed)
      message(WARNING "${tool} ${_datadir}/${folder} failed: ${_failed}")
    endif()
  else()
    message(STATUS "${tool} not found: run it on ${_datadir}/${folder} later")
  endif()
  unset(_tool)
endforeach()
