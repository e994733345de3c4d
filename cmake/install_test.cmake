# Installs the build into a staging folder, as a packager does with DESTDIR,
# and checks that exactly the program, its PDF maker and its manual page land
# there, whole; then uninstalls from the staging folder and checks that
# nothing is left.
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P install_test.cmake
set(stage ${BUILD}/install-test)

function(expect what got want)
  if(NOT "${got}" STREQUAL "${want}")
    message(FATAL_ERROR "${what}:\n  got  '${got}'\n  want '${want}'")
  endif()
endfunction()

function(staged_files out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

foreach(prefix /usr/local /opt/ffl)
  file(REMOVE_RECURSE ${stage})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE failed)
  expect("install under ${prefix} failed" "${failed}" "0")

  staged_files(files)
  string(SUBSTRING ${prefix} 1 -1 top)
  expect("files installed under ${prefix}" "${files}"
         "${top}/bin/ffleague;${top}/libexec/ffleague/ffleague-pdf;${top}/share/man/man1/ffleague.1")

  file(READ ${SOURCE}/ffleague.1 page)
  file(READ ${stage}${prefix}/share/man/man1/ffleague.1 installed_page)
  expect("installed manual page" "${installed_page}" "${page}")
  execute_process(COMMAND ${stage}${prefix}/bin/ffleague --version OUTPUT_VARIABLE version)
  expect("installed program's version" "${version}" "ffleague 2.0\n")
  # The maker makes a PDF where it is installed, of an empty job too.
  execute_process(COMMAND ${stage}${prefix}/libexec/ffleague/ffleague-pdf letter INPUT_FILE /dev/null
                  OUTPUT_VARIABLE pdf RESULT_VARIABLE failed)
  expect("installed PDF maker's status" "${failed}" "0")
  string(SUBSTRING "${pdf}" 0 5 pdf_start)
  expect("installed PDF maker's output" "${pdf_start}" "%PDF-")

  # As the Makefile does it: the build folder named relative to its parent.
  get_filename_component(parent ${BUILD} DIRECTORY)
  get_filename_component(build_name ${BUILD} NAME)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage}
            ${CMAKE_COMMAND} -DBUILD=${build_name} -DPREFIX=${prefix} -P ${SOURCE}/cmake/uninstall.cmake
    WORKING_DIRECTORY ${parent} OUTPUT_QUIET RESULT_VARIABLE failed)
  expect("uninstall under ${prefix} failed" "${failed}" "0")
  staged_files(left)
  expect("files left after uninstalling from ${prefix}" "${left}" "")
endforeach()
file(REMOVE_RECURSE ${stage})
