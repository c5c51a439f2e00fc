# The layers of docs/ARCHITECTURE.md as targets: one target per row of its table, linked only to the
# rows it may use, and an include path that shows only the folders it may include. Each row's
# target exposes its own folder through a view (a folder of symbolic links under the build folder
# that leaves out the rows nested in it and any `internal/` folder); linking passes the views up,
# so a target sees exactly its own folder and the folders below it that the table allows.

set(MORVANE_LAYER_TABLE ${CMAKE_SOURCE_DIR}/docs/ARCHITECTURE.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVANE_LAYER_TABLE})

# The text between backquotes in a cell ("`a`, `b`" -> a;b; "—" -> empty).
function(_morvane_cell_names cell out)
  string(REGEX MATCHALL "`[^`]+`" quoted "${cell}")
  string(REPLACE "`" "" names "${quoted}")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Reads the rows into MORVANE_LAYERS (row names, bottom first) and, per row R, LAYER_<R>_FOLDER,
# _TARGET, _PROGRAM and _USES.
function(morvane_read_layers)
  file(STRINGS ${MORVANE_LAYER_TABLE} lines ENCODING UTF-8 REGEX "^\\| `[^`]+` \\| `[^`]+` \\|")
  set(rows "")
  set(folders "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^\\| `([^`]+)` \\| `([^`]+)` \\| `([^`]+)` \\| ([^|]+) \\| ([^|]+) \\|")
      message(FATAL_ERROR "docs/ARCHITECTURE.md: a layer row that does not read: ${line}")
    endif()
    set(row ${CMAKE_MATCH_1})
    set(LAYER_FOLDER_OF_ROW ${CMAKE_MATCH_2})
    set(LAYER_${row}_FOLDER ${CMAKE_MATCH_2} PARENT_SCOPE)
    set(LAYER_${row}_TARGET ${CMAKE_MATCH_3} PARENT_SCOPE)
    set(program_cell "${CMAKE_MATCH_4}")
    _morvane_cell_names("${CMAKE_MATCH_5}" uses)
    _morvane_cell_names("${program_cell}" program)
    set(LAYER_${row}_PROGRAM "${program}" PARENT_SCOPE)
    set(LAYER_${row}_USES "${uses}" PARENT_SCOPE)
    list(APPEND rows ${row})
    list(APPEND folders ${LAYER_FOLDER_OF_ROW})
  endforeach()
  if(NOT rows)
    message(FATAL_ERROR "docs/ARCHITECTURE.md: no layer table")
  endif()
  set(MORVANE_LAYERS "${rows}" PARENT_SCOPE)
  _morvane_warn_unlisted_folders("${folders}")
endfunction()

# A folder of src/ without a row builds into no target: say so (layering_check fails on it too).
function(_morvane_warn_unlisted_folders listed)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} AND NOT folder IN_LIST listed)
      message(WARNING "${folder}/ has no row in docs/ARCHITECTURE.md: its files build into no target")
    endif()
  endforeach()
endfunction()

# Folders of other rows inside this row's folder (they are rows of their own).
function(_morvane_nested_folders row out)
  set(nested "")
  foreach(other IN LISTS MORVANE_LAYERS)
    if(NOT other STREQUAL row AND LAYER_${other}_FOLDER MATCHES "^${LAYER_${row}_FOLDER}/")
      list(APPEND nested ${CMAKE_SOURCE_DIR}/${LAYER_${other}_FOLDER})
    endif()
  endforeach()
  set(${out} "${nested}" PARENT_SCOPE)
endfunction()

# The row's own .cpp files: its folder without nested rows and without a top-level main.cpp.
function(_morvane_row_sources row out)
  set(folder ${CMAKE_SOURCE_DIR}/${LAYER_${row}_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  _morvane_nested_folders(${row} nested)
  foreach(n IN LISTS nested)
    list(FILTER sources EXCLUDE REGEX "^${n}/")
  endforeach()
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# Builds the row's view: <build>/layers/<row>/<include path of the folder>/ with one link per entry
# of the folder, except nested rows, `internal/` and .cpp files. Sets out to the view's root.
function(_morvane_row_view row out)
  set(folder ${LAYER_${row}_FOLDER})
  string(REGEX REPLACE "^src/" "" prefix ${folder})  # src/ is the include root of the game folders
  set(root ${CMAKE_BINARY_DIR}/layers/${row})
  file(REMOVE_RECURSE ${root})  # links are removed, never followed
  file(MAKE_DIRECTORY ${root}/${prefix})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  _morvane_nested_folders(${row} nested)
  foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(entry IN_LIST nested OR name STREQUAL "internal" OR name MATCHES "\\.cpp$")
      continue()
    endif()
    file(CREATE_LINK ${entry} ${root}/${prefix}/${name} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# One target per row: a static library of its sources (an interface target while it has none), its
# view on the include path of its users, linked to the rows it may use; plus its program, if any.
function(morvane_add_layers)
  foreach(row IN LISTS MORVANE_LAYERS)
    set(target ${LAYER_${row}_TARGET})
    _morvane_row_sources(${row} sources)
    _morvane_row_view(${row} view)
    set(uses "")
    foreach(u IN LISTS LAYER_${row}_USES)
      if(NOT DEFINED LAYER_${u}_TARGET)
        message(FATAL_ERROR "docs/ARCHITECTURE.md: row ${row} uses ${u}, which has no row")
      endif()
      list(APPEND uses ${LAYER_${u}_TARGET})
    endforeach()
    if(sources)
      add_library(${target} STATIC ${sources})
      target_include_directories(${target} PUBLIC ${view})
      target_link_libraries(${target} PUBLIC ${uses})
    else()
      add_library(${target} INTERFACE)
      target_include_directories(${target} INTERFACE ${view})
      target_link_libraries(${target} INTERFACE ${uses})
    endif()
    set(main ${CMAKE_SOURCE_DIR}/${LAYER_${row}_FOLDER}/main.cpp)
    if(LAYER_${row}_PROGRAM AND EXISTS ${main})
      add_executable(${LAYER_${row}_PROGRAM} ${main})
      target_link_libraries(${LAYER_${row}_PROGRAM} PRIVATE ${target})
    endif()
  endforeach()
endfunction()
