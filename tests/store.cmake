# The key-value store, the stored settings and the game's configuration.
add_executable(store_writer store_writer.cpp)
fl_target_options(store_writer)
target_link_libraries(store_writer PRIVATE fl_engine)

fl_add_test(store_test
  SOURCES store_file_test.cpp store_crash_test.cpp store_fault_test.cpp store_setting_test.cpp store_config_test.cpp
  LIBS fl_game)
add_dependencies(store_test store_writer)

# The store as the run loop drives it: deferred writes, committed once per frame.
fl_add_test(store_frame_test SOURCES store_frame_test.cpp LIBS fl_app)
add_dependencies(store_frame_test frostline)
