# What `cmake --install` puts where (GNUInstallDirs): the programs into bin/, the data the build made
# beside them (build/bin/Resources, whatever it holds) into share/frostline/Resources, where the
# programs look when there is none beside them.
foreach(program frostline frostline-editor frostline-levels)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${FL_RESOURCES_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/${FL_DATA_NAME})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${FL_DATA_NAME})
