# The window backend's drawing, against the software renderer's whole redraw.
fl_add_test(backends_frame_test SOURCES backends_frame_test.cpp LIBS fl_app fl_game)
foreach(assets fl_sprites)
  if(TARGET ${assets})
    add_dependencies(backends_frame_test ${assets})
  endif()
endforeach()

# The window's key presses as the engine's keys.
fl_add_test(backends_input_test SOURCES backends_input_test.cpp LIBS fl_backend_sdl)
