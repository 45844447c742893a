include(${CMAKE_CURRENT_LIST_DIR}/Batches.cmake)

# One static library per source folder: every .cpp of the folder and of its
# concern folders belongs to it.
# A folder without sources yet gives an interface library with the same dependencies.
function(kelvo_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(KELVO_FUZZ)
      # Coverage guides the fuzzers through the libraries; the tests' own code does without.
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    kelvo_batch_sources(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Every framework library, for programs that stand on all of them.
set(KELVO_ALL_LIBRARIES controls tools objects platform_pack platform_stdctrls platform_ui platform_graphics platform_xml platform_os
    platform_classes platform_rtl program_resources)

# Test programs run their tests in shards, a process each, as many as there are
# cores for the tests to run on: starting a process for every test case costs more
# than most tests do.
execute_process(COMMAND nproc OUTPUT_VARIABLE KELVO_TEST_SHARDS OUTPUT_STRIP_TRAILING_WHITESPACE)

# One test program per test folder (with its concern folders), registered with
# CTest shard by shard. SEPARATE_SOURCES compiles its sources one by one.
function(kelvo_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SEPARATE_SOURCES" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main GTest::gmock)
  # The test code itself is not what is measured or shipped: unoptimised, and in
  # batches that parse the test framework's headers once, it compiles in a third
  # of the time. Its debug information is line tables only (failures and sanitizer
  # reports still name file and line; the libraries keep theirs whole): the full
  # information of the test framework's templates nearly doubled the compile time.
  # gcc takes a fixture in a batch's anonymous namespace for one in a header and warns.
  target_compile_options(${name} PRIVATE -O0 -g1 $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(NOT arg_SEPARATE_SOURCES)
    kelvo_batch_sources(${name})
  endif()
  math(EXPR last "${KELVO_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}.shard${shard} COMMAND ${name})
    # A shard prints only its failed tests, with their output, and the summary.
    set_tests_properties(${name}.shard${shard} PROPERTIES TIMEOUT 600
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${KELVO_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};GTEST_BRIEF=1")
  endforeach()
endfunction()

# One program per source file of a folder, named <prefix><file stem>.
function(kelvo_programs prefix folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  foreach(source ${sources})
    get_filename_component(stem "${source}" NAME_WE)
    add_executable(${prefix}${stem} "${source}")
    target_link_libraries(${prefix}${stem} PRIVATE ${ARGN})
  endforeach()
endfunction()
