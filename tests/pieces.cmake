# The pieces' walks and landings, fire over ice, the cells' effects, undo and restart.
fl_add_test(pieces_tests
  SOURCES pieces_motion_test.cpp pieces_fire_test.cpp pieces_pace_test.cpp undo_test.cpp undo_script_test.cpp
  LIBS fl_game)
