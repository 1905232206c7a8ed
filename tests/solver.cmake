# The solver: compact board against the trace cases, search, counting, grading, replay.
if(TARGET fl_solver)
  fl_add_test(solver_tests
    SOURCES solver_test.cpp
    LIBS fl_solver)
endif()
