# Runs the cam row generator into an empty folder and compares every source it
# writes with the committed one, byte for byte.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${DATA} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed (${rc})")
endif()
file(GLOB written RELATIVE ${OUT} ${OUT}/*)
if(NOT written)
  message(FATAL_ERROR "the generator wrote nothing")
endif()
foreach(source ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${source} ${COMMITTED}/${source}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${source}: the committed source is not what tools/camrows writes; "
                        "run: cmake --build build --target camrows_write")
  endif()
  message(STATUS "${source}: as written")
endforeach()
