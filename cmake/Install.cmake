# What `cmake --install` puts where (GNUInstallDirs): the programs into bin/, the data the build made
# beside them (build/bin/Resources, whatever it holds) into share/frostline/Resources, where the
# programs look when there is none beside them; the menu entries, icons and AppStream metainfo where
# desktops look for them.
set(FL_APP_ID org.frostline.game)
set(FL_HOMEPAGE_URL "https://store.example/details?id=${FL_APP_ID}" CACHE STRING "The game's home page, for AppStream")
set(FL_SCREENSHOT_URL "https://store.example/${FL_APP_ID}/screenshots" CACHE STRING
    "Where docs/screenshots/*.png are published, for AppStream")
set(FL_METAINFO ${CMAKE_BINARY_DIR}/packaging/${FL_APP_ID}.metainfo.xml)
configure_file(packaging/${FL_APP_ID}.metainfo.xml.in ${FL_METAINFO} @ONLY)

# Everything installed, built alone by: cmake --build --preset release --target fl_installed
add_custom_target(fl_installed)
foreach(program frostline frostline-editor frostline-levels)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(fl_installed ${program})
  endif()
endforeach()
foreach(made fl_resources fl_sprites fl_sounds fl_icons)
  if(TARGET ${made})
    add_dependencies(fl_installed ${made})
  endif()
endforeach()
install(DIRECTORY ${FL_RESOURCES_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/${FL_DATA_NAME})
install(FILES packaging/${FL_APP_ID}.desktop packaging/${FL_APP_ID}.maptool.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${FL_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${FL_DATA_NAME})
