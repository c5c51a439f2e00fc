# Builds the .deb with CPack, unpacks it into a temporary root as dpkg would install it, and runs
# the installed program headless for a few virtual seconds with no settings or assets named: it
# must find both beside itself (under <root>/usr/share/morvane), start the game and quit cleanly.
# Usage: cmake -DBUILD_DIR=<build folder> -P PackageRun.cmake
if(NOT BUILD_DIR)
  message(FATAL_ERROR "BUILD_DIR is not set")
endif()
set(work "${BUILD_DIR}/package-test")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/root")

execute_process(COMMAND cpack -G DEB -B "${work}/out" WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB debs "${work}/out/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${work}/out, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb --info ${debs} OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Package: morvane" OR NOT info MATCHES "Depends:[^\n]*libsdl2")
  message(FATAL_ERROR "the package's control data is not as expected:\n${info}")
endif()
execute_process(COMMAND dpkg-deb -x ${debs} "${work}/root" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${rc})")
endif()
foreach(f usr/bin/morvane usr/bin/slot-sim usr/bin/morvane-server usr/share/morvane/config/morvane.json
          usr/share/morvane/assets/Game/joga.svg)
  if(NOT EXISTS "${work}/root/${f}")
    message(FATAL_ERROR "the package does not install ${f}")
  endif()
endforeach()

# Run from another folder, with no variable pointing back into the source tree.
set(ENV{MORVANE_CONFIG} "")
set(ENV{MORVANE_ASSETS} "")
set(ENV{DISPLAY} "")
set(ENV{HOME} "${work}/home")
execute_process(COMMAND "${work}/root/usr/bin/morvane" --headless --run-for 5 --prefs :memory:
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program exited with ${rc}:\n${log}")
endif()
if(log MATCHES "Exception|exception|start-up error")
  message(FATAL_ERROR "the installed program reported a fault:\n${log}")
endif()
foreach(expected "Settings ${work}/root/usr/share/morvane/config/morvane.json"
                 "Assets ${work}/root/usr/share/morvane/assets")
  string(FIND "${log}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed program did not use its own files (no \"${expected}\"):\n${log}")
  endif()
endforeach()
message(STATUS "the installed program ran from ${work}/root")
