# The quest board and its rows.
fl_add_test(quests_tests SOURCES quests_board_test.cpp quests_rows_test.cpp quests_screenshot_test.cpp
            LIBS fl_game fl_backend_headless)
