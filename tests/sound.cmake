# The sound controller, and the asset files the game loads.
fl_add_test(sound_controller_test SOURCES sound_controller_test.cpp LIBS fl_game)

fl_add_test(assets_test SOURCES assets_test.cpp LIBS fl_game fl_sound)
# The painted and synthesized sets must be written before the test looks at them.
foreach(assets fl_sprites fl_sounds)
  if(TARGET ${assets})
    add_dependencies(assets_test ${assets})
  endif()
endforeach()
