# The cam generator stops with a message and a non-zero exit when its input is
# incomplete or broken, or its sources cannot be written: each case runs it on
# a copy of its files with one fault planted.
#   cmake -DGENERATOR=<camrows> -DINPUT=<tools/camrows> -DOUT=<scratch folder> -P stops_loudly.cmake
function(expect_stop what expected)
  execute_process(COMMAND "${GENERATOR}" ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(SEND_ERROR "${what}: the generator went on and exited 0")
  elseif(NOT err MATCHES "${expected}")
    message(SEND_ERROR "${what}: the generator stopped (${rc}) saying \"${err}\", not \"${expected}\"")
  endif()
endfunction()

function(fresh_copy)
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}/out")
  file(COPY "${INPUT}/" DESTINATION "${OUT}/in" FILES_MATCHING PATTERN "*.rows")
endfunction()

fresh_copy()
file(REMOVE "${OUT}/in/lunati.rows")
expect_stop("a make's file missing" "no \\.rows file of the make \"Lunati\"" "${OUT}/in" "${OUT}/out")

fresh_copy()
file(REMOVE "${OUT}/in/lunati.rows")
file(MAKE_DIRECTORY "${OUT}/in/lunati.rows")
expect_stop("a make's file unreadable" "lunati\\.rows: could not be read" "${OUT}/in" "${OUT}/out")

fresh_copy()
file(APPEND "${OUT}/in/crane.rows" "216 45x 110 H\n")
expect_stop("a broken row" "crane\\.rows:[0-9]+: \"45x\" is not a figure" "${OUT}/in" "${OUT}/out")

fresh_copy()
file(APPEND "${OUT}/in/isky.rows" "216 450 110 H\n")
expect_stop("a row too many" "Mopar B/RB: .* make no list of" "${OUT}/in" "${OUT}/out")

fresh_copy()
expect_stop("a folder that cannot be written" "could not be written|is no folder" "${OUT}/in" "${OUT}/in/isky.rows")

expect_stop("an input folder that is not there" "camrows: ${OUT}/none" "${OUT}/none" "${OUT}/out")
