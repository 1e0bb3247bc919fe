# Runs a table generator into an empty folder, then either compares every
# source it writes with the committed one, byte for byte (the test), or with
# COPY copies over the committed sources only those whose text changed (the
# write target), so that the next build recompiles no table it left as it was.
# With EVERY, each committed source of that pattern must be among those it
# writes.
#   cmake -DGENERATOR=<program> -DINPUT=<its input> -DCOMMITTED=<folder> -DOUT=<folder>
#         -DWRITE=<target that writes them> [-DEVERY=<pattern>] [-DCOPY=ON] -P tables_written.cmake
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
if(EVERY AND NOT COPY)
  file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/${EVERY}")
  list(SORT committed)
  if(NOT written STREQUAL committed)
    message(FATAL_ERROR "the generator writes ${written}\nthe repository holds ${committed}")
  endif()
endif()
set(differ "")
foreach(name IN LISTS written)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
  if(NOT same EQUAL 0)
    list(APPEND differ "${name}")
  endif()
endforeach()
if(COPY)
  foreach(name IN LISTS differ)
    file(COPY_FILE "${OUT}/${name}" "${COMMITTED}/${name}")
  endforeach()
  list(LENGTH written all)
  list(LENGTH differ changed)
  message(STATUS "${changed} of ${all} tables written again: ${differ}")
elseif(differ)
  message(FATAL_ERROR "not what the generator writes: ${differ}; write them again with "
                      "cmake --build build --target ${WRITE}")
endif()
