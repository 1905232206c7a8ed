# Whole-game rounds through the real program on the real levels.
fl_add_test(e2e_tests SOURCES e2e_home_journey_test.cpp LIBS fl_rules)
add_dependencies(e2e_tests frostline)
