# The map tool: its text checks and settings, the tool on a live screen, and a scripted session of
# the real program checked by the level tool.
if(TARGET fl_game AND TARGET fl_solver)
  fl_add_test(editor_tests
    SOURCES editor_text_test.cpp editor_tool_test.cpp editor_session_test.cpp
    LIBS fl_game fl_solver)
  if(TARGET frostline-editor AND TARGET frostline-levels)
    add_dependencies(editor_tests frostline-editor frostline-levels)
  endif()
endif()
