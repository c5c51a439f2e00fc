# The art baked at build time: morvane-bake-art rasterizes every SVG picture under assets/ into
# <build>/baked-art (beside the program), which the window reads instead of rasterizing the SVG at
# start (src/platform/BakedArt.h). Only pictures whose SVG changed are baked again; the SVG files
# stay the sources, and the program falls back to them when a bake is missing or stale.
file(GLOB_RECURSE MORVANE_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.svg)
set(MORVANE_BAKED_ART ${CMAKE_BINARY_DIR}/baked-art)
add_custom_command(OUTPUT ${MORVANE_BAKED_ART}/baked.stamp
  COMMAND morvane-bake-art ${CMAKE_SOURCE_DIR}/assets ${MORVANE_BAKED_ART}
  COMMAND ${CMAKE_COMMAND} -E touch ${MORVANE_BAKED_ART}/baked.stamp
  DEPENDS morvane-bake-art ${MORVANE_ART_SOURCES}
  COMMENT "Baking the art into ${MORVANE_BAKED_ART}"
  VERBATIM)
add_custom_target(bake_art ALL DEPENDS ${MORVANE_BAKED_ART}/baked.stamp)
add_dependencies(morvane bake_art)
install(DIRECTORY ${MORVANE_BAKED_ART}/ DESTINATION share/morvane/baked-art PATTERN "baked.stamp" EXCLUDE)
# The bake's tests run the tool's code and check the bakes this build made.
if(TARGET test_resources)
  target_link_libraries(test_resources PRIVATE art_bake_lib)
  target_compile_definitions(test_resources PRIVATE MORVANE_BAKED_ART="${MORVANE_BAKED_ART}")
  add_dependencies(test_resources bake_art)
endif()
