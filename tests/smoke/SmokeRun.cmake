# The smoke run of a program: runs it to its end and fails, printing the log lines that say why,
# when it exits with a code other than 0 (a start-up error, a crash) or logs an exception. Ordinary
# errors in its log (a failed request, a missing optional file) do not fail it.
#   cmake -DPROGRAM=<program> -P SmokeRun.cmake -- <arguments of the program>...
if(NOT DEFINED PROGRAM)
  message(FATAL_ERROR "smoke run: PROGRAM is not set")
endif()

# The program's arguments: everything after "--".
set(args "")
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    string(REPLACE ";" "\\;" arg "${CMAKE_ARGV${i}}")  # an argument may hold a ';'
    list(APPEND args "${arg}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" ${args} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE log)

string(REGEX MATCHALL "\\[Exception\\][^\n]*" exceptions "${log}")
string(REGEX MATCHALL "[^\n]*start-up error[^\n]*" startup "${log}")
list(LENGTH exceptions exception_count)
string(REGEX MATCHALL "\\[Error\\][^\n]*" errors "${log}")
list(LENGTH errors error_count)

set(problems "")
if(NOT code STREQUAL "0")
  string(APPEND problems "\n  the program ended with '${code}' instead of 0")
  foreach(line IN LISTS startup)
    string(APPEND problems "\n    ${line}")
  endforeach()
endif()
if(exception_count GREATER 0)
  string(APPEND problems "\n  the program logged ${exception_count} exception(s):")
  foreach(line IN LISTS exceptions)
    string(APPEND problems "\n    ${line}")
  endforeach()
endif()
if(problems)
  message(FATAL_ERROR "smoke run of ${PROGRAM} failed:${problems}")
endif()
message(STATUS "smoke run of ${PROGRAM}: exit code 0, no exception, ${error_count} ordinary error line(s)")
