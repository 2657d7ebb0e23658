# The release this build is, read from packaging/changelog (Debian changelog format), which
# is the one record of releases: its top entry must name PROJECT_VERSION. Sets
# TALLYMINT_RELEASE_DATE (YYYY-MM-DD) for the man pages and the AppStream release entry.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog _changelog)
list(GET _changelog 0 _head)
if(NOT _head MATCHES "^tallymint \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog: first line is not a changelog entry: ${_head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog names ${CMAKE_MATCH_1} at its top, the project is "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION} to the changelog")
endif()

# The entry's trailer: " -- Name <address>  Tue, 15 Dec 2026 09:30:00 +0000".
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(_day ${CMAKE_MATCH_1})
    set(_month ${CMAKE_MATCH_2})
    set(_year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
if(NOT DEFINED _year)
  message(FATAL_ERROR "packaging/changelog: the top entry has no \" -- name <address>  date\" line")
endif()
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${_month} _month_index)
if(_month_index LESS 0)
  message(FATAL_ERROR "packaging/changelog: unknown month ${_month} in the top entry's date")
endif()
math(EXPR _month_number "${_month_index} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" _month_number ${_month_number})
string(REGEX REPLACE "^([0-9])$" "0\\1" _day ${_day})
set(TALLYMINT_RELEASE_DATE "${_year}-${_month_number}-${_day}")
