# The app shell: the hub, the launch doors, the notice popup and the small widgets.
fl_add_test(shell_tests SOURCES shell_launch_test.cpp shell_hub_test.cpp LIBS fl_game)
