# Shared helpers so every folder builds the same way: C++20, warnings as errors, and each
# library seen by its dependents only through its own folder.
function(ew_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
  # GCC's kind of -Wshadow; clang (the fuzz build) has no such option.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O2/-O3 (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Headers are included by their path from the source root ("engine/input.h"). Instead of
# putting the whole source root on every include path, each target gets a staging folder in the
# build tree that holds one link, its own folder, at its own path. A library that includes a
# header of a library it does not link fails to compile, so the link graph is the include graph.
function(ew_include_root target visibility root)
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${stage}/${root} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${root} ${stage}/${root} SYMBOLIC)
  target_include_directories(${target} ${visibility} ${stage})
endfunction()

# The folder of the calling CMakeLists, relative to the source root.
macro(ew_current_root out)
  file(RELATIVE_PATH ${out} ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
endmacro()

# ew_library(NAME SOURCES... [DEPS ...] [ROOT folder]) : a static library of one subsystem. Its
# include root is ROOT (default: the calling folder).
# A library without sources is header-only (an interface library).
function(ew_library name)
  cmake_parse_arguments(ARG "" "ROOT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_ROOT)
    ew_current_root(ARG_ROOT)
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    ew_include_root(${name} PUBLIC ${ARG_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    ew_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    ew_include_root(${name} INTERFACE ${ARG_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# ew_test(NAME SOURCES... DEPS ...) : one GoogleTest executable registered with CTest. It sees
# its own test folder and what its dependencies expose.
function(ew_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  ew_current_root(root)
  ew_include_root(${name} PRIVATE ${root})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  ew_warnings(${name})
  # The game's content beside the test, as beside the game, so a test runs outside CTest too.
  if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/content)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/content SYMBOLIC)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "EMBERWILD_CONTENT=${PROJECT_SOURCE_DIR}/content")
endfunction()
