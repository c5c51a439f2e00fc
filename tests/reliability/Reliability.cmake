# The reliability tests: test_reliability runs the built program under kills (its path as
# MORVANE_PATH) and checks the store files with SQLite; test_netfaults runs the game's operator
# link through a faulty proxy to the stand-in server (in-process).
morvane_test_runs_program(test_reliability)
if(TARGET test_reliability)
  target_link_libraries(test_reliability PRIVATE SQLite::SQLite3)
  target_compile_definitions(test_reliability PRIVATE MORVANE_SOURCE_TREE="${CMAKE_SOURCE_DIR}")
endif()
if(TARGET test_netfaults)
  target_link_libraries(test_netfaults PRIVATE morvane_server_lib)
endif()
