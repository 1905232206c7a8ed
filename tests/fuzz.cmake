# Fuzz targets over every reader of outside input (tests/fuzz/). The checks are one library; the
# fuzz preset links each target with libFuzzer, and every build replays the kept cases and the
# seeds through the same checks in an ordinary test.
set(fl_fuzz_targets level_record packed_list help_texts config stored_settings script level_replay)
add_library(fl_fuzz_checks STATIC
  fuzz/fuzz_check.cpp fuzz/level_targets.cpp fuzz/data_targets.cpp fuzz/store_targets.cpp
  fuzz/script_targets.cpp)
fl_target_options(fl_fuzz_checks)
target_link_libraries(fl_fuzz_checks PUBLIC fl_app fl_game fl_solver)

if(FL_FUZZ)
  add_custom_target(fl_fuzz_targets)
  foreach(target IN LISTS fl_fuzz_targets)
    add_executable(fuzz_${target} fuzz/fuzz_main.cpp)
    fl_target_options(fuzz_${target})
    target_compile_definitions(fuzz_${target} PRIVATE FL_FUZZ_TARGET="${target}")
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${target} PRIVATE fl_fuzz_checks)
    add_dependencies(fl_fuzz_targets fuzz_${target})
  endforeach()
endif()

fl_add_test(fuzz_cases_test SOURCES fuzz/cases_test.cpp LIBS fl_fuzz_checks)
target_compile_definitions(fuzz_cases_test PRIVATE FL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
