# Home screen, packs and level select, run in the real start-up flow and through the program.
fl_add_test(progress_tests SOURCES progress_screens.cpp progress_home_test.cpp progress_level_test.cpp
            progress_script_test.cpp LIBS fl_game)
add_dependencies(progress_tests frostline)
