# The browser build (emcmake cmake -S . -B build-web): the engine, the game's folders and the page.
# Pictures and sounds come from the desktop build's painters (FL_WEB_RESOURCES, made beforehand);
# scripts/web-build.sh runs the whole chain.
set(FL_WEB_RESOURCES "${PROJECT_SOURCE_DIR}/build/bin/Resources" CACHE PATH "Resources/ the page ships")
set(FL_WEB_SITE ${CMAKE_BINARY_DIR}/site)

# nlohmann's header-only library from the system, staged so that no other system header is seen.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/include)
# The smallest code: -O2 halves the game's own part of a frame for about 33 kB more of brotli code,
# more than the download has to spare (README, "Web").
set(FL_WEB_OPTIMIZE -Oz CACHE STRING "the page's optimisation level")
# No exceptions in the page: the game's own code throws none, and the JSON reads report errors.
add_compile_options(-fno-exceptions -DJSON_NOEXCEPTION ${FL_WEB_OPTIMIZE})
# The toolchain's coroutines are still the experimental ones (engine/Coroutine.h) and say so.
add_compile_options(-Wno-deprecated-experimental-coroutine)

foreach(dir engine rules settings services shell board pieces moves play quests progress launch)
  add_subdirectory(${dir})
endforeach()
fl_game_libraries()

add_subdirectory(backends/web)
add_subdirectory(app/web)
