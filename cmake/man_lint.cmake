# Formats the manual page with every groff warning on; any warning fails.
# Where mandoc is installed, its lint (style included) must find nothing too.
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

find_program(MANDOC mandoc)
if(MANDOC)
  execute_process(COMMAND ${MANDOC} -Tlint ${PAGE}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE lines ERROR_VARIABLE lines)
  if(failed OR NOT lines STREQUAL "")
    message(FATAL_ERROR "mandoc finds fault with ${PAGE}:\n${lines}")
  endif()
else()
  message(STATUS "mandoc is not installed: its lint is left out")
endif()
