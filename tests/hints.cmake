# Hints and the first level's tutorial on the game-play screen.
fl_add_test(hint_tests
  SOURCES hint_test.cpp tutorial_test.cpp hint_script_test.cpp
  LIBS fl_game)
