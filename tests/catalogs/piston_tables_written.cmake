# Runs the piston table generator into a folder of its own and compares what
# it writes with the committed src/catalogs/pistons/*_pistons.cpp.
#   cmake -DGENERATOR=<pistonrows> -DREPO=<repository> -DOUT=<folder> -P piston_tables_written.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${REPO}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pistonrows failed (${rc})")
endif()
file(GLOB written RELATIVE "${OUT}" "${OUT}/*_pistons.cpp")
file(GLOB committed RELATIVE "${REPO}/src/catalogs/pistons" "${REPO}/src/catalogs/pistons/*_pistons.cpp")
list(SORT written)
list(SORT committed)
if(NOT written STREQUAL committed)
  message(FATAL_ERROR "the generator writes ${written}\nthe repository holds ${committed}")
endif()
set(differ "")
foreach(name IN LISTS committed)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${REPO}/src/catalogs/pistons/${name}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differ "${name}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "not what tools/pistonrows writes: ${differ}; write them again with "
                      "build/tools/pistonrows/pistonrows . src/catalogs/pistons")
endif()
