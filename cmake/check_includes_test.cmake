# tools/check-includes on small trees of its own: each case adds one file to
# a tree that passes, and the check passes, or fails with exactly the message
# the case gives.
#   cmake -DSOURCE=<source folder> -DSCRATCH=<scratch folder> -P check_includes_test.cmake
set(tree ${SCRATCH}/tree)
set(layers
    "The floors:\n\n"
    "| Floor | Folders | Also include |\n"
    "| --- | --- | --- |\n"
    "| 3 | `bench` | `testing` |\n"
    "| 2 | `ops`, `reports/` | |\n"
    "| 2 | `testing` | |\n"
    "| 1 | `base` | |\n"
    "\nA table of something else:\n\n| Floor | Folders | Also include |\n| 9 | `late` | |\n")
string(CONCAT layers ${layers})
set(summary "check-includes: 1 fault against the layer table of README.md\n")

# A tree in which every include points down.
function(plant_tree readme)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/README.md "${readme}")
  file(WRITE ${tree}/src/base/codes.h "#pragma once\n")
  file(WRITE ${tree}/src/ops/run.cpp "#include \"ops/run.h\"\n\n#include <string>\n\n#include \"base/codes.h\"\n")
  file(WRITE ${tree}/src/reports/list.cpp "#include \"base/codes.h\"\n")
  file(WRITE ${tree}/src/testing/harness.h "#include \"base/codes.h\"\n")
  file(WRITE ${tree}/bench/bench.cpp "#include \"ops/run.h\"\n#include \"testing/harness.h\"\n")
endfunction()

function(expect_check what want_status want_message)
  execute_process(COMMAND sh ${SOURCE}/tools/check-includes ${tree}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL want_status OR NOT err STREQUAL want_message OR NOT out STREQUAL "")
    message(FATAL_ERROR "${what}:\n  got status ${status}, '${out}${err}'\n  want status ${want_status}, '${want_message}'")
  endif()
endfunction()

# The case's file added to the tree that passes; an empty message: it passes too.
function(check what file text message)
  plant_tree("${layers}")
  file(WRITE ${tree}/${file} "// ${what}\n${text}\n")
  if(message STREQUAL "")
    expect_check("${what}" 0 "")
  else()
    expect_check("${what}" 1 "check-includes: ${message}\n${summary}")
  endif()
endfunction()

plant_tree("${layers}")
expect_check("the tree as planted" 0 "")

check("down a floor" src/ops/more.cpp "#include \"base/codes.h\"" "")
check("a file of the same folder, without its folder" src/base/more.cpp "#include \"codes.h\"" "")
check("a system header" src/base/more.cpp "#include <ops/run.h>" "")
check("the test helpers from a test on the lowest floor" src/base/codes_test.cpp "#include \"testing/harness.h\"" "")
check("up a floor" src/base/codes.cpp "#  include \"ops/run.h\""
      "src/base/codes.cpp:2: includes \"ops/run.h\", which points up: ops/ stands on floor 2, above base/ on floor 1")
check("up from a test" src/base/codes_test.cpp "#include \"reports/list.h\""
      "src/base/codes_test.cpp:2: includes \"reports/list.h\", which points up: reports/ stands on floor 2, above base/ on floor 1")
check("an operation including another" src/ops/more.cpp "#include \"reports/list.h\""
      "src/ops/more.cpp:2: includes \"reports/list.h\": reports/ stands on the same floor as ops/ (floor 2)")
check("the test helpers outside a test" src/ops/more.cpp "#include \"testing/harness.h\""
      "src/ops/more.cpp:2: includes \"testing/harness.h\": only tests, and the rows that name testing under Also include, use src/testing/")
check("the test helpers up into the program" src/testing/more.h "#include \"bench/bench.h\""
      "src/testing/more.h:2: includes \"bench/bench.h\", which points up: bench/ stands on floor 3, above testing/ on floor 2")
check("a folder of src the table does not place" src/posix/io.h "#pragma once"
      "src/posix/ is on no floor of the layer table in README.md (under \"Layout of src/\"); add it to the row of the floor it stands on")
check("an include of a folder the table does not place" src/ops/more.cpp "#include \"late/x.h\""
      "src/ops/more.cpp:2: includes \"late/x.h\": late/ is on no floor of the layer table in README.md (under \"Layout of src/\"); add it to the row of the floor it stands on")
check("fuzz targets, not placed" fuzz/x_fuzz.cpp "#include \"base/codes.h\""
      "fuzz/ is on no floor of the layer table in README.md (under \"Layout of src/\"); add it to the row of the floor it stands on")

plant_tree("A README without floors.\n")
expect_check("no layer table" 1
             "check-includes: README.md has no layer table (a table headed | Floor | Folders | Also include |)\n${summary}")
string(REPLACE "| 1 | `base` | |\n" "| 1 | `base` | |\n| one | `spare` | |\n" unnumbered "${layers}")
plant_tree("${unnumbered}")
expect_check("a row without a floor number" 1
             "check-includes: README.md: the layer table row \"| one | `spare` | |\" has no floor number\n${summary}")
file(REMOVE_RECURSE ${tree})
