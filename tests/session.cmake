# A whole play session from launch, through the real program.
fl_add_test(launch_session_tests SOURCES launch_session_test.cpp LIBS fl_game)
