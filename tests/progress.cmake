# Home screen, packs and level select, run in the real start-up flow.
fl_add_test(progress_tests SOURCES progress_screens.cpp progress_home_test.cpp progress_level_test.cpp
            LIBS fl_game)
