# Painter of the game's pictures (art/paint).
if(TARGET fl_art_paint)
  fl_add_test(art_paint_test SOURCES art_paint_test.cpp LIBS fl_art_paint)
endif()
