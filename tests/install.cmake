# Installing the game: where the programs find their data, the installed tree, the menu entries and
# the Debian package.
fl_add_test(install_tests SOURCES install_programs_test.cpp LIBS fl_app)
add_dependencies(install_tests frostline-editor)
