# The fuzz targets of fuzz/: every reader of outside input, one entry function each.
#
# Ordinary build: the entry functions are linked into test_reliability, whose replay test feeds
# each the saved corpus and crash cases of fuzz/corpus/<target>/.
# With -DMORVANE_FUZZ=ON (clang 16 or later; scripts/fuzz configures build/fuzz with clang 19): one
# libFuzzer program fuzz_<target> each, with AddressSanitizer and all of UBSan, the libraries they
# link instrumented too.
option(MORVANE_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang 16 or later)" OFF)

set(MORVANE_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)
# Target name, its source file, and whether it drives the stand-in server.
set(MORVANE_FUZZ_TARGETS
  answer_reader AnswerReaderFuzz.cpp 0
  json_reply JsonReplyFuzz.cpp 0
  ranking_replies RankingRepliesFuzz.cpp 0
  input_script InputScriptFuzz.cpp 0
  settings_file SettingsFuzz.cpp 0
  store_values StoreValuesFuzz.cpp 0
  store_game StoreGameFuzz.cpp 0
  server_request ServerRequestFuzz.cpp 1
  admin_forms AdminFormsFuzz.cpp 1)
list(LENGTH MORVANE_FUZZ_TARGETS _fuzz_fields)
math(EXPR MORVANE_FUZZ_LAST "${_fuzz_fields} - 1")  # the last field's index

# What every fuzz target links: the program's library (the whole game, with the engine and the
# machine store), the stand-in server, SQLite for the store files they write.
function(morvane_fuzz_link target)
  target_include_directories(${target} PRIVATE ${MORVANE_FUZZ_DIR})
  target_link_libraries(${target} PRIVATE morvane_app morvane_server_lib SQLite::SQLite3 PkgConfig::HTTPLIB)
endfunction()

if(TARGET test_reliability)
  set(sources ${MORVANE_FUZZ_DIR}/FuzzTarget.cpp ${MORVANE_FUZZ_DIR}/FuzzedServer.cpp ${MORVANE_FUZZ_DIR}/StoreRows.cpp)
  foreach(i RANGE 1 ${MORVANE_FUZZ_LAST} 3)
    list(GET MORVANE_FUZZ_TARGETS ${i} file)
    list(APPEND sources ${MORVANE_FUZZ_DIR}/${file})
  endforeach()
  target_sources(test_reliability PRIVATE ${sources})
  morvane_fuzz_link(test_reliability)
  target_compile_definitions(test_reliability PRIVATE MORVANE_FUZZ_CORPUS="${MORVANE_FUZZ_DIR}/corpus")
endif()

if(MORVANE_FUZZ)
  # clang 16 or later: UBSan's whole check set, the "function" check (a call through a pointer of
  # the wrong function type) included, which clang 14 cannot build into coroutines with coverage.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "MORVANE_FUZZ needs clang 16 or later (found ${CMAKE_CXX_COMPILER_ID} "
                        "${CMAKE_CXX_COMPILER_VERSION}): configure with -DCMAKE_CXX_COMPILER=clang++-19")
  endif()
  set(instrument -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  get_property(all DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${all})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "OBJECT_LIBRARY")
      target_compile_options(${t} PRIVATE ${instrument})
    endif()
  endforeach()
  add_custom_target(fuzz_all)
  foreach(i RANGE 0 ${MORVANE_FUZZ_LAST} 3)
    math(EXPR f "${i} + 1")
    math(EXPR s "${i} + 2")
    list(GET MORVANE_FUZZ_TARGETS ${i} name)
    list(GET MORVANE_FUZZ_TARGETS ${f} file)
    list(GET MORVANE_FUZZ_TARGETS ${s} server)
    set(sources ${MORVANE_FUZZ_DIR}/${file} ${MORVANE_FUZZ_DIR}/FuzzTarget.cpp ${MORVANE_FUZZ_DIR}/StoreRows.cpp)
    if(server)
      list(APPEND sources ${MORVANE_FUZZ_DIR}/FuzzedServer.cpp)
    endif()
    add_executable(fuzz_${name} ${sources})
    target_compile_definitions(fuzz_${name} PRIVATE MORVANE_FUZZ_ENGINE)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer -g)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    morvane_fuzz_link(fuzz_${name})
    add_dependencies(fuzz_all fuzz_${name})
  endforeach()
endif()
