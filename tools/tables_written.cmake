# Runs a table generator into an empty folder and compares every source it
# writes with the committed one, byte for byte; with EVERY, each committed
# source of that pattern must be among those it writes.
#   cmake -DGENERATOR=<program> -DINPUT=<its input> -DCOMMITTED=<folder> -DOUT=<folder>
#         -DWRITE=<target that writes them> [-DEVERY=<pattern>] -P tables_written.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${INPUT}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc})")
endif()
file(GLOB written RELATIVE "${OUT}" "${OUT}/*")
if(NOT written)
  message(FATAL_ERROR "the generator wrote nothing")
endif()
list(SORT written)
if(EVERY)
  file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/${EVERY}")
  list(SORT committed)
  if(NOT written STREQUAL committed)
    message(FATAL_ERROR "the generator writes ${written}\nthe repository holds ${committed}")
  endif()
endif()
set(differ "")
foreach(name IN LISTS written)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ "${name}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "not what the generator writes: ${differ}; write them again with "
                      "cmake --build build --target ${WRITE}")
endif()
