# The programs' shared layer (flags, scripts, dumps) and the backends, some through the real program.
fl_add_test(app_tests SOURCES app_script_test.cpp app_options_test.cpp app_runner_test.cpp app_program_test.cpp
            app_audio_test.cpp app_render_test.cpp LIBS fl_app)
add_dependencies(app_tests frostline)
