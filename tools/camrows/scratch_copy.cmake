# A scratch copy of the cam generator's input files (tools/camrows/*.rows and
# makers/cams/*.txt) under ${OUT}/in, with an empty ${OUT}/out to write to.
function(fresh_copy)
  file(REMOVE_RECURSE "${OUT}")
  file(MAKE_DIRECTORY "${OUT}/out")
  file(COPY "${INPUT}/tools/camrows/" DESTINATION "${OUT}/in/tools/camrows" FILES_MATCHING PATTERN "*.rows")
  file(COPY "${INPUT}/makers/cams/" DESTINATION "${OUT}/in/makers/cams" FILES_MATCHING PATTERN "*.txt")
endfunction()
