# Include paths proven by compiling: each probe is one file compiled as part of a row's target
# (an object library linked to it, built only by its test). A probe that names a header the row may
# not include must fail with "No such file or directory" for that header; the control probe, with
# includes the row may use, must compile. The probes share the build folder, so they run one at a
# time.
function(morvane_include_probe name row_target source missing_header)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/probes/${source})
  target_link_libraries(${name} PRIVATE ${row_target})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name})
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK morvane_build_folder TIMEOUT 300)
  if(missing_header)
    string(REPLACE "." "\\." pattern "${missing_header}: No such file or directory")
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
  endif()
endfunction()

morvane_include_probe(include_probe_game_public morvane_game GameUsesPublicHeaders.cpp "")
morvane_include_probe(include_probe_game_backend morvane_game GameIncludesBackendHeader.cpp
                      "platform/internal/SdlDraw.h")
morvane_include_probe(include_probe_game_old_backend_path morvane_game GameIncludesOldBackendPath.cpp
                      "platform/SdlDraw.h")
morvane_include_probe(include_probe_skin_game morvane_skin SkinIncludesGame.cpp "game/reels/Slot.h")
morvane_include_probe(include_probe_store_game morvane_store StoreIncludesGame.cpp "game/MainScript.h")
