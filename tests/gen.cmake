# The level generator and the generated level set.
if(TARGET fl_generator)
  fl_add_test(gen_tests
    SOURCES gen_generator_test.cpp gen_levels_test.cpp
    LIBS fl_generator)
endif()
