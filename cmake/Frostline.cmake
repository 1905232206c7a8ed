# Build helpers shared by every folder.
#
# Folders hand their sources to the top level, which makes the libraries once all folders are read
# (fl_game_libraries):
#   fl_rules_sources(...)  the pure rules core (no engine header): level record, tracing
#   fl_game_sources(...)   everything else of the game, one library a layer of cmake/Layers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LayerIndex.cmake)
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

function(fl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                            $<$<BOOL:${FL_WERROR}>:-Werror>)
endfunction()

# Warnings, and the whole source tree as include folder, for a target above the layers (programs,
# backends, tests, tools).
function(fl_target_options target)
  fl_warnings(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# Each layer's include folder, build/layers/<layer>: links to the layer's folders and headers only,
# so a file compiled with the folders of its own layer and those below cannot include one above.
set(FL_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

function(fl_layer_link source link)
  if(NOT EXISTS ${link} AND NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  endif()
endfunction()

file(REMOVE_RECURSE ${FL_LAYER_ROOT})  # made again whole, so no link outlives its entry
foreach(layer IN LISTS FL_LAYERS)
  foreach(member IN LISTS FL_LAYER_${layer})
    string(REGEX REPLACE "/$" "" path "${member}")
    if(member MATCHES "/$")
      fl_layer_link(${PROJECT_SOURCE_DIR}/${path} ${FL_LAYER_ROOT}/${layer}/${path})
    elseif(EXISTS ${PROJECT_SOURCE_DIR}/${path}.h)
      fl_layer_link(${PROJECT_SOURCE_DIR}/${path}.h ${FL_LAYER_ROOT}/${layer}/${path}.h)
    endif()
  endforeach()
endforeach()

# Warnings, and the include folders of `layer` and every layer below it, for a target of that layer.
function(fl_layer_options target layer scope)
  fl_warnings(${target})
  list(FIND FL_LAYERS ${layer} top)
  foreach(index RANGE ${top})
    list(GET FL_LAYERS ${index} below)
    target_include_directories(${target} ${scope} ${FL_LAYER_ROOT}/${below})
  endforeach()
endfunction()

# A back-edge's header, and the headers it includes from layers above `index`, linked into `root`.
function(fl_layer_expose header index root)
  if(EXISTS ${root}/${header} OR IS_SYMLINK ${root}/${header})
    return()
  endif()
  fl_layer_link(${PROJECT_SOURCE_DIR}/${header} ${root}/${header})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" next "${line}")
    fl_layer_index(${next} at)
    if(at GREATER index AND EXISTS ${PROJECT_SOURCE_DIR}/${next})
      fl_layer_expose(${next} ${index} ${root})
    endif()
  endforeach()
endfunction()

# The libraries of the game: fl_rules (the rules core), one object library a game layer (fl_settings,
# fl_services, fl_shell, fl_board ...), each compiled with the include folders of its layer and those
# below, and fl_game, the one static library they make together, for the programs and the tests.
# The known back-edges (FL_LAYER_BACK_EDGES) reach exactly their header: an including header's
# edge serves every layer from its own up to the header's, an including source's only its own.
function(fl_game_libraries)
  get_property(rules_sources GLOBAL PROPERTY FL_RULES_SOURCES)
  add_library(fl_rules STATIC ${rules_sources})
  fl_layer_options(fl_rules rules PUBLIC)
  target_link_libraries(fl_rules PUBLIC nlohmann_json::nlohmann_json)

  get_property(game_sources GLOBAL PROPERTY FL_GAME_SOURCES)
  list(FIND FL_LAYERS engine first)
  list(LENGTH FL_LAYERS count)
  math(EXPR last "${count} - 1")
  math(EXPR first "${first} + 1")
  add_library(fl_game STATIC)
  target_include_directories(fl_game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(fl_game PUBLIC fl_engine fl_rules)
  foreach(index RANGE ${first} ${last})
    list(GET FL_LAYERS ${index} layer)
    set(sources)
    foreach(source IN LISTS game_sources)
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
      fl_layer_index(${path} at)
      if(at EQUAL index)
        list(APPEND sources ${source})
      endif()
    endforeach()
    if(NOT sources)
      continue()
    endif()
    add_library(fl_${layer} OBJECT ${sources})
    fl_layer_options(fl_${layer} ${layer} PRIVATE)
    target_link_libraries(fl_${layer} PRIVATE fl_engine fl_rules)
    if(TARGET fl_solver)
      target_link_libraries(fl_${layer} PRIVATE fl_solver)
    endif()
    foreach(edge IN LISTS FL_LAYER_BACK_EDGES)
      string(REGEX MATCH "^([^ ]+) -> ([^ ]+)$" ignored "${edge}")
      set(from ${CMAKE_MATCH_1})
      set(header ${CMAKE_MATCH_2})
      fl_layer_index(${from} low)
      fl_layer_index(${header} high)
      if((from MATCHES "\\.h$" AND low LESS_EQUAL index AND index LESS high) OR low EQUAL index)
        fl_layer_expose(${header} ${index} ${FL_LAYER_ROOT}/back-${layer})
        target_include_directories(fl_${layer} PRIVATE ${FL_LAYER_ROOT}/back-${layer})
      endif()
    endforeach()
    target_sources(fl_game PRIVATE $<TARGET_OBJECTS:fl_${layer}>)
  endforeach()
endfunction()
