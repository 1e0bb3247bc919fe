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

# Runs the generator on the copy for the make of `rows` (its .rows file
# name); it must write its source.
function(write what rows)
  execute_process(COMMAND "${GENERATOR}" "${OUT}/in" "${OUT}/out" "${rows}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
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

# Row `index` of the SB Chevy list of the Crower source written must match `pattern`.
function(expect_crower_row index pattern what)
  file(STRINGS "${OUT}/out/crower_cams.cpp" rows REGEX "^    \" [0-9]")
  list(GET rows ${index} row)
  if(NOT row MATCHES "${pattern}")
    message(SEND_ERROR "${what}: SB Chevy ${index} is ${row}")
  endif()
endfunction()

# The neighbouring rows of the Crower source written with equal durations
# and lifter code: each pair's intake lift, exhaust lift and intake
# centerline, the first row's then the second's, in `out`.
function(crower_equal_duration_pairs out)
  file(STRINGS "${OUT}/out/crower_cams.cpp" lines REGEX "^    \" [0-9]|^constexpr ")
  set(pairs "")
  set(previous "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^    \" ([0-9]+/[0-9]+)   ([0-9]+)/([0-9]+)   ([0-9]+)/.* (..)\",$")
      set(previous "")
      continue()
    endif()
    set(key "${CMAKE_MATCH_1} ${CMAKE_MATCH_5}")
    set(figures "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}")
    if(previous STREQUAL key)
      list(APPEND pairs "${previousFigures} ${figures}")
    endif()
    set(previous "${key}")
    set(previousFigures "${figures}")
  endforeach()
  set(${out} "${pairs}" PARENT_SCOPE)
endfunction()

# The unequal centerline pairs of the Crower source written, sorted, must be `expected`.
function(expect_crower_split expected what)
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
  if(NOT split STREQUAL expected)
    message(SEND_ERROR "${what}: the rows at unequal centerlines are ${split}")
  endif()
endfunction()

# Separations stated in part: the stated ones counted exactly, the others free.
fresh_copy()
replace_line("${given}/crower.txt" "separations " "separations 104:11 114:61 others: stated in part")
write("separations stated in part" crower.rows)
count_rows(crower_cams.cpp "^    \" [0-9/ ]+   104    [A-Z ]+\",$" 11 "rows at the stated separation 104")
count_rows(crower_cams.cpp "^    \" [0-9/ ]+   114    [A-Z ]+\",$" 61 "rows at the stated separation 114")

# Separations a list states of its own rows: that list holds that many, the
# make's count holds over all its lists.
fresh_copy()
file(STRINGS "${given}/crower.txt" separations REGEX "^separations ")
replace_line("${given}/crower.txt" "separations "
             "${separations}\nseparations SB Chevy 104:8: stated\nseparations Mopar A block 104:2: stated")
write("separations a list states" crower.rows)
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
write("a stated lobe separation" crower.rows)
expect_crower_row(10 "   110/110   110    H \",$" "a stated lobe separation")

# Split centerlines stated: the rows of ours at each pair, every other row of
# ours with both centerlines on its separation.
fresh_copy()
file(STRINGS "${given}/crower.txt" separations REGEX "^separations ")
replace_line("${given}/crower.txt" "separations "
             "split centerlines 110/114:2 111/113:1: stated\n${separations}")
write("split centerlines stated" crower.rows)
expect_crower_split("110/114;110/114;111/113" "split centerlines stated")

# Only the shorter exhausts stated: that many texts of the make have one.
fresh_copy()
file(STRINGS "${given}/crower.txt" exhausts REGEX "^exhausts ")
string(REGEX REPLACE "^exhausts shorter [0-9]+ equal [0-9]+:" "exhausts shorter 24:" exhausts "${exhausts}")
replace_line("${given}/crower.txt" "exhausts " "${exhausts}")
write("only the shorter exhausts stated" crower.rows)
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
write("split centerlines stated, rows shared" cam_motion.rows)
file(STRINGS "${OUT}/out/cam_motion_cams.cpp" rows REGEX "^    \" [0-9/ ]+   108/112   110    [A-Z ]+\",$")
list(LENGTH rows n)
if(NOT n EQUAL 2)
  message(SEND_ERROR "split centerlines stated, rows shared: ${n} rows at 108/112, not 2")
endif()

# Split centerlines stated, and both centerlines of a row of ours: that row at
# its pair, counted among the stated rows, the rest of the count dealt.
fresh_copy()
file(STRINGS "${given}/crower.txt" separations REGEX "^separations ")
replace_line("${given}/crower.txt" "separations "
             "split centerlines 110/114:2 111/113:1: stated\nfigure SB Chevy 10 IntCL 110: stated\nfigure SB Chevy 10 ExhCL 114: stated\nfigure SB Chevy 10 LobeSep 112: stated\n${separations}")
write("split centerlines stated, a row's centerlines stated" crower.rows)
expect_crower_row(10 "   110/114   112    H \",$" "split centerlines stated, a row's centerlines stated")
expect_crower_split("110/114;110/114;111/113" "split centerlines stated, a row's centerlines stated")

# Texts the lists share stated by count: texts of ours (one of them taking a
# text the maker prints in one list alone, or not) make up each pair's count
# and each number of lists' count exactly, and each stands in one order in
# every list that holds it.
fresh_copy()
replace_line("${given}/wolverine.txt" "list Mopar B/RB " "list Mopar B/RB 18
shared SB Chevy + Mopar A block 5: stated
shared SB Chevy + Mopar B/RB 5: stated
shared Ford 289-302 + Ford 351W 8: stated
shared Ford 351-400 + Ford FE block 5: stated
shared Ford 351-400 + Ford 429-460 4: stated
shared Ford FE block + Ford 429-460 4: stated
shared Mopar A block + Mopar B/RB 9: stated
shared in 2 lists 16: stated
shared in 3 lists 8: stated")
write("shared texts stated by count" wolverine.rows)
file(STRINGS "${OUT}/out/wolverine_cams.cpp" lines REGEX "^constexpr std::string_view k|^    \" [0-9]")
set(texts "")
foreach(line IN LISTS lines)
  if(line MATCHES "^constexpr std::string_view (k[A-Za-z0-9_]+)\\[\\]")
    set(array "${CMAKE_MATCH_1}")
    set(place 0)
    continue()
  endif()
  string(MD5 text "${line}")
  list(APPEND texts "${text}")
  list(APPEND "in_${text}" "${array}")
  list(APPEND "at_${text}_${array}" "${place}")
  math(EXPR place "${place} + 1")
endforeach()
list(REMOVE_DUPLICATES texts)
set(sizes "")
set(pairs "")
foreach(text IN LISTS texts)
  list(REMOVE_DUPLICATES "in_${text}")
  list(LENGTH "in_${text}" n)
  if(n GREATER 1)
    list(APPEND sizes "${n}")
    foreach(a IN LISTS "in_${text}")
      foreach(b IN LISTS "in_${text}")
        if(a STRLESS b)
          list(APPEND pairs "${a}+${b}")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()
list(SORT sizes)
list(SORT pairs)
set(expected "")
foreach(pair "kMoparA+kSBChevy;5" "kMoparBRB+kSBChevy;5" "kFord289_302+kFord351W;8" "kFord351_400+kFordFE;5"
             "kFord351_400+kFord429_460;4" "kFord429_460+kFordFE;4" "kMoparA+kMoparBRB;9")
  list(GET pair 0 name)
  list(GET pair 1 n)
  foreach(k RANGE 1 ${n})
    list(APPEND expected "${name}")
  endforeach()
endforeach()
list(SORT expected)
if(NOT pairs STREQUAL expected)
  message(SEND_ERROR "shared texts stated by count: the lists share ${pairs}")
endif()
string(REPEAT "2;" 16 two)
string(REPEAT "3;" 8 three)
if(NOT "${sizes};" STREQUAL "${two}${three}")
  message(SEND_ERROR "shared texts stated by count: texts in ${sizes} lists")
endif()
set(shared "")
foreach(text IN LISTS texts)
  list(LENGTH "in_${text}" n)
  if(n GREATER 1)
    list(APPEND shared "${text}")
  endif()
endforeach()
foreach(t IN LISTS shared)
  foreach(u IN LISTS shared)
    set(side "")
    foreach(a IN LISTS "in_${t}")
      list(FIND "in_${u}" "${a}" both)
      if(both EQUAL -1 OR t STREQUAL u)
        continue()
      endif()
      list(GET "at_${t}_${a}" 0 i)
      list(GET "at_${u}_${a}" 0 j)
      if(i LESS j)
        set(s "before")
      else()
        set(s "after")
      endif()
      if(side AND NOT side STREQUAL s)
        message(SEND_ERROR "shared texts stated by count: two texts stand in other orders in ${in_${t}} and ${in_${u}}")
      endif()
      set(side "${s}")
    endforeach()
  endforeach()
endforeach()

# Runs of one intake that end in printed rows: the rows of ours before such a
# row leave room below its exhaust; a make saying so is drawn whole.
fresh_copy()
replace_line("${given}/crower.txt" "ends printed:"
             "runs of one intake end in printed rows: stated\nends printed: stated")
write("runs of one intake end in printed rows" crower.rows)

# Each end of the make's spans stated printed alone ("printed end") draws the
# lists as every end stated so at once ("ends printed") does.
fresh_copy()
set(ends "")
foreach(field IntDur ExhDur IntLift ExhLift IntCL ExhCL LobeSep)
  foreach(end low high)
    string(APPEND ends "printed end ${field} ${end}: stated\n")
  endforeach()
endforeach()
replace_line("${given}/crower.txt" "ends printed:" "${ends}")
write("printed ends" crower.rows)
file(READ "${INPUT}/src/catalogs/cams/crower_cams.cpp" committed)
file(READ "${OUT}/out/crower_cams.cpp" written)
if(NOT written STREQUAL committed)
  message(SEND_ERROR "printed ends: the Crower lists are drawn otherwise than with \"ends printed\"")
endif()

# The lifts of neighbours with both durations equal stated: as many pairs of
# one lifter group lift the second intake alike as stated, the others but the
# stated falls lift it more.
fresh_copy()
replace_line("${given}/crower.txt" "equal intakes larger 90 equal 28:"
             "equal intakes larger 90 equal 28: stated\nequal durations lifts rise 15 equal 7: stated")
write("lifts of equal durations" crower.rows)
crower_equal_duration_pairs(pairs)
set(rise 0)
set(alike 0)
set(fall 0)
foreach(pair IN LISTS pairs)
  string(REPLACE " " ";" f "${pair}")
  list(GET f 0 lift)
  list(GET f 3 nextLift)
  if(nextLift GREATER lift)
    math(EXPR rise "${rise} + 1")
  elseif(nextLift EQUAL lift)
    math(EXPR alike "${alike} + 1")
  else()
    math(EXPR fall "${fall} + 1")
  endif()
endforeach()
if(NOT "${rise}/${alike}/${fall}" STREQUAL "15/7/6")
  message(SEND_ERROR "lifts of equal durations: ${rise} rising, ${alike} alike, ${fall} falling, not 15, 7 and 6")
endif()

# ...and, where the make says its pairs alike stand on later centerlines,
# the pairs alike lift both lobes alike (the stated twins apart in their
# exhaust lift aside), the second on a later intake centerline.
fresh_copy()
replace_line("${given}/crower.txt" "equal intakes larger 90 equal 28:"
             "equal intakes larger 90 equal 28: stated\nequal durations lifts rise 15 equal 7: stated\nequal durations on later centerlines: stated")
write("pairs alike on later centerlines" crower.rows)
crower_equal_duration_pairs(pairs)
set(alike 0)
foreach(pair IN LISTS pairs)
  string(REPLACE " " ";" f "${pair}")
  list(SUBLIST f 0 2 lifts)
  list(SUBLIST f 3 2 nextLifts)
  list(GET f 2 centerline)
  list(GET f 5 nextCenterline)
  if(lifts STREQUAL nextLifts)
    math(EXPR alike "${alike} + 1")
    if(NOT nextCenterline GREATER centerline)
      message(SEND_ERROR "pairs alike on later centerlines: intake centerline ${centerline} then ${nextCenterline} at lifts ${lifts}")
    endif()
  endif()
endforeach()
if(NOT alike EQUAL 6)  # (the seventh, the stated twins apart in the exhaust lift)
  message(SEND_ERROR "pairs alike on later centerlines: ${alike} pairs alike, not 6")
endif()

# Lift sets held over the lists: the Crower lists still hold the make's 79
# sets of rows of one lifter group sharing an intake lift.
fresh_copy()
replace_line("${given}/crower.txt" "lift sets 79 falling 22:"
             "lift sets 79 falling 22: stated\nsets of one intake lift held over the lists: stated")
write("lift sets held over the lists" crower.rows)
file(STRINGS "${OUT}/out/crower_cams.cpp" lines REGEX "^    \" [0-9]|^constexpr ")
set(sets 0)
set(keys "")
list(APPEND lines "constexpr")
foreach(line IN LISTS lines)
  if(line MATCHES "^    \" [0-9]+/[0-9]+   ([0-9]+)/.* (..)\",$")
    list(APPEND keys "${CMAKE_MATCH_2}_${CMAKE_MATCH_1}")
    continue()
  endif()
  set(seen "")
  foreach(key IN LISTS keys)
    set(same "${keys}")
    list(FILTER same INCLUDE REGEX "^${key}$")
    list(LENGTH same n)
    list(FIND seen "${key}" at)
    if(n GREATER 1 AND at EQUAL -1)
      math(EXPR sets "${sets} + 1")
      list(APPEND seen "${key}")
    endif()
  endforeach()
  set(keys "")
endforeach()
if(NOT sets EQUAL 79)
  message(SEND_ERROR "lift sets held over the lists: ${sets} sets, not 79")
endif()
