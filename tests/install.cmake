# Installing the game: where the programs find their data, the installed tree with its menu entries,
# and the Debian package.
fl_add_test(install_tests SOURCES install_programs_test.cpp install_tree_test.cpp install_package_test.cpp
            LIBS fl_app nlohmann_json::nlohmann_json)
target_compile_definitions(install_tests PRIVATE FL_BUILD_DIR="${CMAKE_BINARY_DIR}" FL_VERSION="${PROJECT_VERSION}")
add_dependencies(install_tests frostline frostline-editor frostline-levels fl_sprites fl_sounds fl_icons)
