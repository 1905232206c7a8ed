# The Debian package (CPack): everything `cmake --install` puts under /usr. Made by ./run --package,
# or by building fl_installed and running cpack --config build/CPackConfig.cmake, into
# build/packages/frostline_<version>_<arch>.deb; install it with apt install ./<file>.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frostline)
set(CPACK_PACKAGE_VENDOR Frostline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Frostline <games@frostline.example>" CACHE STRING "The package's maintainer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ice-sliding puzzle game with 383 levels and a map tool
Press a numbered block and swipe it: a block of value N only goes where its
path reaches N fillable cells, and its ice pieces slide out and fill them.
Stop blocks, fire blocks, bonsai cells and direction tiles; undo, hints,
quests and a tutorial. The map tool lets level authors paint boards, record
their solutions and save level files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FL_HOMEPAGE_URL})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries as dpkg-shlibdeps finds them in the programs; the font the texts are drawn in besides.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
