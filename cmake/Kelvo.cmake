# One static library per source folder: every .cpp of the folder and of its
# concern folders belongs to it.
# A folder without sources yet gives an interface library with the same dependencies.
function(kelvo_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
    # Batches of sources compile as one file, so the headers they share are parsed
    # once a batch: names local to a source file must differ across its library.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Every framework library, for programs that stand on all of them.
set(KELVO_ALL_LIBRARIES controls tools objects platform_pack platform_stdctrls platform_ui platform_graphics platform_xml platform_os
    platform_classes platform_rtl program_resources)

# One test program per test folder (with its concern folders), each test case
# registered with CTest.
function(kelvo_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  # The test code itself is not what is measured or shipped: unoptimised, and in
  # batches that parse the test framework's headers once, it compiles in a third
  # of the time. gcc takes a fixture in a batch's anonymous namespace for one in a
  # header and warns.
  target_compile_options(${name} PRIVATE -O0 $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(KELVO_SANITIZE OR KELVO_FUZZ)
    # Under the sanitizers starting a process costs more than most tests: each
    # program runs its tests in a few shards instead of a process a test.
    set(shards 4)
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.shard${shard} COMMAND ${name})
      set_tests_properties(${name}.shard${shard} PROPERTIES TIMEOUT 600
          ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# One program per source file of a folder, named <prefix><file stem>.
function(kelvo_programs prefix folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  foreach(source ${sources})
    get_filename_component(stem "${source}" NAME_WE)
    add_executable(${prefix}${stem} "${source}")
    target_link_libraries(${prefix}${stem} PRIVATE ${ARGN})
  endforeach()
endfunction()
