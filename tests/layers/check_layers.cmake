# Fails when a lower layer includes a higher one. The number and text helpers
# (src/base) stand below everything; the window layer (src/ui) and the catalog
# data (src/catalogs) may use them but know no subsystem.
#   cmake -DSRC=<source folder> -P check_layers.cmake
set(rules
  "base|ui app dyno pickers shop camhelp catalogs"
  "ui|app dyno pickers shop camhelp catalogs"
  "catalogs|ui app dyno pickers shop camhelp")
get_filename_component(SRC "${SRC}" ABSOLUTE)
set(faults "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 lower)
  list(GET parts 1 higher)
  string(REPLACE " " "|" higher_re "${higher}")
  file(GLOB_RECURSE files "${SRC}/${lower}/*.h" "${SRC}/${lower}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${higher_re})/")
    foreach(line ${lines})
      file(RELATIVE_PATH rel "${SRC}" "${f}")
      string(APPEND faults "  ${rel}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that run up the layers:\n${faults}")
endif()
message(STATUS "Layers clean")
