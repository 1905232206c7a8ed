fl_add_test(engine_tests
  SOURCES engine_node_test.cpp engine_routine_test.cpp engine_tween_test.cpp engine_scene_test.cpp
          engine_input_test.cpp engine_draw_test.cpp engine_layout_test.cpp engine_services_test.cpp
  LIBS fl_engine)
