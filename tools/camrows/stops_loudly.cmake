# The cam generator stops with a message and a non-zero exit when its input is
# incomplete or broken, or its sources cannot be written: each case runs it on
# a copy of its files (tools/camrows/*.rows and makers/cams/*.txt) with one
# fault planted, and expects the message of the check that finds it.
#   cmake -DGENERATOR=<camrows> -DINPUT=<repository folder> -DOUT=<scratch folder> -P stops_loudly.cmake
set(rows "${OUT}/in/tools/camrows")
set(given "${OUT}/in/makers/cams")

function(expect_stop what expected)
  execute_process(COMMAND "${GENERATOR}" ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(SEND_ERROR "${what}: the generator went on and exited 0")
  elseif(NOT err MATCHES "${expected}")
    message(SEND_ERROR "${what}: the generator stopped (${rc}) saying \"${err}\", not \"${expected}\"")
  endif()
endfunction()

# Runs the generator on the copy, as the tables are written.
function(expect_stop_here what expected)
  expect_stop("${what}" "${expected}" "${OUT}/in" "${OUT}/out")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/scratch_copy.cmake")

# Replaces the first `from` of a copied file with `to`; a `from` not found
# is a fault of this script.
function(replace path from to)
  file(READ "${path}" text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${path} holds no \"${from}\"")
  endif()
  string(LENGTH "${from}" length)
  string(SUBSTRING "${text}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${text}" ${after} -1 rest)
  file(WRITE "${path}" "${before}${to}${rest}")
endfunction()

# Removes from a copied file every line that matches `pattern`.
function(drop_lines path pattern)
  file(STRINGS "${path}" lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${pattern}")
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  file(WRITE "${path}" "${text}")
endfunction()

# The files of our rows.
fresh_copy()
file(REMOVE "${rows}/lunati.rows")
expect_stop_here("a make's file missing" "no \\.rows file of the make \"Lunati\"")

fresh_copy()
file(REMOVE "${rows}/lunati.rows")
file(CREATE_LINK "${OUT}/nowhere" "${rows}/lunati.rows" SYMBOLIC)
expect_stop_here("a make's file that cannot be opened" "lunati\\.rows: cannot be read")

fresh_copy()
file(REMOVE "${rows}/lunati.rows")
file(MAKE_DIRECTORY "${rows}/lunati.rows")
expect_stop_here("a make's file unreadable" "lunati\\.rows: could not be read to its end")

fresh_copy()
file(APPEND "${rows}/crane.rows" "216 45x 110 H\n")
expect_stop_here("a broken row" "crane\\.rows:[0-9]+: \"45x\" is not a figure")

fresh_copy()
file(APPEND "${rows}/crane.rows" "216 450 H\n")
expect_stop_here("a row short of a figure" "crane\\.rows:[0-9]+: a row is durations")

fresh_copy()
replace("${rows}/crane.rows" "188/198 384/407 107/117 H" "183/198 L/407 107/117 H")
expect_stop_here("a lift left to a lobe the make does not grind" "crane\\.rows:[0-9]+: the make grinds no \"H \" lobe of 183 degrees")

fresh_copy()
file(APPEND "${rows}/crane.rows" "216 4L0 110 H\n")
expect_stop_here("a broken lift" "crane\\.rows:[0-9]+: \"4L0\" is not a figure")

fresh_copy()
file(APPEND "${rows}/crane.rows" "216 450 110/113 H\n")
expect_stop_here("centerlines with no whole mean" "crane\\.rows:[0-9]+: the centerlines have no whole mean")

fresh_copy()
file(APPEND "${rows}/crane.rows" "216 450 110 X\n")
expect_stop_here("an unknown lifter code" "crane\\.rows:[0-9]+: lifter code \"X\"")

fresh_copy()
file(APPEND "${rows}/isky.rows" "216 450 110 H\n")
expect_stop_here("a row too many"
                 "isky\\.txt:[0-9]+: Mopar B/RB states 29 rows, but 2 of the maker's and 28 of ours in isky\\.rows make 30")

fresh_copy()
replace("${given}/isky.txt" "list BB Chevy 62" "list BB Chevy 63")
replace("${given}/isky.txt" "lifters BB Chevy \"S \" 11 " "lifters BB Chevy \"S \" 12 ")
expect_stop_here("a list count one too many" "isky\\.txt:[0-9]+: BB Chevy states 63 rows, but")

fresh_copy()
replace("${given}/crane.txt" "lifts SB Chevy 21 390/410" "lifts SB Chevy 21 390/420")
expect_stop_here("stated lifts our row does not carry"
                 "crane\\.txt:[0-9]+: SB Chevy 21 states the lifts 390/420, but crane\\.rows gives the row 390/410")

# Lines a reader does not understand, one planted at a time: the file, the
# text replaced, its replacement, and what the generator says.
string(ASCII 255 notUtf8)
set(cases
  "rows/crane.rows|make Crane|make Crane\nmake Crane|crane\\.rows:7: \"make\" stands twice"
  "rows/crane.rows|source crane_cams.cpp|source crane_cams.cpp\nsource crane_cams.cpp|crane\\.rows:8: \"source\" stands twice"
  "rows/cam_motion.rows|lifter runs|lifter runs\nlifter runs|cam_motion\\.rows:[0-9]+: \"lifter runs\" stands twice"
  "rows/crane.rows|make Crane|colour red\nmake Crane|crane\\.rows:6: an unknown line"
  "rows/crane.rows|function Crane|function Crane now|crane\\.rows:8: \"function Crane now\" is no function"
  "rows/crane.rows|source crane_cams.cpp|source crane cams.cpp|crane\\.rows:7: \"source crane cams\\.cpp\" is no source"
  "rows/crane.rows|make Crane|make Cr\"ane|crane\\.rows:6: \"make Cr\"ane\" is no make"
  "rows/crane.rows|make Crane|make Crane\r|crane\\.rows:6: the line ends in a carriage return"
  "rows/crane.rows|make Crane|// ${notUtf8}\nmake Crane|crane\\.rows:6: a byte that is not UTF-8"
  "rows/crane.rows|188/198 384/407 107/117 H|188/198 3.8.4/407 107/117 H|crane\\.rows:[0-9]+: \"3\\.8\\.4\" is not a figure"
  "rows/crane.rows|188/198 384/407 107/117 H|188/198 384/407 107/117 112 H H|crane\\.rows:[0-9]+: a row is durations"
  "rows/crane.rows|188/198 384/407 107/117 H|188/198 384/407 107/117 H |crane\\.rows:[0-9]+: a row's words stand one blank apart"
  "rows/crane.rows|188/198 384/407 107/117 H|188/198 0384/407 107/117 H|crane\\.rows:[0-9]+: \"0384\" is not a figure"
  "rows/schneider.rows|as kFord289_351W|as kFord289-351W|schneider\\.rows:[0-9]+: the shared list's array name"
  "given/isky.txt|list SB Chevy 118|list SB Chevy 1.1.8|isky\\.txt:9: a list is"
  "given/isky.txt|list SB Chevy 118|list SB Chevy 118 rows|isky\\.txt:9: a list is"
  "given/isky.txt|list SB Chevy 118|list SB Chevy 0118|isky\\.txt:9: a list is"
  "given/isky.txt|\nprinted in part|\nprinted in part\r|isky\\.txt:8: the line ends in a carriage return"
  "given/isky.txt|\nprinted in part|\ncolour red\nprinted in part|isky\\.txt:8: an unknown line"
  "given/isky.txt|\nprinted in part|\nprinted  in part|isky\\.txt:8: an unknown line"
  "given/isky.txt|# The|# ${notUtf8} The|isky\\.txt:1: a byte that is not UTF-8"
  "given/isky.txt|make Isky|make Is\"ky|isky\\.txt:7: the make's caption"
  "given/isky.txt|108    H \"|108    H \" x|isky\\.txt:89: a row is <group label> <place>"
  "given/isky.txt|SB Chevy 0 \" 202/202|SB Chevy 0 \" 20\"2/202|isky\\.txt:89: a row is <group label> <place>"
  "given/isky.txt|SB Chevy 0 \" 202/202|SB Chevy 0 \" 2o2/202|isky\\.txt:89: column 3 of the row is \"o\", not a digit"
  "given/isky.txt|SB Chevy 0 \" 202/202   425|SB Chevy 0 \" 202/202  425|isky\\.txt:89: the row has 39 characters"
  "given/isky.txt|SB Chevy 0 \" 202/202|SB Chevy 0 \" 202.202|isky\\.txt:89: column 5 of the row is not"
  "given/isky.txt|108    H \"|108    X \"|isky\\.txt:89: the row ends in \"X \", no lifter code"
  "given/isky.txt|SB Chevy 0 \" 202/202|SB Chevy 0 \" 202/${notUtf8}02|isky\\.txt:89: a byte that is not UTF-8"
  "given/isky.txt|SB Chevy 0 \"|SB Chevy 00 \"|isky\\.txt:89: a row is <group label> <place>"
  "given/crane.txt|lifts SB Chevy 21 390/410|lifts SB Chevy 21 390/4l0|crane\\.txt:[0-9]+: stated lifts are"
  "given/crane.txt|lifts SB Chevy 21 390/410:|lifts SB Chevy 21 390/410|crane\\.txt:[0-9]+: stated lifts are"
  "given/crane.txt|lifts SB Chevy 21 |lifts SB Chevy 22 |crane\\.txt:[0-9]+: the maker prints that row"
  "given/crane.txt|lifts SB Chevy 24 |lifts SB Chevy 21 |crane\\.txt:[0-9]+: the lifts of place 21 stand twice"
  "given/crane.txt|lifts SB Chevy 21 |lifts SB Chevy 124 |crane\\.txt:[0-9]+: place 124 is beyond its list"
  "given/crane.txt|apart lift-and-duration SB Chevy 28:|apart lifts-and-duration SB Chevy 28:|crane\\.txt:[0-9]+: no rule is named \"lifts-and-duration\""
  "given/crane.txt|apart lift-and-duration SB Chevy 28:|apart lift-and-duration SB Chevy x28:|crane\\.txt:[0-9]+: a row apart is"
  "given/crane.txt|apart lift-and-duration SB Chevy 28: the maker's own row|apart lift-and-duration SB Chevy 28:|crane\\.txt:[0-9]+: a rule's row, lifter group or habit set apart names its reason"
  "given/crane.txt|apart lift-and-duration SB Chevy 28:|apart lift-and-duration SB Chevy 25:|crane\\.txt:[0-9]+: stands twice"
  "given/crane.txt|apart lift-and-duration SB Chevy 21:|apart separations Mopar A block \"Q \": no such code\napart lift-and-duration SB Chevy 21:|crane\\.txt:[0-9]+: a lifter group apart is"
  "given/crane.txt|apart habit \"dual-pattern with a shorter exhaust\"|apart habit \"short exhausts\"|crane\\.txt:[0-9]+: a habit apart is"
  "rows/wolverine.rows|draw 1|draw 1\ndraw 1|wolverine\\.rows:[0-9]+: \"draw\" stands twice"
  "rows/wolverine.rows|draw 1|draw one|wolverine\\.rows:[0-9]+: \"draw one\" is no draw"
  "rows/wolverine.rows|draw 1|draw 1\nlist SB Chevy\n216 450 110 H|wolverine\\.rows: the make's lists are drawn whole: it gives no rows of ours"
  "given/wolverine.txt|lifters SB Chevy \"H \" 21|lifters SB Chevy \"H \" 2x1|wolverine\\.txt:[0-9]+: a lifter group is"
  "given/wolverine.txt|lifters SB Chevy \"H \" 21|lifters SB Chevy \"Q \" 21|wolverine\\.txt:[0-9]+: a lifter group is"
  "given/wolverine.txt|184-244 194-254|184-244 194-254 1-2|wolverine\\.txt:[0-9]+: a lifter group is"
  "given/wolverine.txt|lifters SB Chevy \"S \" 9|lifters SB Chevy \"S \" 8|wolverine\\.txt:[0-9]+: the lifter groups of SB Chevy hold 41 rows, not the 42 of its list"
  "given/wolverine.txt|lifters SB Chevy \"R \" 5|lifters SB Chevy \"R \" 4|wolverine\\.txt:[0-9]+: the row stands among the \"S \" rows of its list"
  "given/wolverine.txt|lifters SB Chevy \"H \" 21 184-244|lifters SB Chevy \"H \" 21 186-244|wolverine\\.txt:[0-9]+: no drawing of the \"H \" rows holds what the list states of them"
  "given/wolverine.txt|durations SB Chevy 20 244/254|durations SB Chevy 20 244/25x|wolverine\\.txt:[0-9]+: stated durations are"
  "given/wolverine.txt|\nprinted in part|\nprinted in part\ncenterline pairs the maker's|wolverine\\.txt:[0-9]+: \"centerline pairs the maker's: <reason>\""
  "given/wolverine.txt|\nprinted in part|\nprinted in part\ncenterline pairs the maker's: x\ncenterline pairs the maker's: x|wolverine\\.txt:[0-9]+: \"centerline pairs the maker's\" stands twice"
  "given/wolverine.txt|\nprinted in part|\nprinted in part\nshort cams on wide separations: |wolverine\\.txt:[0-9]+: \"short cams on wide separations: <reason>\""
  "given/wolverine.txt|\nprinted in part|\nprinted in part\nlonger exhausts lifting less: x\nlonger exhausts lifting less: x|wolverine\\.txt:[0-9]+: \"longer exhausts lifting less\" stands twice"
  "given/wolverine.txt|lifters BB Chevy \"H \"|own lobes SB Chevy \"R \" its own\nlifters BB Chevy \"H \"|wolverine\\.txt:[0-9]+: a lifter group's own lobes are"
  "given/wolverine.txt|lifters SB Chevy \"H \"|own lobes SB Chevy \"H \": its own\nlifters SB Chevy \"H \"|wolverine\\.txt:[0-9]+: own lobes of a lifter group not stated before them"
  "given/wolverine.txt|lifters BB Chevy \"H \"|own lobes SB Chevy \"R \": its own\nown lobes SB Chevy \"R \": its own\nlifters BB Chevy \"H \"|wolverine\\.txt:[0-9]+: own lobes stand twice"
  "given/wolverine.txt|durations SB Chevy 20 |durations SB Chevy 14 |wolverine\\.txt:[0-9]+: the maker prints that row: its durations are in its text"
  "given/crower.txt|separations 103:3 104:11|separations 104:3 103:11|crower\\.txt:[0-9]+: separations are"
  "given/crower.txt|separations 103:3 104:11|separations 103:3 104:1x|crower\\.txt:[0-9]+: separations are"
  "given/crower.txt|exhausts shorter|separations 103:3: twice\nexhausts shorter|crower\\.txt:[0-9]+: the separations stand twice"
  "given/crower.txt|108:82|108:83|crower\\.txt:[0-9]+: the printed rows leave 404 separations to 403 rows of ours"
  "given/crower.txt|separations 103:3 104:11|separations others 103:3 104:11|crower\\.txt:[0-9]+: separations are"
  "given/crower.txt|separations 103:3 104:11 105:38 106:39 107:27 108:82 109:1 110:58 112:150 114:61 115:1:|separations others:|crower\\.txt:[0-9]+: separations are"
  "given/crower.txt|separations 103:3 104:11 105:38 106:39 107:27 108:82 109:1 110:58 112:150 114:61 115:1:|separations 104:500 others:|crower\\.txt:[0-9]+: the printed rows leave [0-9]+ separations to 403 rows of ours"
  "given/crower.txt|exhausts shorter 21 equal 48|exhausts shorter 21 same 48|crower\\.txt:[0-9]+: exhausts are"
  "given/crower.txt|exhausts shorter 21 equal 48:|exhausts shorter 21x:|crower\\.txt:[0-9]+: exhausts are"
  "given/crower.txt|exhausts shorter 21 equal 48:|exhausts shorter 21: x\nexhausts shorter 21 equal 48:|crower\\.txt:[0-9]+: the exhausts stand twice"
  "given/crower.txt|equal intakes larger 90|equal intakes larger 9o|crower\\.txt:[0-9]+: equal intakes are"
  "given/crower.txt|lift sets 79 falling 22:|lift sets 79 falling:|crower\\.txt:[0-9]+: lift sets are"
  "given/crower.txt|falls SB Chevy 73:|falls SB Chevy 0:|crower\\.txt:[0-9]+: a fall is"
  "given/crower.txt|falls SB Chevy 96:|falls SB Chevy 73:|crower\\.txt:[0-9]+: the fall stands twice"
  "given/crower.txt|twins SB Chevy 12 14 IntDur|twins SB Chevy 12 14 IntCL|crower\\.txt:[0-9]+: twins are"
  "given/crower.txt|twins SB Chevy 12 14 IntDur|twins SB Chevy 14 12 IntDur|crower\\.txt:[0-9]+: twins are"
  "given/crower.txt|figure SB Chevy 1 IntLift 371|figure SB Chevy 1 IntLift 3710|crower\\.txt:[0-9]+: a figure is"
  "given/crower.txt|figure SB Chevy 1 IntLift 371|figure SB Chevy 1 LobeSip 112|crower\\.txt:[0-9]+: a figure is"
  "given/crower.txt|separations 103:3|split centerlines 110/110:2: x\nseparations 103:3|crower\\.txt:[0-9]+: split centerlines are"
  "given/crower.txt|separations 103:3|split centerlines 110/113:2: x\nseparations 103:3|crower\\.txt:[0-9]+: split centerlines are"
  "given/crower.txt|separations 103:3|split centerlines 110/114:2 110/114:1: x\nseparations 103:3|crower\\.txt:[0-9]+: split centerlines are"
  "given/crower.txt|separations 103:3|split centerlines 110/114:2: x\nsplit centerlines 111/113:2: x\nseparations 103:3|crower\\.txt:[0-9]+: the split centerlines stand twice"
  "given/crower.txt|separations 103:3|split centerlines 110/114:2 108/116:1: x\nseparations 103:3|crower\\.txt:[0-9]+: no lifter group's rows of ours can hold the rows at 108/116"
  "given/wolverine.txt|\nprinted in part\n|\nprinted in part\nsplit centerlines 103/113:2: x\n|wolverine\\.txt:[0-9]+: a printed row stands at [0-9]+/[0-9]+, a pair not stated"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared Mopar B/RB + Mopar A block 9: x|wolverine\\.txt:[0-9]+: the earlier list stands first"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared Mopar A block + Mopar B/RB 9 x|wolverine\\.txt:[0-9]+: shared texts are"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared Mopar A block + Mopar B/RB 9: x\nshared Mopar A block + Mopar B/RB 8: x|wolverine\\.txt:[0-9]+: the texts of the two lists stand twice"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared in 1 lists 9: x|wolverine\\.txt:[0-9]+: shared texts are"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared in 2 lists 9: x\nshared in 2 lists 3: x|wolverine\\.txt:[0-9]+: the texts in 2 lists stand twice"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared Mopar A block + Mopar B/RB 9: x|wolverine\\.txt:[0-9]+: [A-Za-z0-9 -]+ and [A-Za-z0-9 /-]+ share more texts than stated"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared SB Chevy + Mopar A block 5: x\nshared SB Chevy + Mopar B/RB 5: x\nshared Ford 289-302 + Ford 351W 8: x\nshared Ford 351-400 + Ford FE block 5: x\nshared Ford 351-400 + Ford 429-460 4: x\nshared Ford FE block + Ford 429-460 4: x\nshared Mopar A block + Mopar B/RB 6: x|wolverine\\.txt:[0-9]+: Mopar A block and Mopar B/RB share more texts than stated"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nshared SB Chevy + Mopar A block 5: x\nshared SB Chevy + Mopar B/RB 5: x\nshared Ford 289-302 + Ford 351W 8: x\nshared Ford 351-400 + Ford FE block 5: x\nshared Ford 351-400 + Ford 429-460 4: x\nshared Ford FE block + Ford 429-460 4: x\nshared Mopar A block + Mopar B/RB 9: x\nshared in 2 lists 17: x\nshared in 3 lists 8: x|wolverine\\.txt:[0-9]+: no sets of lists make up the shared texts"
  "given/cam_motion.txt|\nlist Mopar B/RB 37\n|\nlist Mopar B/RB 37\nseparations 110:13 others: x\nfigure SB Chevy 3 LobeSep 110: x\n|cam_motion\\.txt:[0-9]+: the rows several lists share hold more rows at 110 than stated"
  "given/crower.txt|ends printed:|intakes down to the lowest exhaust lift\nends printed:|crower\\.txt:[0-9]+: \"intakes down to the lowest exhaust lift: <reason>\""
  "given/crower.txt|exhausts shorter|separations SB Chevy 104:8 103:1: x\nexhausts shorter|crower\\.txt:[0-9]+: a list's separations are"
  "given/crower.txt|exhausts shorter|separations SB Chevy 104:8: x\nseparations SB Chevy 103:1: x\nexhausts shorter|crower\\.txt:[0-9]+: the separations of a list stand twice"
  "given/cam_motion.txt|\nlist Mopar B/RB 37\n|\nlist Mopar B/RB 37\nseparations SB Chevy 110:5: x\n|cam_motion\\.txt:[0-9]+: a list's separations stand only beside the make's"
  "given/crower.txt|ends printed:|ends printed|crower\\.txt:[0-9]+: \"ends printed: <reason>\""
  "given/crower.txt|ends printed:|ends printed: x\nends printed:|crower\\.txt:[0-9]+: \"ends printed\" stands twice"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nprinted end IntDur middle: x|wolverine\\.txt:[0-9]+: a printed end is"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nprinted end Lift high: x|wolverine\\.txt:[0-9]+: a printed end is"
  "given/wolverine.txt|list Mopar B/RB 18|list Mopar B/RB 18\nprinted end ExhCL low: x\nprinted end ExhCL low: y|wolverine\\.txt:[0-9]+: the printed end stands twice"
  "given/crane.txt|exhausts shorter|equal durations on later centerlines\nexhausts shorter|crane\\.txt:[0-9]+: \"equal durations on later centerlines: <reason>\""
  "given/crane.txt|exhausts shorter|shorter exhausts all printed\nexhausts shorter|crane\\.txt:[0-9]+: \"shorter exhausts all printed: <reason>\""
  "given/crower.txt|ends printed:|runs of one intake end in printed rows\nends printed:|crower\\.txt:[0-9]+: \"runs of one intake end in printed rows: <reason>\""
  "given/crower.txt|ends printed:|runs of one intake end in printed rows: x\nruns of one intake end in printed rows: y\nends printed:|crower\\.txt:[0-9]+: \"runs of one intake end in printed rows\" stands twice"
  "given/crower.txt|ends printed:|longer exhausts just past the intake: x\nlonger exhausts just past the intake: y\nends printed:|crower\\.txt:[0-9]+: \"longer exhausts just past the intake\" stands twice"
  "given/crower.txt|equal intakes larger 90 equal 28:|equal durations lifts rise 1x equal 7: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: lifts of equal durations are"
  "given/crower.txt|equal intakes larger 90 equal 28:|equal durations lifts rise 15 equal 7: x\nequal durations lifts rise 15 equal 7: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: the lifts of equal durations stand twice"
  "given/crower.txt|equal intakes larger 90 equal 28:|equal durations lifts rise 15 equal 8: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: the pairs of equal durations rising, alike and falling add up to other than the 28 pairs of equal exhausts"
  "given/crower.txt|equal intakes larger 90 equal 28:|equal durations lifts rise 15 equal 7: x\nalike SB Chevy 20 narrower: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: pairs alike are"
  "given/crower.txt|equal intakes larger 90 equal 28:|equal durations lifts rise 15 equal 7: x\nalike SB Chevy 20 wider: x\nalike SB Chevy 20 tighter: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: the pair alike stands twice"
  "given/crower.txt|equal intakes larger 90 equal 28:|alike SB Chevy 20 wider: x\nequal intakes larger 90 equal 28:|crower\\.txt:[0-9]+: pairs alike stand only beside the lifts of equal durations"
  "given/wolverine.txt|\nprinted in part|\nprinted in part\nequal durations lifts rise 1 equal 1: x|wolverine\\.txt:[0-9]+: the lifts of equal durations stand only beside the pairs of equal intakes"
  "given/schneider.txt|centerlines SB Chevy alike:|centerlines SB Chevy alike|schneider\\.txt:[0-9]+: stated centerlines are"
  "given/schneider.txt|own lobes Ford 351W \"R \"|own lobes Ford 351W \"HR\"|schneider\\.txt:[0-9]+: own lobes of a lifter group not stated before them"
  "given/lunati.txt|centerlines SB Chevy 102/110|centerlines SB Chevy 102-110|lunati\\.txt:[0-9]+: stated centerlines are"
  "given/lunati.txt|centerlines SB Chevy 102/110:|centerlines SB Chevy 102/110|lunati\\.txt:[0-9]+: stated centerlines are"
  "given/lunati.txt|centerlines SB Chevy 102/110|centerlines SB Chevy 102/110: again\ncenterlines SB Chevy 102/110|lunati\\.txt:[0-9]+: the centerlines of a list stand twice"
  "given/lunati.txt|equal durations side by side all printed:|equal lifts side by side all printed:|lunati\\.txt:[0-9]+: an unknown line"
  "given/lunati.txt|single-pattern as often over the make:|single-pattern as often over the make|lunati\\.txt:[0-9]+: \"single-pattern as often over the make: <reason>\""
  "given/lunati.txt|single-pattern as often over the make:|single-pattern as often over the make: again\nsingle-pattern as often over the make:|lunati\\.txt:[0-9]+: \"single-pattern as often over the make\" stands twice"
  "given/lunati.txt|lift ends on rows of ours:|lift ends on rows of ours: again\nlift ends on rows of ours:|lunati\\.txt:[0-9]+: \"lift ends on rows of ours\" stands twice"
  "given/cam_motion.txt|same SB Chevy 1 as Mopar A block 0:|same SB Chevy 1 with Mopar A block 0:|cam_motion\\.txt:[0-9]+: shared rows are"
  "given/cam_motion.txt|same SB Chevy 1 as Mopar A block 0: the|same SB Chevy 1 as Mopar A block 0 the|cam_motion\\.txt:[0-9]+: shared rows are"
  "given/cam_motion.txt|same SB Chevy 1 as Mopar A block 0:|same SB Chevy 1 as Mopar A block 0x:|cam_motion\\.txt:[0-9]+: shared rows are"
  "given/cam_motion.txt|same SB Chevy 1 as Mopar A block 0:|same SB Chevy 1 as Mopar A block 26:|cam_motion\\.txt:[0-9]+: place 26 is beyond its list"
  "given/cam_motion.txt|same SB Chevy 1 as Mopar A block 0:|same Mopar A block 0 as SB Chevy 1:|cam_motion\\.txt:[0-9]+: the earlier list stands first"
  "given/cam_motion.txt|same SB Chevy 3 as Mopar A block 1:|same SB Chevy 1 as Mopar A block 1:|cam_motion\\.txt:[0-9]+: a row of the two lists is the same as another already"
  "given/cam_motion.txt|same Mopar A block 0 as Mopar B/RB 0:|same Mopar A block 0 as Mopar B/RB 36:|cam_motion\\.txt:[0-9]+: the maker prints the two rows unlike"
  "given/cam_motion.txt|same SB Chevy 2 as Mopar B/RB 1:|same SB Chevy 40 as Mopar B/RB 1:|cam_motion\\.txt:[0-9]+: the two rows stand among rows of other lifters"
  "given/cam_motion.txt|same SB Chevy 3 as Mopar A block 1:|same SB Chevy 29 as Mopar A block 1:|cam_motion\\.rows: SB Chevy [0-9]+: the rows it shares leave it no intake duration"
  "given/cam_motion.txt|exhaust lifts at most the intake: the|exhaust lifts at most the intake the|cam_motion\\.txt:[0-9]+: \"exhaust lifts at most the intake: <reason>\""
  "given/cam_motion.txt|exhaust lifts at most the intake:|exhaust lifts at most the intake: twice\nexhaust lifts at most the intake:|cam_motion\\.txt:[0-9]+: \"exhaust lifts at most the intake\" stands twice"
  "given/crane.txt|\nlist Mopar B/RB|\nsame SB Chevy 1 as Mopar A block 1: planted\nlist Mopar B/RB|crane\\.txt:[0-9]+: SB Chevy 1 and Mopar A block 1 are one row, but crane\\.rows gives them apart"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 expected)
  string(REPLACE "rows/" "${rows}/" file "${file}")
  string(REPLACE "given/" "${given}/" file "${file}")
  fresh_copy()
  replace("${file}" "${from}" "${to}")
  expect_stop_here("${file}: \"${from}\" as \"${to}\"" "${expected}")
endforeach()

fresh_copy()
replace("${rows}/schneider.rows" "list Ford 289-302 + Ford 351W as kFord289_351W" "list Ford 289-302 + Ford 351W")
expect_stop_here("a shared list without its array" "schneider\\.rows:[0-9]+: a shared list is")

fresh_copy()
replace("${rows}/schneider.rows" "list Ford 289-302 + Ford 351W as" "list Ford 289-302 + Ford 352W as")
expect_stop_here("a shared list with an unknown group" "schneider\\.rows:[0-9]+: no group is labelled \"Ford 352W\"")

fresh_copy()
replace("${rows}/schneider.rows" "as kFord289_351W" "as kFord 289")
expect_stop_here("a shared list's array of two words" "schneider\\.rows:[0-9]+: the shared list's array name")

fresh_copy()
replace("${rows}/schneider.rows" "list Ford 289-302 + Ford 351W as" "list Ford 289-302 + Ford 289-302 as")
expect_stop_here("a list shared with itself" "schneider\\.rows:[0-9]+: the list of Ford 289-302 stands twice")

fresh_copy()
replace("${rows}/crane.rows" "list BB Chevy" "list BB Chevrolet")
expect_stop_here("a list of an unknown group" "crane\\.rows:[0-9]+: no group is labelled \"BB Chevrolet\"")

fresh_copy()
replace("${rows}/crane.rows" "list BB Chevy" "list SB Chevy")
expect_stop_here("a list twice" "crane\\.rows:[0-9]+: the list of SB Chevy stands twice")

fresh_copy()
replace("${rows}/lunati.rows" "make Lunati" "216 450 110 H\nmake Lunati")
expect_stop_here("a row before the first list" "lunati\\.rows:[0-9]+: a row before the first list")

fresh_copy()
replace("${rows}/lunati.rows" "function Lunati" "")
expect_stop_here("a make's function not named" "lunati\\.rows: make, source and function must be named")

fresh_copy()
file(WRITE "${rows}/nobody.rows" "make Nobody\nsource nobody_cams.cpp\nfunction Nobody\n")
expect_stop_here("a make without printed rows" "nobody\\.rows: no printed rows of the make \"Nobody\"")

fresh_copy()
file(WRITE "${rows}/oem.rows" "make OEM\nsource oem_cams.cpp\nfunction Oem\n")
expect_stop_here("rows of ours for a list printed whole" "oem\\.rows: the maker prints every row of \"OEM\"")

fresh_copy()
file(APPEND "${rows}/cam_motion.rows" "list Ford FE block\n")
expect_stop_here("a list the make has not" "cam_motion\\.rows: the make has no Ford FE block list")

fresh_copy()
file(WRITE "${rows}/lunati.rows" "make Lunati\nsource lunati_cams.cpp\nfunction Lunati\n")
expect_stop_here("a list missing" "lunati\\.rows: no list of SB Chevy")

fresh_copy()
replace("${given}/schneider.txt" "Ford 351W 0 \" 194" "Ford 351W 0 \" 195")
expect_stop_here("a shared list whose printed rows differ"
                 "schneider\\.rows: Ford 289-302 and Ford 351W share one list, but the maker's rows of the two differ")

fresh_copy()
file(COPY_FILE "${rows}/crane.rows" "${rows}/crane2.rows")
expect_stop_here("a make in two files" "crane2\\.rows: the make \"Crane\" is also in crane\\.rows")

fresh_copy()
file(READ "${rows}/crane.rows" text)
string(REPLACE "make Crane" "make Nobody" text "${text}")
file(WRITE "${rows}/crane2.rows" "${text}")
expect_stop_here("a source written from two files" "crane2\\.rows: crane_cams\\.cpp is also written from crane\\.rows")

# The makers' printed rows.
fresh_copy()
file(REMOVE_RECURSE "${given}")
expect_stop_here("the makers' rows missing" "makers/cams: .*/makers/cams: No such file")

fresh_copy()
file(REMOVE "${given}/isky.txt")
expect_stop_here("a make's printed rows missing" "isky\\.rows: no printed rows of the make \"Isky\"")

fresh_copy()
file(GLOB all "${given}/*.txt")
file(REMOVE ${all})
expect_stop_here("no make's printed rows" "makers/cams: .*holds no make's file")

fresh_copy()
file(REMOVE "${given}/isky.txt")
file(CREATE_LINK "${OUT}/nowhere" "${given}/isky.txt" SYMBOLIC)
expect_stop_here("a make's printed rows that cannot be opened" "isky\\.txt: cannot be read")

fresh_copy()
file(REMOVE "${given}/isky.txt")
file(MAKE_DIRECTORY "${given}/isky.txt")
expect_stop_here("a make's printed rows unreadable" "isky\\.txt: could not be read to its end")

fresh_copy()
replace("${given}/isky.txt" "make Isky" "make Isky\nmake Isky")
expect_stop_here("a make named twice" "isky\\.txt:[0-9]+: the make is named twice")

fresh_copy()
replace("${given}/isky.txt" "make Isky" "")
expect_stop_here("a make not named" "isky\\.txt: the make is not named")

fresh_copy()
replace("${given}/isky.txt" "\nprinted in part\n" "\nprinted in part\nprinted whole\n")
expect_stop_here("how a make is printed, twice" "isky\\.txt:[0-9]+: \"printed whole\" or \"printed in part\" stands twice")

fresh_copy()
replace("${given}/isky.txt" "\nprinted in part\n" "\n")
expect_stop_here("how a make is printed, not said" "isky\\.txt: says neither")

fresh_copy()
replace("${given}/isky.txt" "list SB Chevy 118" "list SB Chevy")
expect_stop_here("a list without its count" "isky\\.txt:[0-9]+: a list is \"list <group label> <rows>\"")

fresh_copy()
replace("${given}/isky.txt" "list SB Chevy 118" "list SB Chevy 11x")
expect_stop_here("a list's count not a number" "isky\\.txt:[0-9]+: a list is \"list <group label> <rows>\"")

fresh_copy()
replace("${given}/isky.txt" "list BB Chevy 62" "list SB Chevy 62")
expect_stop_here("a list's count twice" "isky\\.txt:[0-9]+: the list of a group stands twice")

fresh_copy()
# (every line naming the list before its rows goes with its count)
drop_lines("${given}/isky.txt" "^[a-z][^:]*BB Chevy")
expect_stop_here("a list's count missing" "isky\\.txt:[0-9]+: a row before its list's count")

fresh_copy()
replace("${given}/cam_motion.txt" "list Ford FE block 0" "")
expect_stop_here("an empty list's count missing" "cam_motion\\.txt: a group's list count is missing")

fresh_copy()
replace("${given}/isky.txt" "SB Chevy 0 \"" "SB Chevy 0 \"\"")
expect_stop_here("a row not quoted whole" "isky\\.txt:[0-9]+: a row is <group label> <place>")

fresh_copy()
replace("${given}/isky.txt" "SB Chevy 0 \"" "SB Chevy 118 \"")
expect_stop_here("a place beyond its list" "isky\\.txt:[0-9]+: place 118 is beyond its list")

fresh_copy()
file(APPEND "${given}/isky.txt" "SB Chevy 0 \" 216/216   450/450   110/110   110    H \"\n")
expect_stop_here("a place twice" "isky\\.txt:[0-9]+: place 0 stands twice")

fresh_copy()
drop_lines("${given}/oem.txt" "^SB Chevy 0 ")
expect_stop_here("a list printed whole short of a row" "oem\\.txt: printed whole, but the SB Chevy list lacks a row")

fresh_copy()
file(COPY_FILE "${given}/isky.txt" "${given}/isky2.txt")
expect_stop_here("a make's printed rows in two files" "isky2\\.txt: the make \"Isky\" is also in isky\\.txt")

# Where the sources go.
fresh_copy()
expect_stop("a folder that is a file" "is no folder" "${OUT}/in" "${rows}/isky.rows")
# In a survey too, a stop outside a make's lists ends the generator with its
# message and exit 1.
set(ENV{CAMROWS_SURVEY} 1)
execute_process(COMMAND "${GENERATOR}" "${OUT}/in" "${rows}/isky.rows" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
unset(ENV{CAMROWS_SURVEY})
if(NOT rc EQUAL 1 OR NOT err MATCHES "is no folder")
  message(SEND_ERROR "a survey with a folder that is a file: the generator stopped (${rc}) saying \"${err}\"")
endif()

fresh_copy()
file(MAKE_DIRECTORY "${OUT}/out/isky_cams.cpp")
expect_stop_here("a source that cannot be written" "isky_cams\\.cpp: could not be written")

fresh_copy()
file(REMOVE_RECURSE "${rows}")
expect_stop_here("the files of our rows missing" "camrows: ${OUT}/in/tools/camrows: No such file")

expect_stop("an input folder that is not there" "camrows: makers/cams: ${OUT}/none" "${OUT}/none" "${OUT}/out")
