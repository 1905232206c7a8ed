# The game-play screen around the board: chrome, completion and level advance, popups.
fl_add_test(play_tests
  SOURCES play_screen_test.cpp play_complete_test.cpp play_popups_test.cpp play_script_test.cpp
  LIBS fl_game)
