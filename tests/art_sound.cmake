# Sound assets: the shipped Ogg Vorbis files and the synthesizer behind them.
fl_add_test(art_sound_test
  SOURCES art_sound_files_test.cpp art_sound_ogg_test.cpp art_sound_synth_test.cpp art_sound_checks.cpp
  LIBS fl_sound)
# The file checks read what the build synthesized into Resources/.
add_dependencies(art_sound_test fl_sounds)
