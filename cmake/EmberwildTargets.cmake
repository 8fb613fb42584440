# Shared helpers so every folder builds the same way: C++20, warnings as errors, and each
# library seen by its dependents only through its own folder.
function(ew_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)  # GCC's spelling only
  endif()
  # The NDK's Clang is a compiler the tests never run: its new warnings are shown, not fatal.
  if(NOT ANDROID)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O2/-O3 (its bug 105329), and
  # for the same inlined copies false overflows and bounds ("a" + std::string, its bug 105651).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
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
# Precompiled headers: the standard, maths and test-framework headers that nearly every file
# pulls in are parsed once per kind of target instead of once per file, which is most of a clean
# build's time on a small machine. One target of each kind builds the header; the rest reuse it,
# so every target of a kind must keep the same compile flags (they do: ew_warnings).
set(EW_PCH_COMMON <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
                  <set> <string> <string_view> <unordered_map> <utility> <vector>
                  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
option(EMBERWILD_PCH "Precompile the common headers" ON)

function(ew_use_pch target kind)
  if(NOT EMBERWILD_PCH)
    return()
  endif()
  set(owner ew_pch_${kind})
  if(NOT TARGET ${owner})
    # Built as what reuses it: test programs compile as position-independent executables.
    if(kind STREQUAL "test")
      add_executable(${owner} ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
      target_link_libraries(${owner} PRIVATE GTest::gtest_main)
    else()
      add_library(${owner} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
    endif()
    # The same definitions as the targets that reuse it (SDL adds some to everything that links
    # the platform layer).
    target_link_libraries(${owner} PRIVATE glm::glm SDL2::SDL2)
    ew_warnings(${owner})
    if(kind STREQUAL "test")
      target_link_libraries(${owner} PRIVATE GTest::gtest GTest::gmock)
      target_precompile_headers(${owner} PRIVATE ${EW_PCH_COMMON} <gtest/gtest.h>)
    else()
      target_precompile_headers(${owner} PRIVATE ${EW_PCH_COMMON})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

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
    ew_use_pch(${name} lib)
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
  ew_use_pch(${name} test)
  # The game's content beside the test, as beside the game, so a test runs outside CTest too.
  if(NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/content)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_CURRENT_BINARY_DIR}/content SYMBOLIC)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "EMBERWILD_CONTENT=${PROJECT_SOURCE_DIR}/content")
endfunction()
