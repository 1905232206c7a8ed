# The quest board and its rows, alone and on the real home screen.
fl_add_test(quests_tests SOURCES quests_board_test.cpp quests_rows_test.cpp quests_screenshot_test.cpp
            quests_home_test.cpp progress_screens.cpp
            LIBS fl_game fl_backend_headless)
