# The browser build (emcmake cmake -S . -B build-web): the engine, the game's folders and the page.
# Pictures and sounds come from the desktop build's painters (FL_WEB_RESOURCES, made beforehand);
# scripts/web-build.sh runs the whole chain.
set(FL_WEB_RESOURCES "${PROJECT_SOURCE_DIR}/build/bin/Resources" CACHE PATH "Resources/ the page ships")
set(FL_WEB_SITE ${CMAKE_BINARY_DIR}/site)

# nlohmann's header-only library from the system, staged so that no other system header is seen.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/include)
# The smallest code, but for the sources a frame spends its time in (FL_WEB_FAST_SOURCES below):
# those at -O2 make the game's own part of a frame a third cheaper for 5.7 kB of brotli code, where
# the whole page at -O2 would cost 32 kB, more than the download has to spare (README, "Web").
set(FL_WEB_OPTIMIZE -Oz CACHE STRING "the page's optimisation level")
set(FL_WEB_FAST_OPTIMIZE -O2 CACHE STRING "the optimisation level of the frame's hot sources")
# No exceptions in the page: the game's own code throws none, and the JSON reads report errors.
add_compile_options(-fno-exceptions -DJSON_NOEXCEPTION)
# The toolchain's coroutines are still the experimental ones (engine/Coroutine.h) and say so.
add_compile_options(-Wno-deprecated-experimental-coroutine)

foreach(dir engine rules settings services shell board pieces moves play quests progress launch)
  add_subdirectory(${dir})
endforeach()
fl_game_libraries()

add_subdirectory(backends/web)
add_subdirectory(app/web)

# Each source gets one level of its own: given both, the compiler driver keeps -Oz.
set(FL_WEB_FAST_SOURCES
  engine/App.cpp engine/AppDraw.cpp engine/Easing.cpp engine/Input.cpp
  engine/Math.cpp engine/Node.cpp engine/NodeTree.cpp engine/Routine.cpp
  engine/Tween.cpp engine/TweenRunner.cpp rules/CellState.cpp rules/Direction.cpp rules/PathTrace.cpp
  backends/web/WebCanvas.cpp)
foreach(target fl_engine fl_rules fl_settings fl_services fl_shell fl_board fl_pieces fl_moves fl_play fl_quests
               fl_progress fl_launch fl_backend_web frostline)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    if(relative IN_LIST FL_WEB_FAST_SOURCES)
      set(level ${FL_WEB_FAST_OPTIMIZE})
    else()
      set(level ${FL_WEB_OPTIMIZE})
    endif()
    set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS ${level})
  endforeach()
endforeach()
