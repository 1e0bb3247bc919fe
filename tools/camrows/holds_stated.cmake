# The cam generator holds what a make's file states in a form no make uses
# today: each case runs it on a copy of its files (tools/camrows/*.rows and
# makers/cams/*.txt) with one line changed, and reads what it wrote.
#   cmake -DGENERATOR=<camrows> -DINPUT=<repository folder> -DOUT=<scratch folder> -P holds_stated.cmake
set(given "${OUT}/in/makers/cams")

include("${CMAKE_CURRENT_LIST_DIR}/scratch_copy.cmake")

# Replaces the line of a copied file that starts with `start` by `to`.
function(replace_line path start to)
  file(STRINGS "${path}" lines)
  set(text "")
  set(found FALSE)
  foreach(line IN LISTS lines)
    string(FIND "${line}" "${start}" at)
    if(at EQUAL 0 AND NOT found)
      string(APPEND text "${to}\n")
      set(found TRUE)
    else()
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${path} holds no line starting \"${start}\"")
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

# Runs the generator on the copy; it must write every source.
function(write what)
  execute_process(COMMAND "${GENERATOR}" "${OUT}/in" "${OUT}/out" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${what}: the generator stopped (${rc}) saying \"${err}\"")
  endif()
endfunction()

# The rows of a written source whose text matches `pattern`.
function(count_rows source pattern expected what)
  file(STRINGS "${OUT}/out/${source}" rows REGEX "${pattern}")
  list(LENGTH rows n)
  if(NOT n EQUAL ${expected})
    message(SEND_ERROR "${what}: ${n} rows match \"${pattern}\", not ${expected}")
  endif()
endfunction()

# Separations stated in part: the stated ones counted exactly, the others free.
fresh_copy()
replace_line("${given}/crower.txt" "separations " "separations 104:11 114:61 others: stated in part")
write("separations stated in part")
count_rows(crower_cams.cpp "^    \" [0-9/ ]+   104    [A-Z ]+\",$" 11 "rows at the stated separation 104")
count_rows(crower_cams.cpp "^    \" [0-9/ ]+   114    [A-Z ]+\",$" 61 "rows at the stated separation 114")

# Separations a list states of its own rows: that list holds that many, the
# make's count holds over all its lists.
fresh_copy()
file(STRINGS "${given}/crower.txt" separations REGEX "^separations ")
replace_line("${given}/crower.txt" "separations "
             "${separations}\nseparations SB Chevy 104:8: stated\nseparations Mopar A block 104:2: stated")
write("separations a list states")
file(READ "${OUT}/out/crower_cams.cpp" source)
foreach(list_rows IN ITEMS "kSBChevy:8" "kMoparA:2" "kMoparBRB:1")
  string(REPLACE ":" ";" list_rows "${list_rows}")
  list(GET list_rows 0 array)
  list(GET list_rows 1 expected)
  string(REGEX MATCH "${array}\\[\\] = {[^}]*}" rows "${source}")
  string(REGEX MATCHALL "   104    [A-Z ]+\"" at "${rows}")
  list(LENGTH at n)
  if(NOT n EQUAL ${expected})
    message(SEND_ERROR "separations a list states: ${array} holds ${n} rows at 104, not ${expected}")
  endif()
endforeach()

# A lobe separation a list states of a row of ours puts both centerlines on it.
fresh_copy()
replace_line("${given}/crower.txt" "figure SB Chevy 1 IntLift 371:"
             "figure SB Chevy 10 LobeSep 110: stated\nfigure SB Chevy 1 IntLift 371: stated")
write("a stated lobe separation")
file(STRINGS "${OUT}/out/crower_cams.cpp" rows REGEX "^    \" [0-9]")
list(GET rows 10 row)
if(NOT row MATCHES "   110/110   110    H \",$")
  message(SEND_ERROR "a stated lobe separation: SB Chevy 10 is ${row}")
endif()

# Split centerlines stated: the rows of ours at each pair, every other row of
# ours with both centerlines on its separation.
fresh_copy()
file(STRINGS "${given}/crower.txt" separations REGEX "^separations ")
replace_line("${given}/crower.txt" "separations "
             "split centerlines 110/114:2 111/113:1: stated\n${separations}")
write("split centerlines stated")
file(STRINGS "${OUT}/out/crower_cams.cpp" rows REGEX "^    \" [0-9]")
set(split "")
foreach(row IN LISTS rows)
  string(SUBSTRING "${row}" 26 3 in)
  string(SUBSTRING "${row}" 30 3 ex)
  if(NOT in STREQUAL ex)
    list(APPEND split "${in}/${ex}")
  endif()
endforeach()
list(SORT split)
if(NOT split STREQUAL "110/114;110/114;111/113")
  message(SEND_ERROR "split centerlines stated: the rows at unequal centerlines are ${split}")
endif()

# Only the shorter exhausts stated: that many texts of the make have one.
fresh_copy()
file(STRINGS "${given}/crower.txt" exhausts REGEX "^exhausts ")
string(REGEX REPLACE "^exhausts shorter [0-9]+ equal [0-9]+:" "exhausts shorter 24:" exhausts "${exhausts}")
replace_line("${given}/crower.txt" "exhausts " "${exhausts}")
write("only the shorter exhausts stated")
file(STRINGS "${OUT}/out/crower_cams.cpp" rows REGEX "^    \" [0-9]")
list(REMOVE_DUPLICATES rows)
set(shorter 0)
foreach(row IN LISTS rows)
  string(SUBSTRING "${row}" 6 3 in)
  string(SUBSTRING "${row}" 10 3 ex)
  if(ex LESS in)
    math(EXPR shorter "${shorter} + 1")
  endif()
endforeach()
if(NOT shorter EQUAL 24)
  message(SEND_ERROR "only the shorter exhausts stated: ${shorter} texts have a shorter exhaust, not 24")
endif()

# Split centerlines stated for a make whose lists share rows: as many list
# rows at each pair as stated (each on a row of one list alone), and no
# other rule of a stated count (falls, twins) held where none is stated.
fresh_copy()
replace_line("${given}/cam_motion.txt" "printed in part" "printed in part\nsplit centerlines 108/112:2: stated")
write("split centerlines stated, rows shared")
file(STRINGS "${OUT}/out/cam_motion_cams.cpp" rows REGEX "^    \" [0-9/ ]+   108/112   110    [A-Z ]+\",$")
list(LENGTH rows n)
if(NOT n EQUAL 2)
  message(SEND_ERROR "split centerlines stated, rows shared: ${n} rows at 108/112, not 2")
endif()
