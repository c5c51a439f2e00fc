# Precompiled headers, built once and shared (REUSE_FROM) by the targets that compile the same
# heavy headers over and over. Two of them, so that no target sees more through its precompiled
# header than its layer may include:
#   morvane_pch_lib  — the standard library and nlohmann/json, for the engine and the libraries;
#   morvane_pch_test — that, plus GoogleTest, cpp-httplib and the engine's most used headers, for
#                      the test executables (they all link the scenes, hence the engine).
# The stand-in server takes none: a header with cpp-httplib and CLI11 made each of its files
# several times slower to compile (measured).
# A target reusing a header must compile with the same options; the definitions they add on their
# own (program paths and the like) are not used by these headers, so GCC accepts the header
# (-Winvalid-pch says so when it does not).

set(MORVANE_PCH_STD
  <algorithm> <any> <array> <chrono> <cmath> <cstdint> <cstdlib> <deque> <filesystem> <fstream>
  <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view>
  <unordered_map> <utility> <variant> <vector>)

file(WRITE ${CMAKE_BINARY_DIR}/pch/Empty.cpp "// The translation unit of a precompiled header.\n")

# The libraries' header: std and nlohmann/json (every library above the engine links it).
add_library(morvane_pch_lib STATIC ${CMAKE_BINARY_DIR}/pch/Empty.cpp)
target_link_libraries(morvane_pch_lib PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(morvane_pch_lib PRIVATE ${MORVANE_PCH_STD} <nlohmann/json.hpp>)

# The tests' header.
add_library(morvane_pch_test STATIC ${CMAKE_BINARY_DIR}/pch/Empty.cpp)
target_link_libraries(morvane_pch_test PRIVATE morvane_platform GTest::gtest GTest::gmock PkgConfig::HTTPLIB)
target_precompile_headers(morvane_pch_test PRIVATE ${MORVANE_PCH_STD} <nlohmann/json.hpp>
  <gtest/gtest.h> <gmock/gmock.h> <httplib.h>
  [["platform/Object.h"]] [["platform/Scene.h"]] [["platform/Engine.h"]] [["platform/Prefs.h"]])

# The libraries that take the libraries' header: the engine and the rows that link it (not the
# protocol, which is plain C++ without JSON). Rows without sources yet are skipped.
function(morvane_use_library_pch)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND target STREQUAL "morvane_platform")
      # The engine compiles with its backends' definitions (SDL's _DEFAULT_SOURCE and the like),
      # which a shared header does not match: it builds the same header of its own.
      target_precompile_headers(${target} PRIVATE ${MORVANE_PCH_STD} <nlohmann/json.hpp>)
    elseif(type STREQUAL "STATIC_LIBRARY")
      target_precompile_headers(${target} REUSE_FROM morvane_pch_lib)
    endif()
  endforeach()
endfunction()

# The test code itself compiles at this level in optimised builds: most of a clean build is the
# optimiser working on test files, while the code under test keeps the build type's level (its
# libraries are built apart). The shared header compiles at the same level as its users.
set(MORVANE_TEST_OPTIMIZE -Og CACHE STRING "Optimisation of the test files in optimised builds")
set(_morvane_test_opt "$<$<NOT:$<CONFIG:Debug>>:${MORVANE_TEST_OPTIMIZE}>")
target_compile_options(morvane_pch_test PRIVATE ${_morvane_test_opt})

function(morvane_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM morvane_pch_test)
  target_compile_options(${target} PRIVATE ${_morvane_test_opt})
endfunction()
