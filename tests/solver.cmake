# The solver: compact board against the trace cases, search, counting, grading, replay; the level tool.
if(TARGET fl_solver)
  fl_add_test(solver_tests
    SOURCES solver_test.cpp
    LIBS fl_solver)
endif()
if(TARGET fl_levels_tool)
  fl_add_test(solver_levels_tool_tests
    SOURCES solver_levels_tool_test.cpp
    LIBS fl_levels_tool)
endif()
