# The pure rules core: level record, level list, help texts, path tracing, the board's state and undo.
fl_add_test(rules_tests
  SOURCES rules_level_test.cpp rules_trace_test.cpp rules_board_state_test.cpp
  LIBS fl_rules)
