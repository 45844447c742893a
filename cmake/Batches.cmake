# Compiles the sources of a target in batches: each batch is one generated file
# that includes its sources, so the headers they share are parsed once a batch.
# Names local to a source file must therefore differ across the target.
#
# The batch files name their sources relative to themselves, not by absolute
# path as CMake's own unity build does: a clone of the tree at another path
# compiles the same text and hits the compiler cache.
set(KELVO_BATCH_SIZE 8)

function(kelvo_batch_sources target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  # Runs of KELVO_BATCH_SIZE sources in their sorted order, as CMake's own unity
  # build groups them: the same sources share a batch.
  math(EXPR batches "(${count} + ${KELVO_BATCH_SIZE} - 1) / ${KELVO_BATCH_SIZE}")
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/${target}.batches")
  set(index 0)
  foreach(batch RANGE 1 ${batches})
    math(EXPR end "${batch} * ${KELVO_BATCH_SIZE}")
    if(end GREATER count)
      set(end ${count})
    endif()
    set(content "// Generated: one batch of ${target}'s sources.\n")
    while(index LESS end)
      list(GET sources ${index} source)
      file(RELATIVE_PATH relative "${folder}" "${source}")
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR index "${index} + 1")
    endwhile()
    # Written only when changed, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT "${folder}/batch${batch}.cpp" CONTENT "${content}" @ONLY)
    target_sources(${target} PRIVATE "${folder}/batch${batch}.cpp")
  endforeach()
  # The sources stay in the target for editors, compiled through their batch.
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
