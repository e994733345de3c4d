# Removes what `cmake --install BUILD --prefix PREFIX` puts under $DESTDIR.
# A trial install into a scratch folder names the files, so the list always
# follows the install rules, whichever earlier build did the installing.
#   cmake -DBUILD=build -DPREFIX=/usr/local -P cmake/uninstall.cmake
if(NOT BUILD OR NOT PREFIX)
  message(FATAL_ERROR "usage: cmake -DBUILD=<build folder> -DPREFIX=<prefix> -P uninstall.cmake")
endif()

# DESTDIR and the file search take the scratch folder by its full path.
get_filename_component(BUILD ${BUILD} ABSOLUTE)
set(scratch ${BUILD}/uninstall-scratch)
file(REMOVE_RECURSE ${scratch})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot tell the installed files: the trial install into ${scratch} failed")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${scratch} ${scratch}/*)
file(REMOVE_RECURSE ${scratch})

foreach(file IN LISTS files)
  set(installed "$ENV{DESTDIR}/${file}")
  if(EXISTS ${installed} OR IS_SYMLINK ${installed})
    message(STATUS "Removing ${installed}")
    file(REMOVE ${installed})
  endif()
endforeach()
