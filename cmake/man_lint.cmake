# Formats the manual page with every groff warning on; any warning fails.
#   cmake -DPAGE=ffleague.1 -P man_lint.cmake
find_program(GROFF groff)
if(NOT GROFF)
  message(FATAL_ERROR "groff is missing: sudo apt-get install groff-base")
endif()
execute_process(COMMAND ${GROFF} -ww -man -z ${PAGE}
                RESULT_VARIABLE failed ERROR_VARIABLE warnings)
if(failed OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff finds fault with ${PAGE}:\n${warnings}")
endif()
