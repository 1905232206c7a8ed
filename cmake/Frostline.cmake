# Build helpers shared by every folder.
#
# The game's classes live in several folders but form one library (a class may be defined across
# folders), so folders hand their sources to the top level, which makes the libraries once all
# folders are read:
#   fl_rules_sources(...)  the pure rules core (no engine header): level record, tracing
#   fl_game_sources(...)   everything else of the game
function(fl_rules_sources)
  foreach(f IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY FL_RULES_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
  endforeach()
endfunction()

function(fl_game_sources)
  foreach(f IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY FL_GAME_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
  endforeach()
endfunction()

# Warnings and (optionally) sanitizers for one of our targets.
function(fl_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                            $<$<BOOL:${FL_WERROR}>:-Werror>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
