# The level generator, its command and the generated level set.
if(TARGET fl_levels_tool)
  fl_add_test(gen_tests
    SOURCES gen_generator_test.cpp gen_levels_test.cpp gen_command_test.cpp
    LIBS fl_levels_tool)
endif()
