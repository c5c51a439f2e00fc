# The screen layout header src/Skin/ScreenLayout.h is in step with its generator: the header that
# tools/art/layout_header.py writes from tools/art/layout.py now is the committed one, byte for byte.
#   cmake -DPYTHON=<python3> -DSOURCE=<source tree> -DOUT=<temporary file> -P LayoutInStep.cmake
foreach(v PYTHON SOURCE OUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "layout check: ${v} is not set")
  endif()
endforeach()

set(committed "${SOURCE}/src/Skin/ScreenLayout.h")
execute_process(
  COMMAND "${PYTHON}" -c
          "import sys; sys.path.insert(0, sys.argv[1]); import layout_header; open(sys.argv[2], 'w').write(layout_header.text())"
          "${SOURCE}/tools/art" "${OUT}"
  RESULT_VARIABLE code ERROR_VARIABLE error)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "layout check: the generator failed (${code}):\n${error}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${committed}" RESULT_VARIABLE differ)
if(differ)
  find_program(DIFF diff)
  set(shown "")
  if(DIFF)
    execute_process(COMMAND "${DIFF}" -u "${committed}" "${OUT}" OUTPUT_VARIABLE shown)
  endif()
  message(FATAL_ERROR "layout check: ${committed} is not what tools/art/layout.py gives (${OUT}); "
                      "run python3 tools/art/make_art.py, or mend layout.py:\n${shown}")
endif()
file(REMOVE "${OUT}")
message(STATUS "layout check: ${committed} is in step with tools/art/layout.py")
