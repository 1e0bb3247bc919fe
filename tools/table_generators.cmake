# The generators of the catalog table sources that hold rows of ours: each
# writes its tables from the repository's own files. After changing a
# generator's files, write its tables again (a table whose text is unchanged
# is left as it was, so the next build recompiles only the others):
#   cmake --build build --target pistonrows_write   (tools/pistonrows, makers/pistons)
#   cmake --build build --target camrows_write      (tools/camrows/*.rows, makers/cams)
# A test of each runs the generator into a folder of its own and fails while
# a committed table differs from what it writes.

# table_generator(<name> <test name> <its input folder> <tables folder> [<every table it writes>])
function(table_generator name test input tables)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}/${name}.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(${name} PRIVATE plemvar_core)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  add_custom_target(${name}_write
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:${name}> -DINPUT=${input} -DCOMMITTED=${tables}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}_new -DCOPY=ON -P ${CMAKE_CURRENT_LIST_DIR}/tables_written.cmake
    COMMENT "Writing the table sources of tools/${name} that changed")
  add_dependencies(${name}_write ${name})
  if(PLEMVAR_TESTS)
    add_test(NAME ${test}
      COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:${name}> -DINPUT=${input} -DCOMMITTED=${tables}
              -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}_written -DEVERY=${ARGV4} -DWRITE=${name}_write
              -P ${CMAKE_CURRENT_LIST_DIR}/tables_written.cmake)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${PLEMVAR_TEST_TIMEOUT})
  endif()
endfunction()

table_generator(pistonrows PistonTablesAreWhatTheGeneratorWrites ${PROJECT_SOURCE_DIR}
                ${PROJECT_SOURCE_DIR}/src/catalogs/pistons "*_pistons.cpp")
table_generator(camrows CamRowsGenerated ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/catalogs/cams)
if(PLEMVAR_TESTS)
  # The write step leaves a table whose text is unchanged as it was; each
  # generator stops at a missing or broken input.
  add_test(NAME TablesWrittenOnlyWhereChanged
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tables_written_test.sh ${CMAKE_CURRENT_LIST_DIR}/tables_written.cmake)
  add_test(NAME PistonRowsStopAtBrokenInput
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/pistonrows/stops_test.sh $<TARGET_FILE:pistonrows> ${PROJECT_SOURCE_DIR})
  add_test(NAME CamRowsStopsLoudly
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:camrows> -DINPUT=${PROJECT_SOURCE_DIR}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/camrows_faults -P ${PROJECT_SOURCE_DIR}/tools/camrows/stops_loudly.cmake)
  # ...and holds what a make's file states in forms no make's file uses yet.
  add_test(NAME CamRowsHoldWhatIsStated
    COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:camrows> -DINPUT=${PROJECT_SOURCE_DIR}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/camrows_stated -P ${PROJECT_SOURCE_DIR}/tools/camrows/holds_stated.cmake)
  set_tests_properties(TablesWrittenOnlyWhereChanged PistonRowsStopAtBrokenInput CamRowsStopsLoudly CamRowsHoldWhatIsStated
    PROPERTIES TIMEOUT ${PLEMVAR_TEST_TIMEOUT})
endif()
